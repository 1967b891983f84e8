/*
 * Works out the figures of a bout: the opponent's health, damage and armour, the punch rolls, the
 * damage of spells and effects, and the recovery and block times. LoadData fills the shared effect
 * table and name list, and Reset empties them. A critical punch leaves a shared mark that
 * CriticalFlag reads and clears, and OnHitFinished wipes whatever was not read. Several formulas
 * come in two forms, one taking plain numbers and one fetching the player's values first.
 */
#include "zorv/boxing/ZorvBoxingManager.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/GameStringPool.h"
#include "foundation/records/GameMath.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/VarrinNameGenerator.h"
#include "platform/base/Log.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/base/Saturate.h"
#include "platform/core/ResetList.h"
#include "zorv/boxing/FightDice.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvPlayerData.h"

using platform::Log;

int32_t ZorvBoxingManager::RoundHalfEven(float value) { return GameMath::RoundHalfEven(value); }

int32_t ZorvBoxingManager::Truncate(float value) { return platform::SaturateCast<int32_t>(std::trunc(value)); }

void ZorvBoxingManager::LoadData() {
  // The table is created before the file is read, so after a failed load it stays empty and is not
  // tried again until Reset. The names are made anew on each call.
  if (!s_effects) {
    s_effects.emplace();
    const auto text = platform::Resources::LoadText(EffectDataPath);
    std::optional<ZorvEffectData> data;
    if (text) data = RecordSerializer::Deserialize<ZorvEffectData>(*text);
    if (!data) {
      Log::Error(std::string("The fight effect table ") + EffectDataPath + " is missing or damaged; it stays empty");
    } else {
      // The first row for an effect wins and later duplicates are skipped.
      for (const ZorvEffectInformation& row : data->Effects)
        if (!s_effects->ContainsKey(row._effect)) s_effects->Add(row._effect, row.GetCopy());
    }
  }
  s_names = VarrinNameGenerator::GenerateMaleNames();
  if (s_names.empty()) Log::Error("The fighter-name list is empty; ordinary opponents get a stand-in name");
}

// Null until LoadData has run and again after Reset, so the pointer must not be kept across a
// reset.
const platform::Dictionary<MiniGameEffectType, ZorvEffectInformation>* ZorvBoxingManager::EffectDictionary() {
  return s_effects ? &*s_effects : nullptr;
}

void ZorvBoxingManager::Reset() {
  s_effects.reset();
  s_names.clear();
  s_critical = false;
  s_chargeForce = 0;
}

std::string ZorvBoxingManager::GetBoxerName(BoxerUnitType kind, int32_t id) {
  switch (kind) {
    case BoxerUnitType::Zorv_0: return GameStringPool::GetString(StringValueType::ZORV_BOSS_0, "Baron of Hate");
    case BoxerUnitType::Zorv_1: return GameStringPool::GetString(StringValueType::ZORV_BOSS_1, "Duke of Hate");
    case BoxerUnitType::Zorv_2: return GameStringPool::GetString(StringValueType::ZORV_BOSS_2, "King of Hate");
    default: break;
  }
  if (s_names.empty()) {
    // An empty list would divide by zero; the name is only shown.
    Log::Warning("No fighter names are loaded; showing a stand-in name");
    return "Varrin";
  }
  const auto count = static_cast<int64_t>(s_names.size());
  // The remainder takes the sign of the id, so a negative one is moved up by the count. With 40
  // names, id 95 gives 15 and id -3 gives 37.
  int64_t i = static_cast<int64_t>(id) % count;
  if (i < 0) i += count;
  return s_names[static_cast<size_t>(i)];
}

int32_t ZorvBoxingManager::GetOpponentLevel(const NodeData* node) { return ::GetOpponentLevel(node); }

// Health climbs in level bands with a jump at each border: an ordinary opponent has 840 at level 9
// and 1300 at level 10. The boss factor applies first, then the doubling, then the elite fifth,
// with a whole number after each step. Zorv_1 at level 10 goes from 650 to 1300 to 2600, and to
// 3120 as an elite.
int32_t ZorvBoxingManager::GetOpponent_HP(int32_t level, BoxerUnitType kind, bool isElite) {
  int64_t base;
  if (level >= 20) base = 55LL * level + 350;
  else if (level >= 10) base = 45LL * level + 200;
  else if (level >= 6) base = 30LL * level + 150;
  else base = 20LL * level + 120;
  float factor = 1;
  switch (kind) {
    case BoxerUnitType::Zorv_0: factor = 1.75f; break;
    case BoxerUnitType::Zorv_1: factor = 2.0f; break;
    case BoxerUnitType::Zorv_2: factor = 2.5f; break;
    default: break;
  }
  int32_t hp = RoundHalfEven(factor * static_cast<float>(base));
  hp = Truncate(static_cast<float>(hp) * 2.0f);
  if (isElite) hp = Truncate(static_cast<float>(hp) * 1.2f);
  return hp;
}

// The square root flattens growth within a band. Level 10 gives 4 * 10 + 8 = 48, a root of about
// 6.93, and so 38 damage. The elite factor sits under the root, so it adds much less than a fifth:
// 40 at that level.
int32_t ZorvBoxingManager::GetOpponent_DMG(int32_t level, BoxerUnitType, bool isElite) {
  float a;
  if (level >= 20) a = 1.2f;
  else if (level >= 10) a = 1.0f;
  else if (level >= 6) a = 0.75f;
  else a = 0.5f;
  if (isElite) a *= 1.2f;
  const float inner = (4.f * static_cast<float>(level) + 8.f) * a;
  return RoundHalfEven(std::sqrt(std::max(0.f, inner)) * 4.f + 10.f);
}

// Armour is the level times the factors: Zorv_1 at level 20 has 30, or 33 as an elite.
int32_t ZorvBoxingManager::GetOpponent_ARM(int32_t level, BoxerUnitType kind, bool isElite) {
  float f = 1;
  switch (kind) {
    case BoxerUnitType::Zorv_0: f = 1.25f; break;
    case BoxerUnitType::Zorv_1: f = 1.5f; break;
    case BoxerUnitType::Zorv_2: f = 2.0f; break;
    default: break;
  }
  if (isElite) f *= 1.1f;
  return RoundHalfEven(f * static_cast<float>(level));
}

namespace {
// The share of damage taken away, with falling returns: armour 10 gives 0.6 / 1.8, or one third.
// For armour of zero or more it approaches 0.75 but never reaches it.
float Reduction(int32_t armor) {
  const float a = static_cast<float>(armor);
  return 0.06f * a / (0.08f * a + 1.f);
}
}  // namespace

float ZorvBoxingManager::ApplyArmor(float damage, int32_t armor) {
  // Negative armour is raised to zero first, because the formula's divisor falls to zero and
  // changes sign below it. Armour 10 turns 30 damage into 20.
  if (armor < 0) armor = 0;
  float r = Reduction(armor);
  if (r >= 1) r = 0.95f;
  if (r < 0) r = 0;
  const float result = (1 - r) * damage;
  Log::Debug(fmt::format("Applying Armor Reduction - Armor: {0} DMG: {1} ----> <color=lime>NEW DMG: {2} ({3}%)</color>",
                         armor, damage, result, 1 - r));
  return result;
}

float ZorvBoxingManager::ApplyPlayerArmor(float damage) {
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  return p ? ApplyArmor(damage, p->ARMOR()) : damage;
}

// Returns the share of damage that gets through, not the share removed: about 0.67 for armour 10.
float ZorvBoxingManager::GetArmorReduction(int32_t armor) {
  const float r = Reduction(armor);
  if (r >= 1) return 0.05f;
  if (r < 0) return 1;
  return 1 - r;
}

int32_t ZorvBoxingManager::GetDMG_ToArmor() {
  // Each full 100 percent adds one point to the basic one, so 99 gives 1 and 150 gives 2.
  return Truncate(ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute::ArmorBreak_Percent) * 0.01f) + 1;
}

// Damage 15 rolls between 15 and 22, and a critical multiplies the roll by 1.5. The mark is only
// ever set here, never cleared, so it must be read or wiped before the next punch.
float ZorvBoxingManager::RollPunch(int32_t damage, int32_t critical) {
  const float d = static_cast<float>(damage);
  float x = FightDice::Get().Range(d, static_cast<float>(Truncate(d * 1.5f)));
  if (FightDice::Get().IsSuccess(static_cast<float>(critical))) {
    s_critical = true;
    x *= 1.5f;
  }
  return x;
}

float ZorvBoxingManager::Player_Punch_DMG() {
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  if (!p) return 1;
  return RollPunch(p->DMG(), p->CRITICAL());
}

std::pair<int32_t, int32_t> ZorvBoxingManager::GetPlayerDmg(float damage) {
  return {Truncate(damage), Truncate(damage * 1.5f)};
}

// Reading clears the mark, so only the first caller after a critical sees true.
bool ZorvBoxingManager::CriticalFlag() {
  const bool f = s_critical;
  s_critical = false;
  return f;
}

float ZorvBoxingManager::ChargeForce() {
  const float f = s_chargeForce;
  s_chargeForce = 0;
  return f;
}

void ZorvBoxingManager::OnHitFinished() {
  s_critical = false;
  s_chargeForce = 0;
}

namespace {
float SpellPercent() { return ZorvGameManager::GetPlayerAttributeValue(ZorvAttribute::SpellDMG_Percent); }
}  // namespace

int32_t ZorvBoxingManager::GetSpellDmg(float base, int32_t playerDmg, float p) {
  // A base of zero or less is returned as it is, cut to a whole number. Without this, a base of 0
  // would still deal the player's own damage, which the next formula adds in.
  if (!(base > 0)) return Truncate(base);
  const float d = static_cast<float>(playerDmg);
  // Base 2, player damage 20 and a bonus of 25 percent give (10 + 20) * 1.25 = 37.5, so 37.
  return Truncate((base * 0.25f * d + d) * (p * 0.01f + 1));
}
int32_t ZorvBoxingManager::GetSpellDmg(float base) { return GetSpellDmg(base, ZorvGameManager::PLAYER_DMG(), SpellPercent()); }

int32_t ZorvBoxingManager::GetSpellDmgPercent() {
  const float p = SpellPercent();
  Log::Debug("Spell Percent Bonus: " + std::to_string(p));
  return Truncate((p * 0.01f + 1) * 100 - 100);
}

// Unlike a spell, an effect does not add the player's damage on top. Base 2, player damage 21 and
// a 25 percent bonus give 15.
int32_t ZorvBoxingManager::GetPlayerEffectDmg(float base, int32_t playerDmg, float p) {
  if (!(base > 0)) return Truncate(base);
  return Truncate(base * 0.3f * static_cast<float>(playerDmg) * (p * 0.01f + 1));
}
int32_t ZorvBoxingManager::GetPlayerEffectDmg(float base) {
  return GetPlayerEffectDmg(base, ZorvGameManager::PLAYER_DMG(), SpellPercent());
}

// Half the rate of the effect formula above: the same numbers give 7.
int32_t ZorvBoxingManager::GetPlayerEffectIntervalDmg(float base, int32_t playerDmg, float p) {
  if (!(base > 0)) return Truncate(base);
  return Truncate(base * 0.15f * static_cast<float>(playerDmg) * (p * 0.01f + 1));
}
int32_t ZorvBoxingManager::GetPlayerEffectIntervalDmg(float base) {
  return GetPlayerEffectIntervalDmg(base, ZorvGameManager::PLAYER_DMG(), SpellPercent());
}

float ZorvBoxingManager::RecoverySpeed() {
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  if (!p) return 0;
  return RecoverySpeed(p->StaminaRegen(), p->HasBuffOrPassive(MiniGameEffectType::Buff_Haste));
}

float ZorvBoxingManager::ManaRecoverySpeed() {
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  return p ? ManaRecoverySpeed(p->MPRegen()) : 0;
}

float ZorvBoxingManager::PlayerBlockTime(int32_t speed) {
  // A straight line from 0.075 at speed 20 to 0.01 at speed 100, so speed 60 gives 0.0425. Higher
  // speeds stay at 0.01, and speeds under 20 go above 0.075.
  const float t = 0.075f + (static_cast<float>(speed) - 20) * (-0.065f) / 80;
  return t < 0.01f ? 0.01f : t;
}

float ZorvBoxingManager::PlayerBlockTime() {
  const ZorvPlayerData* p = ZorvGameManager::GetPlayerData();
  return p ? PlayerBlockTime(p->Speed()) : 0;
}

int32_t ZorvBoxingManager::GetBonusCoin() { return FightDice::Get().Range(0, 5) + 20; }

// The result may be null. The getters below turn that into 0, so a length or interval of 0 can
// also mean that the effect was not found.
std::shared_ptr<const ZorvEffectScriptable> ZorvBoxingManager::GetEffectInformation(MiniGameEffectType type) {
  auto e = ZorvGameManager::GetScriptableEffect(type);
  if (!e) Log::Debug(" EFFECT NOT FOUND: " + EnumToString(type));
  return e;
}

int32_t ZorvBoxingManager::GetEffectInitialDmg(MiniGameEffectType type) {
  auto e = GetEffectInformation(type);
  return e ? GetInitialDMG(*e) : 0;
}
int32_t ZorvBoxingManager::GetEffectIntervalDmg(MiniGameEffectType type) {
  auto e = GetEffectInformation(type);
  return e ? GetPerIntervalDMG(*e) : 0;
}
float ZorvBoxingManager::GetEffectLength(MiniGameEffectType type) {
  auto e = GetEffectInformation(type);
  return e ? e->_length : 0.f;
}
float ZorvBoxingManager::GetEffectInterval(MiniGameEffectType type) {
  auto e = GetEffectInformation(type);
  return e ? e->_interval : 0.f;
}

namespace {
// The constant exists for its initialiser, which registers Reset during static initialisation.
const bool kReset = platform::ResetList::Add("Zorv boxing tables", &ZorvBoxingManager::Reset);
}  // namespace
