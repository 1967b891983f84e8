#pragma once
// The bar of the acting unit's abilities during the player's turn: twelve slots refilled from every
// battle update, each tinted by its state (grey for passives, blue while cooling down or unaffordable)
// and showing its cooldown; a tap on an available one starts its action through the mediator.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "foundation/records/LobbyRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

class BattleAbilityPanel;
class BattleAbilityDescription;
class BattleItemSlotPanel;
class InventoryItem;

// Marks the pouch and the item bar's holder in the battle scene.
class BattleInventory : public platform::Component {};
class BattleInventoryPanel : public platform::Component {};

class BattleAbilitySlot : public platform::Component,
                          public platform::IPointerEnterHandler,
                          public platform::IPointerExitHandler,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler {
 public:
  platform::Ref<platform::Label> TextUI;
  platform::Ref<platform::Image> _abilityImage;
  platform::Ref<platform::Button> _button;
  bool IsPassive = false;
  bool IsAvailable = false;
  BattleAbilityPanel* Panel = nullptr;
  ::CatalogItemExpanded::Ptr CatalogItemExpanded;
  ::BattleSpellData BattleSpellData;

  void Init();
  void Refresh(const ::BattleSpellData& data, BattleAbilityPanel* panel, ::CatalogItemExpanded::Ptr entry);
  void CheckIfPassive();
  void UpdateBattleData(const ::BattleSpellData& data);
  // The slot's button.
  void SelectAbility();
  // The mediator refused the ability.
  void OnSelectionFailed();
  // Why a tapped ability cannot be chosen now (its cooldown, or the costs the unit with these bars
  // cannot pay); empty for a passive or when nothing is known to be lacking.
  std::string WhyUnavailable(const std::optional<::BattleCharacterStats>& stats) const;
  // A tap on an ability that cannot be chosen says why on the battle's message line.
  void SayWhyUnavailable();
  // Pointing at a slot opens its description at once; a press arms the bar's hold timer; leaving
  // or letting go closes it.
  void OnPointerEnter(platform::PointerEventData& data) override;
  void OnPointerExit(platform::PointerEventData& data) override;
  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerUp(platform::PointerEventData& data) override;
  platform::Color Tint() const { return _abilityImage ? _abilityImage->GetColor() : platform::Color::White(); }
  std::string CooldownShown() const;

 private:
  bool _initialised = false;
};

class BattleAbilityPanel : public platform::Component {
 public:
  static constexpr int32_t SLOT_COUNT = 12;
  // Builds the bar along the bottom of the battle canvas, hidden, and beside it on the same canvas
  // the pouch (named `pouchName`) with the item bar.
  static BattleAbilityPanel* Create(platform::SceneObject* parent, const char* name, const char* pouchName);

  platform::Ref<platform::SceneObject> _content;
  platform::Ref<platform::Button> _invBtn;
  platform::Ref<platform::SceneObject> _inventory;
  platform::Ref<::BattleItemSlotPanel> BattleItemSlotPanel;
  platform::Ref<BattleAbilityDescription> _battleAbilityDescription;
  std::vector<platform::Ref<BattleAbilitySlot>> AbilitySlots;
  // The slot being pressed; its description opens once the press has lasted time_to_description.
  platform::Ref<BattleAbilitySlot> CurrentBattleAbilitySlot;
  bool isAnimating = false;
  float timer = 0;
  static constexpr float time_to_description = 0.2f;
  bool isInitialized = false;
  int32_t Lines = 1;

  void Init();
  void LoadInventory();
  // The update's spell list (none when it is not a player's unit's turn). Entries whose id the
  // catalogue lacks leave their slot hidden; entries past the twelfth are left out with a log line.
  void UpdateSpells(const std::vector<::BattleSpellData>* spells);
  int32_t ShownCount() const;
  // The item window's use button in the battle.
  void UseItem(const std::shared_ptr<InventoryItem>& item);
  // The inventory button.
  void OpenBattleInventory();
  // The back key closes an open pouch first.
  bool OnEscapePressed();
  void SetInventoryVisible(bool value);
  bool InventoryVisible() const { return _inventory && _inventory->ActiveSelf(); }
  // True once after a press lasted long enough to open the description: its release only closes it.
  bool TakeHeldRelease();
  void OnPointerExit(BattleAbilitySlot* slot);
  void OnPointerUp(BattleAbilitySlot* slot);
  void OnPointerDown(BattleAbilitySlot* slot);

 protected:
  void Tick() override;

 private:
  void Layout(int32_t shown);
  bool _heldOpen = false;
};
