/*
 * Checks a typed name and password and gives back the text of the first problem found; the name is
 * judged before the password, so a bad pair reports the name alone.
 */
#include "arena/client/accounts/login/CreateAccountRules.h"

#include "arena/client/kit/menu/MenuTexts.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"

namespace CreateAccountRules {

std::string Problem(const std::string& name, const std::string& password) {
  const bool isEmail = name.find('@') != std::string::npos;
  if (name.empty() || (isEmail && !IsValidEmail(name))) return GameStringPool::GetString(StringValueType::ERROR_EMAIL_FORMAT);
  const size_t length = CharacterCount(password);
  // Both limits are themselves allowed: with 6 and 100, a password of 6 or 100 characters passes,
  // 5 is too short and 101 too long.
  if (length < static_cast<size_t>(GameSpecs::PASSWORD_MIN_LIMIT))
    return GameStringPool::GetString(StringValueType::ERROR_PASSWORD_TOO_SHORT);
  if (length > static_cast<size_t>(GameSpecs::PASSWORD_MAX_LIMIT))
    return GameStringPool::GetString(StringValueType::ERROR_PASSWORD_TOO_LONG);
  return {};
}

std::string Text(const std::string& key) { return kit::MenuText(key, "Setup/LoginTexts"); }

}  // namespace CreateAccountRules

namespace GameStringPoolText {
std::string WrongLogin() { return CreateAccountRules::Text("LOGIN_WRONG_PASSWORD"); }
}  // namespace GameStringPoolText
