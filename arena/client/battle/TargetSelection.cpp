/*
 * Runs the panel on which the player confirms or cancels an action that needs a target. Build
 * creates the pieces under fixed names, and Init finds them by those names and connects the
 * buttons. Each showing after that reads the mediator's action builder and either sets the icon or
 * confirms at once. Both ways of confirming end in SilentConfirm, while cancelling only returns to
 * the ability selection.
 */
#include "arena/client/battle/TargetSelection.h"

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/data/SpritePool.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

void TargetSelection::Build(platform::SceneObject* panel) {
  using platform::DefaultControls::CreateButton;
  using platform::DefaultControls::CreateImage;
  platform::RectTransform* rect = platform::RectTransform::Get(panel);
  rect->SetAnchors({0.5f, 0}, {0.5f, 0});
  rect->SetSizeDelta({760, 160});
  rect->SetAnchoredPosition({0, 120});
  platform::Image* back = CreateImage(panel, "Back", {760, 160}, {0.08f, 0.08f, 0.12f, 0.75f});
  // The backdrop and the icon let touches through; only the two buttons take them.
  back->SetRaycastTarget(false);
  platform::Image* icon = CreateImage(panel, SPELL_IMAGE, {120, 120}, {1, 1, 1, 1});
  icon->SetRaycastTarget(false);
  platform::Button* cancel = CreateButton(panel, CANCEL_BUTTON, GameStringPool::GetString("CANCEL"), {240, 96});
  // Centred at -240 and 240 and 240 wide, the buttons leave the middle from -120 to 120 free for
  // the icon, which is 120 wide.
  platform::RectTransform::Get(cancel->Object())->SetAnchoredPosition({-240, 0});
  platform::Button* confirm = CreateButton(panel, CONFIRM_BUTTON, GameStringPool::GetString("OK"), {240, 96});
  platform::RectTransform::Get(confirm->Object())->SetAnchoredPosition({240, 0});
}

void TargetSelection::Init() {
  if (platform::SceneObject* image = Object()->FindChild(SPELL_IMAGE)) _spellImg = image->GetComponent<platform::Image>();
  if (platform::SceneObject* b = Object()->FindChild(CONFIRM_BUTTON)) _confirmBtn = b->GetComponent<platform::Button>();
  if (platform::SceneObject* b = Object()->FindChild(CANCEL_BUTTON)) _cancelBtn = b->GetComponent<platform::Button>();
  // A second Init looks the pieces up again but must not add the handlers twice, or one tap would
  // request the action twice.
  if (!isInitialized) {
    if (_confirmBtn) _confirmBtn->onClick.Add(this, [this] { Confirm(); });
    if (_cancelBtn) _cancelBtn->onClick.Add(this, [this] { Cancel(); });
  }
  isInitialized = true;
}

void TargetSelection::OnShown() {
  if (isInitialized) SetTargetSelectionSpellData();
}

void TargetSelection::Confirm() {
  SoundPlayer::PlayClick();
  SilentConfirm();
}

// Picks the item's own sprite when an item is used, otherwise the spell's. If that is absent or
// the question mark, the entry's sprite id is tried among the items. Null, as for a missing entry,
// leaves the panel's icon unchanged.
platform::SpritePtr TargetSelection::PanelIcon(const ::CatalogItemExpanded* entry, const std::string* itemSpriteId) {
  if (!entry) return nullptr;
  const std::string spriteId = entry->SpriteId().value_or("");
  platform::SpritePtr candidate = itemSpriteId ? SpritePool::GetItemSprite(*itemSpriteId) : SpritePool::GetSpellSprite(spriteId);
  if (!candidate || candidate == SpritePool::QuestionMark()) return SpritePool::GetItemSprite(spriteId);
  return candidate;
}

void TargetSelection::SetTargetSelectionSpellData() {
  BattleMediator* mediator = BattleMediator::Instance();
  BattleActionBuilder* builder = mediator ? mediator->BattleActionBuilder.get() : nullptr;
  if (!builder) return;
  // Comes before the catalog check, so an automatic action goes through without an entry, and
  // without the click sound.
  if (builder->AutoConfirm) {
    SilentConfirm();
    return;
  }
  CatalogItemExpanded = builder->CatalogItemExpanded;
  if (!CatalogItemExpanded) {
    platform::Log::Debug("The target panel has no catalog entry; its icon stays as it was");
    return;
  }
  std::string itemSprite;
  const bool usesItem = builder->InventoryItem != nullptr;
  if (usesItem) itemSprite = builder->InventoryItem->SpriteId().value_or("");
  if (platform::SpritePtr icon = PanelIcon(CatalogItemExpanded.get(), usesItem ? &itemSprite : nullptr))
    if (_spellImg) _spellImg->SetSprite(icon);
}

void TargetSelection::SilentConfirm() {
  BattleMediator* mediator = BattleMediator::Instance();
  if (!mediator) return;
  // The state is cleared before the request, so a state set while the action is being requested is
  // not overwritten by None.
  mediator->SetUIState(BattleMediator::BattleUIState::None);
  mediator->RequestAction();
}

void TargetSelection::Cancel() {
  if (BattleMediator* mediator = BattleMediator::Instance())
    mediator->SetUIState(BattleMediator::BattleUIState::AbilitySelection);
}
