/*
 * Shows a unit's abilities as a bar of buttons with cooldowns, and hands its items to a pouch.
 * UpdateSpells is the entry point: it builds the slots on first use, fills them from the list,
 * sends the items to the pouch and has Layout place what is shown. A click on a slot goes to the
 * mediator as an action, or tells the player why the ability cannot be used. A press held long
 * enough, timed by Tick, opens the description instead, and the panel's _heldOpen flag then makes
 * the slot ignore the click that follows.
 */
#include "arena/client/battle/hud/BattleAbilityBar.h"

#include "arena/client/battle/hud/BattleAbilityDescription.h"
#include "arena/client/battle/hud/BattleItemSlotPanel.h"
#include "arena/client/battle/hud/BattleHud.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/hud/StringValueReader.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/rules/GameInfo.h"
#include "foundation/records/GameSpecs.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/EffectEnums.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/Texture.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "arena/client/kit/ports/HubPort.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace platform;

namespace {
constexpr Color kPassive{0.5f, 0.5f, 0.5f, 1};
constexpr Color kUnavailable{0, 0, 1, 1};
constexpr float kSlotSize = 130, kGap = 12;
}  // namespace

// --- Slot ------------------------------------------------------------------------------------

void BattleAbilitySlot::Init() {
  // Both the panel's Init and Refresh call this. Without the guard the click handler would be
  // added twice and one click would act twice.
  if (_initialised) return;
  _initialised = true;
  if (!TextUI)
    if (auto* label = Object()->GetComponentInChildren<Label>(true)) TextUI = Ref<Label>(label);
  if (_button) _button->onClick.Add(this, [this] { SelectAbility(); });
}

void BattleAbilitySlot::Refresh(const ::BattleSpellData& data, BattleAbilityPanel* panel,
                                ::CatalogItemExpanded::Ptr entry) {
  Init();
  Panel = panel;
  CatalogItemExpanded = std::move(entry);
  if (_abilityImage) {
    const std::optional<std::string> id = CatalogItemExpanded ? CatalogItemExpanded->SpriteId() : std::nullopt;
    _abilityImage->SetSprite(SpritePool::GetSpellSprite(id.value_or(std::string())));
  }
  // Must come before UpdateBattleData, which leaves a passive slot alone and would otherwise
  // colour it like an active one.
  CheckIfPassive();
  UpdateBattleData(data);
}

// An entry without spell data counts as Impact, and so as not passive. Slots are reused, so
// IsPassive is worked out again for each entry; the colour and label of an active one are left to
// UpdateBattleData.
void BattleAbilitySlot::CheckIfPassive() {
  const auto type = CatalogItemExpanded && CatalogItemExpanded->CustomCatalogSpellData
                        ? static_cast<SpellType>(CatalogItemExpanded->CustomCatalogSpellData->type)
                        : SpellType::Impact;
  IsPassive = type == SpellType::Passive || type == SpellType::Aura_Friendly || type == SpellType::Aura_Enemy;
  if (!IsPassive) return;
  if (TextUI) TextUI->Object()->SetActive(false);
  if (_abilityImage) _abilityImage->SetColor(kPassive);
  IsAvailable = false;
}

void BattleAbilitySlot::UpdateBattleData(const ::BattleSpellData& data) {
  BattleSpellData = data;
  if (IsPassive) return;
  IsAvailable = false;
  if (TextUI) {
    // C = 3 shows "3". C = 100 shows no number, yet the check below still leaves the slot
    // unavailable. Zero or less shows nothing and does not block the slot.
    const bool counting = data.C > 0 && data.C < 100;
    TextUI->Object()->SetActive(counting);
    TextUI->SetText(counting ? std::to_string(data.C) : std::string());
  }
  if (!data.A || data.C > 0) {
    if (_abilityImage) _abilityImage->SetColor(kUnavailable);
    return;
  }
  if (_abilityImage) _abilityImage->SetColor(Color::White());
  IsAvailable = true;
}

std::string BattleAbilitySlot::CooldownShown() const {
  return TextUI && TextUI->Object()->ActiveSelf() ? TextUI->Text() : std::string();
}

// The held release is taken first, so the flag is used up even when the slot has no entry. After
// that only an available ability reaches the mediator, and the click sounds only if the action was
// accepted.
void BattleAbilitySlot::SelectAbility() {
  // Letting go of a press that opened the description only closes it.
  if (Panel && Panel->TakeHeldRelease()) return;
  if (!CatalogItemExpanded) return;
  if (!IsAvailable) return SayWhyUnavailable();
  BattleMediator* mediator = BattleMediator::Instance();
  if (!mediator || !mediator->SetActionEvent(CatalogItemExpanded, 0, nullptr)) return OnSelectionFailed();
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("click", 1);
}

// Gives the first kind of reason that applies: nothing for a passive, then the cooldown sentence,
// then the costs. The result is also empty when every cost can be paid, so callers must expect no
// text.
std::string BattleAbilitySlot::WhyUnavailable(const std::optional<BattleCharacterStats>& stats) const {
  if (IsPassive) return {};
  if (BattleSpellData.C > 0)
    return StringValueReader::Fill(GameStringPool::GetString(StringValueType::COOLDOWN_SENTENCE),
                                   {std::to_string(BattleSpellData.C)});
  // The costs the acting unit cannot pay, each as "Stamina: 2/5".
  std::string why;
  auto lacking = [&](StringValueType word, float has, float needs) {
    // Without stats each cost above zero is listed, but with no amount held.
    if (!(needs > 0) || (stats && has >= needs)) return;
    if (!why.empty()) why += ", ";
    why += GameStringPool::GetString(word) + ": ";
    // Rounding the amount held down and the need up keeps a near miss visible: 4.9 of 5 reads 4/5,
    // where rounding to the nearest would read 5/5. Amounts below zero read 0.
    if (stats) why += std::to_string(static_cast<long long>(std::floor(std::max(0.f, has)))) + "/";
    why += std::to_string(static_cast<long long>(std::ceil(needs)));
  };
  lacking(StringValueType::STAMINA, stats ? stats->S : 0, BattleSpellData.S);
  lacking(StringValueType::MANA, stats ? stats->M : 0, BattleSpellData.M);
  lacking(StringValueType::HEALTH, stats ? stats->H : 0, BattleSpellData.H);
  return why;
}

void BattleAbilitySlot::SayWhyUnavailable() {
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("bubble", 1);
  BattleMediator* mediator = BattleMediator::Instance();
  Unit* acting = mediator ? mediator->CurrentUnit.Get() : nullptr;
  const std::string why = WhyUnavailable(acting ? acting->Stats : std::nullopt);
  if (why.empty()) return;
  if (BattleTextField* line = BattleTextField::Instance())
    line->UpdateText("<color=#ff6060ff>" + (CatalogItemExpanded ? CatalogItemExpanded->DisplayName() + ": " : std::string()) +
                     why + "</color>");
}

void BattleAbilitySlot::OnSelectionFailed() {
  Log::Debug("The ability '" + BattleSpellData.ID + "' was not taken up; the bar stays as it is");
}

void BattleAbilitySlot::OnPointerEnter(PointerEventData&) {
  if (Panel && Panel->_battleAbilityDescription) Panel->_battleAbilityDescription->Show(this);
}

void BattleAbilitySlot::OnPointerExit(PointerEventData&) {
  if (Panel) Panel->OnPointerExit(this);
}

void BattleAbilitySlot::OnPointerDown(PointerEventData&) {
  if (Panel) Panel->OnPointerDown(this);
}

void BattleAbilitySlot::OnPointerUp(PointerEventData&) {
  if (Panel) Panel->OnPointerUp(this);
}

// --- Panel -----------------------------------------------------------------------------------

BattleAbilityPanel* BattleAbilityPanel::Create(SceneObject* parent, const char* name, const char* pouchName) {
  // Builds the frame only: the slots come with Init, which UpdateSpells calls. Bar and pouch both
  // start hidden, so the caller has to show the bar.
  SceneObject* root = SceneObject::Create(name, parent);
  RectTransform* box = RectTransform::Get(root);
  box->SetAnchors({0.5f, 0}, {0.5f, 0});
  box->SetSizeDelta({SLOT_COUNT * (kSlotSize + kGap), 2 * (kSlotSize + kGap)});
  box->SetAnchoredPosition({0, 170});
  SceneObject* content = SceneObject::Create("Content", root);
  RectTransform::Get(content)->SetSizeDelta({SLOT_COUNT * (kSlotSize + kGap), 2 * (kSlotSize + kGap)});
  auto* panel = root->AddComponent<BattleAbilityPanel>();
  panel->_content = Ref<SceneObject>(content);
  // The inventory button right of the widest line (eight slots), inside a holder shown only where
  // items are allowed; further out it would leave a 16:9 screen.
  SceneObject* holder = SceneObject::Create("InventoryButton", root);
  // Half of eight slots is 8 * 142 / 2 = 568, and one slot size of 130 more puts the holder at
  // 698.
  RectTransform::Get(holder)->SetAnchoredPosition({8 * (kSlotSize + kGap) / 2 + kSlotSize, 0});
  Button* inventory = DefaultControls::CreateButton(holder, "Pouch", "", {kSlotSize, kSlotSize});
  if (SceneObject* text = inventory->Object()->FindChild("Text")) SceneObject::Destroy(text);
  static_cast<Image*>(inventory->TargetGraphic())->SetSprite(Sprite::Load("Sprites/Arena/Hud/Pouch"));
  panel->_invBtn = Ref<Button>(inventory);
  panel->_battleAbilityDescription = Ref<BattleAbilityDescription>(BattleAbilityDescription::Create(root));
  // The pouch sits over the bar's right end, on the canvas itself so the bar's layout leaves it be.
  Image* pouch = DefaultControls::CreatePanel(parent, pouchName, {0.1f, 0.08f, 0.06f, 0.92f});
  RectTransform* pouchBox = RectTransform::Get(pouch->Object());
  pouchBox->SetAnchors({0.5f, 0}, {0.5f, 0});
  pouchBox->SetSizeDelta({GameSpecs::BATTLE_EQUIPMENT_SIZE * (kSlotSize + kGap) + 40, kSlotSize + 60});
  pouchBox->SetAnchoredPosition({420, 400});
  pouch->Object()->AddComponent<BattleInventory>();
  BattleItemSlotPanel::Create(pouch->Object())->Object()->AddComponent<BattleInventoryPanel>();
  pouch->Object()->SetActive(false);
  panel->_inventory = Ref<SceneObject>(pouch->Object());
  root->SetActive(false);
  return panel;
}

void BattleAbilityPanel::Init() {
  if (isInitialized) return;
  isInitialized = true;
  if (_battleAbilityDescription) _battleAbilityDescription->Hide();
  // With no content object set, the slots go straight under the panel.
  SceneObject* content = _content ? _content.Get() : Object();
  for (int32_t i = 0; i < SLOT_COUNT; ++i) {
    Button* button = DefaultControls::CreateButton(content, "Slot" + std::to_string(i), "", {kSlotSize, kSlotSize});
    if (SceneObject* text = button->Object()->FindChild("Text")) SceneObject::Destroy(text);
    auto* icon = static_cast<Image*>(button->TargetGraphic());
    Label* cooldown = DefaultControls::CreateLabel(button->Object(), "Cooldown", "", 64, {kSlotSize, kSlotSize});
    cooldown->SetAlignment(TextAnchor::MiddleCenter);
    cooldown->SetBold(true);
    // The label covers the whole button, so it must let presses through to it.
    cooldown->SetRaycastTarget(false);
    auto* slot = button->Object()->AddComponent<BattleAbilitySlot>();
    slot->_abilityImage = Ref<Image>(icon);
    slot->_button = Ref<Button>(button);
    slot->TextUI = Ref<Label>(cooldown);
    slot->Panel = this;
    slot->Init();
    button->Object()->SetActive(false);
    AbilitySlots.emplace_back(slot);
  }
  LoadInventory();
}

void BattleAbilityPanel::LoadInventory() {
  if (_inventory)
    if (auto* items = _inventory->GetComponentInChildren<::BattleItemSlotPanel>(true)) {
      BattleItemSlotPanel = Ref<::BattleItemSlotPanel>(items);
      items->Init();
    }
  PlayerData* player = PlayerData::Instance();
  // Missing player data or game settings count as items not allowed.
  const bool allowed = player && player->GamePrefData &&
                       GameInfo::AllowsUseOfItems(static_cast<GameType>(player->GamePrefData->GameType));
  if (!_invBtn) return;
  if (allowed) _invBtn->onClick.Add(this, [this] { OpenBattleInventory(); });
  _invBtn->Object()->SetActive(true);
  // Where items are not allowed it is the holder that is hidden, not the button. If the button
  // sits right under the panel, its parent is the panel itself, which must not be switched off
  // with it.
  if (SceneObject* holder = _invBtn->Object()->Parent(); holder && holder != Object()) holder->SetActive(allowed);
}

void BattleAbilityPanel::OpenBattleInventory() {
  SetInventoryVisible(true);
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("click", 1);
}

// Returns true when it closed the pouch, telling the caller that the key press has been used.
bool BattleAbilityPanel::OnEscapePressed() {
  if (!InventoryVisible()) return false;
  SetInventoryVisible(false);
  return true;
}

void BattleAbilityPanel::SetInventoryVisible(bool value) {
  if (!_inventory) return;
  _inventory->SetActive(value);
  // Closing the pouch also closes the item description and the item window, which would otherwise
  // stay open without it. The hub port is used only while it is lent.
  if (!value) {
    if (HubPort::IsLent()) HubPort::Get().CloseDescription();
    if (BattleItemWindow* window = BattleItemWindow::Instance(); window && window->IsShown()) window->Close();
  }
}

void BattleAbilityPanel::OnPointerExit(BattleAbilitySlot*) {
  if (_battleAbilityDescription) _battleAbilityDescription->Hide();
  CurrentBattleAbilitySlot = nullptr;
}

void BattleAbilityPanel::OnPointerUp(BattleAbilitySlot* slot) { OnPointerExit(slot); }

// Starts the timer that Tick runs. _heldOpen is cleared so that a flag left by an earlier press,
// one that ended without a click, does not swallow this one.
void BattleAbilityPanel::OnPointerDown(BattleAbilitySlot* slot) {
  CurrentBattleAbilitySlot = Ref<BattleAbilitySlot>(slot);
  isAnimating = true;
  timer = 0;
  _heldOpen = false;
}

// Reads and clears in one step, so one long press swallows one click only.
bool BattleAbilityPanel::TakeHeldRelease() { return std::exchange(_heldOpen, false); }

void BattleAbilityPanel::Tick() {
  if (!isAnimating) return;
  timer += Time::DeltaTime();
  if (timer < time_to_description) return;
  // Switched off once the time is reached, so the description opens once for a press and not on
  // every later frame.
  isAnimating = false;
  // A press let go before now leaves no slot: the pop-up closes.
  if (_battleAbilityDescription) _battleAbilityDescription->Show(CurrentBattleAbilitySlot.Get());
  _heldOpen = CurrentBattleAbilitySlot.Get() != nullptr;
}

void BattleAbilityPanel::UseItem(const std::shared_ptr<InventoryItem>& item) {
  if (BattleItemSlotPanel) BattleItemSlotPanel->UseItem(item);
}

void BattleAbilityPanel::UpdateSpells(const std::vector<::BattleSpellData>* spells) {
  Init();
  // Every slot is hidden first, so those the new list does not fill stay hidden. A null list
  // leaves the bar empty and passes the pouch an empty list.
  for (Ref<BattleAbilitySlot>& slot : AbilitySlots)
    if (slot) slot->Object()->SetActive(false);
  std::vector<::BattleSpellData> items;
  if (!spells) {
    if (BattleItemSlotPanel) BattleItemSlotPanel->UpdateItems(&items);
    return Layout(0);
  }
  int32_t shown = 0;
  bool full = false;
  // A slot is chosen by the entry's place in the list, so an item or an unknown entry leaves its
  // slot hidden. For item, ability, ability, slots 1 and 2 are filled and Layout closes the gap.
  for (size_t i = 0; i < spells->size(); ++i) {
    const ::BattleSpellData& entry = (*spells)[i];
    CatalogItemExpanded::Ptr catalog = LobbyContent::GetCatalogItemExpanded(entry.ID);
    if (!catalog) {
      Log::Warning("An ability '" + entry.ID + "' the catalogue does not know is left off the bar");
      continue;
    }
    if (!catalog->CustomCatalogSpellData) {
      // An item: the pouch shows it, wherever it stands in the list.
      if (catalog->CustomCatalogItemData) items.push_back(entry);
      continue;
    }
    if (i >= AbilitySlots.size()) {
      // The first twelve stay shown; the bar is laid out for them and the pouch refilled all the same.
      if (!full)
        Log::Warning("The bar holds " + std::to_string(AbilitySlots.size()) + " abilities; later entries are left out");
      full = true;
      continue;
    }
    BattleAbilitySlot* slot = AbilitySlots[i].Get();
    if (entry.C < 0) Log::Warning("A negative cooldown for '" + entry.ID + "' is shown as none");
    slot->Refresh(entry, this, catalog);
    slot->Object()->SetActive(true);
    ++shown;
  }
  if (BattleItemSlotPanel) BattleItemSlotPanel->UpdateItems(&items);
  Layout(shown);
}

int32_t BattleAbilityPanel::ShownCount() const {
  int32_t shown = 0;
  for (const Ref<BattleAbilitySlot>& slot : AbilitySlots)
    if (slot && slot->Object()->ActiveSelf()) ++shown;
  return shown;
}

// Reads which slots are active, so it has to run after they have been shown or hidden. The count
// passed in only decides between one line, for up to eight, and two.
void BattleAbilityPanel::Layout(int32_t shown) {
  Object()->SetLocalScale({1, 1});
  Lines = shown < 9 ? 1 : 2;
  // The shown slots in order, centred, split over the lines evenly.
  std::vector<BattleAbilitySlot*> visible;
  for (Ref<BattleAbilitySlot>& slot : AbilitySlots)
    if (slot && slot->Object()->ActiveSelf()) visible.push_back(slot.Get());
  // Rounds up, so the first line takes the odd one: nine slots give (9 + 1) / 2 = 5 in the first
  // and 4 in the second. With none shown perLine is 0 and the loop does not run.
  const size_t perLine = (visible.size() + Lines - 1) / std::max<size_t>(1, Lines);
  for (size_t i = 0; i < visible.size(); ++i) {
    const size_t line = perLine ? i / perLine : 0, column = perLine ? i % perLine : 0;
    const size_t inLine = std::min(perLine, visible.size() - line * perLine);
    // Centres each line by its own count: five slots start at -2 * 142 = -284, four at -1.5 * 142
    // = -213. Two lines sit at y 71 and -71, a single one at 0.
    const float x = (static_cast<float>(column) - (static_cast<float>(inLine) - 1) / 2.f) * (kSlotSize + kGap);
    const float y = Lines == 1 ? 0.f : (line == 0 ? 1.f : -1.f) * (kSlotSize + kGap) / 2.f;
    RectTransform::Get(visible[i]->Object())->SetAnchoredPosition({x, y});
  }
}
