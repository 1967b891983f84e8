#pragma once
// What the arena rules read of the client's title-data store: the growth table, unit data, fighter
// name lists, arenas, effects and the title catalogue, plus the player's language and localised
// texts. The client store implements TitleDataSource and installs itself with TitleData::Set;
// tests install a fixture. The rules never change what they read.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/records/StoryRecords.h"
#include "foundation/records/TitleRecords.h"
#include "foundation/records/CinematicRecords.h"

class TitleDataSource {
 public:
  virtual ~TitleDataSource() = default;

  // The growth table (stat key -> StatData); null when the title data has none.
  virtual const StatsData* GetStatData() const = 0;
  // The unit kind's data (keyed by its number as decimal text); null when missing.
  virtual const GameUnitData* GetGameUnitData(int32_t unitKind) const = 0;
  virtual const VarrinNameData* GetVarrinNameData() const = 0;
  // The arena's record (keyed by its number as decimal text); null when missing.
  virtual const ArenaData* GetArenaData(int32_t arena) const = 0;
  // The effect catalogue's entry (keyed by the effect number as decimal text); null when missing.
  virtual const EffectData* GetEffectData(int32_t effect) const = 0;
  virtual const TitleCatalogItem* GetTitleCatalogItem(const std::string& itemId) const = 0;

  // The code of the player's language ("ENG"), the key of the title data's language maps.
  virtual std::string LanguageCode() const = 0;
  // The localised text of a string key ("NAME_BOSS_0"); empty for an unknown key.
  virtual std::string GetString(std::string_view key) const = 0;
};

// The installed source. Without one every lookup answers none, the language is English and
// texts are empty.
class TitleData {
 public:
  static void Set(const TitleDataSource* source);
  static const TitleDataSource* Source();

  static const StatsData* GetStatData();
  static const GameUnitData* GetGameUnitData(int32_t unitKind);
  static const VarrinNameData* GetVarrinNameData();
  static const ArenaData* GetArenaData(int32_t arena);
  static const EffectData* GetEffectData(int32_t effect);
  static const TitleCatalogItem* GetTitleCatalogItem(const std::string& itemId);
  static std::string LanguageCode();
  static std::string GetString(std::string_view key);
};
