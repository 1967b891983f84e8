/*
 * Declares value types that nest from small records up to whole battles, users, items and spells,
 * with a RECORD line that lists the fields by hand for the plain structs. Those structs own their
 * text, lists and nested objects, so a copy shares nothing with its source. A type is declared
 * before the types that hold it: DamageObject, then PlayerDataObject, then BattleObject. Two
 * constructors carry data between full and short forms, from short to full for items and from full
 * to short for spells. Stat stands apart, with private fields behind IStat and hand-written
 * visiting functions.
 */
#pragma once
// The older client-server transfer objects: plain records whose fields, in declaration order, are
// the elements of their XML form (ObjectSerializer). Text, lists, arrays and objects may be absent
// (an empty optional) and are then left out of the XML; numbers start at 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arena/data/transfer/IStat.h"
#include "platform/base/Record.h"

namespace transfer {

// There are two empty states: no list at all, and a list that is present but has no elements. They
// compare unequal, so code that copies or rebuilds a record has to keep them apart. Test the
// optional before dereferencing it, since reading through an empty one is undefined behaviour.
template <class T>
using List = std::optional<std::vector<T>>;
using Text = std::optional<std::string>;

struct DamageObject {
  // This id has 64 bits while PlayerDataObject::id has 32, so comparing the two widens safely but
  // storing this one there can lose the high bits.
  int64_t playerId = 0;
  uint8_t damageType = 0;
  int32_t damageValue = 0;
  // The defaulted comparison takes in a member added later by itself. The RECORD list below does
  // not, and has to be edited by hand along with the struct.
  bool operator==(const DamageObject&) const = default;
};
RECORD(DamageObject, playerId, damageType, damageValue)

struct PlayerDataObject {
  int32_t id = 0;
  bool isTurn = false;
  int32_t characterId = 0;
  int32_t teamId = 0;
  int32_t enemyTargetId = 0;
  int32_t friendTargetId = 0;
  // The three floats are compared exactly, so a NaN in one makes a record unequal even to its own
  // copy, and results that differ by a rounding step count as different.
  float manaFloat = 0;
  float healthFloat = 0;
  float staminaFloat = 0;
  List<DamageObject> Damages;
  bool operator==(const PlayerDataObject&) const = default;
};
RECORD(PlayerDataObject, id, isTurn, characterId, teamId, enemyTargetId, friendTargetId, manaFloat, healthFloat,
       staminaFloat, Damages)

struct BattleObject {
  uint8_t gameState = 0;
  float timerTime = 0;
  // Equality goes down through the players to their damage entries and depends on order: the same
  // players listed in another order make two battles unequal.
  List<PlayerDataObject> PlayerDataList;
  bool operator==(const BattleObject&) const = default;
};
RECORD(BattleObject, gameState, timerTime, PlayerDataList)

struct PlayerActionEventObject {
  int32_t actionName = 0;
  int32_t playerId = 0;
  uint8_t actionType = 0;
  List<int32_t> targetPlayerIds;
  bool operator==(const PlayerActionEventObject&) const = default;
};
RECORD(PlayerActionEventObject, actionName, playerId, actionType, targetPlayerIds)

struct CharacterObject {
  int32_t id = 0;
  uint8_t class_name = 0;
  uint8_t beard = 0;
  uint8_t hair = 0;
  uint8_t skin = 0;
  uint8_t eye_color = 0;
  uint8_t sex = 0;
  uint8_t hair_color = 0;
  bool shld = false;
  bool weap = false;
  bool twoHand = false;
  bool twoWeap = false;
  int32_t holdType = 0;
  int32_t weaponType = 0;
  List<int32_t> equipedItemDataIds;
  bool operator==(const CharacterObject&) const = default;
};
RECORD(CharacterObject, id, class_name, beard, hair, skin, eye_color, sex, hair_color, shld, weap, twoHand, twoWeap,
       holdType, weaponType, equipedItemDataIds)

struct CompressedCharacter {
  int32_t i = 0;
  Text d;
  List<int32_t> e;
  bool operator==(const CompressedCharacter&) const = default;
};
RECORD(CompressedCharacter, i, d, e)

struct FriendObject {
  int32_t id = 0;
  int32_t friend_id = 0;
  uint8_t friend_type = 0;
  Text friend_name;
  uint8_t status = 0;
  bool operator==(const FriendObject&) const = default;
};
RECORD(FriendObject, id, friend_id, friend_type, friend_name, status)

struct UserObject {
  int32_t id = 0;
  // This is the same type as List<uint8_t>, so code that chooses by type cannot tell a list of
  // small numbers from binary data.
  std::optional<std::vector<uint8_t>> peerId;  // Base64 in the XML
  Text prefered_login_name;
  uint8_t status = 0;
  Text last_login;
  uint8_t language = 0;
  List<FriendObject> Friends;
  std::optional<CharacterObject> Character;
  bool operator==(const UserObject&) const = default;
};
RECORD(UserObject, id, peerId, prefered_login_name, status, last_login, language, Friends, Character)

struct UserObjects {
  List<UserObject> Users;
  bool operator==(const UserObjects&) const = default;
};
RECORD(UserObjects, Users)

struct PlayerObject {
  int64_t id = 0;
  int32_t characterId = 0;
  // One byte here, while PlayerDataObject::teamId has 32 bits: storing 256 from there would leave
  // 0.
  uint8_t teamId = 0;
  int32_t unitName = 0;
  bool operator==(const PlayerObject&) const = default;
};
RECORD(PlayerObject, id, characterId, teamId, unitName)

struct GameDataObject {
  int64_t id = 0;
  uint8_t gameType = 0;
  List<PlayerObject> Players;
  bool operator==(const GameDataObject&) const = default;
};
RECORD(GameDataObject, id, gameType, Players)

struct GameBattleObject {
  // Absent, present without a Users list, and present with an empty Users list are three distinct
  // states. A reader has to test the outer optional and then the inner one before looping.
  std::optional<UserObjects> Users;
  std::optional<GameDataObject> GameData;
  bool operator==(const GameBattleObject&) const = default;
};
RECORD(GameBattleObject, Users, GameData)

struct StatObject {
  int64_t id = 0;
  uint8_t stat_name = 0;
  uint8_t stat_type = 0;
  int32_t stat_value = 0;
  bool operator==(const StatObject&) const = default;
};
RECORD(StatObject, id, stat_name, stat_type, stat_value)

// One description text of a class, effect, item or spell in one language.
#define TRANSFER_DESCRIPTION(Name)                      \
  struct Name {                                         \
    int32_t id = 0;                                     \
    uint8_t language = 0;                               \
    Text name;                                          \
    Text description;                                   \
    bool operator==(const Name&) const = default;       \
  };                                                    \
  RECORD(Name, id, language, name, description)
TRANSFER_DESCRIPTION(ClassDescription)
TRANSFER_DESCRIPTION(EffectDescriptionObject)
TRANSFER_DESCRIPTION(ItemDescriptionObject)
TRANSFER_DESCRIPTION(SpellDescriptionObject)
#undef TRANSFER_DESCRIPTION

struct ClassObject {
  int32_t id = 0;
  uint8_t class_name = 0;
  Text sprite_id;
  List<StatObject> Stats;
  // Each entry carries its own language number, so one list can describe the class in several
  // languages. The type does not stop two entries from having the same language.
  List<ClassDescription> Descriptions;
  bool operator==(const ClassObject&) const = default;
};
RECORD(ClassObject, id, class_name, sprite_id, Stats, Descriptions)

struct ClassObjects {
  List<ClassObject> Classes;
  bool operator==(const ClassObjects&) const = default;
};
RECORD(ClassObjects, Classes)

struct EffectObject {
  int32_t id = 0;
  // This is a number, not text; the text name of an effect sits in its Descriptions entries.
  // ItemEffectObject and SpellEffectObject carry an effectName of the same width.
  int32_t effectName = 0;
  uint8_t effectType = 0;
  uint8_t effectLength = 0;
  uint8_t effectAttribute = 0;
  int32_t effectValue = 0;
  Text sprite_id;
  List<StatObject> Stats;
  List<EffectDescriptionObject> Descriptions;
  bool operator==(const EffectObject&) const = default;
};
RECORD(EffectObject, id, effectName, effectType, effectLength, effectAttribute, effectValue, sprite_id, Stats,
       Descriptions)

struct EffectObjects {
  List<EffectObject> Effects;
  bool operator==(const EffectObjects&) const = default;
};
RECORD(EffectObjects, Effects)

struct ItemEffectObject {
  int64_t id = 0;
  int32_t effectName = 0;
  int32_t effectChance = 0;
  bool operator==(const ItemEffectObject&) const = default;
};
RECORD(ItemEffectObject, id, effectName, effectChance)

struct SpellEffectObject {
  int64_t id = 0;
  int32_t effectName = 0;
  int32_t effectChance = 0;
  bool operator==(const SpellEffectObject&) const = default;
};
RECORD(SpellEffectObject, id, effectName, effectChance)

struct IngredientObject {
  int32_t id = 0;
  int32_t ingredientItemDataId = 0;
  bool operator==(const IngredientObject&) const = default;
};
RECORD(IngredientObject, id, ingredientItemDataId)

struct IngredientObjects {
  List<IngredientObject> Ingredients;
  bool operator==(const IngredientObjects&) const = default;
};
RECORD(IngredientObjects, Ingredients)

struct ItemShortObject {
  int64_t id = 0;
  int32_t itemDataId = 0;
  int32_t qty = 0;
  uint8_t location = 0;
  uint8_t slotId = 0;
  uint8_t type = 0;
  uint8_t sub_type = 0;
  uint8_t just_dropped = 0;
  // One byte, 0 to 255, whereas ItemObject::discount has 32 bits. Building an ItemObject from this
  // record only widens the value; a copy the other way would turn 300 into 44 (300 - 256).
  uint8_t discount = 0;
  int32_t cost = 0;
  bool operator==(const ItemShortObject&) const = default;
};
RECORD(ItemShortObject, id, itemDataId, qty, location, slotId, type, sub_type, just_dropped, discount, cost)

struct ItemShortObjects {
  List<ItemShortObject> Items;
  bool operator==(const ItemShortObjects&) const = default;
};
RECORD(ItemShortObjects, Items)

struct ItemObject {
  int64_t id = 0;
  int32_t itemDataId = 0;
  int32_t qty = 0;
  uint8_t location = 0;
  uint8_t slotId = 0;
  uint8_t type = 0;
  uint8_t sub_type = 0;
  Text sprite_id;
  uint8_t rarity = 0;
  int32_t discount = 0;
  int32_t cost = 0;
  uint8_t purchasable = 0;
  uint8_t just_dropped = 0;
  int32_t expiry_time = 0;
  Text expiry_date;
  List<ItemDescriptionObject> Descriptions;
  List<StatObject> Stats;
  List<ItemEffectObject> ItemEffects;
  List<IngredientObject> Ingredients;

  // Declaring the constructor below removes the implicit default one, so it is asked for here.
  // After that conversion a rarity, purchasable or expiry_time of 0 may just mean that the short
  // record had no such field.
  ItemObject() = default;
  // The short record's fields; the rest stay unset.
  explicit ItemObject(const ItemShortObject& s)
      : id(s.id), itemDataId(s.itemDataId), qty(s.qty), location(s.location), slotId(s.slotId), type(s.type),
        sub_type(s.sub_type), discount(s.discount), cost(s.cost), just_dropped(s.just_dropped) {}
  bool operator==(const ItemObject&) const = default;
};
RECORD(ItemObject, id, itemDataId, qty, location, slotId, type, sub_type, sprite_id, rarity, discount, cost,
       purchasable, just_dropped, expiry_time, expiry_date, Descriptions, Stats, ItemEffects, Ingredients)

struct ItemObjects {
  List<ItemObject> Items;
  bool operator==(const ItemObjects&) const = default;
};
RECORD(ItemObjects, Items)

struct ItemCompressedObject {
  int64_t i = 0;
  int32_t a = 0;
  Text d;
  bool operator==(const ItemCompressedObject&) const = default;
};
RECORD(ItemCompressedObject, i, a, d)

struct ItemCompressedObjects {
  List<ItemCompressedObject> Items;
  bool operator==(const ItemCompressedObjects&) const = default;
};
RECORD(ItemCompressedObjects, Items)

struct SpellObject {
  int64_t id = 0;
  int32_t spellDataId = 0;
  Text sprite_id;
  uint8_t location = 0;
  int32_t slotId = 0;
  int32_t action_event_name = 0;
  uint8_t spell_target = 0;
  uint8_t spell_type = 0;
  uint8_t spell_damage_type = 0;
  uint8_t spCost = 0;
  uint8_t mpCost = 0;
  uint8_t hpCost = 0;
  uint8_t rarity = 0;
  uint8_t drop_type = 0;
  List<SpellDescriptionObject> Descriptions;
  List<StatObject> Stats;
  List<SpellEffectObject> SpellEffects;
  bool operator==(const SpellObject&) const = default;
};
RECORD(SpellObject, id, spellDataId, sprite_id, location, slotId, action_event_name, spell_target, spell_type,
       spell_damage_type, spCost, mpCost, hpCost, rarity, drop_type, Descriptions, Stats, SpellEffects)

struct SpellObjects {
  List<SpellObject> Spells;
  bool operator==(const SpellObjects&) const = default;
};
RECORD(SpellObjects, Spells)

struct SpellObjectShort {
  int64_t id = 0;
  int32_t spellDataId = 0;
  uint8_t location = 0;
  int32_t slotId = 0;
  int32_t action_event_name = 0;
  uint8_t spell_target = 0;
  uint8_t spell_type = 0;
  uint8_t spell_damage_type = 0;
  uint8_t spCost = 0;
  uint8_t mpCost = 0;
  uint8_t hpCost = 0;
  uint8_t rarity = 0;
  uint8_t drop_type = 0;

  SpellObjectShort() = default;
  // Keeps the numeric fields of a full spell and drops sprite_id, Descriptions, Stats and
  // SpellEffects, so the full spell cannot be rebuilt from the result. The kept fields have the
  // same types on both sides, so no value changes. They are copied one by one: a field added to
  // both types stays at its default here until it joins this list. Being explicit, the conversion
  // cannot happen unnoticed in a call.
  explicit SpellObjectShort(const SpellObject& s)
      : id(s.id), spellDataId(s.spellDataId), location(s.location), slotId(s.slotId),
        action_event_name(s.action_event_name), spell_target(s.spell_target), spell_type(s.spell_type),
        spell_damage_type(s.spell_damage_type), spCost(s.spCost), mpCost(s.mpCost), hpCost(s.hpCost),
        rarity(s.rarity), drop_type(s.drop_type) {}
  bool operator==(const SpellObjectShort&) const = default;
};
RECORD(SpellObjectShort, id, spellDataId, location, slotId, action_event_name, spell_target, spell_type,
       spell_damage_type, spCost, mpCost, hpCost, rarity, drop_type)

struct SpellObjectsShort {
  List<SpellObjectShort> Spells;
  bool operator==(const SpellObjectsShort&) const = default;
};
RECORD(SpellObjectsShort, Spells)

struct SpellCompressedObject {
  int64_t i = 0;
  int32_t a = 0;
  Text d;
  bool operator==(const SpellCompressedObject&) const = default;
};
RECORD(SpellCompressedObject, i, a, d)

struct SpellCompressedObjects {
  List<SpellCompressedObject> Spells;
  bool operator==(const SpellCompressedObjects&) const = default;
};
RECORD(SpellCompressedObjects, Spells)

struct StatObjects {
  List<StatObject> Stats;
  bool operator==(const StatObjects&) const = default;
};
RECORD(StatObjects, Stats)

// A stat with its values behind the stat interface; the XML names them as the interface does.
class Stat : public IStat {
 public:
  int64_t Id() const override { return _id; }
  // The setters store what they are given without a range check; the parameter type is the only
  // limit.
  void SetId(int64_t value) override { _id = value; }
  uint8_t StatType() const override { return _statType; }
  void SetStatType(uint8_t value) override { _statType = value; }
  uint8_t StatName() const override { return _statName; }
  void SetStatName(uint8_t value) override { _statName = value; }
  int32_t Value() const override { return _value; }
  void SetValue(int32_t value) override { _value = value; }
  // Written out because a defaulted comparison would also compare the IStat base, and so depend on
  // that class being comparable. A new field has to be added here by hand.
  bool operator==(const Stat& other) const {
    return _id == other._id && _statType == other._statType && _statName == other._statName && _value == other._value;
  }

  // S is deduced as Stat or const Stat, so one body serves both writing and reading: the visitor
  // gets a mutable or a const reference to each field. As a friend defined inside the class, it
  // reaches the private fields and is found only through its Stat argument. The visitor is called
  // as the same object four times, so it may gather state between calls.
  template <class S, class Visitor>
  friend void VisitStatFields(S& s, Visitor&& visitor) {
    visitor("Id", s._id);
    // The type comes before the name here, the reverse of StatObject, so the two forms cannot be
    // matched by position.
    visitor("StatType", s._statType);
    visitor("StatName", s._statName);
    visitor("Value", s._value);
  }

 private:
  int64_t _id = 0;
  uint8_t _statType = 0;
  uint8_t _statName = 0;
  int32_t _value = 0;
};
// This overload lets a visitor fill the fields and the const one below lets it only read them.
// Both hand over to VisitStatFields, which keeps names and order in one place.
template <class Visitor>
inline void VisitRecordFields(Stat& record, Visitor&& visitor) {
  VisitStatFields(record, visitor);
}
template <class Visitor>
inline void VisitRecordFields(const Stat& record, Visitor&& visitor) {
  VisitStatFields(record, visitor);
}
// The pointer only selects the overload by type and is not read, so a null const Stat* is enough
// and no object is needed.
inline constexpr std::string_view RecordTypeName(const Stat*) { return "Stat"; }

struct StatObjectCompressed {
  int64_t i = 0;
  Text d;
  bool operator==(const StatObjectCompressed&) const = default;
};
RECORD(StatObjectCompressed, i, d)

struct StatObjectsCompressed {
  List<StatObjectCompressed> Stats;
  bool operator==(const StatObjectsCompressed&) const = default;
};
RECORD(StatObjectsCompressed, Stats)

struct ServerStatusObject {
  int32_t onlineUsers = 0;
  // This count and the three class counts do not appear in ToString, which uses just onlineUsers
  // and accountsCreated.
  int32_t currentGamesPlayed = 0;
  int32_t numberOfWarriors = 0;
  int32_t numberOfMages = 0;
  int32_t numberOfRogues = 0;
  int32_t accountsCreated = 0;
  // "Server currently has N users online." and the total user count on a second line.
  std::string ToString() const;
  bool operator==(const ServerStatusObject&) const = default;
};
RECORD(ServerStatusObject, onlineUsers, currentGamesPlayed, numberOfWarriors, numberOfMages, numberOfRogues,
       accountsCreated)

}  // namespace transfer
