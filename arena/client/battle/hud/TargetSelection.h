#pragma once
// The target selection panel of the battle screen, as far as the choice needs it: confirming sends
// the built action, cancelling goes back to the ability bar. Its rings and arcs come with the actors.
#include <string>

#include "arena/rules/CatalogItemExpanded.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiForward.h"

class TargetSelection : public platform::Component {
 public:
  static constexpr const char* SPELL_IMAGE = "SpellImage";
  // The panel under `parent` (the battle canvas), hidden: the action's icon between the confirm
  // and cancel buttons, over the ability bar's place.
  static TargetSelection* Create(platform::SceneObject* parent, const char* name);
  platform::Image* _spellImg = nullptr;
  platform::Button* _confirmBtn = nullptr;
  platform::Button* _cancelBtn = nullptr;
  ::CatalogItemExpanded::Ptr CatalogItemExpanded;
  bool isInitialized = false;

  void Init();
  void Show(bool shown) { Object()->SetActive(shown); }
  // The icon of the action being targeted, read from the action builder whenever the panel shows.
  void SetTargetSelectionSpellData();
  // An item's own picture when the action uses one, else the spell icon; the item icon of the
  // entry when that is missing. None without an entry (the image is then left as it is).
  static platform::SpritePtr PanelIcon(const ::CatalogItemExpanded* entry, const std::string* itemSpriteId);
  bool IsShown() const { return Object()->ActiveSelf(); }
  // The confirm button, and a forced choice: the interface leaves target selection, then the action goes.
  void SilentConfirm();
  void Confirm();
  // The cancel button and the back key: back to ability selection.
  void Cancel();

 protected:
  void OnShown() override;
};
