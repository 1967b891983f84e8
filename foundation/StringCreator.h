#pragma once
// The authoring tool's writer of the interface string table ("Setup/StringData.json").
#include <functional>
#include <string>

#include "foundation/GameStringPool.h"
#include "platform/base/Event.h"

class StringCreator {
 public:
  // Writes the table; on success shows the success pop-up, on failure only the log line.
  static bool UpdateStringFile(const GameStrings& table);
  // The pop-up service of the tool (text, button label); the tool sets it.
  static inline platform::Provider<void(const std::string& text, const std::string& button)> ShowSuccessPopUp;
};
