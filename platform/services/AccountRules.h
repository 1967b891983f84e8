#pragma once
// The form rules of account names, shared by the backend and the screens that check before they
// send, so both agree on what is refused.
#include <cstddef>
#include <string>

namespace platform::account_rules {

// An e-mail address of the usual form: one '@', a dotted domain, no blanks or control characters.
bool IsValidEmail(const std::string& email);
// Characters of UTF-8 text (not bytes).
size_t CharacterCount(const std::string& text);

}  // namespace platform::account_rules
