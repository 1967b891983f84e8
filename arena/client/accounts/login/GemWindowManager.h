#pragma once
// The gem window: four gem packs popping up one after another; a pack's press opens its item
// window with the buy buttons (the money button reaches the gem store).
#include <array>
#include <functional>
#include <vector>

#include "arena/rules/InventoryItem.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiForward.h"

class GemSlot : public platform::Component {
 public:
  std::array<platform::Ref<platform::SceneObject>, 4> _gems;
  platform::Ref<platform::Image> _gemImg, _flagImg;
  platform::Ref<platform::Label> _title;
  // What the pack gives and what it costs at the store (the price once the store has answered).
  platform::Ref<platform::Label> _amount, _price;
  int32_t Id = 0;
  CatalogEntryPtr CatalogItemExpanded;

  void Init(int32_t id, const platform::SpritePtr& chestSprite, const platform::SpritePtr& flagSprite);
  // The pack's name, gems and price as the catalog and the store now give them.
  void Refresh();
  void Show();
  void OnSlotPressed();
};

class GemWindowManager : public platform::Component {
 public:
  platform::Ref<GemSlot> _gemSlot;
  std::vector<platform::SpritePtr> _gemSprites, _flagSprites;
  platform::Ref<platform::Label> _description;
  std::vector<platform::Ref<GemSlot>> Slots;  // filled by nothing
  int32_t count = 4;
  // The template's builder: the copies are made by it.
  std::function<GemSlot*(platform::SceneObject* parent)> MakeSlot;

  void Init();
  void CloseParent();

 protected:
  void OnFirstFrame() override { Init(); }
  void OnShown() override;
  void OnHidden() override;

 private:
  bool _initialised = false;
  std::vector<platform::Ref<GemSlot>> _slots;
};

// The window under `parent` (hidden), as the menu shell holds it.
platform::SceneObject* BuildGemWindow(platform::SceneObject* parent);
void RegisterLoginGemScreens();
