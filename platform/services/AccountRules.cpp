/*
 * Checks the form of e-mail addresses by plain string scans and counts UTF-8 characters; it keeps
 * no state.
 */
#include "platform/services/AccountRules.h"

namespace platform::account_rules {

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
  // Continuation bytes have the bits 10xxxxxx and are not counted: "é" is C3 A9, so it counts as
  // 1.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace platform::account_rules
