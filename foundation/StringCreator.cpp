/*
 * Serialises the interface strings and writes them as a setup file; a failure at either step
 * returns false before the pop-up, which is optional.
 */
#include "foundation/StringCreator.h"

#include "foundation/records/StringValueType.h"
#include "platform/base/RecordSerializer.h"

bool StringCreator::UpdateStringFile(const GameStrings& table) {
  std::optional<std::string> text = RecordSerializer::Serialize(table);
  if (!text || !GameStringPool::WriteSetupFile(GameStringPool::FILENAME_STRINGS, *text)) return false;
  if (ShowSuccessPopUp)
    ShowSuccessPopUp("<color=green>DataStrings updated with success!</color>", GameStringPool::GetString(StringValueType::OK));
  return true;
}
