/*
 * Loads two JSON resources, the catalogue and a table whose values are themselves JSON texts, into
 * editable records, and turns those records back into text for one commit. LoadLocalData reads the
 * catalogue first and the title data only if that worked; success of both sets the loaded flag
 * that Save insists on. The raw title texts and the list of entries that failed to decode are kept
 * from load to save, so TitleDataText can write back what the records cannot express. The batch
 * actions end in Save and return its outcome.
 */
#include "arena/data/AuthoringDataSet.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ItemEnums.h"
#include "arena/rules/UnitInfo.h"
#include "foundation/records/CinematicNames.h"
#include "foundation/records/StatName.h"
#include "foundation/records/VarrinNameGenerator.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"

namespace {

using platform::Log;

// An empty result means the text did not decode. The reason is overwritten on success too, so
// callers should read it only after a failure.
template <class T>
std::optional<T> Decode(const std::string& text, std::string* reason = nullptr) {
  std::string why;
  std::optional<T> record = RecordSerializer::Deserialize<T>(std::string_view(text), why);
  if (reason) *reason = why;
  return record;
}

// The number must use up the whole text and fit in 64 bits: "110" and "-5" pass, while "", "12a",
// " 7" and "+7" do not.
bool IsWholeNumber(const std::string& text) {
  if (text.empty()) return false;
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// The title data's keys in the order a save writes them.
constexpr const char* kTitleKeys[] = {"TitleCatalog", "TitleEffectCatalog", "StatsData",     "GameUnitsData",
                                      "StoryData",    "BattleQuoteData",    "BattleCinematicData",
                                      "TrophiesData", "VarrinNameData",     "ServerNotifications"};

// Exclusive bound: 2702 is the highest number a cinematic name may stand for.
constexpr int32_t kCinematicNameSize = 2703;

// Re-keys cinematics from member names to numbers; a key that is neither stays as it was (and is
// reported), so that no cinematic is lost at the next save.
void MigrateCinematicKeys(BattleCinematicData& data) {
  // Changes are gathered here and applied after the loop, because adding or removing keys would
  // disturb the table while it is being walked.
  platform::Dictionary<std::string, CinematicData> renamed;
  std::vector<std::string> removed;
  for (const auto& [key, cinematic] : data.Data) {
    if (IsWholeNumber(key)) continue;
    if (std::optional<int32_t> number = CinematicNumberOfName(key)) {
      removed.push_back(key);
      renamed[std::to_string(*number)] = cinematic;
    } else {
      Log::Warning("authoring: the cinematic key \"" + key + "\" is neither a number nor a cinematic name; kept as it is");
    }
  }
  // Old names go first and the renamed entries come after, overwriting on a clash. With "100" and
  // a name that stands for 100 both present, the named cinematic ends up under "100" and the
  // numeric one is dropped.
  for (const std::string& key : removed) data.Data.Remove(key);
  for (const auto& [key, cinematic] : renamed) data.Data[key] = cinematic;
  // Runs over the kept unknown keys as well, so afterwards the id inside a cinematic equals the
  // key it is stored under.
  for (auto& [key, cinematic] : data.Data) cinematic.CinematicNameId = key;
}

// Sets the one record that matches the item class, and empties it when the text does not decode.
// Other classes, such as rewards, get no record, and the text itself is left untouched.
void DecodeCustomData(AuthoringCatalogItem& entry) {
  const std::string& itemClass = entry.CatalogItem.ItemClass;
  const std::string& text = entry.CatalogItem.CustomData;
  if (itemClass == ItemClass::Item) {
    entry.CustomCatalogItemData = Decode<CustomCatalogItemData>(text);
  } else if (itemClass == ItemClass::Character) {
    entry.CustomCatalogCharacterData = Decode<CustomCatalogCharacterData>(text);
  } else if (itemClass == ItemClass::Spell) {
    entry.CustomCatalogSpellData = Decode<CustomCatalogSpellData>(text);
  }
}

}  // namespace

// The match is exact, including case. A member whose number is negative or not below the size is
// passed over, so its name counts as unknown and MigrateCinematicKeys keeps that key as it is.
std::optional<int32_t> CinematicNumberOfName(const std::string& name) {
  // The game once keyed cinematics by member name.
  for (const auto& c : EnumEntries(CinematicName{})) {
    const auto number = static_cast<int32_t>(c.value);
    if (name == c.name && number >= 0 && number < kCinematicNameSize) return number;
  }
  return std::nullopt;
}

void AuthoringDataSet::UpdateCatalog() {
  Log::Debug("<color=red>**********************************Updating Catalog!!!>**********************************</color>");
  if (!CatalogItems) return;
  for (AuthoringCatalogItem& entry : *CatalogItems) DecodeCustomData(entry);
}

// The new list is built on the side and assigned last, so when this returns false CatalogItems
// still holds what it held before. LoadLocalData is what replaces it with an empty list after a
// failure.
bool AuthoringDataSet::LoadLocalCatalog() {
  std::optional<std::string> text = platform::Resources::LoadText("Setup/Catalog");
  if (!text) return false;
  std::string reason;
  std::optional<CatalogData> data = Decode<CatalogData>(*text, &reason);
  if (!data) {
    Log::Error("authoring: Setup/Catalog does not read: " + reason);
    return false;
  }
  std::vector<AuthoringCatalogItem> items;
  items.reserve(data->Catalog.size());
  for (CatalogItem& item : data->Catalog) {
    AuthoringCatalogItem entry;
    entry.CatalogItem = std::move(item);
    // The item must already be inside the entry, since the class and the text to decode are read
    // from there.
    DecodeCustomData(entry);
    items.push_back(std::move(entry));
  }
  CatalogItems = std::move(items);
  return true;
}

// Decoding happens twice: the resource becomes a table of texts, then each known text becomes a
// record. Only a missing resource or an unreadable outer table makes this return false; a single
// bad entry is logged and the load still counts as good.
bool AuthoringDataSet::LoadInternalData() {
  std::optional<std::string> text = platform::Resources::LoadText("Setup/TitleInternalData");
  if (!text) return false;
  std::string reason;
  std::optional<Table<std::string>> map = Decode<Table<std::string>>(*text, &reason);
  if (!map) {
    Log::Error("authoring: Setup/TitleInternalData does not read: " + reason);
    return false;
  }
  // Copied, not moved, because the lookups below still read from the decoded map.
  _rawTitleData = *map;
  // Keys that failed in an earlier load must not linger, or TitleDataText would write their raw
  // text instead of the records read now.
  _undecoded.clear();
  // Each present entry is decoded into its field; one that does not decode falls back (so the
  // editors have something to show) and its text is kept for the next save.
  auto each = [&](const char* key, auto&& apply, auto&& fallback) {
    // An absent entry leaves its field alone, so in a fresh set the field stays without a value
    // and a save does not write it.
    const std::string* entry = map->Find(key);
    if (!entry) return;
    std::string why;
    if (!apply(*entry, why)) {
      if (std::string(key) == "GameUnitsData") {
        Log::Debug("ERROR LOADING -> " + why);
      } else {
        Log::Debug("ERROR LOADING");
      }
      Log::Warning(std::string("authoring: the title data's ") + key + " does not read and is kept as it is: " + why);
      _undecoded.push_back(key);
      fallback();
    }
  };
  each("TitleCatalog",
       [&](const std::string& t, std::string& why) {
         auto r = Decode<TitleCatalog>(t, &why);
         if (r) TitleCatalogItems = std::move(r->ItemDefinitions);
         return r.has_value();
       },
       [&] { TitleCatalogItems = Table<TitleCatalogItem>{}; });
  each("TitleEffectCatalog",
       [&](const std::string& t, std::string& why) {
         auto r = Decode<TitleEffectCatalog>(t, &why);
         if (r) TitleEffects = std::move(r->Effects);
         return r.has_value();
       },
       [&] { TitleEffects = Table<EffectData>{}; });
  each("BattleCinematicData",
       [&](const std::string& t, std::string& why) {
         auto r = Decode<::BattleCinematicData>(t, &why);
         if (r) {
           // Keys are migrated before the record reaches the field, so the editors and the next
           // save see numbered keys, apart from the unknown ones that were kept.
           MigrateCinematicKeys(*r);
           BattleCinematicData = std::move(*r);
         }
         return r.has_value();
       },
       [&] { BattleCinematicData = ::BattleCinematicData{}; });
  each("BattleQuoteData",
       [&](const std::string& t, std::string& why) {
         auto r = Decode<::BattleQuoteData>(t, &why);
         if (r) BattleQuoteData = std::move(*r);
         return r.has_value();
       },
       [&] { BattleQuoteData = ::BattleQuoteData{}; });
  each("GameUnitsData",
       [&](const std::string& t, std::string& why) {
         auto r = Decode<GameUnitsData>(t, &why);
         if (r) GameUnitDatas = std::move(r->Data);
         return r.has_value();
       },
       [&] { GameUnitDatas = Table<GameUnitData>{}; });
  each("StatsData",
       [&](const std::string& t, std::string& why) {
         auto r = Decode<::StatsData>(t, &why);
         if (r) StatsData = std::move(*r);
         return r.has_value();
       },
       [&] { StatsData = ::StatsData{}; });
  each("StoryData",
       [&](const std::string& t, std::string& why) {
         auto r = Decode<::StoryData>(t, &why);
         if (r) StoryData = std::move(*r);
         return r.has_value();
       },
       [&] { StoryData = ::StoryData{}; });
  each("TrophiesData",
       [&](const std::string& t, std::string& why) {
         auto r = Decode<::TrophiesData>(t, &why);
         if (r) TrophiesData = std::move(r->Data);
         return r.has_value();
       },
       [&] { TrophiesData = Table<TrophyData>{}; });
  // The one entry with an empty fallback: on a failed decode the field is not touched, but the key
  // is still listed as undecoded and its text goes back at the next save.
  each("VarrinNameData",
       [&](const std::string& t, std::string& why) {
         auto r = Decode<::VarrinNameData>(t, &why);
         if (r) VarrinNameData = std::move(*r);
         return r.has_value();
       },
       [] {});
  return true;
}

AuthoringOutcome AuthoringDataSet::LoadLocalData() {
  AuthoringOutcome outcome;
  Log::Debug("Loading local Data - Requesting catalog ... NOT");
  outcome.output.push_back("Loading local Data...");
  const bool catalog = LoadLocalCatalog();
  // The title data is not attempted without a catalogue, which is why the log line below can name
  // the failing resource from the catalogue flag alone.
  const bool title = catalog && LoadInternalData();
  if (catalog && title) {
    _loaded = true;
    Log::Debug("<color=aqua>Catalog and Title Data Loaded</color>");
    outcome.output.push_back("Loaded local catalog.");
    outcome.ok = true;
    return outcome;
  }
  _loaded = false;
  // An empty list rather than no value, so code that walks the catalogue still has one to walk.
  // The cleared flag is what stops Save from writing this empty list over real data.
  CatalogItems = std::vector<AuthoringCatalogItem>{};
  Log::Debug(std::string("<color=red>Could not load local data</color> ") + (catalog ? "Setup/TitleInternalData" : "Setup/Catalog"));
  outcome.output.push_back("<color=red>Could not load local data</color>");
  return outcome;
}

// What gets written is the plain CatalogItem with its CustomData text; the decoded records beside
// it are not encoded back here. The version written is "Alpha" whatever the loaded catalogue said,
// and a set without a catalogue gives an empty list.
std::optional<std::string> AuthoringDataSet::CatalogText() const {
  // Reward entries are granted by the backend and never shipped; they are left out of the file
  // but stay in the set, so the tool keeps showing what it loaded.
  CatalogData data;
  data.CatalogVersion = "Alpha";
  if (CatalogItems)
    for (const AuthoringCatalogItem& entry : *CatalogItems)
      if (entry.CatalogItem.ItemClass != ItemClass::Reward) data.Catalog.push_back(entry.CatalogItem);
  return RecordSerializer::Serialize(data);
}

// Keys are written in the order they are added to the table, so the order of the calls below is
// part of the file format. The first record that fails to serialise ends the work and the result
// is empty.
std::optional<std::string> AuthoringDataSet::TitleDataText() const {
  Table<std::string> out;
  auto undecoded = [&](const char* key) {
    return std::find(_undecoded.begin(), _undecoded.end(), key) != _undecoded.end();
  };
  // A field that holds a record is written; one that did not decode keeps its loaded text; one
  // never loaded (absent, and not made since) is not written at all.
  auto put = [&](const char* key, const auto& field, auto&& wrap) -> bool {
    if (undecoded(key)) {
      // The lookup finds the key because LoadInternalData lists a key as undecoded only after
      // finding it in the same table. Edits made to the fallback record are not written; the
      // loaded text wins.
      out[key] = *_rawTitleData.Find(key);
      return true;
    }
    if (!field) return true;
    std::optional<std::string> text = RecordSerializer::Serialize(wrap(*field));
    if (!text) return false;
    out[key] = std::move(*text);
    return true;
  };
  // Returns a reference, so records that need no wrapper are serialised without a copy.
  auto same = [](const auto& v) -> const auto& { return v; };
  bool ok = put("TitleCatalog", TitleCatalogItems, [](const auto& v) { return TitleCatalog{v}; }) &&
            put("TitleEffectCatalog", TitleEffects, [](const auto& v) { return TitleEffectCatalog{v}; });
  // The stat growth table is the game's own, whatever was loaded.
  if (ok) {
    // StatsData does not go through put, so neither the loaded table nor an undecodable text for
    // it reaches the file.
    std::optional<std::string> stats = RecordSerializer::Serialize(CharacterSpecs::GetStatsData());
    ok = stats.has_value();
    if (ok) out["StatsData"] = std::move(*stats);
  }
  ok = ok && put("GameUnitsData", GameUnitDatas, [](const auto& v) { return GameUnitsData{v}; }) &&
       put("StoryData", StoryData, same) && put("BattleQuoteData", BattleQuoteData, same);
  // Only a log line: put skips a field without a value, and the save goes on.
  if (!BattleCinematicData) Log::Debug("Null Cinematic");
  ok = ok && put("BattleCinematicData", BattleCinematicData, same) &&
       put("TrophiesData", TrophiesData, [](const auto& v) { return ::TrophiesData{v}; }) &&
       put("VarrinNameData", VarrinNameData, same);
  if (!ok) return std::nullopt;
  // The game shows the notices it reads: loaded ones go back as they were, a fresh one only
  // when the data had none.
  if (const std::string* notices = _rawTitleData.Find("ServerNotifications")) {
    out["ServerNotifications"] = *notices;
  } else if (std::optional<std::string> fresh = RecordSerializer::Serialize(CreateServerNotifications())) {
    out["ServerNotifications"] = std::move(*fresh);
  }
  // Entries the tool does not know stay in the file.
  for (const auto& [key, text] : _rawTitleData) {
    bool known = false;
    // Known keys are skipped because their edited form is already in the table, and copying the
    // raw text would undo the edits. Unknown ones are added here, after the known keys.
    for (const char* k : kTitleKeys) known = known || key == k;
    if (!known) out[key] = text;
  }
  return RecordSerializer::Serialize(out);
}

// Nothing reaches the disk before both texts exist, so a refusal or a failed serialisation leaves
// the previous authored set in place.
AuthoringOutcome AuthoringDataSet::Save(const std::vector<AuthoredFile>& extraFiles) {
  AuthoringOutcome outcome;
  Log::Debug("Saving catalog...");
  if (!_loaded) {
    Log::Error("authoring: the data set is not loaded; nothing is saved");
    outcome.output.push_back("<color=red>Not saved: the data set is not loaded (load it with /load local)</color>");
    return outcome;
  }
  std::optional<std::string> catalog = CatalogText();
  std::optional<std::string> title = TitleDataText();
  if (!catalog || !title) {
    outcome.output.push_back("<color=red>Not saved: the data set could not be written as text</color>");
    return outcome;
  }
  std::vector<AuthoredFile> files{{CATALOG_FILE, std::move(*catalog)}, {TITLE_DATA_FILE, std::move(*title)}};
  // The equipment pictures join the set when their tool is open and ready.
  std::optional<EquipmentItemSpriteData> sprites = EquipmentSprites ? EquipmentSprites() : std::nullopt;
  std::optional<std::string> spriteText = sprites ? RecordSerializer::Serialize(*sprites) : std::nullopt;
  if (spriteText) {
    Log::Debug("<color=lime>SAVING EQUIPMENT TO SPRITE</color>");
    files.push_back({EQUIPMENT_SPRITE_FILE, std::move(*spriteText)});
  } else {
    Log::Debug("<color=red>WTF not initialized</color>");
  }
  for (const AuthoredFile& f : extraFiles) files.push_back(f);
  // A single commit for the whole list keeps the catalogue and the title data from the same save
  // together; splitting it would let a reader meet a new catalogue beside old titles.
  AuthoredResult saved = AuthoredFiles::Commit(files);
  if (!saved) {
    outcome.output.push_back("<color=red>Not saved: " + saved.error + "</color>");
    return outcome;
  }
  outcome.ok = true;
  outcome.output.push_back("Saving Catalog to: " + saved.folder + "/" + CATALOG_FILE);
  outcome.output.push_back("Saving TitleData Data to: " + saved.folder + "/" + TITLE_DATA_FILE);
  return outcome;
}

// If the resource, its "TitleCatalog" entry or a decode is missing, the rest of the chain stays
// empty and the merge is skipped. The save still runs.
AuthoringOutcome AuthoringDataSet::MergeTovan() {
  std::optional<std::string> text = platform::Resources::LoadText("Setup/tovan");
  std::optional<Table<std::string>> map = text ? Decode<Table<std::string>>(*text) : std::nullopt;
  const std::string* entry = map ? map->Find("TitleCatalog") : nullptr;
  std::optional<TitleCatalog> merge = entry ? Decode<TitleCatalog>(*entry) : std::nullopt;
  if (merge && CatalogItems && TitleCatalogItems) {
    for (const AuthoringCatalogItem& item : *CatalogItems) {
      // Spells, characters and items whose custom data did not decode have no item record, so
      // their descriptions are not merged.
      if (!item.CustomCatalogItemData) continue;
      const auto type = static_cast<ItemType>(item.CustomCatalogItemData->type);
      if (type == ItemType::Purchasable_Unique || type == ItemType::Purchasable_Real_Money ||
          type == ItemType::Purchasable_Stackable)
        continue;
      // Points into the set's own table, so writing through it edits the set. The item must be
      // known on both sides.
      TitleCatalogItem* own = TitleCatalogItems->Find(item.CatalogItem.ItemId);
      const TitleCatalogItem* theirs = merge->ItemDefinitions.Find(item.CatalogItem.ItemId);
      if (!own || !theirs) continue;
      if (!own->Descriptions.ContainsKey("ENG")) own->Descriptions["ENG"] = "";
      const std::string* english = theirs->Descriptions.Find("ENG");
      if (!english) {
        Log::Debug("Description missing for: " + item.CatalogItem.DisplayName);
        continue;
      }
      // Only an empty text is replaced: "" becomes "A sharp sword.", while an existing "Burns."
      // would stay.
      if (own->Descriptions["ENG"].empty()) own->Descriptions["ENG"] = *english;
    }
  }
  return Save();
}

AuthoringOutcome AuthoringDataSet::Generate_Creature_Stats() {
  Log::Debug("Generating creature base stats");
  if (GameUnitDatas) {
    static constexpr std::pair<StatName, float> kBase[] = {
        {StatName::Level, 1},     {StatName::Damage, 10}, {StatName::Strength, 5}, {StatName::Agility, 5},
        {StatName::Intellect, 5}, {StatName::HP_Max, 25}, {StatName::MP_Max, 15},  {StatName::SP_Max, 25},
        {StatName::SP_Regen, 25}, {StatName::MP_Regen, 5}};
    for (auto& [key, unit] : *GameUnitDatas) {
      if (!UnitInfo::IsCreature(static_cast<UnitNameType>(unit.UnitName))) continue;
      // Starts from a blank record that replaces the old one, so stats outside the table above are
      // lost and repeating the action gives the same result.
      Stats stats;
      // The stat table is optional and has to exist before it is indexed.
      stats.StatValues.emplace();
      // Stats are keyed by their enum number written as text; Level, for one, is stored under "3"
      // with the value 1.
      for (const auto& [stat, value] : kBase)
        (*stats.StatValues)[std::to_string(static_cast<int>(stat))] = StatFloat{value, 0};
      unit.Stats = std::move(stats);
    }
  }
  return Save();
}

AuthoringOutcome AuthoringDataSet::GenerateNewVarrinNames() {
  [[maybe_unused]] VarrinNameGenerator generator;  // making it changes nothing; the names are saved as they are
  return Save();
}

// Month and year come from the local clock, not the universal one, which matters near the turn of
// a month. With the clock three hours ahead of UTC in June 2027, 27 June 17:00 local minus 180
// minutes gives 14:00 universal time.
platform::DateTime AuthoringDataSet::GetServerMaintenance() {
  const platform::DateParts now = platform::SplitDateTime(platform::Clock::LocalNow());
  const platform::DateTime local = platform::MakeDateTime(now.year, now.month, 27, 17, 0, 0);
  return local - std::chrono::minutes(platform::Clock::TimeZoneBaseOffsetMinutes());
}

ServerNotifications AuthoringDataSet::CreateServerNotifications() {
  ServerNotificationData notice;
  notice.ServerNotificationType = 1;  // UpdateTimer
  // Invariant ISO-8601 in universal time, so every device reads it back.
  notice.DateTime = record_json::FormatDateTime(GetServerMaintenance());
  ServerNotifications notices;
  notices.Notifications.push_back(notice);
  return notices;
}

// Compares the editable records alone; the loaded flag, the raw texts and the undecoded keys are
// left out. A field without a value differs from one holding an empty record.
bool AuthoringDataSet::SameRecords(const AuthoringDataSet& o) const {
  return CatalogItems == o.CatalogItems && TitleCatalogItems == o.TitleCatalogItems && TitleEffects == o.TitleEffects &&
         GameUnitDatas == o.GameUnitDatas && TrophiesData == o.TrophiesData && VarrinNameData == o.VarrinNameData &&
         BattleCinematicData == o.BattleCinematicData && BattleQuoteData == o.BattleQuoteData &&
         StatsData == o.StatsData && StoryData == o.StoryData;
}
