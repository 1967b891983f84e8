#pragma once
// Records of the catalogue, the title data, the authored story, trophies and the generated maps.
// Fields named "number of X" in the data hold the enumeration's number, not its name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/BackendRecords.h"
#include "foundation/records/CharacterRecords.h"
#include "platform/base/Record.h"
#include "platform/base/Dictionary.h"

// Records of the node map; a map holds them by reference, as the node map builds them.
struct NodeData;
struct NodeLink_Serializable;

// One stat value: the effective value is (1 + M/100) * A.
struct StatFloat {
  float A = 0;
  float M = 0;
  bool operator==(const StatFloat&) const = default;
};
RECORD(StatFloat, A, M)

// A stat set keyed by the stat number as decimal text ("3" for Level). A new set has no map.
struct Stats {
  std::optional<platform::Dictionary<std::string, ::StatFloat>> StatValues;
  bool operator==(const Stats&) const = default;
};
RECORD(Stats, StatValues)

// One stat entry as the authoring tool edits it; stat_type 0 adder, 1 multiplier.
struct Stat {
  uint8_t stat_name = 0;
  uint8_t stat_type = 0;
  float stat_value = 0;
  bool operator==(const Stat&) const = default;
};
RECORD(Stat, stat_name, stat_type, stat_value)

// N: effect number; C: its count or strength.
struct ItemEffect {
  int32_t N = 0;
  float C = 0;
  bool operator==(const ItemEffect&) const = default;
};
RECORD(ItemEffect, N, C)

struct ItemEffects {
  std::vector<::ItemEffect> Effects;
  bool operator==(const ItemEffects&) const = default;
};
RECORD(ItemEffects, Effects)

// The arena catalogue: resource "Setup/Catalog" and the backend catalogue.
struct CatalogData {
  std::string CatalogVersion;
  std::vector<::CatalogItem> Catalog;
  bool operator==(const CatalogData&) const = default;
};
RECORD(CatalogData, CatalogVersion, Catalog)

// A compact catalogue entry of the authoring tool.
struct CatalogItemCompressed {
  std::string DisplayName;
  std::string CustomData;
  std::string ItemClass;
  std::string ItemId;
  platform::Dictionary<std::string, uint32_t> RealCurrencyPrices;
  platform::Dictionary<std::string, uint32_t> VirtualCurrencyPrices;
  bool operator==(const CatalogItemCompressed&) const = default;
};
RECORD(CatalogItemCompressed, DisplayName, CustomData, ItemClass, ItemId, RealCurrencyPrices, VirtualCurrencyPrices)

// Custom data of an item entry; the byte kinds hold enumeration numbers.
struct CustomCatalogItemData {
  uint32_t version = 0;
  // ItemType
  uint8_t type = 0;
  // ItemSubType
  uint8_t sub_type = 0;
  // RarityType
  uint8_t rarity = 0;
  uint8_t purchasable = 0;
  std::string purchExpire;
  int32_t discount = 0;
  std::string discountExpire;
  ::Stats Stats;
  ::ItemEffects Effects;
  std::vector<std::string> ingredientIds;
  bool operator==(const CustomCatalogItemData&) const = default;
};
RECORD(CustomCatalogItemData, version, type, sub_type, rarity, purchasable, purchExpire, discount, discountExpire, Stats, Effects, ingredientIds)

// Custom data of a spell entry.
struct CustomCatalogSpellData {
  uint32_t version = 0;
  // ActionEventName
  int32_t actionName = 0;
  int32_t cooldown = 0;
  // SpellType
  uint8_t type = 0;
  float damage = 0;
  float damagePerAttribute = 0;
  // StatName
  int32_t governingAttribute = 0;
  // SpellDamageType
  uint8_t damage_type = 0;
  // SpellTarget
  uint8_t target = 0;
  uint8_t rarity = 0;
  int32_t hp_cost = 0;
  int32_t mp_cost = 0;
  int32_t sp_cost = 0;
  ::ItemEffects Effects;
  ::Stats Stats;
  bool operator==(const CustomCatalogSpellData&) const = default;
};
RECORD(CustomCatalogSpellData, version, actionName, cooldown, type, damage, damagePerAttribute, governingAttribute, damage_type, target, rarity, hp_cost, mp_cost, sp_cost, Effects, Stats)

// Custom data of a character-class entry.
struct CustomCatalogCharacterData {
  uint32_t version = 0;
  // ClassType
  uint8_t class_name = 0;
  ::Stats Stats;
  // ActionEventName numbers
  std::vector<int32_t> Spells;
  bool operator==(const CustomCatalogCharacterData&) const = default;
};
RECORD(CustomCatalogCharacterData, version, class_name, Stats, Spells)

// One catalogue entry with its parsed custom data.
struct CatalogItemData {
  ::CatalogItem CatalogItem;
  ::CustomCatalogItemData CustomCatalogItemData;
  ::CustomCatalogSpellData CustomCatalogSpellData;
  ::CustomCatalogCharacterData CustomCatalogCharacterData;
  bool operator==(const CatalogItemData&) const = default;
};
RECORD(CatalogItemData, CatalogItem, CustomCatalogItemData, CustomCatalogSpellData, CustomCatalogCharacterData)

// One loot chance.
struct LootDropData {
  std::string ItemID;
  int32_t Percent = 0;
  // Text form; with the catalogue entry's own text when the id is known.
  std::string ToString() const;
  std::string ToString(std::string_view catalogEntry) const;
  bool operator==(const LootDropData&) const = default;
};
RECORD(LootDropData, ItemID, Percent)

// One possible enemy of a group.
struct StageEnemy {
  int32_t Chance = 100;
  // UnitNameType
  int32_t UnitType = 0;
  // ClassType
  int32_t Class = 0;
  std::string UnitName;
  int32_t MinLevel = 0;
  int32_t MaxLevel = 0;
  bool operator==(const StageEnemy&) const = default;
};
RECORD(StageEnemy, Chance, UnitType, Class, UnitName, MinLevel, MaxLevel)

// One enemy group of a stage.
struct StageEnemies {
  int32_t ID = 0;
  int32_t OnAppearCutscene = 0;
  int32_t OnDeathCutscene = 0;
  int32_t EnemyMinCount = 1;
  int32_t EnemyMaxCount = 0;
  std::vector<::StageEnemy> Enemies;
  bool operator==(const StageEnemies&) const = default;
};
RECORD(StageEnemies, ID, OnAppearCutscene, OnDeathCutscene, EnemyMinCount, EnemyMaxCount, Enemies)

// One authored stage; cutscenes are CinematicName numbers (0 none).
struct StageData {
  int32_t StageID = 0;
  int32_t StageLockType = 0;
  int32_t Chance = 100;
  int32_t OnStartCutscene = 0;
  int32_t OnFinishCutscene = 0;
  std::vector<::StageEnemies> Groups;
  std::vector<::LootDropData> Loot;
  bool operator==(const StageData&) const = default;
};
RECORD(StageData, StageID, StageLockType, Chance, OnStartCutscene, OnFinishCutscene, Groups, Loot)

// One authored arena.
struct ArenaData {
  int32_t ArenaID = 0;
  int32_t ArenaLockType = 0;
  int32_t MapID = 0;
  std::vector<::StageData> StageData;
  bool operator==(const ArenaData&) const = default;
};
RECORD(ArenaData, ArenaID, ArenaLockType, MapID, StageData)

// The authored story: arena id (decimal text) -> arena.
struct StoryData {
  platform::Dictionary<std::string, ::ArenaData> Arenas;
  bool operator==(const StoryData&) const = default;
};
RECORD(StoryData, Arenas)

// A catalogue update.
struct CatalogServerData {
  std::string TimeStamp;
  ::CatalogData CatalogData;
  ::StoryData StoryData;
  bool operator==(const CatalogServerData&) const = default;
};
RECORD(CatalogServerData, TimeStamp, CatalogData, StoryData)

// Names of the live and the test catalogue versions.
struct CatalogVersionName {
  std::string Main;
  std::string Beta;
  bool operator==(const CatalogVersionName&) const = default;
};
RECORD(CatalogVersionName, Main, Beta)

// Resource "Setup/TitleInternalData": record type name -> that record's JSON text.
struct TitleInternalData {
  platform::Dictionary<std::string, std::string> InternalData;
  bool operator==(const TitleInternalData&) const = default;
};
RECORD(TitleInternalData, InternalData)

// Look and texts of one catalogue entry; maps are language code -> text.
struct TitleCatalogItem {
  std::string ItemId;
  std::string SpriteId;
  platform::Dictionary<std::string, std::string> DisplayNames;
  platform::Dictionary<std::string, std::string> Descriptions;
  bool operator==(const TitleCatalogItem&) const = default;
};
RECORD(TitleCatalogItem, ItemId, SpriteId, DisplayNames, Descriptions)

struct TitleCatalog {
  platform::Dictionary<std::string, ::TitleCatalogItem> ItemDefinitions;
  bool operator==(const TitleCatalog&) const = default;
};
RECORD(TitleCatalog, ItemDefinitions)

// One effect definition; its amount is effectAttributeValue x the applier's effectAttribute stat.
struct EffectData {
  uint32_t version = 0;
  // EffectName
  int32_t effectName = 0;
  std::string sprite_id;
  // EffectType
  uint8_t effectType = 0;
  int32_t effectLength = 0;
  // DamageType
  uint8_t damageType = 0;
  // StatName
  uint8_t effectAttribute = 0;
  float effectAttributeValue = 0;
  int32_t effectValue = 0;
  ::Stats Stats;
  platform::Dictionary<std::string, std::string> DisplayNames;
  platform::Dictionary<std::string, std::string> Descriptions;
  bool operator==(const EffectData&) const = default;
};
RECORD(EffectData, version, effectName, sprite_id, effectType, effectLength, damageType, effectAttribute, effectAttributeValue, effectValue, Stats, DisplayNames, Descriptions)

// Effect number (decimal text) -> definition.
struct TitleEffectCatalog {
  platform::Dictionary<std::string, ::EffectData> Effects;
  bool operator==(const TitleEffectCatalog&) const = default;
};
RECORD(TitleEffectCatalog, Effects)

// One equipment picture.
struct EquipmentData {
  std::string SpriteID;
  bool HidesHair = false;
  bool operator==(const EquipmentData&) const = default;
};
RECORD(EquipmentData, SpriteID, HidesHair)

// Resource "Setup/EquipmentSpriteData".
struct EquipmentItemSpriteData {
  platform::Dictionary<std::string, std::string> ItemToEquipmentSprites;
  platform::Dictionary<std::string, ::EquipmentData> EquipmentData;
  bool operator==(const EquipmentItemSpriteData&) const = default;
};
RECORD(EquipmentItemSpriteData, ItemToEquipmentSprites, EquipmentData)

// One row of the stat growth table.
struct StatData {
  std::string StatName;
  // StatName number
  uint8_t GoverningStat = 0;
  float PerAttribute = 0;
  bool operator==(const StatData&) const = default;
};
RECORD(StatData, StatName, GoverningStat, PerAttribute)

// Stat number (decimal text) -> definition.
struct StatsData {
  platform::Dictionary<std::string, ::StatData> StatData;
  bool operator==(const StatsData&) const = default;
};
RECORD(StatsData, StatData)

// One unit definition.
struct GameUnitData {
  // UnitNameType
  int32_t UnitName = 0;
  std::string Name;
  std::string SpriteID;
  ::Stats Stats;
  int32_t GoldMin = 0;
  int32_t GoldMax = 0;
  int32_t Exp = 0;
  // ActionEventName numbers
  std::vector<int32_t> Spells;
  // may be absent
  std::optional<std::vector<::LootDropData>> LootDrop;
  platform::Dictionary<std::string, std::string> DisplayNames;
  platform::Dictionary<std::string, std::string> Descriptions;
  bool operator==(const GameUnitData&) const = default;
};
RECORD(GameUnitData, UnitName, Name, SpriteID, Stats, GoldMin, GoldMax, Exp, Spells, LootDrop, DisplayNames, Descriptions)

// Resource "Setup/GameUnitsData": unit number (decimal text) -> definition.
struct GameUnitsData {
  platform::Dictionary<std::string, ::GameUnitData> Data;
  bool operator==(const GameUnitsData&) const = default;
};
RECORD(GameUnitsData, Data)

// One arena trophy definition.
struct TrophyData {
  // TrophyName number
  int32_t TrophyName = 0;
  std::string SpriteId;
  bool Hidden = false;
  platform::Dictionary<std::string, std::string> DisplayNames;
  platform::Dictionary<std::string, std::string> Descriptions;
  bool operator==(const TrophyData&) const = default;
};
RECORD(TrophyData, TrophyName, SpriteId, Hidden, DisplayNames, Descriptions)

struct TrophiesData {
  platform::Dictionary<std::string, ::TrophyData> Data;
  bool operator==(const TrophiesData&) const = default;
};
RECORD(TrophiesData, Data)

// One speaker's lines in one language, shown one after another.
struct Dialog {
  std::vector<std::string> Lines;
  bool operator==(const Dialog&) const = default;
};
RECORD(Dialog, Lines)

struct CinematicSpeaker {
  // CinematicSpeakerType
  int32_t SpeakerId = 0;
  // CinematicSpeakerLocation
  int32_t Position = 0;
  // CinematicSpeakerMode
  int32_t Mode = 0;
  platform::Dictionary<std::string, ::Dialog> Dialogs;
  bool operator==(const CinematicSpeaker&) const = default;
};
RECORD(CinematicSpeaker, SpeakerId, Position, Mode, Dialogs)

struct CinematicData {
  std::string CinematicNameId;
  std::vector<::CinematicSpeaker> Speakers;
  bool operator==(const CinematicData&) const = default;
};
RECORD(CinematicData, CinematicNameId, Speakers)

// Resource "Setup/CinematicData": cinematic number (decimal text) -> cinematic.
struct BattleCinematicData {
  platform::Dictionary<std::string, ::CinematicData> Data;
  bool operator==(const BattleCinematicData&) const = default;
};
RECORD(BattleCinematicData, Data)

// Alternative lines of one quote in one language; one is picked at random.
struct QuoteStrings {
  std::vector<std::string> Quotes;
  bool operator==(const QuoteStrings&) const = default;
};
RECORD(QuoteStrings, Quotes)

// Language code -> lines.
struct BattleQuote {
  platform::Dictionary<std::string, ::QuoteStrings> Quote;
  bool operator==(const BattleQuote&) const = default;
};
RECORD(BattleQuote, Quote)

// Quote kind (decimal BattleQuoteType) -> quote.
struct BattleQuotes {
  platform::Dictionary<std::string, ::BattleQuote> Quotes;
  bool operator==(const BattleQuotes&) const = default;
};
RECORD(BattleQuotes, Quotes)

// Resource "Setup/BattleQuotes": unit number (decimal text) -> its quotes.
struct BattleQuoteData {
  platform::Dictionary<std::string, ::BattleQuotes> BattleQuotes;
  bool operator==(const BattleQuoteData&) const = default;
};
RECORD(BattleQuoteData, BattleQuotes)

struct StringData {
  std::vector<std::string> Values;
  bool operator==(const StringData&) const = default;
};
RECORD(StringData, Values)

// Fighter name lists: set key -> names.
struct VarrinNameData {
  platform::Dictionary<std::string, ::StringData> Male;
  platform::Dictionary<std::string, ::StringData> Female;
  platform::Dictionary<std::string, ::StringData> Title;
  bool operator==(const VarrinNameData&) const = default;
};
RECORD(VarrinNameData, Male, Female, Title)

// One generated node map. Nodes and links are the node map's own records, shared by reference.
struct NodeMapData {
  int32_t ArenaID = 0;
  int32_t MapID = 0;
  int32_t ArenaLockType = 0;
  int32_t RowCount = 0;
  int32_t PlayerRow = -1;
  int32_t PlayerCol = -1;
  std::vector<std::shared_ptr<::NodeLink_Serializable>> Links;
  std::vector<std::shared_ptr<::NodeData>> Nodes;
  bool operator==(const NodeMapData&) const = default;
};
RECORD(NodeMapData, ArenaID, MapID, ArenaLockType, RowCount, PlayerRow, PlayerCol, Links, Nodes)

// Generated maps of one story, one per arena or chapter.
struct Gen_StoryData {
  std::vector<::NodeMapData> Maps;
  bool operator==(const Gen_StoryData&) const = default;
};
RECORD(Gen_StoryData, Maps)

// One generated enemy.
struct Gen_EnemyData {
  std::string DisplayName;
  int32_t Level = 0;
  int32_t ClassType = 0;
  int32_t UnitNameType = 0;
  ::CharacterAppearanceData CharacterAppearanceData;
  ::Stats StatsCombined;
  std::vector<::SpellData> Spells;
  std::string ToString() const;
  bool operator==(const Gen_EnemyData&) const = default;
};
RECORD(Gen_EnemyData, DisplayName, Level, ClassType, UnitNameType, CharacterAppearanceData, StatsCombined, Spells)

struct Gen_EnemyGroup {
  int32_t ID = 0;
  std::vector<::Gen_EnemyData> Enemies;
  bool operator==(const Gen_EnemyGroup&) const = default;
};
RECORD(Gen_EnemyGroup, ID, Enemies)

struct Gen_StageData {
  int32_t ArenaID = 0;
  int32_t StageID = 0;
  int32_t StageLockType = 0;
  int32_t CompletionValue = 0;
  std::vector<::Gen_EnemyGroup> Groups;
  bool operator==(const Gen_StageData&) const = default;
};
RECORD(Gen_StageData, ArenaID, StageID, StageLockType, CompletionValue, Groups)

// Stage id (decimal text) -> generated stage.
struct Gen_ArenaData {
  int32_t ArenaID = 0;
  int32_t ArenaLockType = 0;
  int32_t MapID = 0;
  platform::Dictionary<std::string, ::Gen_StageData> Stages;
  bool operator==(const Gen_ArenaData&) const = default;
};
RECORD(Gen_ArenaData, ArenaID, ArenaLockType, MapID, Stages)

// One notice; Region -1 means every region.
struct ServerNotificationData {
  int32_t Region = -1;
  int32_t ServerNotificationType = 0;
  std::string Message;
  std::vector<std::string> Params;
  int32_t StringValueType = 0;
  std::string DateTime;
  std::string FinishTime;
  float DisplayTime = 0;
  std::string GameVersion;
  bool operator==(const ServerNotificationData&) const = default;
};
RECORD(ServerNotificationData, Region, ServerNotificationType, Message, Params, StringValueType, DateTime, FinishTime, DisplayTime, GameVersion)

struct ServerNotifications {
  std::vector<::ServerNotificationData> Notifications;
  bool operator==(const ServerNotifications&) const = default;
};
RECORD(ServerNotifications, Notifications)
