/*
 * Forwards static lookups to the one installed source, held in a file-local pointer, and supplies
 * the fallback answers when there is none.
 */
#include "arena/rules/TitleDataSource.h"

namespace {
const TitleDataSource* g_source = nullptr;
}

// Takes no ownership and replaces the earlier source without keeping it. The source must stay
// alive until another Set call, and no lookup may run on another thread during the change.
void TitleData::Set(const TitleDataSource* source) { g_source = source; }
const TitleDataSource* TitleData::Source() { return g_source; }

const StatsData* TitleData::GetStatData() { return g_source ? g_source->GetStatData() : nullptr; }
const GameUnitData* TitleData::GetGameUnitData(int32_t unitKind) {
  return g_source ? g_source->GetGameUnitData(unitKind) : nullptr;
}
const VarrinNameData* TitleData::GetVarrinNameData() { return g_source ? g_source->GetVarrinNameData() : nullptr; }
const ArenaData* TitleData::GetArenaData(int32_t arena) { return g_source ? g_source->GetArenaData(arena) : nullptr; }
const EffectData* TitleData::GetEffectData(int32_t effect) {
  return g_source ? g_source->GetEffectData(effect) : nullptr;
}
const TitleCatalogItem* TitleData::GetTitleCatalogItem(const std::string& itemId) {
  return g_source ? g_source->GetTitleCatalogItem(itemId) : nullptr;
}
// ENG is also the language that UnitInfo::GeUnitName falls back to.
std::string TitleData::LanguageCode() { return g_source ? g_source->LanguageCode() : std::string("ENG"); }
std::string TitleData::GetString(std::string_view key) { return g_source ? g_source->GetString(key) : std::string(); }
