/*
 * Edits the unit records of the title data, one unit kind at a time, in a form of stats, spells,
 * loot, amounts and texts per language. Choosing a unit first saves the one being left if its form
 * was changed, then loads the chosen one and keeps a snapshot for the next comparison.
 * PreviousIndex names the unit the form belongs to, because the drop-down has already moved on
 * when its handler runs. The mediator starts the view, turns arrow keys into unit changes and
 * writes the form's record into the shared data.
 */
#include "arena/client/authoring/catalog/EnemyCreatorView.h"

#include <fmt/format.h>

#include <charconv>

#include "arena/client/authoring/catalog/CatalogCreatorView.h"
#include "arena/client/authoring/catalog/ClassSpellsPanel.h"
#include "arena/client/authoring/catalog/EquipmentSpriteCreator.h"
#include "arena/client/authoring/catalog/IngredientPanel.h"
#include "arena/client/authoring/catalog/LootCreatorPanel.h"
#include "arena/client/data/SpritePool.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/StatBuilder.h"
#include "foundation/LanguageInfo.h"
#include "foundation/records/LanguageType.h"
#include "foundation/records/UnitNameType.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using platform::SceneObject;

namespace {

// A whole number of the field, 0 for an empty or non-numeric text; never below 0 (gold and
// experience are amounts).
int32_t Amount(const platform::Ref<platform::InputField>& field) {
  if (!field) return 0;
  const std::string& text = field->Text();
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end pointer must be checked as
  // well: "12a" would otherwise pass as 12. A number too large for 32 bits also ends here as 0. An
  // empty field is not logged.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
    if (!text.empty()) Log::Warning("authoring: \"" + text + "\" is no whole number; saved as 0");
    return 0;
  }
  if (value < 0) {
    Log::Warning(fmt::format("authoring: a negative amount ({0}) is saved as 0", value));
    return 0;
  }
  return value;
}

void SetText(const platform::Ref<platform::InputField>& field, const std::string& text) {
  if (field) field->SetTextWithoutNotify(text);
}

// Returns the A part of one stat, looked up by the decimal text of its number, and 0 when the
// total has no such entry.
float Adder(const Stats& total, StatName stat) {
  if (!total.StatValues) return 0;
  const StatFloat* value = total.StatValues->Find(std::to_string(static_cast<int>(stat)));
  return value ? value->A : 0;
}

}  // namespace

// Builds the list from the enumeration. Numbers without a member are skipped, so an option's
// position can differ from its unit number: if 3 had no member, unit 4 would sit at position 3.
// This is why positions are translated back by name.
std::vector<std::string> EnemyCreatorView::UnitOptions() {
  std::vector<std::string> options;
  for (int value = 0; value <= kLastUnitNumber; ++value) {
    if (value >= kFirstUnofferedUnit) continue;
    const std::string name = EnumToString(static_cast<UnitNameType>(value));
    // A value without a member comes back from EnumToString as its digits, so a name that parses
    // completely as a number is left out.
    int32_t parsed = 0;
    auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    if (ec == std::errc() && ptr == name.data() + name.size()) continue;  // no member
    options.push_back(name);
  }
  return options;
}

// Called by the mediator on registration, or by OnFirstFrame if that has not happened;
// _initialised tells the two apart. AssetMakerData must be set beforehand because the panels
// receive it here. The drop-downs are filled before their handlers are added, so the filling
// cannot start a load or a save.
void EnemyCreatorView::Init() {
  _initialised = true;
  StatsCreatorPanel = platform::Ref<::StatsCreatorPanel>(Object()->GetComponentInChildren<::StatsCreatorPanel>(true));
  EnemyKnownSpells = platform::Ref<ClassSpellsPanel>(Object()->GetComponentInChildren<ClassSpellsPanel>(true));
  LootCreatorPanel = platform::Ref<::LootCreatorPanel>(Object()->GetComponentInChildren<::LootCreatorPanel>(true));
  IngredientBrowser = platform::Ref<::IngredientBrowser>(Object()->GetComponentInChildren<::IngredientBrowser>(true));
  // The browser and the loot panel refer to each other, so both are looked up before either is
  // initialised.
  if (IngredientBrowser) IngredientBrowser->Init(LootCreatorPanel.Get());
  if (LootCreatorPanel) LootCreatorPanel->Init(AssetMakerData.Get(), IngredientBrowser.Get());
  InitNameAndDescriptions();
  InitDropdown();
  // The limit of nine characters keeps typed amounts within a 32-bit integer.
  for (auto* f : {&_goldMinInputField, &_goldMaxInputField, &_expInputField})
    if (*f) (*f)->SetContentType(platform::InputField::ContentType::IntegerNumber), (*f)->SetCharacterLimit(9);
  if (_enemyNameDropdown) _enemyNameDropdown->onValueChanged.Add(this, [this](int index) { OnEnemyChanged(index); });
  if (_enemyNameCopyDropdown) _enemyNameCopyDropdown->onValueChanged.Add(this, [this](int index) { OnCopyStatsFrom(index); });
  if (_languageDropdown) _languageDropdown->onValueChanged.Add(this, [this](int value) { OnLanguageChanged(value); });
  if (_btn_save) _btn_save->onClick.Add(this, [this] { Save(); });
  if (EnemyKnownSpells) EnemyKnownSpells->Init(AssetMakerData.Get());
}

void EnemyCreatorView::OnFirstFrame() {
  View::OnFirstFrame();
  if (!_initialised) Init();  // no context to register with
  // InitDropdown has put the drop-down at 0, so loading index 0 makes the form match it.
  LoadEnemy(0);
}

// Both drop-downs get the same options in the same order. UnitOfOption relies on this, as it reads
// the name list even for an index that came from the copy list.
void EnemyCreatorView::InitDropdown() {
  const std::vector<std::string> options = UnitOptions();
  for (auto* d : {&_enemyNameDropdown, &_enemyNameCopyDropdown}) {
    if (!*d) continue;
    (*d)->ClearOptions();
    (*d)->AddOptions(options);
    (*d)->SetValueWithoutNotify(0);
  }
}

// Builds one field per language for names and for descriptions. The position in the list is the
// language number: 0 is the English field from the scene, and the others are copies of it.
// Loading, saving and language switching all use this position.
void EnemyCreatorView::InitNameAndDescriptions() {
  for (int names = 0; names < 2; ++names) {
    auto& fields = names == 0 ? NameFields : DescriptionFields;
    platform::InputField* english = (names == 0 ? _displayNameField : _descriptionField).Get();
    fields.clear();
    if (!english) continue;
    fields.emplace_back(english);
    for (int language = 1; language < kLanguages; ++language) {
      platform::InputField* copy = CopyLanguageField(*english, language);
      // Copies start hidden, which leaves the English field in view until another language is
      // chosen.
      copy->Object()->SetActive(false);
      fields.emplace_back(copy);
    }
  }
}

// Translates an option position into a unit number by its text. An index outside the list, or a
// text that names no unit, gives kLastUnitNumber + 1, which SaveEnemy refuses to store.
int EnemyCreatorView::ConvertOptionIndexToUnitName(int index) const {
  if (!_enemyNameDropdown || index < 0 || static_cast<size_t>(index) >= _enemyNameDropdown->Options().size())
    return kLastUnitNumber + 1;
  const std::string& text = _enemyNameDropdown->Options()[static_cast<size_t>(index)].text;
  for (int value = 0; value <= kLastUnitNumber; ++value)
    if (EnumName(static_cast<UnitNameType>(value)) == text) return value;
  return kLastUnitNumber + 1;
}

// Returns null when there is no data or no record for the unit. Otherwise the pointer refers to
// the entry in the map itself, so it should be used before the map is changed.
const GameUnitData* EnemyCreatorView::UnitOfOption(int index) const {
  if (!AssetMakerData || !AssetMakerData->GameUnitDatas) return nullptr;
  return AssetMakerData->GameUnitDatas->Find(std::to_string(ConvertOptionIndexToUnitName(index)));
}

// Keeps the id together with the picture, because GetUnitData saves _portraitId and does not ask
// the image.
void EnemyCreatorView::ShowPortrait(const std::string& spriteId) {
  _portraitId = spriteId;
  if (_img_portrait) _img_portrait->SetSprite(SpritePool::GetUnitPortrait(spriteId));
}

void EnemyCreatorView::ClearFields() {
  Log::Debug("Clearing fields");
  if (EnemyKnownSpells) EnemyKnownSpells->AddSpells(nullptr);
  for (auto* list : {&NameFields, &DescriptionFields})
    for (auto& field : *list) SetText(field, "");
}

void EnemyCreatorView::PopulateFields(std::vector<platform::Ref<platform::InputField>>& fields,
                                      const platform::Dictionary<std::string, std::string>* texts) {
  // Fields are emptied first, so a language without a text in the new record does not keep the
  // previous unit's text.
  for (auto& field : fields) SetText(field, "");
  if (!texts) return;
  for (const auto& [code, text] : *texts) {
    // The language number becomes an index into the fields. A negative one turns into a huge
    // unsigned value, so the single comparison below covers both ends.
    const auto at = static_cast<size_t>(LanguageInfo::GetLanguageId(code));
    if (at >= fields.size()) {
      Log::Error("Oops this is not suppose to happen");
      return;
    }
    SetText(fields[at], text);
  }
}

void EnemyCreatorView::LoadEnemy(int index) {
  // Set before anything else because GetUnitData and UpdateDerivedStats at the end of this method
  // take the unit from it.
  PreviousIndex = index;
  if (StatsCreatorPanel) StatsCreatorPanel->Clear();
  if (LootCreatorPanel) LootCreatorPanel->ClearAll();
  ClearFields();
  const GameUnitData* unit = UnitOfOption(index);
  if (!unit) {
    // A kind without a record starts from nothing, never from the unit shown before it.
    for (auto* f : {&_goldMaxInputField, &_goldMinInputField, &_expInputField}) SetText(*f, "0");
    ShowPortrait("");
  } else {
    if (StatsCreatorPanel) StatsCreatorPanel->AddStats(&unit->Stats);
    if (LootCreatorPanel) LootCreatorPanel->SetGameUnitData(unit);
    if (EnemyKnownSpells) EnemyKnownSpells->AddSpells(&unit->Spells);
    SetText(_goldMaxInputField, std::to_string(unit->GoldMax));
    SetText(_goldMinInputField, std::to_string(unit->GoldMin));
    SetText(_expInputField, std::to_string(unit->Exp));
    PopulateFields(NameFields, &unit->DisplayNames);
    PopulateFields(DescriptionFields, &unit->Descriptions);
    ShowPortrait(unit->SpriteID);
  }
  // The snapshot is read back from the filled form instead of copied from the record, so later
  // comparisons go through the same conversion. A stored amount of -5, for instance, reads as 0
  // both times and does not count as a change. It must come after all fields are set.
  _shown = GetUnitData();
  UpdateDerivedStats();
}

// Copies stats and amounts from another unit into the present form. PreviousIndex and the snapshot
// stay as they are, so copied values that differ count as an edit of the shown unit and are saved
// with it. A unit without a record leaves the form untouched.
void EnemyCreatorView::LoadEnemyStats(int index, bool includeSpells) {
  const GameUnitData* unit = UnitOfOption(index);
  if (!unit) return;
  if (StatsCreatorPanel) StatsCreatorPanel->Clear();
  SetText(_goldMaxInputField, std::to_string(unit->GoldMax));
  SetText(_goldMinInputField, std::to_string(unit->GoldMin));
  SetText(_expInputField, std::to_string(unit->Exp));
  if (StatsCreatorPanel) StatsCreatorPanel->AddStats(&unit->Stats);
  if (includeSpells && EnemyKnownSpells) EnemyKnownSpells->AddSpells(&unit->Spells);
}

GameUnitData EnemyCreatorView::GetUnitData() const {
  GameUnitData unit;
  // Uses PreviousIndex and not the drop-down's value, which already names the next unit while
  // OnEnemyChanged saves the old one.
  unit.UnitName = ConvertOptionIndexToUnitName(PreviousIndex);
  unit.Name = EnumToString(static_cast<UnitNameType>(unit.UnitName));
  unit.SpriteID = _portraitId;
  if (StatsCreatorPanel) unit.Stats = StatsCreatorPanel->Stats();
  if (EnemyKnownSpells) unit.Spells = EnemyKnownSpells->GetSpells();
  if (LootCreatorPanel) unit.LootDrop = LootCreatorPanel->GetLootData();
  unit.GoldMax = Amount(_goldMaxInputField);
  unit.GoldMin = Amount(_goldMinInputField);
  unit.Exp = Amount(_expInputField);
  for (int names = 0; names < 2; ++names) {
    const auto& fields = names == 0 ? NameFields : DescriptionFields;
    auto& map = names == 0 ? unit.DisplayNames : unit.Descriptions;
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i] && !fields[i]->Text().empty())
        map.Set(LanguageInfo::GetLanguageCode(static_cast<::LanguageType>(i)), fields[i]->Text());
  }
  return unit;
}

// Without a snapshot the form counts as changed.
bool EnemyCreatorView::IsChanged() const { return !_shown || GetUnitData() != *_shown; }

void EnemyCreatorView::GoLeft() {
  if (!_enemyNameDropdown || _enemyNameDropdown->Options().empty()) return;
  const int count = static_cast<int>(_enemyNameDropdown->Options().size());
  // Adding count keeps the left operand from going negative: with 5 options, position 0 gives (0 -
  // 1 + 5) % 5 = 4. SetValue is used so that the change handler saves the old unit and loads the
  // new one.
  _enemyNameDropdown->SetValue((_enemyNameDropdown->Value() - 1 + count) % count);
  _enemyNameDropdown->RefreshShownValue();
}

void EnemyCreatorView::GoRight() {
  // An empty list has to return here, as the remainder below would divide by zero.
  if (!_enemyNameDropdown || _enemyNameDropdown->Options().empty()) return;
  const int count = static_cast<int>(_enemyNameDropdown->Options().size());
  _enemyNameDropdown->SetValue((_enemyNameDropdown->Value() + 1) % count);
  _enemyNameDropdown->RefreshShownValue();
}

// Saves without asking IsChanged. Loading the unit again afterwards renews the snapshot, so
// leaving it later does not save it a second time.
void EnemyCreatorView::Save() {
  if (EnemyCreatorMediator* mediator = EnemyCreatorMediator::Instance()) mediator->SaveEnemy();
  LoadEnemy(_enemyNameDropdown ? _enemyNameDropdown->Value() : 0);
  if (QuickPopUp* note = QuickPopUp::Instance()) note->ShowPopUp("Unit Data Saved!", 0.2f);
}

void EnemyCreatorView::OnEnemyChanged(int index) {
  Log::Debug(fmt::format("On VALUE CHANGED TO: {0}", index));
  // The unit left is saved only when its fields were changed: browsing writes nothing.
  if (IsChanged()) {
    if (EnemyCreatorMediator* mediator = EnemyCreatorMediator::Instance()) mediator->SaveEnemy();
    if (QuickPopUp* note = QuickPopUp::Instance()) note->ShowPopUp("Unit Data Saved!", 0.2f);
  }
  // Loading has to follow the save, because it overwrites the fields and PreviousIndex from which
  // the old unit is read.
  LoadEnemy(index);
}

// Passing false keeps the unit's own spells while its stats and amounts are replaced.
void EnemyCreatorView::OnCopyStatsFrom(int index) { LoadEnemyStats(index, false); }

// Shows the one name field and the one description field at the chosen position. Hidden fields
// keep their texts, and GetUnitData still reads them.
void EnemyCreatorView::OnLanguageChanged(int value) {
  for (auto* list : {&NameFields, &DescriptionFields})
    for (size_t i = 0; i < list->size(); ++i)
      if ((*list)[i]) (*list)[i]->Object()->SetActive(static_cast<int>(i) == value);
}

// The sprite's name becomes the id that is saved; an image without a sprite clears it.
void EnemyCreatorView::UpdatePortraitSprite(platform::Image* image) {
  if (!image) return;
  _portraitId = image->Sprite() ? image->Sprite()->Name() : std::string();
  if (_img_portrait) _img_portrait->SetSprite(image->Sprite());
}

// Computes the totals from what the stats panel holds now, saved or not, with the class that
// belongs to the unit. The table pointer is null when no stats data is loaded.
void EnemyCreatorView::UpdateDerivedStats() {
  if (!_derivedStats) return;
  const Stats stats = StatsCreatorPanel ? StatsCreatorPanel->Stats() : Stats{};
  const ClassType unitClass = ClassInfo::GetUnitClass(static_cast<UnitNameType>(ConvertOptionIndexToUnitName(PreviousIndex)));
  const StatsData* table = AssetMakerData && AssetMakerData->StatsData ? &*AssetMakerData->StatsData : nullptr;
  const Stats total = StatBuilder::CalculateStatsTotal(stats, unitClass, table);
  // The placeholders are numbered, and the three regeneration values come last as 7 to 9 although
  // they are printed beside their totals. A new argument in the middle would shift these numbers.
  _derivedStats->SetText(fmt::format("HP: {0} (reg: {7})\nMP: {1} (reg: {8})\nSP: {2} (reg: {9})\nAtk: {3}, Mag.Atk {4}\nArm:{5}, Mag.Arm: {6}",
                                     Adder(total, StatName::HP_Max), Adder(total, StatName::MP_Max), Adder(total, StatName::SP_Max),
                                     Adder(total, StatName::Damage), Adder(total, StatName::Magic_Damage),
                                     Adder(total, StatName::Armor), Adder(total, StatName::Magic_Armor),
                                     Adder(total, StatName::HP_Regen), Adder(total, StatName::MP_Regen),
                                     Adder(total, StatName::SP_Regen)));
}

// Recalculates about once a second instead of in each frame, so edits in the stats panel appear
// with a short delay. The timer restarts at 0, and any time beyond the full second is dropped.
void EnemyCreatorView::Tick() {
  timer += platform::Time::DeltaTime();
  if (timer >= 1) {
    timer = 0;
    UpdateDerivedStats();
  }
}

// ---- Mediator ----

void EnemyCreatorMediator::OnRegister() {
  // The instance is claimed first because the view reaches this mediator through Instance() when
  // it saves. The data reference is taken before Init, which hands the view's own reference to the
  // panels.
  s_instance.Claim(this);
  Log::Debug("Register ENEMY Creator Mediator");
  if (EnemyCreatorView* view = GetView()) {
    AssetMakerData = view->AssetMakerData;
    view->Init();
  }
}

void EnemyCreatorMediator::Tick() {
  using platform::Input;
  using platform::KeyCode;
  EnemyCreatorView* view = GetView();
  // Arrow keys typed into a text field move its caret; they never switch the unit.
  if (!view || !view->Object()->ActiveInHierarchy() || platform::InputField::AnyFocused()) return;
  // Reacts when a key is released, so holding it does not run through the list. If both are
  // released in one frame, left wins.
  if (Input::GetKeyUp(KeyCode::Left)) {
    view->GoLeft();
  } else if (Input::GetKeyUp(KeyCode::Right)) {
    view->GoRight();
  }
}

void EnemyCreatorMediator::SaveEnemy() {
  EnemyCreatorView* view = GetView();
  ::AssetMakerData* data = AssetMakerData ? AssetMakerData.Get() : (view ? view->AssetMakerData.Get() : nullptr);
  if (!view || !data) return;
  const GameUnitData unit = view->GetUnitData();
  // The number just past the last unit means that the option named no unit, and it must not become
  // a key in the map.
  if (unit.UnitName > EnemyCreatorView::kLastUnitNumber) {
    Log::Warning("authoring: the unit list names no unit kind; nothing saved");
    return;
  }
  // The first saved unit creates the map. Set then stores the record under its unit number, the
  // same key that UnitOfOption looks up.
  if (!data->GameUnitDatas) data->GameUnitDatas.emplace();
  data->GameUnitDatas->Set(std::to_string(unit.UnitName), unit);
  // The record is in the shared data by now, so the shell's save can include it. Without a shell
  // the change stays in memory.
  if (AssetMakerMediator* shell = AssetMakerMediator::Instance()) shell->Save();
}
