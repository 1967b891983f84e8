/*
 * Serves the rule tests' title data from public members that a test can edit between lookups. The
 * record getters hand out pointers into those members, so they must not be used after the fixture
 * is gone. Constructing it is not enough: the rules see it once Install is called, until its
 * destructor withdraws it.
 */
#pragma once
// Test title data read from the JSON files in arena/rules/testdata; installed while alive.
#include <string>

#include "arena/rules/TitleDataSource.h"
#include "platform/base/Dictionary.h"

class TitleDataFixture : public TitleDataSource {
 public:
  TitleDataFixture();
  ~TitleDataFixture() override;
  void Install() { TitleData::Set(this); }

  const StatsData* GetStatData() const override { return hasStatData ? &statData : nullptr; }
  const GameUnitData* GetGameUnitData(int32_t unitKind) const override;
  const VarrinNameData* GetVarrinNameData() const override { return &varrinNames; }
  const ArenaData* GetArenaData(int32_t arena) const override;
  const EffectData* GetEffectData(int32_t effect) const override;
  const TitleCatalogItem* GetTitleCatalogItem(const std::string& itemId) const override;
  std::string LanguageCode() const override { return language; }
  std::string GetString(std::string_view key) const override;

  // GetStatData answers null until this is set, even when statData is filled.
  bool hasStatData = false;
  StatsData statData;
  GameUnitsData units;
  VarrinNameData varrinNames;
  StoryData story;
  TitleEffectCatalog effects;
  TitleCatalog catalog;
  // Texts of the English string table by key.
  platform::Dictionary<std::string, std::string> strings;
  std::string language = "ENG";
};
