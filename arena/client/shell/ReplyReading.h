#pragma once
// What the shell's request commands share when they read a reply of the server-authority road:
// the error pop-up, the reply of the expected kind, and a small {n} filler for the few texts that
// carry values (each argument is put in as it stands, never read as a format).
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/records/MessageRecords.h"
#include "platform/base/Log.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"

namespace reply_reading {

inline constexpr StringValueType kUnknownMessage = StringValueType::ERROR_UNKNOWN_MESSAGE;

inline void ShowError(const std::string& text) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowErrorPopUp(text);
  else
    platform::Log::Warning("Error pop-up without a pop-up handler: " + text);
}

// The key's text in the player's language, its "{n}" filled with the arguments.
inline void ShowError(StringValueType key, std::initializer_list<std::string_view> args = {}) {
  ShowError(FormatText(GameStringPool::GetString(key), args));
}

// The reply as T, or null when it is missing or of another kind.
template <class T>
const T* As(const std::shared_ptr<NetworkMessage>& message) {
  MessageRead<T> read = ::ReadMessage<T>(message);
  return read ? read.Message : nullptr;
}

// "{0}", "{1}"... replaced by the arguments in one pass; a missing argument leaves its
// placeholder, an extra one is ignored.
inline std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      const size_t close = text.find('}', i);
      if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
        size_t index = 0;
        bool digits = true;
        for (size_t k = i + 1; k < close; ++k) {
          if (text[k] < '0' || text[k] > '9') digits = false;
          index = index * 10 + static_cast<size_t>(text[k] - '0');
        }
        if (digits && index < args.size()) {
          out += *(args.begin() + index);
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace reply_reading
