/*
 * Builds the panel shown while an action's target is being chosen and turns its two buttons into
 * changes of the battle's state. Create makes the hidden widgets and Init hooks up the buttons, so
 * Init has to run before the first show for the icon to be read. Each later show reads the
 * mediator's action builder afresh, and either fills in the icon or, for an automatic choice,
 * confirms at once. Both outcomes go back through BattleMediator; the panel does not hide itself.
 */
#include "arena/client/battle/hud/TargetSelection.h"

#include "arena/client/battle/BattleMediator.h"
#include "arena/client/data/SpritePool.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

TargetSelection* TargetSelection::Create(platform::SceneObject* parent, const char* name) {
  using namespace platform;
  Image* back = DefaultControls::CreatePanel(parent, name, {0.06f, 0.07f, 0.1f, 0.85f});
  SceneObject* root = back->Object();
  RectTransform* box = RectTransform::Get(root);
  box->SetAnchors({0.5f, 0}, {0.5f, 0});
  box->SetSizeDelta({820, 150});
  box->SetAnchoredPosition({0, 110});
  Image* icon = DefaultControls::CreateImage(root, SPELL_IMAGE, {120, 120});
  icon->SetRaycastTarget(false);
  auto* panel = root->AddComponent<TargetSelection>();
  panel->_spellImg = icon;
  // The two buttons are 280 wide with centres 500 apart, which leaves a gap of 220 for the 120
  // wide icon. The label may shrink from 40 down to 18 so that a longer text can still fit.
  const auto button = [root](const char* buttonName, StringValueType text, float x, Color colour) {
    Button* b = DefaultControls::CreateButton(root, buttonName, GameStringPool::GetString(text), {280, 100});
    RectTransform::Get(b->Object())->SetAnchoredPosition({x, 0});
    static_cast<Image*>(b->TargetGraphic())->SetColor(colour);
    if (Label* label = b->Object()->GetComponentInChildren<Label>(true)) {
      label->SetFontSize(40);
      label->SetAutoSize(true, 18, 40);
    }
    return b;
  };
  panel->_confirmBtn = button("Confirm", StringValueType::OK, 250, {0.2f, 0.55f, 0.3f, 1});
  panel->_cancelBtn = button("Cancel", StringValueType::CANCEL, -250, {0.6f, 0.22f, 0.24f, 1});
  root->SetActive(false);
  return panel;
}

void TargetSelection::Init() {
  // A second call must not add the click handlers again, or one click would confirm or cancel
  // twice.
  if (isInitialized) return;
  if (!_spellImg)
    if (platform::SceneObject* image = Object()->FindChild(SPELL_IMAGE)) _spellImg = image->GetComponent<platform::Image>();
  if (_confirmBtn) _confirmBtn->onClick.Add(this, [this] { Confirm(); });
  if (_cancelBtn) _cancelBtn->onClick.Add(this, [this] { Cancel(); });
  isInitialized = true;
}

void TargetSelection::OnShown() {
  if (isInitialized) SetTargetSelectionSpellData();
}

void TargetSelection::Confirm() {
  SoundPlayer::PlayClick();
  SilentConfirm();
}

// A non-null itemSpriteId selects the item lookup, even when the id it points to is empty. The
// question mark counts as a miss just like null, and both fall back to the entry's own sprite id
// looked up among the item sprites.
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
  // An automatic choice leaves before the entry and the icon are touched, so both keep their
  // values from an earlier show.
  if (builder->AutoConfirm) {
    SilentConfirm();
    return;
  }
  // The member is assigned before the null test, so a missing entry clears the stored one while
  // the image keeps its old sprite.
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
  // The state is set before the request, so RequestAction already runs with target selection
  // closed.
  mediator->SetUIState(BattleMediator::BattleUIState::None);
  mediator->RequestAction();
}

void TargetSelection::Cancel() {
  if (BattleMediator* mediator = BattleMediator::Instance())
    mediator->SetUIState(BattleMediator::BattleUIState::AbilitySelection);
}
