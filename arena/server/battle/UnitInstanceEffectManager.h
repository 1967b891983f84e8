#pragma once
// The status effects one unit carries, in the order they were added (a re-added effect takes the
// most recently freed place), the passive and on-hit effects of a player unit's equipped items,
// and the rules by which effects land, are refused, stack, count down, expire and are removed.
// Effects are shared objects: an illusion holds the very effects of the unit it copies.
#include <array>
#include <cstdint>
#include <string>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "arena/rules/EffectEnums.h"
#include "arena/server/battle/IDamageApplicator.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/LobbyRecords.h"
#include "foundation/records/TitleRecords.h"
#include "platform/base/Dictionary.h"

namespace arena::server {

class UnitInstance;

class UnitEffect : public IDamageApplicator {
 public:
  // A hand-made effect without a catalogue definition (no damage, no stats).
  UnitEffect(::EffectName name, server::UnitInstance* caster, int32_t length);
  // From a catalogue definition. The applicator is a unit, another effect or none; a unit's stat
  // scales the amount and both pass on their penetration values.
  UnitEffect(IDamageApplicator* applicator, const EffectData& definition, server::UnitInstance* carrier, bool isMainAura);
  // A one-off hit of a damage kind (counterattacks, splash, life steal, mana burn, returns).
  static std::shared_ptr<UnitEffect> MakeHit(IDamageApplicator* applicator, server::UnitInstance* carrier,
                                             ::SpellDamageType type, float damage);

  server::UnitInstance* ApplicatorUnit() override { return _applicatorUnit; }
  float MagicPenetration() override { return _magicPenetration; }
  float ArmorPenetration() override { return _armorPenetration; }

  bool IsAura() const { return EffectType == ::EffectType::Positive_Aura || EffectType == ::EffectType::Negative_Aura; }
  // One more stack: every number grows to (stacks) times the first application's; false at the limit.
  bool TryAddEffectStack();
  // Back to the length it had when it landed.
  void RefreshLength();
  void OnEffectRemoved();
  // One turn passes; true while the effect stays.
  bool UpdateEffetCountdown();
  // Read and clear.
  bool IsNew();
  // The adder of the Splash stat in the effect's set.
  float Splash() const;
  void UpdateDamage(float damage) { Damage = damage; }
  void LinkToUnit(server::UnitInstance* unit, bool isParent);
  void SetAsIllusion() { EffectSubType = ::EffectSubType::Illusion; }
  // One stat the effect changes, by stat number.
  struct StatChange {
    int32_t stat = 0;
    float A = 0, M = 0;
  };
  // Takes a stat set's entries by number, read once here so that the totals never read names; a
  // key that is no stat number is logged and left out.
  void SetStats(const ::Stats& stats);
  const std::vector<StatChange>& StatChanges() const { return _statChanges; }
  // The changes as a stat map, as the rules exchange them.
  ::Stats GetStats() const;

  std::vector<server::UnitInstance*> LinkedUnits;
  bool IsParentEffect = false;
  int32_t EffectLength = 0;
  ::EffectName EffectName = ::EffectName::Null;
  ::EffectSubType EffectSubType = ::EffectSubType::Null;
  ::SpellDamageType SpellDamageType = ::SpellDamageType::Normal;
  ::EffectType EffectType = ::EffectType::Buff;
  bool isNew = true;
  bool IsDestroyed = false;
  server::UnitInstance* UnitInstance = nullptr;
  int32_t EffectStackCount = 1;
  float Damage = 0;
  float Health = 0;
  bool AuraRefreshed = false;
  bool IsMainAura = false;
  bool IsVisible = true;

 private:
  float _magicPenetration = 0;
  float _armorPenetration = 0;
  server::UnitInstance* _applicatorUnit = nullptr;
  int32_t _initialLength = 0;
  std::vector<StatChange> _statChanges;
};

class UnitInstanceEffectManager {
 public:
  using EffectPtr = std::shared_ptr<UnitEffect>;

  // Builds the item passives and on-hit effects of a player unit once.
  explicit UnitInstanceEffectManager(UnitInstance* unit);

  void InitPassivesAndItemEffects();
  // Applies one effect to the owner; true when it landed.
  bool TryAddEffectOnUnit(UnitInstance* caster, ::EffectName name, bool isMainAura);
  // Each entry lands when its chance beats a draw of 100.
  void TryAddEffects(UnitInstance* attacker, std::span<const ItemEffect> list);
  void TryOnHitEffect(UnitInstance* attacker);
  // Adds, stacks, refreshes (auras) or keeps (full stack) under the effect's name.
  void TryAddEffect(EffectPtr effect);
  bool TryResistEffect();
  // The elemental totems the owner does not carry yet.
  std::vector<::EffectName> PossibleTotems() const;
  // Carried effects first, then item passives. A name with no mark is in neither map.
  bool TryGetEffect(::EffectName name, EffectPtr& effect) const {
    const int32_t key = static_cast<int32_t>(name);
    return (!Marked(key) || HeldMark(key)) && TryGetMarked(name, effect);
  }
  // Asked many times a step: the marks answer it, inline.
  bool HasEffect(::EffectName name) const {
    const int32_t key = static_cast<int32_t>(name);
    return Marked(key) ? HeldMark(key) : IsHeld(name);
  }
  bool HaveRoomForSummon(UnitInstance* caster);
  UnitInstance* SummonUnit(UnitInstance* caster, bool joinedAtBeginning);
  UnitInstance* SummonIllusion(UnitInstance* caster);
  void RemoveNegativeEffects();
  void RemovePositiveEffects();
  bool RemoveEffect(::EffectName name);
  void RemoveEffects(const std::vector<::EffectName>& names);
  void RemoveLinkedEffect(const EffectPtr& effect);
  // A link or protection tied to a unit that has left the field goes with it.
  void RemoveEffectsLinkedTo(const UnitInstance* unit);
  // The two steps of every removal: list, then finish (consequences run from the last listed).
  void AddToRemovedEffects(const EffectPtr& effect);
  void RemoveFinishedEffects();
  void ClearAllEffects();
  void RefreshAuras();
  // One turn of every effect: hit, count down, expire.
  void TurnUpdateEffects();
  void TryApplyEffectToUnit(const EffectPtr& effect, UnitInstance* unit);
  // The stats of every carried effect, combined (item passives not included).
  ::Stats GetEffectStats() const;
  // The stat number a key stands for as StatBuilder::Key writes it; -1 for any other text.
  static int32_t StatNumber(const std::string& key);
  // StatNumber, logging each key that is no stat number once.
  static int32_t StatNumberOrLog(const std::string& key);
  // The snapshot list: every effect with include-all, else only when something changed since the
  // last list (none then).
  std::optional<std::vector<GameEffectData>> GetEffects(bool includeAll);
  // What GetEffects does to the effects, without making the list: for a snapshot no one reads.
  void DropEffects(bool includeAll);
  void AddEffectBattleDamage(::EffectName name);
  bool IsDirty() const { return isDirty; }
  void SetIsDirty(bool value) {
    isDirty = value;
    if (value) OnIsDirty();
  }
  void OnIsDirty();

  UnitInstance* Unit() const { return _unit; }

  // Only the manager puts entries in and takes them out (HoldEffect for another's): each change
  // moves its key's mark, which lets HasEffect answer without a look-up.
  platform::Dictionary<int32_t, EffectPtr> UnitEffects;
  platform::Dictionary<int32_t, EffectPtr> Passives;
  void HoldEffect(int32_t key, EffectPtr effect) {
    SetMark(_carried, key, true);
    UnitEffects.Set(key, std::move(effect));
  }
  std::vector<ItemEffect> OnHitEffects;
  std::vector<EffectPtr> RemovedEffects;

 private:
  // A bit for each key below kMarkBits (every effect name is), set while the key is in the map:
  // carried effects and item passives apart, so that taking one out leaves the other's mark.
  // Keys past the bits are looked up.
  static constexpr uint32_t kMarkBits = 2048;
  using Marks = std::array<uint64_t, kMarkBits / 64>;
  Marks _carried{};
  Marks _passive{};
  static bool Marked(int32_t key) { return static_cast<uint32_t>(key) < kMarkBits; }
  static void SetMark(Marks& marks, int32_t key, bool held) {
    if (!Marked(key)) return;
    const uint32_t bit = static_cast<uint32_t>(key);
    const uint64_t mask = uint64_t{1} << (bit % 64);
    if (held) marks[bit / 64] |= mask;
    else marks[bit / 64] &= ~mask;
  }
  bool HeldMark(int32_t key) const {
    const uint32_t bit = static_cast<uint32_t>(key);
    return ((_carried[bit / 64] | _passive[bit / 64]) >> (bit % 64)) & 1;
  }
  bool IsHeld(::EffectName name) const;
  bool TryGetMarked(::EffectName name, EffectPtr& effect) const;
  // The room of a turn's walk over the effects, kept for the next turn's (a walk that comes
  // back in makes its own).
  std::vector<EffectPtr> _walkRoom;
  UnitInstance* _unit;
  bool firstBurn = false;
  bool isDirty = false;
};

}  // namespace arena::server
