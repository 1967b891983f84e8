#include "arena/client/battle/TargetSelection.h"

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/data/SpritePool.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"

void TargetSelection::Init() {
  if (platform::SceneObject* image = Object()->FindChild(SPELL_IMAGE)) _spellImg = image->GetComponent<platform::Image>();
  isInitialized = true;
}

void TargetSelection::OnShown() {
  if (isInitialized) SetTargetSelectionSpellData();
}

void TargetSelection::Confirm() {
  SoundPlayer::PlayClick();
  SilentConfirm();
}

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
  mediator->SetUIState(BattleMediator::BattleUIState::None);
  mediator->RequestAction();
}

void TargetSelection::Cancel() {
  if (BattleMediator* mediator = BattleMediator::Instance())
    mediator->SetUIState(BattleMediator::BattleUIState::AbilitySelection);
}
