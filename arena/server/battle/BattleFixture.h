#pragma once
// Test battle room: the player fixture's catalogue, title data and player, a room of a game type
// under a fixed seed, and hand-built units placed team by team. Test use only.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "arena/rules/StatBuilder.h"
#include "arena/server/battle/BattleInstance.h"
#include "arena/server/battle/BattleSpell.h"
#include "arena/server/battle/PlayerUnitInstance.h"
#include "arena/server/battle/PositionTracker.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/player/PlayerFixture.h"

namespace arena::server::testing {

using StatList = std::vector<std::pair<StatName, float>>;

inline ::Stats MakeStats(const StatList& stats) {
  ::Stats set;
  set.StatValues.emplace();
  for (const auto& [stat, value] : stats) set.StatValues->Set(StatBuilder::Key(stat), StatFloat{value, 0});
  return set;
}

class BattleFixture : public PlayerFixture {
 public:
  explicit BattleFixture(GameType gameType = GameType::StoryMode, uint64_t seed = 35) {
    room = std::make_unique<BattleInstance>(gameType, player.get());
    platform::Random::Seed(seed);
  }
  ~BattleFixture() { room.reset(); }

  // A computer unit of a kind on a team, at the next free place of the first order.
  UnitInstance& AddUnit(int32_t team, UnitNameType kind, StatList stats, ClassType classType = ClassType::Unassigned,
                        int32_t level = 1) {
    auto unit = std::make_shared<UnitInstance>();
    unit->CharacterId = "unit-" + std::to_string(++_count);
    BattleCharacterDefaultData data;
    data.Type = static_cast<int32_t>(kind);
    data.TeamId = team;
    data.Level = level;
    data.JoinedAtBeginning = true;
    std::vector<UnitInstance*> units = room->Units();
    data.PositionId = PositionTracker::FindNextEmptyPositionID(team, &units, true);
    unit->ClassType = classType;
    unit->SetDefaultData(data);
    unit->BattleInstance = room.get();
    unit->InitiateStats(MakeStats(stats));
    unit->InitSpells(nullptr);
    unit->Init(room.get());
    UnitInstance& placed = *unit;
    room->AddUnit(std::move(unit));
    return placed;
  }

  // One of the player's fighters as a unit of team 0.
  PlayerUnitInstance& JoinFighter(ClassType classType, const std::string& name = "Brann") {
    CharacterInstance* fighter = AddFighter(classType, name);
    BattleCharacterDefaultData data;
    data.TeamId = 0;
    std::vector<UnitInstance*> units = room->Units();
    data.PositionId = PositionTracker::FindNextEmptyPositionID(0, &units, true);
    data.JoinedAtBeginning = true;
    auto unit = std::make_shared<PlayerUnitInstance>(fighter, data, room.get());
    fighter->PlayerUnitInstance = unit.get();
    PlayerUnitInstance& placed = *unit;
    room->AddUnit(std::move(unit));
    return placed;
  }

  // A spell of the unit with hand-made data.
  static std::shared_ptr<BattleSpell> MakeSpell(UnitInstance& unit, const CustomCatalogSpellData& data,
                                                const std::string& id = "spell") {
    auto item = std::make_shared<::CatalogItem>();
    item->ItemId = id;
    auto spell = std::make_shared<BattleSpell>(CatalogItemExpanded(item), &unit);
    spell->SpellData = data;
    spell->MakeSpellsAndEffectsNoneNull();
    return spell;
  }

  // A hand-made effect straight into the unit's table (no definition, no rules).
  static void AddEffect(UnitInstance& unit, EffectName name, UnitInstance* caster = nullptr, StatList stats = {}) {
    auto effect = std::make_shared<UnitEffect>(name, caster, 3);
    effect->SetStats(MakeStats(stats));
    unit.UnitEffectManager->TryAddEffect(std::move(effect));
  }

  // An effect catalogue entry: kind, length, stat changes and an amount (flat plus a share of the
  // applicator's stat).
  EffectData& DefineEffect(EffectName name, EffectType type, int32_t length, StatList stats = {},
                           SpellDamageType damage = SpellDamageType::Normal, int32_t flat = 0,
                           StatName scaling = StatName::Strength, float perPoint = 0) {
    EffectData data;
    data.effectName = static_cast<int32_t>(name);
    data.effectType = static_cast<uint8_t>(type);
    data.effectLength = length;
    data.damageType = static_cast<uint8_t>(damage);
    data.effectAttribute = static_cast<uint8_t>(scaling);
    data.effectAttributeValue = perPoint;
    data.effectValue = flat;
    data.Stats = MakeStats(stats);
    title.effects.Effects.Set(std::to_string(data.effectName), data);
    return *title.effects.Effects.Find(std::to_string(data.effectName));
  }

  // Unit data for a creature kind (what summons are built from).
  void DefineUnit(UnitNameType kind, const StatList& stats) {
    GameUnitData data;
    data.UnitName = static_cast<int32_t>(kind);
    data.Stats = MakeStats(stats);
    title.units.Data.Set(std::to_string(data.UnitName), data);
  }
  // The elementals a summon spell calls.
  void DefineSummons() {
    for (UnitNameType kind : {UnitNameType::FireEli, UnitNameType::WaterEli, UnitNameType::FireEli_Green})
      DefineUnit(kind, {{StatName::HP_Max, 120}, {StatName::Damage, 12}, {StatName::SP_Max, 50}});
  }

  // Spell data for an action: target kind, damage, damage kind and effects (number, chance).
  static CustomCatalogSpellData SpellOf(ActionEventName action, SpellTarget target, float damage = 0,
                                        SpellDamageType type = SpellDamageType::Normal,
                                        std::initializer_list<std::pair<EffectName, float>> effects = {},
                                        SpellType kind = SpellType::Impact) {
    CustomCatalogSpellData data;
    data.actionName = static_cast<int32_t>(action);
    data.target = static_cast<uint8_t>(target);
    data.damage = damage;
    data.damage_type = static_cast<uint8_t>(type);
    data.type = static_cast<uint8_t>(kind);
    for (const auto& [effect, chance] : effects) data.Effects.Effects.push_back(ItemEffect{static_cast<int32_t>(effect), chance});
    return data;
  }

  // The spell joins the unit's known spells ahead of the base ones, so a request for its action
  // finds it first.
  static BattleSpell& Learn(UnitInstance& unit, const CustomCatalogSpellData& data, int32_t itemSlot = 0) {
    auto spell = MakeSpell(unit, data, "spell-" + std::to_string(data.actionName));
    spell->ItemSlotId = itemSlot;
    BattleSpell& learned = *spell;
    unit.KnownSpells.insert(unit.KnownSpells.begin(), std::move(spell));
    return learned;
  }

  static BattleActionData Request(const UnitInstance& unit, ActionEventName action,
                                  std::initializer_list<const UnitInstance*> targets, int32_t itemSlot = 0) {
    BattleActionData request;
    request.CharacterId = unit.CharacterId;
    request.Name = static_cast<int32_t>(action);
    request.SpecialActionID = itemSlot;
    for (const UnitInstance* target : targets) request.Targets.push_back(target ? target->CharacterId : "nobody");
    return request;
  }

  // What every unit sent while an action was walked, step by step.
  struct Snapshot {
    ActionSubEvent shown = ActionSubEvent::Nothing;
    std::vector<std::pair<std::string, BattleCharacterData>> records;
  };
  struct Walk {
    bool prepared = false;
    std::vector<ActionSubEvent> shown;
    std::vector<Snapshot> snapshots;
    // The turn ended while a long charge was still counting.
    bool stillCharging = false;

    std::vector<BattleDamageData> Entries(const UnitInstance& unit) const {
      std::vector<BattleDamageData> all;
      for (const Snapshot& s : snapshots)
        for (const auto& [id, record] : s.records)
          if (id == unit.CharacterId && record.DMG) all.insert(all.end(), record.DMG->begin(), record.DMG->end());
      return all;
    }
    bool Shows(const UnitInstance& unit, int32_t text) const {
      for (const BattleDamageData& e : Entries(unit))
        if (e.StringValueType == text) return true;
      return false;
    }
    std::vector<ActionSubEvent> Reactions(const UnitInstance& unit) const {
      std::vector<ActionSubEvent> list;
      for (const Snapshot& s : snapshots)
        for (const auto& [id, record] : s.records)
          if (id == unit.CharacterId && record.Action) list.push_back(static_cast<ActionSubEvent>(record.Action->SubEvent));
      return list;
    }
  };

  // Every unit's record, as a snapshot sends them (fallen units too).
  std::vector<std::pair<std::string, BattleCharacterData>> TakeRecords() {
    std::vector<std::pair<std::string, BattleCharacterData>> records;
    for (UnitInstance* unit : room->Units()) records.emplace_back(unit->CharacterId, unit->GetBattleCharacterData(false));
    for (const auto& unit : room->DeadUnits) records.emplace_back(unit->CharacterId, unit->GetBattleCharacterData(false));
    return records;
  }

  // The start of a unit's turn: cooldowns and effects count down.
  void StartTurn(UnitInstance& unit) {
    room->BattleController->CurrentTurnCharacterId = unit.CharacterId;
    unit.UpdateSpells();
    unit.UpdateEffects();
  }

  // Prepares the request (validated, unless told otherwise) and plays its sub-events the way the
  // state machine does, each step confirmed at once, until the turn ends or the unit may act again.
  Walk Play(UnitInstance& unit, const BattleActionData& request, bool validate = true) {
    room->BattleController->CurrentTurnCharacterId = unit.CharacterId;
    Walk walk;
    walk.prepared = unit.PrepareAction(&request, validate);
    if (walk.prepared) Continue(unit, walk);
    return walk;
  }
  // Steps on with the unit's current action (a long charge at its next turn).
  void Continue(UnitInstance& unit, Walk& walk) {
    room->BattleController->CurrentTurnCharacterId = unit.CharacterId;
    for (int32_t step = 0; step < 64; ++step) {
      const ActionSubEvent current = unit.CurrentActionSubEvent;
      if (current == ActionSubEvent::ChargeLong) {
        unit.UpdateChargeCount();
        if (unit.IsCharging()) {
          walk.stillCharging = true;
          return;
        }
      } else if (current != ActionSubEvent::Nothing) {
        unit.OnActionSubEventFinished(current);
      }
      const ActionSubEvent next = unit.GetNextActionSubEvent();
      if (next == ActionSubEvent::Nothing || next == ActionSubEvent::FinishTurn) {
        // What the last step set off goes with the next snapshot.
        walk.snapshots.push_back(Snapshot{next, TakeRecords()});
        return;
      }
      const ActionSubEvent shown = next == ActionSubEvent::RunAwayFromScreen || next == ActionSubEvent::Die
                                       ? next
                                       : unit.OnActionSubEventStarted(next);
      walk.shown.push_back(shown);
      walk.snapshots.push_back(Snapshot{shown, TakeRecords()});
      if (next == ActionSubEvent::RunAwayFromScreen || next == ActionSubEvent::Die) return;
    }
  }

  // Everything a refused request must leave as it was: bars, effects, cooldowns, items, steps,
  // targets and pending reactions of every unit.
  std::string Fingerprint() const {
    std::string text;
    auto add = [&](const UnitInstance& u) {
      text += u.CharacterId + ":" + std::to_string(u.HP()) + "/" + std::to_string(u.MP()) + "/" + std::to_string(u.SP()) +
              " alive " + std::to_string(u.IsAlive) + " team " + std::to_string(u.TeamId()) + " step " +
              std::to_string(static_cast<int32_t>(u.CurrentActionSubEvent)) + " action " +
              std::to_string(static_cast<int32_t>(u.CurrentActionEventName)) + " left";
      for (ActionSubEvent s : u.CurrentActionEvent) text += " " + std::to_string(static_cast<int32_t>(s));
      text += " targets";
      for (const UnitInstance* t : u.CurrentTargets) text += " " + (t ? t->CharacterId : std::string("-"));
      text += " pending " + std::to_string(u.CurrentBattleActionData.has_value()) + " effects";
      for (const auto& [key, e] : u.UnitEffectManager->UnitEffects)
        text += " " + std::to_string(key) + "x" + std::to_string(e->EffectStackCount) + "/" + std::to_string(e->EffectLength);
      text += " spells";
      for (const auto& spell : u.KnownSpells) text += " " + spell->SpellID + "@" + std::to_string(spell->Cooldown);
      text += "\n";
    };
    for (const UnitInstance* unit : room->Units()) add(*unit);
    for (const auto& unit : room->DeadUnits) add(*unit);
    for (const auto& item : player->InventoryManager->Inventory())
      text += item->ItemId() + "x" + std::to_string(item->Quantity()) + "\n";
    return text;
  }

  std::unique_ptr<BattleInstance> room;

 private:
  int32_t _count = 0;
};

}  // namespace arena::server::testing
