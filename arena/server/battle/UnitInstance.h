#pragma once
// The server's state of one combatant in an arena battle: a player's fighter (PlayerUnitInstance),
// or a generated enemy, summon or illusion. Its stats, its three bars, how it falls and revives,
// the kill bookkeeping and the record it writes into every snapshot. Stats are read on every hit,
// so the totals are kept as a flat array indexed by stat number, and an effect's change adds the
// effects' numbers onto the base set's without going through the stat maps; the Stats map (the form
// records and the rules exchange) is made again only when read.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/rules/ActionEventInfo.h"
#include "foundation/records/ActionEventName.h"
#include "foundation/records/ClassType.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemEnums.h"
#include "foundation/records/StatName.h"
#include "foundation/records/UnitNameType.h"
#include "arena/server/battle/IDamageApplicator.h"
#include "arena/server/battle/UnitInstanceEffectManager.h"
#include "arena/server/battle/UnitMissile.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/SoundType.h"
#include "platform/base/Dictionary.h"

namespace arena::server {

class BattleAI;
class BattleController;
class BattleInstance;
class BattleSpell;
class PlayerInstance;

class UnitInstance : public IDamageApplicator {
 public:
  enum class UnitInstancePosittion : int32_t { AtTeam = 0, AtCenter = 1, AtEnemyTeam = 2, AtOutsideOfScreen = 3 };

  UnitInstance();
  ~UnitInstance() override;
  UnitInstance(const UnitInstance&) = delete;
  UnitInstance& operator=(const UnitInstance&) = delete;

  // IDamageApplicator.
  UnitInstance* ApplicatorUnit() final { return this; }
  UnitInstance* AsUnitInstance() final { return this; }
  float MagicPenetration() final { return TryGetStat(StatName::Magic_Penetration); }
  float ArmorPenetration() final { return TryGetStat(StatName::Armor_Penetration); }

  virtual void RequestAction(const BattleActionData& request);
  virtual void OnTurnResumed();
  virtual void OnTurnFinish();
  // A live unit prepares Recover at itself; the controller's next step plays it and ends the turn.
  virtual void OnForceFinishTurn();
  // An enemy's start (flag set) or end cut-scene, taken out; 0 for none.
  virtual int32_t TakeCutscene(bool /*start*/) { return 0; }
  virtual bool HasEndCutscene() const { return false; }
  virtual bool HasStartCutscene() const { return false; }
  virtual bool IsPlayerUnit() const { return false; }

  // Setting up.
  void SetDefaultData(const BattleCharacterDefaultData& data);
  void InitiateStats(const ::Stats& base);
  void InitiateStats(::Stats&& base);
  void InitSpells(const std::vector<SpellData>* spells);
  void Init(server::BattleInstance* room);
  void AdjustInitiaLHpMpSp(float hpRatio, float mpRatio, float spRatio);
  // Takes another unit's current bars; the ratios are against this unit's own maxima.
  void SetBarsFrom(const UnitInstance& other);
  BattleCharacterDefaultData GetDefaultDataCopy() const;
  void UpdateUnitInstanceStats();
  void UpdateBattleWeaponData();

  // Reading.
  int32_t TeamId() const { return DefaultData.TeamId; }
  int32_t EnemyTeamId() const { return (TeamId() + 1) % 2; }
  int32_t Level() const { return DefaultData.Level; }
  int32_t PositionId() const { return DefaultData.PositionId; }
  // The default record always exists here, so this equals PositionId.
  int32_t PositionID() const { return DefaultData.PositionId; }
  bool IsBoss() const;
  bool IsTurn() const;
  bool IsIncapacitated() const { return IsStunned() || IsAsleep() || IsFrozen(); }
  bool IsAIControlled() const { return IsIncapacitated() || IsConfused() || IsTaunted(); }
  // Read at every hit and choice: most stats are their total, inline; the few with a rule of
  // their own (level, the class bonuses, the enemies' stun) go through ReadRuledStat.
  float TryGetStat(StatName stat) const {
    const auto index = static_cast<size_t>(static_cast<int32_t>(stat));
    if (index < kStats && stat != StatName::Level && stat != StatName::Damage && stat != StatName::Magic_Damage &&
        stat != StatName::Stun_Chance)
      return _statArray[index];
    return ReadRuledStat(stat);
  }
  // One stat each, read as TryGetStat reads it.
  float Attack() const { return TryGetStat(StatName::Damage); }
  float MagicDamage() const { return TryGetStat(StatName::Magic_Damage); }
  float Armor() const { return TryGetStat(StatName::Armor); }
  float MagicArmor() const { return TryGetStat(StatName::Magic_Armor); }
  float DamageReduction() const { return TryGetStat(StatName::Dmg_Reduction); }
  float MagicReduction() const { return TryGetStat(StatName::Magic_Dmg_Reduction); }
  float HP_Regen() const { return TryGetStat(StatName::HP_Regen); }
  float MP_Regen() const { return TryGetStat(StatName::MP_Regen); }
  float SP_Regen() const { return TryGetStat(StatName::SP_Regen); }
  float DestabilizeChance() const { return TryGetStat(StatName::Destabilize_Chance); }
  float CriticalChance() const { return TryGetStat(StatName::Critical_Chance); }
  float MissChance() const { return TryGetStat(StatName::Miss_Chance); }
  float EvasionChance() const { return TryGetStat(StatName::Evasion_Chance); }
  float CounterattackChance() const { return TryGetStat(StatName::CounterAttack_Chance); }
  float BlockSpellChance() const { return TryGetStat(StatName::Block_Spell_Chance); }
  float EffectResistance() const { return TryGetStat(StatName::Resist_Effect_Chance); }
  float BlockAttackChance() const { return TryGetStat(StatName::Block_Attack_Chance); }
  float BounceChance() const { return TryGetStat(StatName::Bounce_Missile_Chance); }
  float DamageReturn() const { return TryGetStat(StatName::Damage_Return); }
  float MagicReturn() const { return TryGetStat(StatName::Magic_Damage_Return); }
  float LifeSteal() const { return TryGetStat(StatName::Life_Steal); }
  float ManaBurn() const { return TryGetStat(StatName::Mana_Burn); }
  float SP_Cost_Reduction() const { return TryGetStat(StatName::SP_CostReduction); }
  float Mana_Cost_Reduction() const { return TryGetStat(StatName::MP_CostReduction); }
  float StunChance() const { return TryGetStat(StatName::Stun_Chance); }
  float BleedChance() const { return TryGetStat(StatName::Bleed_Chance); }
  float Splash() const { return TryGetStat(StatName::Splash); }
  float BonusCriticalDamage() const { return TryGetStat(StatName::Bonus_Critical_Dmg); }
  bool HasEffect(EffectName name) const { return UnitEffectManager && UnitEffectManager->HasEffect(name); }
  bool IsStunned() const { return HasEffect(EffectName::Stun); }
  bool IsFrozen() const { return HasEffect(EffectName::Freeze); }
  bool HasRessurection() const { return HasEffect(EffectName::Resurrection); }
  bool IsConfused() const { return HasEffect(EffectName::Confusion); }
  bool IsTaunted() const { return HasEffect(EffectName::Taunt); }
  bool IsAsleep() const { return HasEffect(EffectName::Sleep); }
  bool IsBerserk() const { return HasEffect(EffectName::Berserk); }
  bool IsEthereal() const { return HasEffect(EffectName::Etheral); }
  bool HasMagicShield() const { return HasEffect(EffectName::MagicShield); }
  bool IsSpectral() const { return HasEffect(EffectName::Spectral); }
  bool IsSilenced() const { return HasEffect(EffectName::Silence); }
  bool HasBullseye() const { return HasEffect(EffectName::BullsEye); }
  bool HasHpForMp() const { return HasEffect(EffectName::DemonForm); }
  std::vector<BattleSpellData> GetBattleSpellData() const;
  // The first known spell of the action; none when the unit does not know it.
  BattleSpell* FindKnownSpell(ActionEventName action) const;
  bool IsSaved() const { return true; }

  // Bars, life and death.
  float HP() const { return _hp; }
  float MP() const { return _mp; }
  float SP() const { return _sp; }
  float ChangeHP(IDamageApplicator* applicator, float amount, DamageType type, bool addEntry, SoundType sound);
  float ChangeMP(float amount, DamageType type, bool addEntry);
  float ChangeSP(float amount, DamageType type, bool addEntry);
  void OnPropertyChanged();
  void SetIsAlive(bool alive);
  void OnAliveChanges();
  void KillUnit();
  void RemoveUnitFromGame();
  void ClearJustDied();
  void RecordDeath();
  void ApplyOnDeathSP();
  void OnDieingAnimationSent();
  void OnGameEnd();
  void AddBonusPoints(int32_t points) { BonusPointsCount += points; }
  void MakeCrowdBoo();
  // Every mark counts in DirtyMarks, so a walk over the field can tell that no unit has been marked
  // since it last left them all clean.
  void SetAsDirty() {
    _dirty = true;
    ++s_dirtyMarks;
  }
  bool IsDirty() const { return _dirty; }
  static uint64_t DirtyMarks() { return s_dirtyMarks; }
  // Counts every unit that just died or began its dying animation, so a walk over the fallen can
  // tell that none has since it found them all settled.
  static uint64_t DyingMarks() { return s_dyingMarks; }
  void SetCurrentSubEvent(ActionSubEvent subEvent) {
    CurrentActionSubEvent = subEvent;
    if (subEvent == ActionSubEvent::DieingAnimation) ++s_dyingMarks;
  }

  // Actions and sub-events. A prepared action is walked one sub-event at a time: next, start,
  // (snapshot, confirmation), finish.
  bool PrepareAction(const BattleActionData* request, bool validate);
  BattleSpell* GetCurrentSpell(const BattleActionData& request) const;
  bool TrySetTargets(const BattleActionData& request);
  // The requested ids from the last to the first, each the first possible unit with that id;
  // none when one is not possible.
  static std::optional<std::vector<UnitInstance*>> MatchTargets(const std::vector<std::string>& ids,
                                                                const std::vector<UnitInstance*>& units);
  void SetTargets(const std::vector<UnitInstance*>* targets);
  void SetTarget(UnitInstance* target);
  void RefreshSpellTargets();
  void UpdateHPMPSP(const BattleSpell& spell);
  ActionSubEvent GetNextActionSubEvent();
  ActionSubEvent OnActionSubEventStarted(ActionSubEvent subEvent);
  void OnActionSubEventFinished(ActionSubEvent subEvent);
  // A reaction or forced step; replaces the remaining steps or only adds a pending action part.
  void SetNextSubEvent(ActionSubEvent subEvent);
  std::vector<std::string> TargetIds() const;
  void UpdateCurrentPosition();
  void UpdateChargeCount() { --turnChargeCount; }
  bool IsCharging() const { return turnChargeCount >= 0; }
  void UpdateSpells();
  void UpdateEffects();
  void InterruptCharge();
  void Fall();
  void FallBack();
  void SetDefend();
  void SetAggressiveStance();
  void Recover(float factor);
  bool RemoveEffect(EffectName name);
  bool TrySelfDestruct();
  void ResetResurrect() { IsResurrecting = false; }
  bool CanDoASpell() const;
  void ConsumeItem(const BattleSpell& spell);
  // An effect tied to another unit's (a link or protection partner's mirror).
  void AddLinkedEffect(std::shared_ptr<UnitEffect> effect);

  // Hits and damage. The attacker is the acting unit, or the unit that launched a missile.
  void DetermineCollision(bool missable, bool evadable, bool criticable, bool isMagicMissile, bool bounceable);
  bool IsEvaded() const;
  bool IsBlocked() const;
  bool IsCounterAttacked() const;
  void TryCreateMissile();
  void CreateMissile();
  // Asked of the missile's target.
  bool TryToGetHitByMissile(UnitInstance* attacker, ActionEventName action) const;
  void OnMissileBounce();
  void TryToHitTargets(const std::vector<UnitInstance*>* targets);
  std::vector<UnitInstance*> GetUnitsCloseBy(bool ownTeam) const;
  void OnGetHitBy_Unit(UnitInstance* attacker, bool sharing);
  // Drains or restores bars by the damage kind; answers the kind the rest of the hit uses.
  ::SpellDamageType ApplySpecialDamage(UnitInstance* attacker, ::SpellDamageType type, float& damage);
  float TryApplyCriticalDamage(UnitInstance* source, float damage, SpecialSubAction outcome, DamageType displayType,
                               DamageType& entryType);
  float ComputeDamageDealt(IDamageApplicator* applicator, float amount, ::SpellDamageType type, ActionEventName action,
                           bool ceiling);
  float GetNormalDamageFrom(IDamageApplicator* applicator, float amount) const;
  float GetMagicDamageFrom(IDamageApplicator* applicator, float amount) const;
  float GetTrueDamageFrom(IDamageApplicator*, float amount) const { return amount; }
  void ApplyDamageReturn(IDamageApplicator* applicator, float damage, ::SpellDamageType type);
  void TryApplyEffects(UnitInstance* source, const BattleSpell* spell);
  void AddSplashEffect(ActionEventName action);
  void AddUnitAnimationReaction(const BattleSpell* spell, float damage);
  void TryApplyWeaponEffectsAndEnchantments(UnitInstance* attacker);
  void TryApplyCleave(IDamageApplicator* applicator, float damage, float percent, ::SpellDamageType type);
  void TryApplyLifeSteal(UnitInstance* attacker, float damage);
  void TryApplyManaBurn(UnitInstance* attacker, float damage);
  void OnGetHitBy_Effect(const std::shared_ptr<UnitEffect>& effect, bool sharing);
  static DamageType GetDisplayDamageType(::SpellDamageType type);

  // Snapshot record, speech and cut-scenes.
  BattleCharacterData GetBattleCharacterData(bool includeAll);
  // Leaves the unit as GetBattleCharacterData would, without making the record.
  void DropBattleCharacterData(bool includeAll);
  void AddBattleDamage(DamageType type, int32_t amount, SoundType sound);
  void AddBattleDamage(DamageType type, int32_t textKey);
  std::optional<BattleActionData> GetBattleAction();
  // The damage entries in first-use order, handed over once (none when nothing was added).
  std::optional<std::vector<BattleDamageData>> GetBattleDamages();
  BattleCharacterStats GetStats(bool includeAll);
  // The pending quote, handed over once.
  std::optional<::UnitBattleDialog> GetDialog();
  void TryMakeUnitSpeak_Generic(int32_t chance);
  void TryMakeUnitSpeak_AngryOrCharge(int32_t chance);
  void TryMakeUnitSpeak_Taunt(int32_t chance);
  void PlayCutscene(bool start);
  void ClearCutsceneID() { CutsceneID = 0; }
  SplashEffectName NextSplashEffect();
  void SetNextSplashEffect(SplashEffectName splash);

  // Wear, loot and sides.
  void DegradeWeaponsAndArmorsAndHunger(InventoryItem::ItemDegradeType degradeType, GameResult result);
  void DegradeOnQuit();
  std::vector<LootDropData> GetUnitLoot() const;
  // Joins the partner's side beside it, or the given team; false when there is no room beside the
  // partner. Without a partner and without room the unit leaves the field.
  bool OnUnitSwitchedTeams(UnitInstance* partner, int32_t team);
  bool TryKillSummons();
  bool TryGetRidOfBeast();
  // Leaves the field without the death handling.
  void RunAwayFromScreen();
  void UpdateTimer(const std::string&) {}

  UnitInstancePosittion CurrentPosition = UnitInstancePosittion::AtTeam;
  std::string CharacterId;
  ::UnitNameType UnitNameType = ::UnitNameType::Player;
  server::BattleInstance* BattleInstance = nullptr;
  server::BattleController* BattleController = nullptr;
  BattleCharacterDefaultData DefaultData;
  server::PlayerInstance* PlayerInstance = nullptr;
  UnitInstance* SummonerParent = nullptr;
  IDamageApplicator* LastDamageApplicator = nullptr;
  BattleSpell* CurrentSpell = nullptr;
  // Keeps the current spell alive after a used-up item leaves the known spells.
  std::shared_ptr<BattleSpell> CurrentSpellHold;
  ActionEventName CurrentActionEventName = ActionEventName::Nothing;
  SubEventQueue CurrentActionEvent;
  // Set to DieingAnimation only through SetCurrentSubEvent, which counts it in DyingMarks.
  ActionSubEvent CurrentActionSubEvent = ActionSubEvent::Nothing;
  SpecialSubAction CurrentSpecialSubAction = SpecialSubAction::Null;
  std::vector<UnitInstance*> CurrentTargets;
  std::vector<std::shared_ptr<BattleSpell>> KnownSpells;
  // Entries by DamageType, in the order their types were first used; the list keeps its room
  // between snapshots, as entries are added at almost every hit.
  std::vector<std::pair<uint8_t, BattleDamageData>> BattleDamages;
  std::optional<BattleActionData> CurrentBattleActionData;
  std::unique_ptr<server::UnitInstanceEffectManager> UnitEffectManager;
  std::unique_ptr<server::UnitMissile> UnitMissile;
  // Chooses the unit's actions whenever it acts without a player; made on first use.
  server::BattleAI& AI() { return BattleAI ? *BattleAI : MakeAI(); }
  std::unique_ptr<server::BattleAI> BattleAI;
  std::string DisplayName;
  int32_t CutsceneID = 0;
  bool HasReceivedDamage = false;
  int32_t OrderId = 0;
  // Set only by RemoveUnitFromGame, which counts it in DyingMarks.
  bool JustDied = false;
  bool IsAlive = true;
  int32_t turnChargeCount = 0;
  ::Stats InitialStats;
  // The totals as a stat map.
  const ::Stats& TotalStats() const;
  ::ClassType ClassType = ::ClassType::Unassigned;
  float HPBase = 0, HpRatio = 0, MPBase = 0, MpRatio = 0, SPBase = 0, SpRatio = 0;
  float HungerRatio = 1;
  int32_t Hits_Given_Count = 0, Hits_Received_Count = 0;
  bool WeaponsAndArmorsDegraded = false;
  float Gold = 0, Exp = 0;
  bool IsDefaultDataChanged = false;
  bool IsCharacterAppearanceChanged = false;
  bool IsIllusion = false, IsSummon = false;
  bool IsResurrecting = false;
  std::optional<::UnitBattleDialog> UnitBattleDialog;
  bool deathRecorded = false;
  SoundType WeaponSoundType = SoundType::None;
  ItemType Weapon_ItemType = ItemType::Weapon;
  ItemSubType Weapon_SubItemType = ItemSubType::Sword;
  ItemSubType Weapon_Secondary_SubItemType = ItemSubType::Size;
  bool WearingShield = false;
  float DMG_Received = 0;
  int32_t BonusPointsCount = 0;

  // The battle screen's quote maker, installed by the screen; without one units stay silent.
  using QuoteSource = std::function<std::optional<::UnitBattleDialog>(int32_t quoteType, ::UnitNameType kind)>;
  static QuoteSource& UnitQuotes();

  // Ratio of a bar to its maximum: 0 when the maximum is 0 or less (no NaN reaches a save).
  static float Ratio(float current, float maximum);
  // NaN becomes 0 and infinities the largest finite value: floats are stored and truncated safe.
  // Inline: it guards nearly every figure of a hit.
  static float Finite(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kMax = std::numeric_limits<float>::max();
    return std::clamp(value, -kMax, kMax);
  }

 protected:
  // Each bar := maximum x ratio; hit points 1 when that is 0 or less, except on a fallen unit,
  // which a change of its effects must not bring back to 1.
  void ApplyRatiosToBars();

 private:
  float ChangeBar(float& bar, float maximum, float& ratio, float amount, DamageType type, bool addEntry);
  void TakeMaxima();
  float ReadRuledStat(StatName stat) const;
  // The base rows and bars from InitialStats.
  void TakeInitialStats();
  void Speak(int32_t quoteType, int32_t chance, bool evenIncapacitated);
  [[gnu::noinline]] server::BattleAI& MakeAI();
  BattleDamageData* FindBattleDamage(uint8_t key);

  float _hp = 0, _mp = 0, _sp = 0;
  // The snapshot has something to take; set only through SetAsDirty.
  bool _dirty = false;
  static inline uint64_t s_dirtyMarks = 0;
  static inline uint64_t s_dyingMarks = 0;
  SplashEffectName _nextSplashEffect = SplashEffectName::Nothing;
  static constexpr size_t kStats = static_cast<size_t>(StatName::Size);
  using StatRow = std::array<float, kStats>;
  // One stat's growth by attribute, from the growth table: the governing stat (-1 for none).
  struct StatGrowth {
    int32_t governing = -1;
    float perAttribute = 0;
  };
  void RefreshGrowth();
  // Totals of adders a and multipliers m, as StatBuilder::CalculateStatsTotal makes them.
  void ComputeTotals(const StatRow& a, const StatRow& m);
  // The attributes that grow other stats, with the class's own one.
  struct MainAttributes {
    float strength = 0, agility = 0, intellect = 0, classAttribute = 0;
  };
  MainAttributes MainsOf(const StatRow& a, const StatRow& m) const;
  // One named stat's total.
  float TotalOf(size_t n, float a, float m, const MainAttributes& mains) const;

  // The totals by stat number.
  StatRow _statArray{};
  // The base set by stat number.
  StatRow _initialA{}, _initialM{};
  using GrowthRow = std::array<StatGrowth, kStats>;
  // The growth table read once for all units (see UnitInstance.cpp).
  static const GrowthRow& GrowthFor(const StatsData* table);
  const GrowthRow* _growth = nullptr;
  const StatsData* _growthTable = nullptr;
  // The effects' sums the totals were last computed from by UpdateUnitInstanceStats, the stats
  // some effect changed then, and the main attributes they gave; none after InitiateStats, whose
  // totals may have been changed after the computation.
  struct TotalsSource {
    StatRow effectA{}, effectM{};
    std::vector<uint8_t> touched;
    MainAttributes mains;
    ::ClassType classType = ::ClassType::Unassigned;
    const StatsData* growthTable = nullptr;
  };
  std::unique_ptr<TotalsSource> _totalsFrom;
  mutable ::Stats _totalStats;
  mutable bool _totalStatsStale = true;
};

}  // namespace arena::server
