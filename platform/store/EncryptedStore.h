#pragma once
// Text values by key, sealed with XChaCha20-Poly1305 under a random key made for this
// installation ("secure.key", mode 0600, beside "secure.sqlite" in the data directory).
// Key names are stored as keyed hashes, so the file holds neither names nor values in the clear.
// Each write is its own transaction. A stored value that fails to open (damaged, or sealed under
// another key) is reported, moved to a kept-aside table under a backup key and read as absent;
// it is never silently replaced.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Database.h"

namespace platform {

class EncryptedStore {
 public:
  // The store of this installation, opened in DataDirectory() on first use.
  static EncryptedStore& Shared();
  // Tests and tools: puts another store in place of the shared one (none: the next Shared()
  // opens the data directory again).
  static void SetShared(std::unique_ptr<EncryptedStore> store);
  static bool IsSharedOpen();

  explicit EncryptedStore(const std::string& directory);
  ~EncryptedStore();
  EncryptedStore(const EncryptedStore&) = delete;
  EncryptedStore& operator=(const EncryptedStore&) = delete;

  // The value under `key`, or nothing when there is none or it failed to open.
  std::optional<std::string> GetText(std::string_view key);
  std::string GetText(std::string_view key, std::string_view defaultValue);
  // Seals and writes at once; false (and a log line) when it could not be written.
  bool SetText(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key);
  bool DeleteKey(std::string_view key);

  // A text-to-text map kept as one sealed value. Nothing when absent or not such a map.
  std::optional<std::map<std::string, std::string>> GetDictionary(std::string_view key);
  bool SetDictionary(std::string_view key, const std::map<std::string, std::string>& values);

  // The store's own key-name transform: a stable keyed hash of `name` (hex), the same for the
  // life of this installation's key and meaningless without it.
  std::string EncryptKey(std::string_view name) const;

  // Backup keys of values that failed to open, oldest first.
  std::vector<std::string> KeptAside() const;
  // False when no key could be read or made: reads give nothing and writes are refused.
  bool IsUsable() const { return _db && _keyReady; }
  // The store held no value when opened and none has been written since: every key reads as
  // absent, so a caller may skip making the names it would ask for.
  bool HoldsNoValues() const { return _noValues; }

  static constexpr const char* kDatabaseFile = "secure.sqlite";
  static constexpr const char* kKeyFile = "secure.key";

 private:
  std::unique_ptr<Database> _db;
  // The read and the write of a row, prepared on first use and kept (after _db: they go first).
  std::unique_ptr<Database::Statement> _read, _put;
  std::array<unsigned char, 32> _valueKey{};
  std::array<unsigned char, 32> _nameKey{};
  bool _keyReady = false;
  // Stored names whose row this store knows: one it wrote or opened itself, or found absent. A
  // write over one of them needs no check that the old value still opens, which for a large save
  // costs a read and a decryption.
  std::set<std::string> _known;
  // The table held no value when opened and this store has written none since: every name is
  // absent, with no read (a fresh installation's first sign-in).
  bool _noValues = false;

  bool LoadOrCreateKey(const std::string& path, bool storeHasValues);
  std::string StoredName(std::string_view key) const;
  // Room for the sealed bytes of a write, kept for the next: a large save then seals into memory
  // already in use instead of fresh pages.
  std::unique_ptr<unsigned char[]> _sealRoom;
  size_t _sealRoomSize = 0;

  // The sealed bytes of `value`, in _sealRoom; their size.
  size_t Seal(std::string_view storedName, std::string_view value);
  std::optional<std::string> Open(std::string_view storedName, std::span<const unsigned char> sealed) const;
  // The kept read, bound to `storedName`; the caller resets it when done (Database::ResetAfterUse).
  Database::Statement& BoundRead(const std::string& storedName);
  // Reads and opens the row; a row that fails to open is kept aside (inside the caller's transaction when one is open).
  std::optional<std::string> ReadRow(std::string_view key, const std::string& storedName);
  void KeepAsideAllRows();
  bool KeepAside(std::string_view key, const std::string& storedName, const std::vector<unsigned char>& sealed);
};

}  // namespace platform
