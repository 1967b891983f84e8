/*
 * Keeps the text, parameters and times of a notice as plain data, singly or in a list, and names
 * through RECORD the fields to be written and read.
 */
#pragma once
// Records of the server's notices.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Record.h"

// One notice; Region -1 means every region.
struct ServerNotificationData {
  // A notice read without this member applies to every region, because it keeps -1.
  int32_t Region = -1;
  int32_t ServerNotificationType = 0;
  std::string Message;
  std::vector<std::string> Params;
  int32_t StringValueType = 0;
  std::string DateTime;
  std::string FinishTime;
  float DisplayTime = 0;
  std::string GameVersion;
  bool operator==(const ServerNotificationData&) const = default;
};
RECORD(ServerNotificationData, Region, ServerNotificationType, Message, Params, StringValueType, DateTime, FinishTime, DisplayTime, GameVersion)

struct ServerNotifications {
  std::vector<::ServerNotificationData> Notifications;
  bool operator==(const ServerNotifications&) const = default;
};
RECORD(ServerNotifications, Notifications)
