#pragma once
// Where the player's save lives on the device, and the text form of its time stamps.
// The device copy is one sealed text map in the encrypted store under "USER_DATA" followed by the
// backend player id; one write is one transaction, so a save is either all there or not at all.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Clock.h"

namespace arena::server::PlayerSave {

using SaveMap = std::map<std::string, std::string>;

// ISO-8601 UTC with milliseconds ("2026-12-27T21:40:00.123Z"), the same on every device.
std::string FormatUtc(platform::DateTime time);
// Reads the form above, "yyyy-MM-dd HH:mm:ss[.f]" and the older "M/d/yyyy h:mm:ss AM|PM" form;
// none when unreadable (callers treat that as "never set").
std::optional<platform::DateTime> ParseUtc(std::string_view text);

std::string DeviceKeyName(const std::string& backendId);
// The text of a device copy: one object from record name to the record's text as it was written
// (a value that is not one whole JSON object or array goes in as a JSON string). Decoding also
// reads the older form, where every record is a JSON string; none when the text is not such a map.
std::string EncodeDeviceCopy(const SaveMap& map);
std::optional<SaveMap> DecodeDeviceCopy(std::string_view text);
// The device copy; none when absent or unreadable. A copy kept without an id before the first
// keyed sign-in moves under the id then.
std::optional<SaveMap> ReadDeviceCopy(const std::string& backendId);
bool WriteDeviceCopy(const std::string& backendId, const SaveMap& map);
// Keeps the text of a save record that cannot be read under a backup key of its own (the device
// key, the record's name and the time); the key name, or none when it could not be written.
std::optional<std::string> KeepDamagedRecord(const std::string& backendId, const std::string& record,
                                             const std::string& text);

}  // namespace arena::server::PlayerSave
