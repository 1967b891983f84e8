#pragma once
// The record of one login, as the settings keep the last one ("LAST_LOG_MSG").
#include <cstdint>
#include <string>

#include "platform/base/Record.h"

#define LOGIN_TYPE_MEMBERS(X) \
  X(Normal, 0)                \
  X(Google, 1)                \
  X(IOS, 2)                   \
  X(Facebook, 3)              \
  X(Device, 4)
NAMED_ENUM(LoginType, int32_t, LOGIN_TYPE_MEMBERS)

struct LoginMessage {
  std::string username;
  std::string password;
  int32_t LoginType = 0;  // a ::LoginType number, stored as an integer
  bool operator==(const LoginMessage&) const = default;
};
RECORD(LoginMessage, username, password, LoginType)
