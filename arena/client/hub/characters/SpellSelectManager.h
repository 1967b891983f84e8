#pragma once
// The window that offers the spells a tome brought: one button per offered spell; a tap opens the
// spell's description, whose choose button sends the choice.
#include <memory>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Image;
}
class Content;

class SpellSelectSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _spellImg;
  CatalogItemExpanded::Ptr SpellItem;

  void Init(const CatalogItemExpanded::Ptr& entry);
  void OnPressed();
};

class SpellSelectManager : public platform::Component {
 public:
  // More offered spells than this are left out (logged): the window holds one row.
  static constexpr size_t kMaxChoices = 6;

  static SpellSelectManager* Instance() { return s_instance.Get(); }
  platform::Ref<::Content> Content;
  // The button made for each offered spell (a template path).
  std::string SlotTemplate;

  void AddSpells(const std::vector<std::string>& ids);
  void CreateSlot(const CatalogItemExpanded::Ptr& entry);
  std::vector<SpellSelectSlot*> Slots() const;
  static void Close();
  void PlaySoundPages();
  void PlaySoundMiss();

 protected:
  void Initialise() override;
  // Every showing builds its buttons from the offer pending then, so a second tome shows its own.
  void OnShown() override;
  void OnDestroyed() override;

 private:
  void ClearSlots();
  static inline platform::SingleInstance<SpellSelectManager> s_instance;
};
