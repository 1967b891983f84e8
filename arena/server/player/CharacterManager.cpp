/*
 * Carries out the player's requests on the roster and reports the outcome to the client through
 * ClientReplies. The id map used for saving and the ordered list used for play hold the same
 * CharacterData objects, so a change made by a fighter is in the next save without copying back.
 * Code that adds, replaces or removes a fighter therefore has to update both. The selection is a
 * separate pointer to one of the live fighters, and its index is also sent to the client, so it
 * must be set again when the list shifts. Values that arrive from the client are checked or
 * clamped here before a new record is built from them.
 */
#include "arena/server/player/CharacterManager.h"

#include <algorithm>
#include <limits>

#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/FighterName.h"
#include "arena/rules/ItemEnums.h"
#include "arena/rules/ItemInfo.h"
#include "arena/server/player/ClientReplies.h"
#include "arena/server/player/CurrencyManager.h"
#include "arena/server/player/FighterGeneration.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"

namespace arena::server {

namespace {
// The id came from the client: the maintainer reads which, the player reads the table's text.
void NotFound(const std::string& id) {
  platform::Log::Warning("Character id not found: " + id);
  ClientReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_GENERIC));
}

// Look values from the client, each brought into the range the body model draws.
CharacterCreationData ClampedLook(CharacterCreationData look) {
  // Sex has to be clamped first, because the hair limit on the next line is chosen by it.
  look.Sex = std::clamp<int32_t>(look.Sex, 0, CharacterSpecs::SEX_MAX - 1);
  const int32_t hairs = look.Sex == 1 ? CharacterSpecs::FEMALE_HAIR_COUNT : CharacterSpecs::MALE_HAIR_COUNT;
  // -1 and the count itself both mean no hair.
  look.Hair = std::clamp<int32_t>(look.Hair, -1, hairs);
  // The upper end is BEARD_COUNT itself, while skin and the colours stop one below their count.
  look.Beard = std::clamp<int32_t>(look.Beard, 0, CharacterSpecs::BEARD_COUNT);
  look.Skin = std::clamp<int32_t>(look.Skin, 0, CharacterSpecs::SKIN_COUNT - 1);
  // The size is cast to a signed type before 1 is subtracted. std::clamp requires a low bound no
  // greater than the high one, so both colour tables need at least one entry.
  look.Eyes = std::clamp<int32_t>(look.Eyes, 0, static_cast<int32_t>(CharacterSpecs::EYE_COLOR.size()) - 1);
  look.HairColor = std::clamp<int32_t>(look.HairColor, 0, static_cast<int32_t>(CharacterSpecs::HAIR_COLOR.size()) - 1);
  return look;
}

}  // namespace

CharacterManager::CharacterManager(server::PlayerInstance* owner, const ::PlayerCharacterData* record)
    : _owner(owner) {
  InitCharacters(record);
}

// Rebuilds the roster from a saved record. The selection is dropped, so a caller has to select a
// fighter afterwards. A null record leaves an empty roster.
void CharacterManager::InitCharacters(const ::PlayerCharacterData* record) {
  _records.Clear();
  _characters.clear();
  _character.reset();
  _mainCharacterId = record ? record->MainCharacterId : std::string();
  if (!record) return;
  for (const auto& [id, data] : record->CharacterData) {
    // The stored data is copied once here, and from then on the map and the live fighter share
    // that copy. The record passed in does not change during play.
    auto shared = std::make_shared<::CharacterData>(data);
    // The map key has to equal the ID inside the record, because RemoveCharacterAt removes by the
    // fighter's own id and not by this key.
    _records.Set(id, shared);
    // With no main fighter stored, the first one in the record takes that place.
    if (_mainCharacterId.empty()) _mainCharacterId = shared->ID;
    _characters.push_back(std::make_shared<CharacterInstance>(shared, _owner));
  }
}

::PlayerCharacterData CharacterManager::PlayerCharacterData() const {
  ::PlayerCharacterData record;
  record.MainCharacterId = _mainCharacterId;
  // Copies every record by value, so the result is a snapshot that later play does not alter.
  for (const auto& [id, data] : _records) record.CharacterData.Set(id, *data);
  return record;
}

// Shares the records instead of copying them: a change made to a fighter after this call is
// visible in the result. Use PlayerCharacterData() where a fixed snapshot is needed.
SavedCharacters CharacterManager::SavedRecords() const {
  SavedCharacters saved;
  saved.MainCharacterId = _mainCharacterId;
  for (const auto& [id, data] : _records) saved.CharacterData.Set(id, data);
  return saved;
}

int32_t CharacterManager::IndexOf(const std::string& id) const {
  for (size_t i = 0; i < _characters.size(); ++i)
    if (_characters[i]->CharacterId() == id) return static_cast<int32_t>(i);
  return -1;
}

// The pointer is borrowed from the roster. Deleting the fighter or UnlearnAll, which puts a new
// instance in its place, can leave it dangling, so look it up again rather than keeping it.
CharacterInstance* CharacterManager::FindCharacterById(const std::string& id) const {
  const int32_t i = IndexOf(id);
  return i < 0 ? nullptr : _characters[static_cast<size_t>(i)].get();
}

bool CharacterManager::CreateCharacter(const ::CharacterDataExpanded& request) {
  // Each bought extra slot raises the roster's room; the client's own check cannot be relied on.
  const int32_t extra = _owner->InventoryManager ? _owner->InventoryManager->PurchaseCount(std::string(ItemInfo::CHARACTER_EXTRA)) : 0;
  // A negative purchase count is treated as 0, so it cannot push the limit below the base. Two
  // bought slots give CHARACTER_LIMIT + 2.
  const int32_t limit = GameSpecs::CHARACTER_LIMIT + std::max(0, extra);
  if (static_cast<int32_t>(_characters.size()) >= limit) {
    platform::Log::Warning("Character limit reached: " + std::to_string(limit));
    ClientReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_CHARACTER_LIMIT));
    return false;
  }
  // The class comes from the client: only a first-tier class, and a locked one only with its
  // unlock item, as the creation screen offers them.
  const int32_t classId = request.CombinedData.ClassId;
  const auto classType = static_cast<ClassType>(classId);
  // The range test comes first and short-circuits, so ClassInfo is not asked about a number
  // outside the enum.
  const bool firstTier = classId > 0 && classId < static_cast<int32_t>(ClassType::EnumLength) &&
                         ClassInfo::IsFirstTier(classType);
  const std::optional<std::string> unlock = firstTier ? ClassInfo::UnlockableClassItemId(classType) : std::nullopt;
  // A class without an unlock item is open to everyone. One that has such an item is refused when
  // there is no inventory to look in. A class that is not first-tier also passes this line, which
  // is why the next one tests both flags.
  const bool unlocked = !unlock || (_owner->InventoryManager && _owner->InventoryManager->HasPurchase(*unlock));
  if (!firstTier || !unlocked) {
    platform::Log::Warning("Refused a fighter of class " + std::to_string(classId));
    return false;
  }
  if (!FighterName::IsAllowed(request.CombinedData.CharacterName)) {
    platform::Log::Warning("Refused a fighter name of " + std::to_string(request.CombinedData.CharacterName.size()) +
                           " bytes outside the allowed length or characters");
    return false;
  }
  // Only the name, the class and the clamped look are taken from the request. Level, stats and
  // points come from the defaults in AddNewCharacter.
  AddNewCharacter(request.CombinedData.CharacterName, classType, ClampedLook(request.AppearanceData.CreationData), nullptr);
  return true;
}

// Adds either a fresh level 1 fighter or the offered recruit to the roster, without selecting it.
// With a recruit, the name, class and look arguments are ignored, since the record brings its own.
CharacterInstance* CharacterManager::AddNewCharacter(const std::string& name, ClassType classType,
                                                     CharacterCreationData creation,
                                                     std::shared_ptr<::CharacterData> record) {
  // A recruit is only the one this roster offered: a record from anywhere else would carry
  // whatever level and stats its sender chose.
  if (record && record != _recruit) {
    platform::Log::Warning("Refused a recruit this roster did not offer");
    return nullptr;
  }
  // Clearing the offer makes it usable once. The parameter is passed by value and owns the record,
  // so it survives this reset even when the caller passed OfferedRecruit().
  if (record) _recruit.reset();
  const std::string id = platform::Guid::NewGuid();
  int32_t creationId = 0;
  bool any = false;
  for (const CharacterPtr& c : _characters) {
    const int32_t existing = c->CharacterData->CreationData.Id;
    // Adding 1 to the largest int32 would overflow, so such an id is left out of the search.
    if (existing == std::numeric_limits<int32_t>::max()) continue;
    // The new id is one above the highest in the roster: ids 0, 3 and 1 give 1, then 4, and stay
    // at 4. The any flag lets the first id count even when it is negative, and an empty roster
    // starts at 0.
    if (!any || existing >= creationId) creationId = existing + 1;
    any = true;
  }
  if (record) {
    record->ID = id;
    record->CreationData.Id = creationId;
  } else {
    // Replaces whatever id the look arrived with, since that part is not covered by the clamping.
    creation.Id = creationId;
    record = std::make_shared<::CharacterData>();
    record->Name = name;
    record->ID = id;
    record->ClassType_1 = static_cast<int32_t>(classType);
    record->StatPoints = CharacterSpecs::CHARACTER_POITNS_TO_ALLOCATE;
    record->Stats = ::Stats{};
    record->CharacterSpells.clear();
    record->CreationData = creation;
    record->Hunger = GameSpecs::HUNGER_MAX;
  }
  _records.Set(id, record);
  if (_mainCharacterId.empty()) _mainCharacterId = id;
  _characters.push_back(std::make_shared<CharacterInstance>(record, _owner));
  return _characters.back().get();
}

std::shared_ptr<::CharacterData> CharacterManager::GenerateNewCharacter(CharacterAppearanceData& appearance) {
  // The recruit matches the level of the selected fighter, or is level 1 when none is selected.
  const int32_t level = _character ? _character->Level() : 1;
  auto record = std::make_shared<::CharacterData>();
  record->CreationData = FighterGeneration::RandomLook();
  record->Name = FighterGeneration::VarrinDisplayName();
  record->ClassType_1 = static_cast<int32_t>(ClassType::Warrior);
  record->Lvl = level;
  record->Hunger = GameSpecs::HUNGER_MAX;
  record->StatPoints = CharacterSpecs::CHARACTER_POITNS_TO_ALLOCATE;
  // When no allocation comes back, the recruit keeps its default stats.
  if (std::optional<::Stats> allocated = FighterGeneration::CreateAllocatedStats(ClassType::Warrior, level, 3))
    record->Stats = *allocated;
  record->CharacterSpells.clear();
  appearance.CreationData = record->CreationData;
  // A new offer replaces the previous one, which can then no longer be accepted. The record has no
  // roster id until AddNewCharacter gives it one.
  _recruit = record;
  // The caller gets a copy to show; the roster keeps its own for AddNewCharacter.
  return std::make_shared<::CharacterData>(*record);
}

// Resets the selected fighter by building a new record that keeps only its first class, look, name
// and id. Level, experience, stats and the second class fall back to the defaults of a new record.
bool CharacterManager::UnlearnAll() {
  if (!_character) return false;
  const ::CharacterData& old = *_character->CharacterData;
  auto fresh = std::make_shared<::CharacterData>();
  fresh->ClassType_1 = old.ClassType_1;
  fresh->CreationData = old.CreationData;
  fresh->Name = old.Name;
  fresh->ID = old.ID;
  auto instance = std::make_shared<CharacterInstance>(fresh, _owner);
  // A level-1 fighter has fewer spell slots: its spells past the new limit go back to the book,
  // or, when the book has no room for them, nothing changes at all.
  std::vector<SpellData>* book = _owner->SpellBook();
  // The spells are moved in a copy of the book. A refusal halfway through then leaves the real
  // book, the records and the selection as they were.
  std::vector<SpellData> kept = *book;
  const int32_t limit = instance->SpellSlotLimit();
  // Going from the end keeps the lower indexes, still to be visited, valid if returning a spell
  // removes its entry. The condition compares before it decrements, so the unsigned index stops
  // correctly at 0 and an empty book is skipped.
  for (size_t i = kept.size(); i-- > 0;) {
    const SpellData& entry = kept[i];
    // Only this fighter's book spells at or past the limit are returned. With a limit of 4, slot 3
    // stays and slot 4 goes back.
    if (entry.IsNative || entry.CharacterId != fresh->ID || entry.SlotId < limit) continue;
    if (!CharacterInstance::ReturnSpellToBook(kept, i)) {
      platform::Log::Warning("Unlearning refused: the spell book has no room for the fighter's spells");
      return false;
    }
  }
  *book = std::move(kept);
  // Nothing can refuse from here on. The id and the position in the list stay the same, so the
  // index the client holds remains right, but the map, the list and the selection must all move to
  // the new objects.
  _records.Set(fresh->ID, fresh);
  const int32_t index = IndexOf(fresh->ID);
  if (index >= 0) _characters[static_cast<size_t>(index)] = instance;
  _character = instance;
  // Spells are refreshed after the book has been replaced, because the fighter's list is read from
  // it.
  instance->RefreshSpells();
  return true;
}

// An index outside the roster, such as the -1 from IndexOf, clears the selection and sends -1 to
// the client.
void CharacterManager::Select(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(_characters.size())) {
    _character.reset();
    ClientReplies::Instance().SetCharacterSelectionID(-1);
    return;
  }
  _character = _characters[static_cast<size_t>(index)];
  ClientReplies::Instance().SetCharacterSelectionID(index);
}

void CharacterManager::SelectCharacter(const std::string& id) {
  const int32_t index = IndexOf(id);
  if (index < 0) {
    ClientReplies::Instance().TryDisconnectAndQuit(false);
    NotFound(id);
    return;
  }
  // The index is known to be valid here, so Select sets _character and the next line may use it.
  // The data is taken before the owner is told, so the reply does not include changes made by
  // OnCharacterSelected.
  Select(index);
  ::CharacterDataExpanded data = _character->CharacterDataExpanded();
  _owner->OnCharacterSelected();
  ClientReplies::Instance().SelectCharacter({data});
}

void CharacterManager::AllocateCharacterStats(const std::string& id, const CharacterCombinedData& request) {
  // An empty id stands for the selected fighter.
  CharacterInstance* fighter = id.empty() ? _character.get() : FindCharacterById(id);
  if (!fighter) {
    ClientReplies::Instance().TryDisconnectAndQuit(false);
    NotFound(id);
    return;
  }
  // The result is not needed: accepted or refused, SelectCharacter sends the stored state back,
  // which corrects a client that showed a refused allocation. It also makes this fighter the
  // selected one.
  fighter->OnStatsAllocated(request);
  SelectCharacter(fighter->CharacterId());
}

bool CharacterManager::DeleteCharacter(const std::string& id) {
  const int32_t index = IndexOf(id);
  if (index < 0) {
    NotFound(id);
    return false;
  }
  // The ids and the selected flag are collected before the removal, while the fighter is still in
  // the list.
  std::vector<std::string> ids;
  for (const CharacterPtr& c : _characters) ids.push_back(c->CharacterId());
  const bool wasSelected = _character && _character->CharacterId() == id;

  if (InventoryManager* inventory = _owner->InventoryManager.get()) {
    std::vector<InventoryManager::ItemPtr> sold;
    for (const auto& item : inventory->Inventory()) {
      // Items at location 20 or above stay with the player. Below that, an item is sold if it
      // belongs to the deleted fighter or to an id that is not in the roster at all, so leftovers
      // of earlier fighters go too.
      if (item->Location() >= 20) continue;
      const std::string owner = item->CharacterId();
      if (owner == id || std::find(ids.begin(), ids.end(), owner) == ids.end()) sold.push_back(item);
    }
    int64_t sum = 0;
    for (size_t i = sold.size(); i-- > 0;) {
      const auto& item = sold[i];
      // Quantity and price are read before the item is deleted, and only a successful deletion
      // earns gold.
      const int32_t quantity = item->Quantity();
      const int32_t price = item->SellPrice();
      if (inventory->DeleteItemById(item->Id, quantity)) sum += static_cast<int64_t>(quantity) * price;
    }
    // The sum is kept in 64 bits and capped for the 32-bit call: three items at 1,000,000,000 make
    // 3,000,000,000, which is paid as 2,147,483,647.
    _owner->AddCurrency(CurrencyType::Gold, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
  }
  RemoveCharacterAt(index);
  // The selection follows the roster: another fighter when the selected one went, and the stored
  // index moves with the fighter when an earlier one went.
  if (wasSelected)
    Select(_characters.empty() ? -1 : 0);
  else if (_character)
    Select(IndexOf(_character->CharacterId()));
  // The owner is told only when the selected fighter itself changed. A mere shift of its index
  // needs no more than the Select above.
  if (wasSelected) {
    if (_character)
      _owner->OnCharacterSelected();
    else
      _owner->UserDefaultData.DefaultCharacterID.clear();
  }
  ClientReplies::Instance().CharacterDelete(GetCopyOfCharacters());
  return true;
}

void CharacterManager::RemoveCharacterAt(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(_characters.size())) return;
  // The id is read from the list entry, so the map has to be cleared before the entry is erased.
  // The selection is not touched here and is left to the caller.
  _records.Remove(_characters[static_cast<size_t>(index)]->CharacterId());
  _characters.erase(_characters.begin() + index);
}

std::vector<CharacterDataExpanded> CharacterManager::GetCharacters() const {
  std::vector<CharacterDataExpanded> list;
  for (const CharacterPtr& c : _characters) list.push_back(c->CharacterDataExpanded());
  return list;
}

int32_t CharacterManager::SelectCharacterSecondTier(ClassType classType) {
  // Having no selection returns the same 2 as a refusal. A refusal without a message, such as a
  // class outside the two choices, shows the player nothing, so the caller has to look at the
  // result.
  if (!_character) return 2;
  std::string message;
  const int32_t result = _character->TryAddNextTier(_character->CharacterId(), classType, message);
  if (!message.empty()) {
    platform::Log::Warning("Second class refused: " + message);
    ClientReplies::Instance().ShowErrorCode(static_cast<int32_t>(StringValueType::ERROR_GENERIC));
  }
  return result;
}

void CharacterManager::OnCharactersSleep() {
  for (const CharacterPtr& c : _characters) c->OnCharacterSleep();
}

void CharacterManager::UpdateExp(int32_t experience) {
  // Every fighter receives the full amount; it is not divided among them.
  for (const CharacterPtr& c : _characters) c->UpdateExp(experience);
}

void CharacterManager::AddStatToCharacter(StatName stat, int32_t amount) {
  if (_character) _character->AddStat(stat, amount);
}

void CharacterManager::OnPenality() {
  for (const CharacterPtr& c : _characters) {
    ::CharacterData& record = *c->CharacterData;
    // Hunger and the three ratios drop to a tenth: hunger 50 becomes 5 and a ratio of 0.5 becomes
    // 0.05. The record is written directly and not through HungerCalculator, so the fraction stays
    // (37 becomes 3.7) and the injury count is not updated here.
    record.Hunger *= 0.1f;
    record.HP_Ratio *= 0.1f;
    record.MP_Ratio *= 0.1f;
    record.SP_Ratio *= 0.1f;
  }
}

std::optional<CharacterAppearanceData> CharacterManager::GetAppearanceData(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(_characters.size())) return std::nullopt;
  return _characters[static_cast<size_t>(index)]->GetAppearanceData();
}

std::optional<std::string> CharacterManager::MainCharacterId() const {
  if (_mainCharacterId.empty()) return std::nullopt;
  return _mainCharacterId;
}

}  // namespace arena::server
