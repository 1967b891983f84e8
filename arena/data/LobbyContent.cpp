/*
 * Holds the arena's catalogue and title data for the process and answers lookups on them. Title
 * data arrives as one text per key, which UpdateInternalData parses into static tables and then
 * indexes by number. A catalogue arrives as a list of items and goes into the single ItemCatalog,
 * with titles from whatever title data is loaded by then, so title data has to come first for a
 * full load to see them. Installing either one points the rules at these objects. The indexes hold
 * raw pointers into the tables, so replacing an indexed table calls for a rebuild.
 */
#include "arena/data/LobbyContent.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/base/CurrentInstance.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Resources.h"
#include "platform/core/ResetList.h"

namespace {

constexpr auto kCatalogLifetime = std::chrono::seconds(3600);
constexpr auto kInternalDataLifetime = std::chrono::seconds(900);
// Unit types from this value up count as bosses in HasBoss: 499 does not, 500 does.
constexpr int32_t kFirstBossKind = 500;

// The one catalogue of the process; the rules read it through ItemCatalog::Current.
ItemCatalog& TheCatalog() {
  static ItemCatalog catalog;
  return catalog;
}
// Tells "no catalogue installed" from "an empty one installed"; the catalogue object itself exists
// either way.
bool g_hasCatalog = false;

// Runs after a catalogue install and after a title-data install, so the rules are connected
// whichever comes first. Repeating it just sets the same two pointers again.
void InstallSeams() {
  ItemCatalog::SetInstance(&TheCatalog());
  TitleData::Set(&LobbyTitleData::Get());
}

// The writable side of the object LobbyTitleData::Get hands out as const. Being a function-local
// static, it is built on first use and does not depend on the order in which globals are
// initialised.
LobbyTitleData& MutableTitleData() {
  static LobbyTitleData data;
  return data;
}

// Parses one title-data text into its record; a text that does not parse gives none and the
// error line the store writes for it.
template <class T>
std::optional<T> Parse(const std::string& key, const std::string& text) {
  std::optional<T> record = RecordSerializer::Deserialize<T>(std::string_view(text));
  if (!record) platform::Log::Error("ERROR LOADING " + key);
  return record;
}

std::string StampNow() { return platform::FormatStamp(platform::Clock::UtcNow()); }

// One setup object; a missing file has been reported by the resource reader.
template <class T>
std::optional<T> LoadSetup(std::string_view name) {
  std::optional<std::string> text = platform::Resources::LoadText("Setup/" + std::string(name));
  if (!text) return std::nullopt;
  std::string reason;
  std::optional<T> record = RecordSerializer::Deserialize<T>(std::string_view(*text), reason);
  if (!record) platform::Log::Warning("resource Setup/" + std::string(name) + " is damaged and not used: " + reason);
  return record;
}

using TextsSlot = platform::ServiceSlot<LobbyTexts>;

// The value is not read; the initialiser is there to register Clear while the program's globals
// are being set up.
const bool kReset = platform::ResetList::Add("arena content", &LobbyContent::Clear);

}  // namespace

const LobbyTexts& LobbyTexts::Get() { return TextsSlot::Get(); }

void LobbyTexts::Install(std::shared_ptr<LobbyTexts> texts) { TextsSlot::Install(std::move(texts)); }

void LobbyContent::ResetTimeStamps() {
  // A day is longer than both lifetimes (an hour and a quarter of an hour), so both expiry checks
  // answer true afterwards.
  const platform::DateTime dayAgo = platform::Clock::UtcNow() - std::chrono::hours(24);
  CatalogUpdateTimeStampUtc = dayAgo;
  InternalDataTimeStampUtc = dayAgo;
}

// Drops the content but leaves the two update time stamps and the store hooks as they are.
// CatalogExpired still answers true afterwards, because it tests g_hasCatalog first.
void LobbyContent::Clear() {
  TitleCatalogItems.reset();
  TitleEffectCatalog.reset();
  TrophiesData.reset();
  ArenaData.reset();
  BattleCinematicData.reset();
  BattleQuoteData.reset();
  GameUnitsData.reset();
  StatData.reset();
  NewlyReceivedItems.reset();
  VarrinNameData.reset();
  ServerNotifications.reset();
  ServerVersion.clear();
  LastUpdateTimeStampUtc.clear();
  IsInternalDataLoaded = false;
  IsCatalogDataLoaded = false;
  TheCatalog().Load(std::vector<::CatalogItem>{}, nullptr);
  g_hasCatalog = false;
  MutableTitleData()._stats.reset();
  // Has to come after the table resets: the indexes point into the tables just destroyed, and
  // rebuilding from absent tables empties them.
  MutableTitleData().IndexTables();
  // Only our own objects are taken out of the seams; a source that someone else installed stays in
  // place.
  if (ItemCatalog::Instance() == &TheCatalog()) ItemCatalog::SetInstance(nullptr);
  if (TitleData::Source() == &LobbyTitleData::Get()) TitleData::Set(nullptr);
}

// ---- catalogue

const LobbyContent::Table<CatalogItemExpanded::Ptr>* LobbyContent::CatalogExpanded() {
  return g_hasCatalog ? &TheCatalog().CatalogExpanded() : nullptr;
}
const LobbyContent::EntryList& LobbyContent::Characters() { return TheCatalog().Characters(); }
const LobbyContent::EntryList& LobbyContent::Spells() { return TheCatalog().Spells(); }
const LobbyContent::EntryList& LobbyContent::Items() { return TheCatalog().Items(); }
const LobbyContent::Table<std::vector<std::string>>& LobbyContent::IngredientData() { return TheCatalog().IngredientData(); }
const ItemCatalog& LobbyContent::Catalog() { return TheCatalog(); }

void LobbyContent::SetCatalogExpanded(const std::vector<::CatalogItem>& items) {
  TheCatalog().Load(items, TitleCatalogItems ? &*TitleCatalogItems : nullptr);
  // Set before OnCatalogUpdated, because OnPurchasesInitialized returns at once while this flag is
  // false and the store products would not reach the catalogue.
  g_hasCatalog = true;
  OnCatalogUpdated();
}

void LobbyContent::OnCatalogUpdated() {
  // The hook is optional: with no client store installed, the catalogue is still completed, with a
  // null product list.
  if (InitializePurchasing) InitializePurchasing();
  OnPurchasesInitialized();
  // The catalogue already keeps its class lists and recipe table in catalogue order.
  InstallSeams();
}

void LobbyContent::OnPurchasesInitialized() {
  if (!g_hasCatalog) return;
  platform::Log::Debug("    <color=yellow>ON Purchases INITIALIZED!</color>");
  TheCatalog().OnPurchasesInitialized(StoreProducts ? StoreProducts() : nullptr);
}

void LobbyContent::LoadInternalCatalog() {
  platform::Log::Debug("Loading INTERNAL Catalog");
  if (IsCatalogDataLoaded) return;
  std::optional<CatalogData> data = LoadSetup<CatalogData>(CATALOG_RESOURCE);
  if (!data) platform::Log::Error("The arena catalogue (Setup/Catalog) is missing or unreadable; it stays empty");
  // A failed load is passed on as null rather than returned early, so the loaded flag is set and
  // later calls do not read the file again until Clear.
  UpdateAllCatalog(data ? &data->Catalog : nullptr);
}

// Null data here changes nothing, not even the flag or the stamp, unlike a null item list in the
// overload below.
void LobbyContent::UpdateAllCatalog(const CatalogData* data) {
  if (data) UpdateAllCatalog(&data->Catalog);
}

void LobbyContent::UpdateAllCatalog(const std::vector<::CatalogItem>* items) {
  // Stamp and flag are set before the null check, so a null list counts as a completed load while
  // any catalogue already held stays.
  CatalogUpdateTimeStampUtc = platform::Clock::UtcNow();
  IsCatalogDataLoaded = true;
  if (!items) {
    platform::Log::Debug("Null items received");
    return;
  }
  SetCatalogExpanded(*items);
}

// Merges changes into the installed catalogue instead of replacing it. With no catalogue, or an
// empty one, the items are dropped, though the stamp has already moved.
void LobbyContent::UpdateCatalog(const CatalogData* data) {
  if (!data) return;
  CatalogUpdateTimeStampUtc = platform::Clock::UtcNow();
  const Table<CatalogItemExpanded::Ptr>* held = CatalogExpanded();
  if (!held || held->empty()) {
    platform::Log::Debug("<color=red>Catalog data is empty...</color>");
    return;
  }
  const TitleCatalogMap* titles = TitleCatalogItems ? &*TitleCatalogItems : nullptr;
  for (const ::CatalogItem& item : data->Catalog) {
    // Read before UpdateEntry, which can add the id; asked afterwards, a new item could look like
    // an old one and miss the newly received list.
    const bool known = held->ContainsKey(item.ItemId);
    // An unknown item without custom data is skipped, but a known one still goes to UpdateEntry.
    if (!known && item.CustomData.empty()) continue;
    // The catalogue rebuilds its class lists and recipes, so a removed entry leaves them too.
    TheCatalog().UpdateEntry(item, titles);
    if (known) continue;
    CatalogItemExpanded::Ptr added = TheCatalog().Get(item.ItemId);
    // UpdateEntry may leave the catalogue without the item, and then there is nothing to announce.
    if (!added) continue;
    platform::Log::Debug("Adding item: " + item.DisplayName);
    // The list grows across updates until OnNewItemsUpdated empties it.
    if (!NewlyReceivedItems) NewlyReceivedItems = EntryList{};
    NewlyReceivedItems->push_back(added);
  }
}

CatalogItemExpanded::Ptr LobbyContent::GetCatalogItem(const std::string& itemId) {
  if (itemId.empty() || !g_hasCatalog) return nullptr;
  return TheCatalog().Get(itemId);
}

bool LobbyContent::CatalogExpired() {
  // The comparison is strict: a catalogue stamped at 10:00:00 is still current at exactly 11:00:00
  // and expired just after.
  return !g_hasCatalog || platform::Clock::UtcNow() - CatalogUpdateTimeStampUtc > kCatalogLifetime;
}

bool LobbyContent::InternalDataExpired() {
  return platform::Clock::UtcNow() - InternalDataTimeStampUtc > kInternalDataLifetime;
}

// Returns a copy of the list, so a caller can keep walking it after OnNewItemsUpdated has emptied
// the original.
LobbyContent::EntryList LobbyContent::GetNewlyReceivedItems() { return NewlyReceivedItems ? *NewlyReceivedItems : EntryList{}; }

// ---- title data

void LobbyContent::LoadInternalData() {
  platform::Log::Debug("LOADING INTERNAL DATA ...");
  if (IsInternalDataLoaded) return;
  std::optional<Table<std::string>> data =
      LoadSetup<Table<std::string>>(INTERNAL_DATA_RESOURCE);
  if (!data)
    platform::Log::Error("The arena title data (Setup/TitleInternalData) is missing or unreadable; it stays empty");
  UpdateInternalData(data ? &*data : nullptr);
}

// Replaces only the tables whose keys are present; a missing key leaves its table as it was. Null
// data marks the load as done and keeps everything.
void LobbyContent::UpdateInternalData(const Table<std::string>* data) {
  IsInternalDataLoaded = true;
  if (!data) {
    platform::Log::Debug("     CONTINUING WITH INTERNAL DATA...");
    return;
  }
  auto each = [&](const char* key, auto install) {
    if (const std::string* text = data->Find(key)) install(std::string(key), *text);
  };
  // When a text fails to parse, the tables here become empty ones, while the records kept whole,
  // such as the quotes, become absent. Readers therefore have to handle both forms.
  each("TitleCatalog", [](const std::string& key, const std::string& text) {
    auto record = Parse<TitleCatalog>(key, text);
    TitleCatalogItems = record ? record->ItemDefinitions : Table<TitleCatalogItem>{};
  });
  each("TitleEffectCatalog", [](const std::string& key, const std::string& text) {
    auto record = Parse<::TitleEffectCatalog>(key, text);
    TitleEffectCatalog = record ? record->Effects : Table<EffectData>{};
  });
  each("BattleCinematicData", [](const std::string& key, const std::string& text) {
    BattleCinematicData = Parse<::BattleCinematicData>(key, text);
  });
  each("BattleQuoteData", [](const std::string& key, const std::string& text) {
    BattleQuoteData = Parse<::BattleQuoteData>(key, text);
  });
  each("GameUnitsData", [](const std::string& key, const std::string& text) {
    auto record = Parse<::GameUnitsData>(key, text);
    GameUnitsData = record ? record->Data : Table<GameUnitData>{};
  });
  each("TrophiesData", [](const std::string& key, const std::string& text) {
    auto record = Parse<::TrophiesData>(key, text);
    TrophiesData = record ? record->Data : Table<::TrophyData>{};
  });
  each("VarrinNameData", [](const std::string& key, const std::string& text) {
    VarrinNameData = Parse<::VarrinNameData>(key, text);
  });
  each("StatsData", [](const std::string& key, const std::string& text) {
    auto record = Parse<StatsData>(key, text);
    StatData = record ? record->StatData : Table<::StatData>{};
  });
  each("StoryData", [](const std::string& key, const std::string& text) {
    auto record = Parse<StoryData>(key, text);
    if (!record) {
      // Unlike the other tables, the story becomes absent, not empty, when its text does not
      // parse.
      ArenaData.reset();
      return;
    }
    try {
      // HasBoss addresses stages by position, so this order is part of its meaning: stage ids 3,
      // 1, 2 become 1, 2, 3, and position 0 is then stage 1. The sort is stable, so stages with
      // equal ids keep their order from the data.
      for (auto& [id, arena] : record->Arenas)
        std::stable_sort(arena.StageData.begin(), arena.StageData.end(),
                         [](const ::StageData& a, const ::StageData& b) { return a.StageID < b.StageID; });
      ArenaData = std::move(record->Arenas);
    } catch (const std::exception& e) {
      platform::Log::Error(std::string("ERROR LOADING Error: ") + e.what() + " STACKTRACE:");
      ArenaData = Table<::ArenaData>{};
    }
  });
  each("ServerNotifications", [](const std::string& key, const std::string& text) {
    ServerNotifications = Parse<::ServerNotifications>(key, text);
  });

  LobbyTitleData& title = MutableTitleData();
  title._stats.reset();
  if (StatData) title._stats = StatsData{*StatData};
  // Must run after all tables are replaced and before the next lookup, since the old index entries
  // point into tables that may be gone.
  title.IndexTables();
  platform::Log::Debug("INTERNAL DATA LOADED SUCCESSFULLY!!!");
  LastUpdateTimeStampUtc = StampNow();
  IsInternalDataLoaded = true;
  InstallSeams();
}

const ::ArenaData* LobbyContent::GetArenaData(int32_t arena) {
  return LobbyTitleData::Lookup(MutableTitleData()._arenas, ArenaData, arena);
}

// Searches by the stage's own id, not by its position as HasBoss does; with duplicate ids the
// first one wins. The pointer refers into the arena table and lasts only until that table is
// replaced or cleared.
const ::StageData* LobbyContent::GetStageData(int32_t arena, int32_t stageId) {
  const ::ArenaData* data = GetArenaData(arena);
  if (!data) return nullptr;
  for (const ::StageData& stage : data->StageData)
    if (stage.StageID == stageId) return &stage;
  return nullptr;
}

bool LobbyContent::HasBoss(int32_t arena, int32_t stagePosition) {
  const ::ArenaData* data = GetArenaData(arena);
  if (!data) return false;
  // Checked while still signed, so a negative position is refused before the cast to size_t could
  // turn it into a huge index.
  if (stagePosition < 0 || stagePosition >= static_cast<int32_t>(data->StageData.size())) return false;
  for (const StageEnemies& group : data->StageData[static_cast<size_t>(stagePosition)].Groups) {
    // A group without enemies ends the search, as the stage data has always been read.
    if (group.Enemies.empty()) return false;
    for (const StageEnemy& enemy : group.Enemies)
      if (enemy.UnitType >= kFirstBossKind) return true;
  }
  return false;
}

std::optional<std::string> LobbyContent::GetBattleQuote(int32_t unitName, int32_t quoteType, int32_t index) {
  if (!BattleQuoteData) return std::nullopt;
  const BattleQuotes* quotes = BattleQuoteData->BattleQuotes.Find(std::to_string(unitName));
  if (!quotes) {
    platform::Log::Debug("Quotes NOT FOUND!");
    return std::nullopt;
  }
  const BattleQuote* quote = quotes->Quotes.Find(std::to_string(quoteType));
  if (!quote) return std::nullopt;
  const QuoteStrings* lines = quote->Quote.Find(LobbyTexts::Get().LanguageCode());
  // English is used only when the language has no entry at all. An entry that exists but has no
  // lines ends in no quote.
  if (!lines) lines = quote->Quote.Find("ENG");
  if (!lines || lines->Quotes.empty()) {
    platform::Log::Debug("Quote Not found: no lines for the language");
    return std::nullopt;
  }
  const auto count = static_cast<int32_t>(lines->Quotes.size());
  // The count is at least 1 here, so the modulo cannot divide by zero. With 3 lines, index 7 gives
  // 7 % 3 = 1, the second line.
  const int32_t position = index < 0 ? platform::Random::Range(0, count) : index % count;
  return lines->Quotes[static_cast<size_t>(position)];
}

// ---- the rules' view

const LobbyTitleData& LobbyTitleData::Get() { return MutableTitleData(); }

const StatsData* LobbyTitleData::GetStatData() const { return _stats ? &*_stats : nullptr; }

namespace {

// The number a key stands for when it is written as std::to_string writes it, below the limit;
// none for any other key.
std::optional<size_t> PlainNumber(const std::string& key, size_t limit) {
  // "0" passes but "07" does not: it would land on the same number as "7", although a text lookup
  // for 7 does not find it. Nine digits at most keep the sum below within 999999999, so it cannot
  // overflow.
  if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
  size_t n = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    // For "42" n goes 0, 4, then 4 * 10 + 2 = 42.
    n = n * 10 + static_cast<size_t>(c - '0');
  }
  if (n >= limit) return std::nullopt;
  return n;
}

template <class V>
void Build(std::vector<const V*>& index, const std::optional<LobbyContent::Table<V>>& table, size_t limit) {
  index.clear();
  if (!table) return;
  for (const auto& [key, value] : *table)
    if (std::optional<size_t> n = PlainNumber(key, limit)) {
      // Grows only as far as the highest key met: keys "2" and "5" give six slots, with null in 0,
      // 1, 3 and 4. Null means that the table has no such entry.
      if (*n >= index.size()) index.resize(*n + 1, nullptr);
      index[*n] = &value;
    }
}

}  // namespace

// Covers the three tables that are looked up by number. Code that changes one of them has to call
// this again before the next lookup.
void LobbyTitleData::IndexTables() {
  Build(_effects, LobbyContent::TitleEffectCatalog, kIndexed);
  Build(_units, LobbyContent::GameUnitsData, kIndexed);
  Build(_arenas, LobbyContent::ArenaData, kIndexed);
}

template <class V>
const V* LobbyTitleData::Lookup(const Index<V>& index, const std::optional<LobbyContent::Table<V>>& table,
                                int32_t number) {
  // Tested before the index, so an absent table answers null whatever the index still holds.
  if (!table) return nullptr;
  // Every plain key below the limit is indexed: a number in that range absent from the index is
  // absent from the table.
  if (number >= 0 && static_cast<size_t>(number) < kIndexed)
    return static_cast<size_t>(number) < index.size() ? index[static_cast<size_t>(number)] : nullptr;
  // Reached for negative numbers and those from 65536 up, which the index does not hold: 70000 is
  // looked up as the key "70000".
  return table->Find(std::to_string(number));
}

const GameUnitData* LobbyTitleData::GetGameUnitData(int32_t unitKind) const {
  return Lookup(_units, LobbyContent::GameUnitsData, unitKind);
}

const ::VarrinNameData* LobbyTitleData::GetVarrinNameData() const {
  return LobbyContent::VarrinNameData ? &*LobbyContent::VarrinNameData : nullptr;
}

// Goes through LobbyContent, which looks in this object's own arena index, so screens and rules
// get the same entry.
const ::ArenaData* LobbyTitleData::GetArenaData(int32_t arena) const { return LobbyContent::GetArenaData(arena); }

const EffectData* LobbyTitleData::GetEffectData(int32_t effect) const {
  return Lookup(_effects, LobbyContent::TitleEffectCatalog, effect);
}

const TitleCatalogItem* LobbyTitleData::GetTitleCatalogItem(const std::string& itemId) const {
  return LobbyContent::TitleCatalogItems ? LobbyContent::TitleCatalogItems->Find(itemId) : nullptr;
}

// Asks the installed texts on each call and keeps no copy, so newly installed texts take effect at
// once.
std::string LobbyTitleData::LanguageCode() const { return LobbyTexts::Get().LanguageCode(); }

std::string LobbyTitleData::GetString(std::string_view key) const { return LobbyTexts::Get().GetString(key); }
