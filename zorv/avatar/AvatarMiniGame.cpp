/*
 * Runs the avatar screen: a play field with scenery chosen from the current run, and an overlay
 * with level, attributes and artifact slots. A press on a row's button changes the player data,
 * then RefreshUI redraws everything from that data, going through RefreshSlots to
 * RefreshAttributes. Points that are placed but not confirmed live in each entry's Adder;
 * TrySubmitStats confirms and saves them, while hiding the overlay clears them. The player data is
 * fetched anew from ZorvGameManager at each use and may be null.
 */
#include "zorv/avatar/AvatarMiniGame.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "foundation/ButtonPressed.h"
#include "foundation/Option.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/lobby/PlayerBody.h"
#include "zorv/mapscreen/ZorvWidgets.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvPlayerData.h"
#include "zorv/screens/ZorvItemSlot.h"

using namespace platform;
using A = ZorvAttribute;
using Pitch = SoundPitchLevels::PitchLevel;

namespace {
void OneShot(std::string_view name, float volume, Pitch pitch = Pitch::Normal) {
  // With no sound player the call does nothing, so callers need no check of their own.
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, volume, pitch);
}
}  // namespace

// ---- Number texts ----

std::string GeneralNumber(float v) {
  // NaN is the one value that differs from itself, which is how it is told apart from the
  // infinities.
  if (!std::isfinite(v)) return v != v ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
  // Negative zero also equals 0, so it is written as "0" and not as "-0".
  if (v == 0) return "0";
  return fmt::format("{}", v);
}

std::string FixedNumber(float v, int decimals, bool dropLeadingZero) {
  std::string s = fmt::format("{:.{}f}", v, decimals);
  if (dropLeadingZero) {
    // A pattern without an integer digit writes no zero before the point: 0.35 -> ".35".
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  }
  return s;
}


// ---- Play field ----

void AvatarMiniGame::Initialise() {
  MiniGame::Initialise();
  PlayerBody = Object()->GetComponentInChildren<::PlayerBody>(true);
  auto& run = ZorvGameManager::GameData;
  // Without a run the screen falls back to story 0 and row 0, the first chapter's first picture.
  const int32_t story = run ? run->StoryId : 0;
  const int32_t row = run ? run->LastRow : 0;
  Log::Debug("StoryId: " + std::to_string(story));
  PlaceSetting(story, row);
}

void AvatarMiniGame::PlaceSetting(int32_t story, int32_t lastRow) {
  // Stories 0 and 1 have their own scenery; any other number, negative ones included, gets the
  // third set.
  const int chapter = story == 0 ? 0 : story == 1 ? 1 : 2;
  const std::vector<SpritePtr>& list = chapter == 0 ? bg_level_0 : chapter == 1 ? bg_level_1 : bg_level_2;
  if (_floor && static_cast<size_t>(chapter) < _bgFloor.size()) _floor->SetSprite(_bgFloor[static_cast<size_t>(chapter)]);
  if (_background && !list.empty()) {
    // The remainder in C++ takes the sign of the left operand, so it is shifted and reduced again:
    // with n = 3, row -1 gives -1, then 2, and row 7 gives 1, then 4, then 1. The list must not be
    // empty here, or this would divide by zero.
    const int32_t n = static_cast<int32_t>(list.size());
    // A negative row (a damaged save) still picks a picture.
    _background->SetSprite(list[static_cast<size_t>(((lastRow % n) + n) % n)]);
  }
  if (_snowParticles) _snowParticles->SetActive(chapter == 1);
  if (_lavaParticles) _lavaParticles->SetActive(chapter == 2);
}

void AvatarMiniGame::OnFirstFrame() {
  ZorvGameManager::OnAttributesRefreshed.Add(this, [this] { OnHealthUpdated(); });
  // The run manager's HP changes reach the figure while this screen is current.
  ZorvGameManager::OnHPUpdated.Add(this, [this] { OnHealthUpdated(); });
}

void AvatarMiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  SoundPlayer::OnEnter_Lobby();
}

void AvatarMiniGame::OnHealthUpdated() {
  if (PlayerBody) PlayerBody->Refresh();
}

void AvatarMiniGame::MoveCameraUp() {
  Log::Debug("Move cam UP!");
  if (auto* a = Object()->GetComponent<Animator>(); a && a->HasParameter("OnStateChanged")) a->SetTrigger("OnStateChanged");
}

// ---- Attribute row ----

std::string ZorvAttributeSlot::Title(::ZorvAttribute a) {
  switch (a) {
    case A::Attribute_0_Strength: return GameStringPool::GetStatName(0);
    case A::Attribute_1_Agility: return GameStringPool::GetStatName(1);
    case A::Attribute_2_Intellect: return GameStringPool::GetString(StringValueType::INTELLECT);
    case A::Attribute_3_Resilience: return GameStringPool::GetString(StringValueType::ZORV_ATTR_RESILIENCE, "Resilience");
    case A::Attribute_4_Vitality: return GameStringPool::GetString(StringValueType::ZORV_ATTR_VITALITY, "Vitality");
    default: return {};
  }
}

void ZorvAttributeSlot::Init(::ZorvAttribute attribute, ::UI_Avatar* avatar) {
  // Only the first call counts: a later Init with another attribute changes nothing, so a row
  // keeps its attribute and its handlers for life.
  if (isInitialized) return;
  isInitialized = true;
  _attribute = attribute;
  UI_Avatar = avatar;
  auto wire = [this](SceneObject* holder, void (ZorvAttributeSlot::*press)()) {
    Button* b = holder ? holder->GetComponentInChildren<Button>(true) : nullptr;
    if (!b) return;
    // Listeners already on the button are dropped first, so one press runs one handler.
    b->onClick.Clear();
    b->onClick.Add(this, [this, press] { (this->*press)(); });
    ButtonPressed::AddHolderToButton(b);
  };
  wire(_buttonObj1.Get(), &ZorvAttributeSlot::OnDownStat);
  wire(_buttonObj2.Get(), &ZorvAttributeSlot::OnUpStat);
  Object()->SetName("Slot_" + EnumToString(attribute));
  Log::Debug("INIT SLOT: ");
}

// Returns false when there is no player or no entry for the attribute; RefreshSlots then hides the
// row and takes it off the list. On success Data points into the player's sheet and should not be
// kept past changes to it.
bool ZorvAttributeSlot::RefreshData() {
  ZorvPlayerData* player = ZorvGameManager::GetPlayerData();
  // The sheet's entries can move when it grows; the row looks its entry up every time.
  Data = player && _attribute != A::Null ? player->FindAttribute(_attribute) : nullptr;
  if (!Data) {
    Log::Debug("Slot data NULL " + Object()->Name());
    return false;
  }
  if (_title) _title->SetText(Title(_attribute));
  // The shown number already includes the points being tried out: Val 10 with Adder 2 reads 12, in
  // green.
  const std::string value = GeneralNumber(Data->Val + Data->Adder);
  if (_qty) _qty->SetText(Data->Adder != 0 ? "<color=green>" + value + "</color>" : value);
  // The minus button appears only while this row has unconfirmed points, so confirmed ones cannot
  // be taken back here. The plus button depends on the shared pool instead.
  if (_buttonObj1) _buttonObj1->SetActive(Data->Adder != 0);
  if (_buttonObj2) _buttonObj2->SetActive(player->Stats() > 0);
  return true;
}

void ZorvAttributeSlot::OnUpStat() {
  // The data changes before the redraw, and the whole overlay is redrawn because spending a point
  // can also hide the plus buttons of the other rows.
  if (ZorvPlayerData* p = ZorvGameManager::GetPlayerData()) p->AddStatToAttribute(_attribute, 1);
  if (UI_Avatar) UI_Avatar->RefreshUI();
  OneShot("attribute", 0.3f, Pitch::High);
  ZorvSounds::PlayClick();
}

void ZorvAttributeSlot::OnDownStat() {
  if (ZorvPlayerData* p = ZorvGameManager::GetPlayerData()) p->AddStatToAttribute(_attribute, -1);
  OneShot("attribute", 0.3f, Pitch::Low);
  if (UI_Avatar) UI_Avatar->RefreshUI();
  ZorvSounds::PlayClick();
}

// ---- Overlay ----

void UI_Avatar::Initialise() {
  MiniGameUI::Initialise();
  // Emptying the list first keeps a repeated set-up from listing the same rows twice.
  Slots.clear();
  std::vector<ZorvAttributeSlot*> found = Object()->GetComponentsInChildren<ZorvAttributeSlot>(true);
  if (!found.empty()) {
    ZorvAttributeSlot* rowTemplate = found.front();
    Slots.emplace_back(rowTemplate);
    SceneObject* parent = rowTemplate->Object()->Parent();
    // The first row found serves as the template and is listed without an Init call here. The four
    // built rows get the indexes 1 to 4 from the list's size, which is why each is added before
    // the next is built.
    for (::ZorvAttribute a : {A::Attribute_4_Vitality, A::Attribute_0_Strength, A::Attribute_1_Agility, A::Attribute_2_Intellect}) {
      ZorvAttributeSlot* row = BuildAttributeRow(parent, Slots.size());
      Slots.emplace_back(row);
      row->Init(a, this);
    }
  }
  if (_statPoint && !_statPointText) _statPointText = _statPoint->GetComponentInChildren<Label>(true);
  if (_submitButton)
    if (auto* b = _submitButton->GetComponentInChildren<Button>(true)) {
      b->onClick.Clear();
      b->onClick.Add(this, [this] { TrySubmitStats(); });
    }
  if (auto* a = Object()->GetComponent<Animator>()) a->SetEnabled(false);
  RefreshEquipedArtifacts();
  _initialised = true;
}

void UI_Avatar::OnFirstFrame() {
  ZorvGameManager::OnAttributesRefreshed.Add(this, [this] { RefreshUI(); });
  // The rows are made of names and numbers: all of them are written again in the new language.
  Option::LanguageChanged.Add(this, [this] { RefreshUI(); });
}

void UI_Avatar::OnShown() {
  MiniGameUI::OnShown();
  RefreshUI();
}

void UI_Avatar::OnHidden() {
  // Points placed but not submitted go back to the pool.
  if (ZorvPlayerData* p = ZorvGameManager::GetPlayerData()) p->OnClearStatChanges();
}

void UI_Avatar::RefreshUI() {
  ZorvPlayerData* player = ZorvGameManager::GetPlayerData();
  if (!player) {
    Log::Debug("Player DATA NULL");
    return;
  }
  const auto [level, exp, needed] = player->GetLevelExp();
  if (_lvl) _lvl->SetText(FormatText(GameStringPool::GetString(StringValueType::ZORV_LV, "Lv: {0}"), {GeneralNumber(level)}));
  if (_exp) _exp->SetText(GeneralNumber(exp) + "/" + GeneralNumber(needed));
  // Experience beyond the need is capped at a full bar: 150 of 100 gives 1, not 1.5. A need of
  // zero also shows a full bar and avoids the division.
  if (_expBar) _expBar->SetFillAmount(needed > 0 ? std::min(exp / needed, 1.f) : 1.f);
  RefreshSlots();
  ZorvStats::RefreshBars(true);
  if (_leftPanel) _leftPanel->SetActive(true);
  RefreshEquipedArtifacts();
}

void UI_Avatar::RefreshSlots() {
  float pending = 0;
  // Walks from the end so that an erase moves only rows already visited. The test compares before
  // it decrements, which lets the unsigned index stop after 0. Rows that are gone or have no data
  // leave the list, and later refreshes do not add them back.
  for (size_t i = Slots.size(); i-- > 0;) {
    ZorvAttributeSlot* row = Slots[i].Get();
    if (!row) {
      Slots.erase(Slots.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!row->RefreshData()) {
      row->Object()->SetActive(false);
      Slots.erase(Slots.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (row->Data) pending += row->Data->Adder;
  }
  const ZorvPlayerData* player = ZorvGameManager::GetPlayerData();
  const int32_t points = player ? player->Stats() : 0;
  Log::Debug("Remaining Stats: " + std::to_string(points) + " adder: " + GeneralNumber(pending));
  // Submitting is offered only once the whole pool is spent: 3 placed and 0 left shows the button,
  // 2 placed and 1 left hides it.
  const bool submit = pending != 0 && points == 0;
  if (_submitButton) _submitButton->SetActive(submit);
  if (_rightPanel) _rightPanel->SetActive(points != 0 || submit);
  // True while there is anything to spend or confirm, which is also exactly when the right panel
  // is open.
  const bool newLevel = points != 0 || pending != 0;
  if (auto* a = Object()->GetComponent<Animator>(); a && a->HasParameter("NewLevel")) a->SetBool("NewLevel", newLevel);
  if (_statPointText) _statPointText->SetText(points > 0 ? "+" + std::to_string(points) : std::to_string(points));
  // The sound marks the change from true to false only, so the old value has to be compared before
  // it is overwritten on the next line.
  if (previousNewLevel && !newLevel) MakeWooshSound();
  previousNewLevel = newLevel;
  RefreshAttributes();
}

// Gives the place in the list, where -1 keeps an attribute out of it. Only the relative order
// counts, so the gap at 6 has no effect. Armor and SpellDMG_Percent share 9 and stay in the order
// they came in.
int32_t UI_Avatar::Order(::ZorvAttribute a) {
  switch (a) {
    case A::HP_Max: return 0;
    case A::SP_Max: return 1;
    case A::ManaMax: return 2;
    case A::ARM_Max: return 3;
    case A::Damage: return 4;
    case A::SP_Regen: return 5;
    case A::ManaRegen: return 7;
    case A::Regen_HP: return 8;
    case A::Armor:
    case A::SpellDMG_Percent: return 9;
    default: return -1;
  }
}

std::string UI_Avatar::ValueText(const ZorvAttributeData& e) {
  float value = e.Val + e.Adder;
  // The fraction is cut off after the pending points are added, so 12.9 becomes 12 and is not
  // rounded up.
  if (ZorvGameManager::INTAttribute(e.Attribute)) value = std::trunc(value);
  // Set only by the cases whose text comes from the entry's own value. The regeneration rates and
  // the spell bonus are asked from ZorvBoxingManager and ignore that value.
  bool withModifier = false;
  std::string text;
  switch (e.Attribute) {
    case A::HP_Max:
    case A::SP_Max:
    case A::ManaMax:
    case A::ARM_Max:
    case A::Regen_HP:
      text = GeneralNumber(value);
      withModifier = true;
      break;
    case A::Damage: {
      const auto [low, high] = ZorvBoxingManager::GetPlayerDmg(value);
      text = FormatText("{0}-{1}", {std::to_string(low), std::to_string(high)});
      withModifier = true;
      break;
    }
    case A::SP_Regen:
      text = FormatText(GameStringPool::GetString(StringValueType::ZORV_AVATAR_SP_PER_SEC, "{0:0.0} SP/sec"),
                  {FixedNumber(ZorvBoxingManager::RecoverySpeed(), 1)});
      break;
    case A::ManaRegen:
      text = FormatText(GameStringPool::GetString(StringValueType::ZORV_AVATAR_MP_PER_SEC, "{0:0.0} MP/sec"),
                  {FixedNumber(ZorvBoxingManager::ManaRecoverySpeed(), 1)});
      break;
    case A::Armor:
      // The reduction is turned into the percentage taken off: a result of 0.75 gives 25.00, and
      // shares below one percent lose their leading zero, as in .35.
      text = FormatText(" {0:.00}%", {FixedNumber((1 - ZorvBoxingManager::GetArmorReduction(static_cast<int32_t>(value))) * 100, 2, true)});
      break;
    case A::SpellDMG_Percent:
      text = FormatText("+{0:0.0} %", {FixedNumber(static_cast<float>(ZorvBoxingManager::GetSpellDmgPercent()), 1)});
      break;
    default: return {};
  }
  // A positive modifier needs its plus sign written out, while a negative one brings its own
  // minus: 2 adds (+2.0) and -1.5 adds (-1.5). Zero adds nothing.
  if (withModifier && e.Modifier > 0) text = FormatText("{0} <color=green>(+{1:0.0})</color>", {text, FixedNumber(e.Modifier, 1)});
  else if (withModifier && e.Modifier < 0) text = FormatText("{0} <color=red>({1:0.0})</color>", {text, FixedNumber(e.Modifier, 1)});
  return text;
}

UI_Avatar::Columns UI_Avatar::BuildColumns(const std::vector<ZorvAttributeData>& attributes) {
  // Holds pointers into the caller's list, which stay valid because that list is not changed
  // before the function returns.
  std::vector<const ZorvAttributeData*> shown;
  for (const ZorvAttributeData& e : attributes)
    if (Order(e.Attribute) >= 0) shown.push_back(&e);
  // The sort must be stable, or attributes with the same place could swap lines.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const ZorvAttributeData* a, const ZorvAttributeData* b) { return Order(a->Attribute) < Order(b->Attribute); });
  Columns out;
  for (const ZorvAttributeData* e : shown) {
    const std::string name =
        e->Attribute == A::SpellDMG_Percent ? GameStringPool::GetString(StringValueType::ZORV_AVATAR_MAGIC_DMG, "Magic DMG")
                                            : GameStringPool::GetZorvAttribute(e->Attribute);
    // Names and values are separate texts that line up only by line count, so every entry adds one
    // line break to each column, even when its value text is empty.
    out.left += FormatText("<color={1}><align=left>{0}</align></color>", {name, e->Adder > 0 ? "green" : "white"}) + "\n";
    const std::string value = ValueText(*e);
    out.right += FormatText(e->Adder > 0 ? "<color=green><align=right>{0}</align></color>" : "<align=right>{0}</align>", {value}) + "\n";
    Log::Debug(fmt::format("Attribute {0} val: {1} mod: {2}", EnumToString(e->Attribute), GeneralNumber(e->Val + e->Adder),
                           GeneralNumber(e->Modifier)));
  }
  return out;
}

void UI_Avatar::RefreshAttributes() {
  const ZorvPlayerData* player = ZorvGameManager::GetPlayerData();
  if (!player) return;
  // Works on copies, in the dictionary's order; that order decides between attributes with equal
  // places.
  std::vector<ZorvAttributeData> entries;
  for (const auto& [key, value] : player->AttributesDictionary) entries.push_back(value);
  const Columns c = BuildColumns(entries);
  if (_leftColumn) _leftColumn->SetText(c.left);
  if (_rightColumn) _rightColumn->SetText(c.right);
}

void UI_Avatar::TrySubmitStats() {
  Log::Debug("Trying to submit stats");
  // Confirming comes before the save so that the saved game holds the confirmed points, and before
  // the redraw so that the rows show them as settled.
  if (ZorvPlayerData* p = ZorvGameManager::GetPlayerData()) p->OnConfirmStatChange();
  // Confirmed points are kept at once: a cut must not give them back to spend again.
  ZorvGameManager::SaveGame();
  RefreshUI();
  ZorvSounds::PlayConfirm();
}

void UI_Avatar::RefreshEquipedArtifacts() {
  // Runs until it succeeds once: the first slot found becomes the template and three more are
  // built, making four. If none is found the list stays empty and the next call tries again.
  if (ArtifactSlots.empty()) {
    std::vector<ZorvItemSlotArtifact*> found = Object()->GetComponentsInChildren<ZorvItemSlotArtifact>(true);
    if (found.empty()) return;
    ArtifactSlots.emplace_back(found.front());
    SceneObject* parent = found.front()->Object()->Parent();
    for (size_t i = 1; i < 4; ++i) ArtifactSlots.emplace_back(BuildArtifactSlot(parent, i));
  }
  const int32_t open = ZorvGameManager::ArtifactSlotCount();
  // Every slot is emptied before the inventory is gone through, so an item that was taken off or
  // moved does not linger in its old slot.
  for (size_t i = 0; i < ArtifactSlots.size(); ++i) {
    ZorvItemSlotArtifact* slot = ArtifactSlots[i].Get();
    if (!slot) continue;
    slot->SetItem(std::nullopt);
    slot->SetLocked(static_cast<int32_t>(i) < open);
  }
  // Items with a negative slot number, or one past the last slot, are skipped. If two items name
  // the same slot, the later one in the inventory is shown.
  for (const ZorvItemData& item : ZorvGameManager::GetInventory())
    if (item.ItemSlotId >= 0 && static_cast<size_t>(item.ItemSlotId) < ArtifactSlots.size())
      if (ZorvItemSlotArtifact* slot = ArtifactSlots[static_cast<size_t>(item.ItemSlotId)].Get()) slot->SetItem(item);
}

void UI_Avatar::MakeWooshSound() {
  // Counts every call, even when no sound player exists and nothing is heard.
  ++Wooshes;
  OneShot("miss", 1);
}
