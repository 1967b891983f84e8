#pragma once
// Transfer objects packed for the wire: XML text, gzip bytes. The plain optimizers pack the object
// as it is; the compact ones first turn each item, spell, stat or character into a short record of
// its ids and one string of fixed-width decimal fields, which the reader cuts apart again.
//
// The compact writer refuses a value its field cannot hold (it would shift every field after it);
// the reader refuses a string shorter than its fixed part, and reads a field that does not parse as 0.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "arena/data/transfer/ObjectSerializer.h"
#include "arena/data/transfer/StringCompressor.h"
#include "arena/data/transfer/TransferObjects.h"
#include "arena/data/transfer/TransferResult.h"

namespace transfer {

using Bytes = std::vector<uint8_t>;

class ObjectOptimizer {
 public:
  template <class T>
  static Bytes Compress(const T& object) {
    return StringCompressor::Zip(ObjectSerializer::XMLSerialize(&object));
  }
  // None when the packed text is empty; a failure for data that is not gzip or not a T's document.
  template <class T>
  static Result<T> Decompress(std::span<const uint8_t> bytes, const T* templateObject) {
    Result<std::string> text = StringCompressor::Unzip(bytes);
    if (text.Failed()) return text.template As<T>();
    return ObjectSerializer::XMLDeSerialize(templateObject, std::string_view(*text.Value));
  }
};

// The plain optimizers of the battle's objects.
template <class T>
class PlainOptimizer {
 public:
  static Bytes Compress(const T& object) { return ObjectOptimizer::Compress(object); }
  static Result<T> Decompress(std::span<const uint8_t> bytes) {
    const T templateObject{};
    return ObjectOptimizer::Decompress(bytes, &templateObject);
  }
};
using BattleObjectOptimizer = PlainOptimizer<BattleObject>;
using GameBattleObjectOptimizer = PlainOptimizer<GameBattleObject>;
using PlayerActionEventObjectOptimizer = PlainOptimizer<PlayerActionEventObject>;

class CharacterOptimizer {
 public:
  // No character packs the empty text.
  static Result<Bytes> Compress(const CharacterObject* character);
  // None when the packed text is empty.
  static Result<CharacterObject> Decompress(std::span<const uint8_t> bytes);

 private:
  static Result<CompressedCharacter> CompressCharacter(const CharacterObject& character);
  static Result<std::string> CreateData(const CharacterObject& character);
  static Result<CharacterObject> DecompressCharacter(const CompressedCharacter& compressed);
};

class ItemOptimizer {
 public:
  // A discount above 100 is set to 0 in the caller's items first.
  static Result<Bytes> Compress(ItemShortObjects& items);
  static Result<ItemShortObjects> Decompress(std::span<const uint8_t> bytes);

 private:
  static Result<ItemCompressedObject> CompressItemShortObject(ItemShortObject& item);
  static Result<ItemCompressedObjects> CompressItemShortObjects(ItemShortObjects& items);
  static Result<std::string> CreateData(const ItemShortObject& item);
  static Result<ItemShortObject> Decompress(const ItemCompressedObject& compressed);
  static Result<ItemShortObjects> Decompress(const ItemCompressedObjects& compressed);
};

class SpellOptimizer {
 public:
  // An action_event_name of 1000 or more is set to 0 in the caller's spells first; it is not
  // carried, nor are the sprite, descriptions, stats and effects.
  static Result<Bytes> Compress(SpellObjects& spells);
  static Result<SpellObjects> Decompress(std::span<const uint8_t> bytes);

 private:
  static Result<SpellCompressedObject> CompressSpell(SpellObject& spell);
  static Result<SpellCompressedObjects> CompressSpell(SpellObjects& spells);
  static Result<std::string> CreateData(const SpellObject& spell);
  static Result<SpellObject> DecompressSpell(const SpellCompressedObject& compressed);
  static Result<SpellObjects> DecompressSpell(const SpellCompressedObjects& compressed);
};

class StatObjectOptimizer {
 public:
  static Result<Bytes> Compress(const StatObjects* stats);
  // An empty packed text or a record without a list gives an empty list.
  static Result<StatObjects> Decompress(std::span<const uint8_t> bytes);

 private:
  static StatObjectsCompressed CompressStats(const StatObjects* stats);
  static std::string CreateData(const StatObject& stat);
  static Result<StatObject> DecompressStats(const StatObjectCompressed& compressed);
  static Result<StatObjects> DecompressStats(const StatObjectsCompressed& compressed);
};

}  // namespace transfer
