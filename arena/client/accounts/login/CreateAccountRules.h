#pragma once
// What the login screens check before they send an e-mail or user name and a password anywhere:
// an e-mail address of the usual form (or a user name), and a password of 6 to 100 characters. The
// answer is the text the player is shown, empty when nothing is wrong.
#include <string>

#include "platform/services/AccountRules.h"

namespace CreateAccountRules {

using platform::account_rules::CharacterCount;
using platform::account_rules::IsValidEmail;
// `name` is an e-mail address when it holds an '@', else a user name.
std::string Problem(const std::string& name, const std::string& password);
// The texts of the login screens that the shared string table lacks ("Setup/LoginTexts").
std::string Text(const std::string& key);

}  // namespace CreateAccountRules

namespace GameStringPoolText {
// A refused password or unknown account.
std::string WrongLogin();
}  // namespace GameStringPoolText
