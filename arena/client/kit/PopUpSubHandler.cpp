/*
 * Answers pop-up requests by writing a line to the log and keeps one loading flag. Requests that
 * carry a key look up their text in GameStringPool, and those that carry a string use it as it is;
 * both end in Note. The loading requests raise the flag and the loading close and hide calls lower
 * it.
 */
#include "arena/client/kit/PopUpSubHandler.h"

#include "foundation/GameStringPool.h"
#include "platform/base/Log.h"

namespace {
// Builds each line from a kind and a text: ShowErrorPopUp("Full") logs "pop-up error: Full".
void Note(const std::string& what, const std::string& text) { platform::Log::Info("pop-up " + what + ": " + text); }
}  // namespace

void PopUpSubHandler::ShowErrorPopUp(const std::string& msg) { Note("error", msg); }
void PopUpSubHandler::ShowErrorPopUp(StringValueType key) { Note("error", GameStringPool::GetString(key)); }
void PopUpSubHandler::ShowPopUp(WarningCategory, StringValueType key) { Note("message", GameStringPool::GetString(key)); }
void PopUpSubHandler::ShowPopUp(WarningCategory, StringValueType description, StringValueType, Method) {
  Note("message", GameStringPool::GetString(description));
}
// A request with a second button is logged as a question, one with a single button as a message.
void PopUpSubHandler::ShowPopUp(WarningCategory, StringValueType description, StringValueType, Method,
                                StringValueType, Method) {
  Note("question", GameStringPool::GetString(description));
}
void PopUpSubHandler::ShowPopUp(WarningCategory, const std::string& description, const std::string&, Method) {
  Note("message", description);
}
// The second button has a text but no method here, and it still counts as a question.
void PopUpSubHandler::ShowPopUp(WarningCategory, const std::string& description, const std::string&, Method,
                                const std::string&) {
  Note("question", description);
}
void PopUpSubHandler::ShowPopUp(WarningCategory, const std::string& description, const std::string&, Method,
                                const std::string&, Method) {
  Note("question", description);
}

// The flag stays up until CloseLoadingPopUp, HideLoadingPopUp or SetLoading(false) lowers it.
void PopUpSubHandler::ShowLoadingPopUp(float, bool) { _loading = true; }
void PopUpSubHandler::ShowLoadingPopUp(StringValueType, StringValueType, float, bool) { _loading = true; }
void PopUpSubHandler::ShowLoadingPopUpAdmin(const std::string&, StringValueType, float) { _loading = true; }
void PopUpSubHandler::ShowReconnectWindow(WarningCategory, const std::string& description, const std::string&, Method) {
  Note("reconnect", description);
}
// Logs the number of outer entries only: two inner lists give "2 player(s)", whatever they hold.
void PopUpSubHandler::ShowReconnectWindowForPlayers(const std::vector<std::vector<std::string>>& players) {
  Note("reconnect", std::to_string(players.size()) + " player(s)");
}
void PopUpSubHandler::ShowQuickPopUp(const std::string& message) { Note("quick", message); }
void PopUpSubHandler::ShowIngredientLearned(const std::string& itemId, bool) { Note("ingredient learned", itemId); }

void PopUpSubHandler::ClosePopUpWindow() {}
void PopUpSubHandler::CloseReconnectWindow() {}
// Closing and hiding both just lower the flag, so repeating either or mixing them changes nothing
// more.
void PopUpSubHandler::CloseLoadingPopUp() { _loading = false; }
void PopUpSubHandler::HideLoadingPopUp() { _loading = false; }
void PopUpSubHandler::HideReconnect() {}
