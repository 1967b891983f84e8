#pragma once
// Where the player's save lives on the device, and the text form of its time stamps.
// The device copy is one sealed text map in the encrypted store under "USER_DATA" followed by the
// backend player id; one write is one transaction, so a save is either all there or not at all.
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/RecordSerializer.h"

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
// The same for a copy's finished text (EncodeDeviceCopy's, or a RecordsCopy's).
bool WriteDeviceCopyText(const std::string& backendId, std::string_view text);

// A device copy written straight from the records: each is encoded once, into the copy's own
// text, which reads byte for byte as EncodeDeviceCopy of the records' texts would. Records and
// lists only, so every value goes in as it is. The records and their keys' texts must outlive
// Write().
class RecordsCopy {
 public:
  template <class T>
  void Add(std::string_view key, const T& record) {
    using U = std::remove_cvref_t<T>;
    static_assert((IsRecord<U> || record_json::IsVector<U>::value) && !record_json::HasCustomJson<U>,
                  "a record or a list, whose text is one object or array");
    // A save adds about ten records: room for them at once.
    if (_records.empty()) _records.reserve(16);
    _records.push_back({key, [&record](record_json::Writer& w) {
                          try {
                            record_json::WriteValue(w, record);
                            return true;
                          } catch (const std::exception& e) {
                            record_json::ReportSerializeFailure(record_json::DescribeRecord(record), e.what());
                          } catch (...) {
                            record_json::ReportSerializeFailure(record_json::DescribeRecord(record), "unknown failure");
                          }
                          return false;
                        }});
  }
  // Encodes every record (a record that fails is logged under its key); false when one failed.
  // `room`: a text whose storage the copy reuses (the last copy's, say), its bytes dropped.
  bool Write(std::string room = {});
  const std::string& Text() const { return _text; }
  std::string TakeText() { return std::move(_text); }
  // Each record's own text, as RecordSerializer::Serialize gives it.
  SaveMap Map() const;

 private:
  struct Entry {
    std::string_view key;
    std::function<bool(record_json::Writer&)> write;
    size_t begin = 0, end = 0;
    bool written = false;
  };
  std::vector<Entry> _records;
  std::string _text;
};
// Keeps the text of a save record that cannot be read under a backup key of its own (the device
// key, the record's name and the time); the key name, or none when it could not be written.
std::optional<std::string> KeepDamagedRecord(const std::string& backendId, const std::string& record,
                                             const std::string& text);

}  // namespace arena::server::PlayerSave
