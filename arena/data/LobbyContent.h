#pragma once
// The arena game's static content: the item catalogue (items, spells and fighter classes with
// prices and decoded custom data) and the title data (looks and texts of catalogue entries,
// effects, units, trophies, the growth table, fighter names, cinematics, quotes, the story,
// server notices). Everything is class-wide, one copy per process, filled once from
// "Setup/TitleInternalData" and "Setup/Catalog". Both the screens (through the LobbyData component
// of the client) and the offline server read it; it answers the rules through the TitleDataSource
// and ItemCatalog seams it installs. Links no screen: the language and the texts come through
// LobbyTexts, which the client installs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/rules/CatalogItemExpanded.h"
#include "arena/rules/ItemCatalog.h"
#include "arena/rules/TitleDataSource.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/StoryRecords.h"
#include "foundation/records/TitleRecords.h"
#include "foundation/records/CinematicRecords.h"
#include "foundation/records/NotificationRecords.h"
#include "platform/base/Clock.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Event.h"
#include "platform/base/Product.h"

// The current language code and the localised texts, from the string tables above this floor.
// Without an installed one: English, and a text's key stands for the text.
class LobbyTexts {
 public:
  virtual ~LobbyTexts() = default;
  virtual std::string LanguageCode() const { return "ENG"; }
  virtual std::string GetString(std::string_view key) const { return std::string(key); }

  static const LobbyTexts& Get();
  static void Install(std::shared_ptr<LobbyTexts> texts);
};

class LobbyContent {
 public:
  template <class V>
  using Table = platform::Dictionary<std::string, V>;
  using EntryList = std::vector<CatalogItemExpanded::Ptr>;

  static constexpr std::string_view CATALOG_RESOURCE = "Catalog";
  static constexpr std::string_view INTERNAL_DATA_RESOURCE = "TitleInternalData";
  static inline platform::DateTime CatalogUpdateTimeStampUtc{};
  static inline platform::DateTime InternalDataTimeStampUtc{};
  static inline std::optional<Table<TitleCatalogItem>> TitleCatalogItems;
  static inline std::optional<Table<EffectData>> TitleEffectCatalog;
  static inline std::optional<Table<::TrophyData>> TrophiesData;
  static inline std::optional<Table<::ArenaData>> ArenaData;
  static inline std::optional<::BattleCinematicData> BattleCinematicData;
  static inline std::optional<::BattleQuoteData> BattleQuoteData;
  static inline std::optional<Table<GameUnitData>> GameUnitsData;
  static inline std::optional<Table<::StatData>> StatData;
  static inline std::optional<EntryList> NewlyReceivedItems;
  static inline std::optional<::VarrinNameData> VarrinNameData;
  static inline std::optional<::ServerNotifications> ServerNotifications;
  static inline std::string ServerVersion;
  static inline std::string LastUpdateTimeStampUtc;
  static inline bool IsInternalDataLoaded = false;
  static inline bool IsCatalogDataLoaded = false;

  // The in-app store, installed by the client above: starts the store once, and lists its
  // products (none before it is ready).
  static inline platform::Provider<void()> InitializePurchasing;
  static inline platform::Provider<const std::vector<platform::Product>*()> StoreProducts;

  // The catalogue by item id; none before a catalogue is installed.
  static const Table<CatalogItemExpanded::Ptr>* CatalogExpanded();
  // Installs a catalogue dictionary as it stands (then OnCatalogUpdated).
  static void SetCatalogExpanded(const std::vector<::CatalogItem>& items);
  static const EntryList& Characters();
  static const EntryList& Spells();
  static const EntryList& Items();
  static const Table<std::vector<std::string>>& IngredientData();
  // The catalogue the rules read.
  static const ItemCatalog& Catalog();

  static void LoadInternalData();
  static void LoadInternalCatalog();
  static void UpdateInternalData(const Table<std::string>* data);
  static void UpdateAllCatalog(const std::vector<::CatalogItem>* items);
  static void UpdateAllCatalog(const CatalogData* data);
  static void UpdateCatalog(const CatalogData* data);
  static void OnPurchasesInitialized();

  static CatalogItemExpanded::Ptr GetCatalogItem(const std::string& itemId);
  static CatalogItemExpanded::Ptr GetCatalogItemExpanded(const std::string& itemId) { return GetCatalogItem(itemId); }
  static CatalogItemExpanded::Ptr GetItem(const std::string& itemId) { return GetCatalogItem(itemId); }
  static const ::ArenaData* GetArenaData(int32_t arena);
  static const ::StageData* GetStageData(int32_t arena, int32_t stageId);
  static bool HasBoss(int32_t arena, int32_t stagePosition);
  // A quote of the unit kind and quote kind: index below 0 a random one, else index modulo count.
  static std::optional<std::string> GetBattleQuote(int32_t unitName, int32_t quoteType, int32_t index);
  static bool CatalogExpired();
  static bool InternalDataExpired();
  static EntryList GetNewlyReceivedItems();
  static void OnNewItemsUpdated() { NewlyReceivedItems = EntryList{}; }

  // Forgets all content and both loaded flags, as at process start (a new run, tests).
  static void Clear();

 protected:
  // Both stamps a day old, so the first check finds the content expired.
  static void ResetTimeStamps();

 private:
  static void OnCatalogUpdated();
};

// What the rules read, answered from LobbyContent. LobbyContent installs it when it installs content.
class LobbyTitleData : public TitleDataSource {
 public:
  static const LobbyTitleData& Get();

  const StatsData* GetStatData() const override;
  const GameUnitData* GetGameUnitData(int32_t unitKind) const override;
  const ::VarrinNameData* GetVarrinNameData() const override;
  const ::ArenaData* GetArenaData(int32_t arena) const override;
  const EffectData* GetEffectData(int32_t effect) const override;
  const TitleCatalogItem* GetTitleCatalogItem(const std::string& itemId) const override;
  std::string LanguageCode() const override;
  std::string GetString(std::string_view key) const override;

 private:
  friend class LobbyContent;
  // Entries by their number, for keys written as plain decimal numbers below kIndexed; rebuilt
  // with the tables (on every title-data install and clear), so a lookup makes no key text.
  static constexpr size_t kIndexed = 1 << 16;
  template <class V>
  using Index = std::vector<const V*>;
  void IndexTables();
  template <class V>
  static const V* Lookup(const Index<V>& index, const std::optional<LobbyContent::Table<V>>& table, int32_t number);

  // The growth table in the rules' record form, rebuilt on every title-data install.
  std::optional<StatsData> _stats;
  Index<EffectData> _effects;
  Index<GameUnitData> _units;
  Index<::ArenaData> _arenas;
};
