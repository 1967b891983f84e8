// The older transfer format: any text gives an object, none or a failure; any bytes unpack or fail;
// an object read once writes and reads back the same.
#include <cstdlib>

#include "arena/data/transfer/Optimizers.h"
#include "fuzz/FuzzSupport.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
  const T templateObject{};
  transfer::Result<T> first = transfer::ObjectSerializer::XMLDeSerialize(&templateObject, text);
  if (!first.Value) return;
  const std::string written = transfer::ObjectSerializer::XMLSerialize(&*first.Value);
  transfer::Result<T> second = transfer::ObjectSerializer::XMLDeSerialize(&templateObject, std::string_view(written));
  if (!second.Value || !(*second.Value == *first.Value)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  RoundTrip<transfer::UserObjects>(text);
  RoundTrip<transfer::BattleObject>(text);
  RoundTrip<transfer::ItemObjects>(text);
  RoundTrip<transfer::StatObjectsCompressed>(text);
  const std::span<const uint8_t> bytes(data, size);
  (void)transfer::CharacterOptimizer::Decompress(bytes);
  (void)transfer::ItemOptimizer::Decompress(bytes);
  (void)transfer::SpellOptimizer::Decompress(bytes);
  (void)transfer::StatObjectOptimizer::Decompress(bytes);
  // The same text packed, so the compact readers see it too.
  const transfer::Bytes packed = transfer::StringCompressor::Zip(text);
  (void)transfer::ItemOptimizer::Decompress(packed);
  (void)transfer::SpellOptimizer::Decompress(packed);
  (void)transfer::CharacterOptimizer::Decompress(packed);
  (void)transfer::StatObjectOptimizer::Decompress(packed);
  return 0;
}
