// The string tables: the interface table and the item tables of any content load or are refused,
// and the texts they hold go through the story-name replacement.
#include "foundation/GameStringPool.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  if (std::optional<GameStrings> strings = RecordSerializer::Deserialize<GameStrings>(text)) {
    StringTable table;
    GameStringPool::Populate(table, strings->GameStringSets, "ENG");
    for (const auto& [key, value] : table) (void)GameStringPool::ConvertNameString(value);
  }
  if (std::optional<ItemStrings> items = RecordSerializer::Deserialize<ItemStrings>(text)) {
    for (const char* key : {"Sword", "0", ""}) {
      (void)GameStringPool::GetName(&*items, key);
      (void)GameStringPool::GetDescription(&*items, key);
    }
  }
  return 0;
}
