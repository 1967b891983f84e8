#include "arena/client/accounts/login/CreateAccountRules.h"

#include "arena/client/kit/MenuTexts.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/StringValueType.h"

namespace CreateAccountRules {

bool IsValidEmail(const std::string& email) {
  if (email.empty() || email.size() > 254) return false;
  const size_t at = email.find('@');
  if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos) return false;
  const std::string domain = email.substr(at + 1);
  const size_t dot = domain.find('.');
  if (dot == std::string::npos || dot == 0 || domain.back() == '.') return false;
  for (unsigned char c : email)
    if (c <= ' ' || c == 127) return false;
  return true;
}

size_t CharacterCount(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Problem(const std::string& name, const std::string& password) {
  const bool isEmail = name.find('@') != std::string::npos;
  if (name.empty() || (isEmail && !IsValidEmail(name))) return GameStringPool::GetString(StringValueType::ERROR_EMAIL_FORMAT);
  const size_t length = CharacterCount(password);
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
