#pragma once
// The authoring tool's data set: the arena catalogue and title data as the tool edits them, loaded
// from the game's setup resources and saved back as one authored set (AuthoredFiles), which the
// game then reads in place of the installed files. Links no screen; the tool's shell shows the
// output lines these operations return.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/AuthoredFiles.h"
#include "foundation/records/BackendRecords.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/CinematicRecords.h"
#include "foundation/records/NotificationRecords.h"
#include "foundation/records/StoryRecords.h"
#include "foundation/records/TitleRecords.h"
#include "platform/base/Clock.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Event.h"

// A catalogue item with its custom data decoded by its item class; a text that does not decode
// leaves no record.
struct AuthoringCatalogItem {
  ::CatalogItem CatalogItem;
  std::optional<::CustomCatalogItemData> CustomCatalogItemData;
  std::optional<::CustomCatalogSpellData> CustomCatalogSpellData;
  std::optional<::CustomCatalogCharacterData> CustomCatalogCharacterData;
  bool operator==(const AuthoringCatalogItem&) const = default;
};

// What an operation reports: each line replaces the tool's output line, in order.
struct AuthoringOutcome {
  bool ok = false;
  std::vector<std::string> output;
};

class AuthoringDataSet {
 public:
  template <class V>
  using Table = platform::Dictionary<std::string, V>;

  static constexpr const char* CATALOG_FILE = "Setup/Catalog.json";
  static constexpr const char* TITLE_DATA_FILE = "Setup/TitleInternalData.json";
  static constexpr const char* EQUIPMENT_SPRITE_FILE = "Setup/EquipmentSpriteData.json";

  // Empty (no value) until the first load.
  std::optional<std::vector<AuthoringCatalogItem>> CatalogItems;
  std::optional<Table<TitleCatalogItem>> TitleCatalogItems;
  std::optional<Table<EffectData>> TitleEffects;
  std::optional<Table<GameUnitData>> GameUnitDatas;
  std::optional<Table<TrophyData>> TrophiesData;
  std::optional<::VarrinNameData> VarrinNameData;
  std::optional<::BattleCinematicData> BattleCinematicData;
  std::optional<::BattleQuoteData> BattleQuoteData;
  std::optional<::StatsData> StatsData;
  std::optional<::StoryData> StoryData;

  // True after a load that read both files; a failed load leaves the set "not loaded", and saves
  // are refused until a good load, so a half-read set never overwrites the data.
  bool IsLoaded() const { return _loaded; }

  // Fills the set from "Setup/Catalog" and "Setup/TitleInternalData" (the authored set first).
  AuthoringOutcome LoadLocalData();
  bool LoadLocalCatalog();
  bool LoadInternalData();
  // Decodes every item's custom data again by its item class.
  void UpdateCatalog();

  // Writes the catalogue and the title data (and the extra files given, such as the equipment
  // sprites or the string table) as one authored set.
  AuthoringOutcome Save(const std::vector<AuthoredFile>& extraFiles = {});
  // The title-data text a save writes (its keys in the order the game's loader lists them).
  std::optional<std::string> TitleDataText() const;
  std::optional<std::string> CatalogText() const;

  // Fills empty English descriptions from the title data of resource "Setup/tovan", then saves.
  AuthoringOutcome MergeTovan();
  // Gives every creature unit the base stats, then saves.
  AuthoringOutcome Generate_Creature_Stats();
  // The fighter-name action after its confirmation: makes the generator, then saves.
  AuthoringOutcome GenerateNewVarrinNames();

  // The equipment sprite tool's data, when that tool exists and is initialised (it installs this).
  static inline platform::Provider<std::optional<EquipmentItemSpriteData>()> EquipmentSprites;

  static ServerNotifications CreateServerNotifications();
  // The 27th of the current local month at 17:00 local time, in universal time.
  static platform::DateTime GetServerMaintenance();

  // The whole set as one value, for comparisons.
  bool SameRecords(const AuthoringDataSet& other) const;

 private:
  bool _loaded = false;
  // The title data as last read: entries kept as text so that one absent from the set's fields,
  // or one that did not decode, is written back unchanged rather than as an empty record.
  Table<std::string> _rawTitleData;
  std::vector<std::string> _undecoded;
};

// The cinematic number a legacy cinematic key names (a member name of the cinematic list whose
// number is below its size), or nothing.
std::optional<int32_t> CinematicNumberOfName(const std::string& name);
