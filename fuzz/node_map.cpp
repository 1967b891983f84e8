// The node-map records: a saved map of any content loads or is refused, and its nodes and links
// are rebuilt the way a run restores them.
#include <memory>

#include "platform/base/RecordSerializer.h"
#include "fuzz/FuzzSupport.h"
#include "zorv/map/NodeMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<NodeMapData> map = RecordSerializer::Deserialize<NodeMapData>(fuzz::Text(data, size));
  if (!map) return 0;
  std::vector<std::shared_ptr<NodeData>> nodes;
  for (const auto& saved : map->Nodes) {
    if (!saved) continue;
    (void)GetOpponentLevel(saved.get());
    nodes.push_back(std::make_shared<NodeData>(NodeData::FromSaved(*saved)));
    (void)nodes.back()->ToString();
    (void)nodes.back()->HasCherry();
    (void)GetOpponentLevel(nodes.back().get());
  }
  for (const auto& saved : map->Links) {
    NodeMapLink link(saved.get(), nodes);
    (void)link.GetSerializable();
    (void)link.ToString();
    if (!nodes.empty()) (void)link.GetLink(nodes.front().get());
  }
  (void)RecordSerializer::Serialize(*map);
  return 0;
}
