// The record layer: any text gives a record or none, and a record read once writes and reads again.
#include <cstdlib>

#include "foundation/records/PlayerRecords.h"
#include "platform/base/RecordSerializer.h"
#include "fuzz/FuzzSupport.h"
#include "zorv/map/NodeData.h"  // the game progress holds node maps

namespace {

template <class T>
void RoundTrip(std::string_view text) {
  std::optional<T> first = RecordSerializer::Deserialize<T>(text);
  if (!first) return;
  std::optional<std::string> written = RecordSerializer::Serialize(*first);
  if (!written) std::abort();
  if (!RecordSerializer::Deserialize<T>(*written)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  RoundTrip<PlayerCombinedPayLoad>(text);
  RoundTrip<InventoryMessageData>(text);
  RoundTrip<PlayerStatsData>(text);
  if (auto doc = record_json::Document::Parse(text)) (void)doc->Root().Text();
  return 0;
}
