/*
 * Turns characters, items, spells and stats into records holding ids and one string of decimal
 * fields, writes those records as XML and zips the text; reading takes the same steps backwards.
 * CreateData and the matching decompress method agree only through positions in that string, so a
 * width or an order changed in one must change in the other. Failures travel outwards through
 * Result::As, and a single bad element fails its whole list. Packing items or spells may modify
 * the caller's objects, because out of range values are reset in place.
 */
#include "arena/data/transfer/Optimizers.h"

#include <charconv>
#include <string_view>

namespace transfer {

namespace {

// These are the fixed Error texts, which the tests compare literally; the field or string at fault
// goes into Cause.
constexpr const char* kFieldRange = "A compact field is out of range";
constexpr const char* kShortData = "The compact string is too short";

// The value in decimal, left-padded with zeros to at least `digits` digits ("-" before them).
void Append(std::string& out, long long value, int digits) {
  // The sign is taken off first so that the zeros land between it and the digits: -1 in 2 digits
  // becomes -01. A negative number is thus one character wider than its field. The long long also
  // lets -2147483648 be negated without overflow.
  const bool negative = value < 0;
  std::string number = std::to_string(negative ? -value : value);
  if (negative) out += '-';
  // The width is a minimum, so 123 in 2 digits is still written as 123. Only the last field of a
  // string can be allowed to grow like that. The comparison also keeps the unsigned subtraction
  // from wrapping.
  if (static_cast<int>(number.size()) < digits) out.append(digits - number.size(), '0');
  out += number;
}

// Appends the field when it lies in [low, high]; false (with the failure named) otherwise.
bool AppendChecked(std::string& out, std::string& failure, const char* name, long long value, long long low,
                   long long high, int digits) {
  // On failure nothing is appended and the message reads like "holdType 100 is outside 0 to 99".
  // The caller must pick a high bound that fits in the given digits, since that is not checked
  // here.
  if (value < low || value > high) {
    failure = std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " +
              std::to_string(high);
    return false;
  }
  Append(out, value, digits);
  return true;
}

// The field at [from, from + count) (count < 0: to the end) parsed as T; 0 when it does not parse.
template <class T>
T Field(std::string_view d, size_t from, int count = -1) {
  // substr throws when from lies past the end, so callers check the length first. A from equal to
  // the length is fine and gives an empty part, which reads as 0.
  std::string_view part = count < 0 ? d.substr(from) : d.substr(from, static_cast<size_t>(count));
  T value{};
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // from_chars is content with a valid prefix, so the end must be checked too: 0x7 would otherwise
  // be accepted as its leading 0. A number too large for T, such as 999 for uint8_t, reports an
  // error and also becomes 0.
  if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return T{};
  return value;
}

// The result has three states: a failure, a value, or neither when the unzipped text is empty.
// Callers must test Failed and then Value before they dereference it.
template <class T>
Result<T> Unpack(std::span<const uint8_t> bytes) {
  Result<std::string> text = StringCompressor::Unzip(bytes);
  if (text.Failed()) return text.template As<T>();
  const T templateObject{};
  return ObjectSerializer::XMLDeSerialize(&templateObject, std::string_view(*text.Value));
}

template <class T>
Bytes Pack(const T& record) {
  return StringCompressor::Zip(ObjectSerializer::XMLSerialize(&record));
}

// The view returned points into d, so the record must outlive it. An absent string is refused like
// a short one. Passing this check is what makes the fixed offsets and direct indexing in the
// decompress methods valid.
Result<std::string_view> CheckedData(const Text& d, size_t fixedLength) {
  if (!d || d->size() < fixedLength)
    return Result<std::string_view>::Failure(kShortData, "\"" + d.value_or("") + "\" holds fewer than " +
                                                             std::to_string(fixedLength) + " characters");
  return Result<std::string_view>::Of(*d);
}

}  // namespace

// Character: class, hair, skin, eyes, sex and hair colour in 3 digits each, the four flags, the hold
// type in 2 digits and the weapon type in at least 2.
Result<std::string> CharacterOptimizer::CreateData(const CharacterObject& c) {
  std::string d, failure;
  // Six fields of 3, four flags and two fields of 2 make 26, the usual length.
  d.reserve(26);
  Append(d, c.class_name, 3);
  Append(d, c.hair, 3);
  Append(d, c.skin, 3);
  Append(d, c.eye_color, 3);
  Append(d, c.sex, 3);
  Append(d, c.hair_color, 3);
  d += c.shld ? '1' : '0';
  d += c.weap ? '1' : '0';
  d += c.twoHand ? '1' : '0';
  d += c.twoWeap ? '1' : '0';
  // The hold type is followed by another field, so a third digit or a minus sign would move the
  // start of the weapon type.
  if (!AppendChecked(d, failure, "holdType", c.holdType, 0, 99, 2)) return Result<std::string>::Failure(kFieldRange, failure);
  // Last in the string and read to its end, so it may exceed 2 characters: -1 is written as -01
  // and 123 as 123.
  Append(d, c.weaponType, 2);
  return Result<std::string>::Of(std::move(d));
}

Result<CompressedCharacter> CharacterOptimizer::CompressCharacter(const CharacterObject& character) {
  Result<std::string> d = CreateData(character);
  if (d.Failed()) return d.As<CompressedCharacter>();
  CompressedCharacter compressed;
  // The id and the equipment list travel beside the string, not inside it. Members of the
  // character that neither this method nor CreateData copies are lost, the beard among them.
  compressed.i = character.id;
  compressed.d = std::move(*d.Value);
  compressed.e = character.equipedItemDataIds;
  return Result<CompressedCharacter>::Of(std::move(compressed));
}

Result<Bytes> CharacterOptimizer::Compress(const CharacterObject* character) {
  // The reader finds empty text and returns None, so a missing character stays distinct from a
  // damaged one.
  if (!character) return Result<Bytes>::Of(StringCompressor::Zip(""));
  Result<CompressedCharacter> compressed = CompressCharacter(*character);
  if (compressed.Failed()) return compressed.As<Bytes>();
  return Result<Bytes>::Of(Pack(*compressed.Value));
}

Result<CharacterObject> CharacterOptimizer::DecompressCharacter(const CompressedCharacter& compressed) {
  // 24 characters reach up to the weapon type, which may be missing and then reads as 0.
  Result<std::string_view> d = CheckedData(compressed.d, 24);
  if (d.Failed()) return d.As<CharacterObject>();
  const std::string_view s = *d.Value;
  CharacterObject c;
  c.id = compressed.i;
  c.equipedItemDataIds = compressed.e;
  c.class_name = Field<uint8_t>(s, 0, 3);
  c.hair = Field<uint8_t>(s, 3, 3);
  c.skin = Field<uint8_t>(s, 6, 3);
  c.eye_color = Field<uint8_t>(s, 9, 3);
  c.sex = Field<uint8_t>(s, 12, 3);
  c.hair_color = Field<uint8_t>(s, 15, 3);
  // Any character other than 1 counts as false, so a garbled flag is not an error.
  c.shld = s[18] == '1';
  c.weap = s[19] == '1';
  c.twoHand = s[20] == '1';
  c.twoWeap = s[21] == '1';
  c.holdType = Field<int32_t>(s, 22, 2);
  c.weaponType = Field<int32_t>(s, 24);
  return Result<CharacterObject>::Of(std::move(c));
}

Result<CharacterObject> CharacterOptimizer::Decompress(std::span<const uint8_t> bytes) {
  Result<CompressedCharacter> compressed = Unpack<CompressedCharacter>(bytes);
  if (compressed.Failed()) return compressed.As<CharacterObject>();
  if (!compressed.Value) return Result<CharacterObject>::None();
  return DecompressCharacter(*compressed.Value);
}

// Item: quantity 3, location 2, slot 3, type 3, subtype 3, just dropped 1, discount 3, then the cost.
Result<std::string> ItemOptimizer::CreateData(const ItemShortObject& item) {
  std::string d, failure;
  d.reserve(24);
  // The chain stops at the first field out of range, and that is the one the failure names.
  // Several bounds are 255 although 3 digits could hold 999, because the reader parses those
  // fields as uint8_t and would turn 256 into 0.
  const bool ok = AppendChecked(d, failure, "qty", item.qty, 0, 999, 3) &&
                  AppendChecked(d, failure, "location", item.location, 0, 99, 2) &&
                  AppendChecked(d, failure, "slotId", item.slotId, 0, 255, 3) &&
                  AppendChecked(d, failure, "type", item.type, 0, 255, 3) &&
                  AppendChecked(d, failure, "sub_type", item.sub_type, 0, 255, 3) &&
                  AppendChecked(d, failure, "just_dropped", item.just_dropped, 0, 9, 1) &&
                  AppendChecked(d, failure, "discount", item.discount, 0, 255, 3);
  if (!ok) return Result<std::string>::Failure(kFieldRange, failure);
  // The cost needs neither padding nor a range check, since it comes last and the reader takes all
  // that remains, sign included.
  d += std::to_string(item.cost);
  return Result<std::string>::Of(std::move(d));
}

Result<ItemCompressedObject> ItemOptimizer::CompressItemShortObject(ItemShortObject& item) {
  // This must come before CreateData, which would accept a discount of up to 255. The reset stays
  // in the caller's item even if packing fails afterwards.
  if (item.discount > 100) item.discount = 0;
  Result<std::string> d = CreateData(item);
  if (d.Failed()) return d.As<ItemCompressedObject>();
  return Result<ItemCompressedObject>::Of(ItemCompressedObject{item.id, item.itemDataId, std::move(*d.Value)});
}

Result<ItemCompressedObjects> ItemOptimizer::CompressItemShortObjects(ItemShortObjects& items) {
  ItemCompressedObjects out;
  // Created before the test below, so an absent list is packed as an empty one and reads back as
  // empty, not absent.
  out.Items.emplace();
  if (items.Items) {
    out.Items->reserve(items.Items->size());
    for (ItemShortObject& item : *items.Items) {
      Result<ItemCompressedObject> one = CompressItemShortObject(item);
      if (one.Failed()) return one.As<ItemCompressedObjects>();
      out.Items->push_back(std::move(*one.Value));
    }
  }
  return Result<ItemCompressedObjects>::Of(std::move(out));
}

Result<Bytes> ItemOptimizer::Compress(ItemShortObjects& items) {
  Result<ItemCompressedObjects> compressed = CompressItemShortObjects(items);
  if (compressed.Failed()) return compressed.As<Bytes>();
  return Result<Bytes>::Of(Pack(*compressed.Value));
}

Result<ItemShortObject> ItemOptimizer::Decompress(const ItemCompressedObject& compressed) {
  // The fixed fields add up to 3 + 2 + 3 + 3 + 3 + 1 + 3 = 18. A string of exactly that length has
  // no cost, which then reads as 0.
  Result<std::string_view> d = CheckedData(compressed.d, 18);
  if (d.Failed()) return d.As<ItemShortObject>();
  const std::string_view s = *d.Value;
  ItemShortObject item;
  item.id = compressed.i;
  item.itemDataId = compressed.a;
  // For example, 0050301200200010001200 is cut into 005, 03, 012, 002, 000, 1, 000 and 1200:
  // quantity 5, location 3, slot 12, type 2, subtype 0, just dropped 1, discount 0 and cost 1200.
  item.qty = Field<int32_t>(s, 0, 3);
  item.location = Field<uint8_t>(s, 3, 2);
  item.slotId = Field<uint8_t>(s, 5, 3);
  item.type = Field<uint8_t>(s, 8, 3);
  item.sub_type = Field<uint8_t>(s, 11, 3);
  item.just_dropped = Field<uint8_t>(s, 14, 1);
  item.discount = Field<uint8_t>(s, 15, 3);
  item.cost = Field<int32_t>(s, 18);
  return Result<ItemShortObject>::Of(item);
}

Result<ItemShortObjects> ItemOptimizer::Decompress(const ItemCompressedObjects& compressed) {
  ItemShortObjects out;
  out.Items.emplace();
  if (compressed.Items) {
    out.Items->reserve(compressed.Items->size());
    for (const ItemCompressedObject& one : *compressed.Items) {
      Result<ItemShortObject> item = Decompress(one);
      if (item.Failed()) return item.As<ItemShortObjects>();
      out.Items->push_back(*item.Value);
    }
  }
  return Result<ItemShortObjects>::Of(std::move(out));
}

Result<ItemShortObjects> ItemOptimizer::Decompress(std::span<const uint8_t> bytes) {
  Result<ItemCompressedObjects> compressed = Unpack<ItemCompressedObjects>(bytes);
  if (compressed.Failed()) return compressed.As<ItemShortObjects>();
  if (!compressed.Value) return Result<ItemShortObjects>::None();
  return Decompress(*compressed.Value);
}

// Spell: location 2, slot 3, target, type, damage type, the three costs and rarity in 3 digits
// each, then the drop type.
Result<std::string> SpellOptimizer::CreateData(const SpellObject& spell) {
  std::string d, failure;
  d.reserve(28);
  const bool ok = AppendChecked(d, failure, "location", spell.location, 0, 99, 2) &&
                  AppendChecked(d, failure, "slotId", spell.slotId, 0, 999, 3);
  if (!ok) return Result<std::string>::Failure(kFieldRange, failure);
  // Each value here is a uint8_t, so it fits in 3 digits without a check. The order of this list
  // fixes the offsets 5, 8, 11, 14, 17, 20 and 23 used by DecompressSpell.
  for (uint8_t value : {spell.spell_target, spell.spell_type, spell.spell_damage_type, spell.spCost, spell.mpCost,
                        spell.hpCost, spell.rarity})
    Append(d, value, 3);
  // At the end of the string, so a value of two or three digits shifts nothing.
  Append(d, spell.drop_type, 1);
  return Result<std::string>::Of(std::move(d));
}

Result<SpellCompressedObject> SpellOptimizer::CompressSpell(SpellObject& spell) {
  // CreateData does not write this field, so the reset is visible only in the caller's spell.
  if (spell.action_event_name >= 1000) spell.action_event_name = 0;
  Result<std::string> d = CreateData(spell);
  if (d.Failed()) return d.As<SpellCompressedObject>();
  return Result<SpellCompressedObject>::Of(SpellCompressedObject{spell.id, spell.spellDataId, std::move(*d.Value)});
}

Result<SpellCompressedObjects> SpellOptimizer::CompressSpell(SpellObjects& spells) {
  SpellCompressedObjects out;
  out.Spells.emplace();
  if (spells.Spells) {
    out.Spells->reserve(spells.Spells->size());
    for (SpellObject& spell : *spells.Spells) {
      Result<SpellCompressedObject> one = CompressSpell(spell);
      if (one.Failed()) return one.As<SpellCompressedObjects>();
      out.Spells->push_back(std::move(*one.Value));
    }
  }
  return Result<SpellCompressedObjects>::Of(std::move(out));
}

Result<Bytes> SpellOptimizer::Compress(SpellObjects& spells) {
  Result<SpellCompressedObjects> compressed = CompressSpell(spells);
  if (compressed.Failed()) return compressed.As<Bytes>();
  return Result<Bytes>::Of(Pack(*compressed.Value));
}

Result<SpellObject> SpellOptimizer::DecompressSpell(const SpellCompressedObject& compressed) {
  // 2 + 3 + 7 fields of 3 make 26; the drop type after them may be missing and reads as 0.
  Result<std::string_view> d = CheckedData(compressed.d, 26);
  if (d.Failed()) return d.As<SpellObject>();
  const std::string_view s = *d.Value;
  SpellObject spell;
  spell.id = compressed.i;
  spell.spellDataId = compressed.a;
  spell.location = Field<uint8_t>(s, 0, 2);
  // Parsed as int32_t, unlike its neighbours, because the writer allows slots up to 999.
  spell.slotId = Field<int32_t>(s, 2, 3);
  spell.spell_target = Field<uint8_t>(s, 5, 3);
  spell.spell_type = Field<uint8_t>(s, 8, 3);
  spell.spell_damage_type = Field<uint8_t>(s, 11, 3);
  spell.spCost = Field<uint8_t>(s, 14, 3);
  spell.mpCost = Field<uint8_t>(s, 17, 3);
  spell.hpCost = Field<uint8_t>(s, 20, 3);
  spell.rarity = Field<uint8_t>(s, 23, 3);
  spell.drop_type = Field<uint8_t>(s, 26);
  return Result<SpellObject>::Of(std::move(spell));
}

Result<SpellObjects> SpellOptimizer::DecompressSpell(const SpellCompressedObjects& compressed) {
  SpellObjects out;
  out.Spells.emplace();
  if (compressed.Spells) {
    out.Spells->reserve(compressed.Spells->size());
    for (const SpellCompressedObject& one : *compressed.Spells) {
      Result<SpellObject> spell = DecompressSpell(one);
      if (spell.Failed()) return spell.As<SpellObjects>();
      out.Spells->push_back(std::move(*spell.Value));
    }
  }
  return Result<SpellObjects>::Of(std::move(out));
}

Result<SpellObjects> SpellOptimizer::Decompress(std::span<const uint8_t> bytes) {
  Result<SpellCompressedObjects> compressed = Unpack<SpellCompressedObjects>(bytes);
  if (compressed.Failed()) return compressed.As<SpellObjects>();
  if (!compressed.Value) return Result<SpellObjects>::None();
  return DecompressSpell(*compressed.Value);
}

// Stat: name 3, type 3, then the value.
std::string StatObjectOptimizer::CreateData(const StatObject& stat) {
  std::string d;
  d.reserve(12);
  // Name and type are read back as uint8_t, so 3 digits cover what the reader can take. There is
  // no range check and therefore no failure to return.
  Append(d, stat.stat_name, 3);
  Append(d, stat.stat_type, 3);
  d += std::to_string(stat.stat_value);
  return d;
}

StatObjectsCompressed StatObjectOptimizer::CompressStats(const StatObjects* stats) {
  StatObjectsCompressed out;
  // A null pointer, an absent list and an empty list all give a record without a list. Items and
  // spells differ here: they pack an empty list.
  if (!stats || !stats->Stats || stats->Stats->empty()) return out;
  out.Stats.emplace();
  out.Stats->reserve(stats->Stats->size());
  for (const StatObject& stat : *stats->Stats) out.Stats->push_back(StatObjectCompressed{stat.id, CreateData(stat)});
  return out;
}

Result<Bytes> StatObjectOptimizer::Compress(const StatObjects* stats) {
  return Result<Bytes>::Of(Pack(CompressStats(stats)));
}

Result<StatObject> StatObjectOptimizer::DecompressStats(const StatObjectCompressed& compressed) {
  // Two fields of 3; with nothing after them the value reads as 0.
  Result<std::string_view> d = CheckedData(compressed.d, 6);
  if (d.Failed()) return d.As<StatObject>();
  const std::string_view s = *d.Value;
  StatObject stat;
  stat.id = compressed.i;
  stat.stat_name = Field<uint8_t>(s, 0, 3);
  stat.stat_type = Field<uint8_t>(s, 3, 3);
  stat.stat_value = Field<int32_t>(s, 6);
  return Result<StatObject>::Of(stat);
}

Result<StatObjects> StatObjectOptimizer::DecompressStats(const StatObjectsCompressed& compressed) {
  StatObjects out;
  out.Stats.emplace();
  if (compressed.Stats) {
    out.Stats->reserve(compressed.Stats->size());
    for (const StatObjectCompressed& one : *compressed.Stats) {
      Result<StatObject> stat = DecompressStats(one);
      if (stat.Failed()) return stat.As<StatObjects>();
      out.Stats->push_back(*stat.Value);
    }
  }
  return Result<StatObjects>::Of(std::move(out));
}

Result<StatObjects> StatObjectOptimizer::Decompress(std::span<const uint8_t> bytes) {
  Result<StatObjectsCompressed> compressed = Unpack<StatObjectsCompressed>(bytes);
  if (compressed.Failed()) return compressed.As<StatObjects>();
  // Empty text gives an empty list here and not None as in the other optimizers, so after a
  // success the caller can use Stats without testing for it.
  if (!compressed.Value) return Result<StatObjects>::Of(StatObjects{std::vector<StatObject>{}});
  return DecompressStats(*compressed.Value);
}

}  // namespace transfer
