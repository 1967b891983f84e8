/*
 * Stores text values in a SQLite table, each sealed under a key derived from a 32-byte key file,
 * with names stored as keyed hashes. The constructor has to get the cipher library, the database
 * and the key ready in that order, because a failure at one step leaves the store disabled. A
 * write goes from StoredName through an optional check of the old row to Seal and one INSERT; a
 * read goes from StoredName through BoundRead to Open. Rows that do not open are moved to
 * kept_aside by ReadRow. The members _known and _noValues carry facts between calls that let reads
 * and writes skip work.
 */
#include "platform/store/EncryptedStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/AppState.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/Database.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Run at each open, so both statements must be harmless on an existing database. The key column of
// sealed holds the hashed name, and backup_key is unique so that one kept copy cannot take the
// place of another.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS sealed (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS kept_aside (id INTEGER PRIMARY KEY AUTOINCREMENT, backup_key TEXT UNIQUE NOT NULL,"
    " original_key TEXT NOT NULL, value BLOB);";

// A sealed value is 24 bytes of nonce, the text, then 16 bytes of tag, so "hello" takes 24 + 5 +
// 16 = 45 bytes.
constexpr size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr size_t kMasterKey = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
// The key derivation takes exactly eight context bytes; the extra one holds the terminator.
// Changing the text changes both derived keys, and no stored row could then be found or opened.
constexpr const char kKdfContext[crypto_kdf_CONTEXTBYTES + 1] = "zorvseal";

static_assert(kMasterKey == crypto_kdf_KEYBYTES, "the install key feeds the key derivation directly");


std::string Hex(const unsigned char* bytes, size_t size) {
  // sodium_bin2hex writes two digits a byte and a terminating zero, so 32 bytes need room for 65
  // characters; the zero is then dropped, leaving 64.
  std::string out(size * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), bytes, size);
  out.pop_back();
  return out;
}

// All `size` bytes through ::read or ::write, across short transfers and interruptions.
template <class Transfer, class Byte>
bool TransferAll(Transfer transfer, int fd, Byte* data, size_t size) {
  while (size > 0) {
    ssize_t n = transfer(fd, data, size);
    // The call was interrupted before moving any bytes, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too: for a read it means the file ended before `size` bytes came.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const unsigned char* data, size_t size) { return TransferAll(::write, fd, data, size); }
bool ReadAll(int fd, unsigned char* data, size_t size) { return TransferAll(::read, fd, data, size); }

// A rename survives a power loss only once the directory itself is flushed. This is best effort:
// the new key is already in place, so a failure here is not reported.
void SyncDirectory(const std::string& file) {
  int dir = ::open(fs::path(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// Written to a new file first and renamed into place, so a crash never leaves half a key.
bool CreateKeyFile(const std::string& path, unsigned char* key) {
  // A crash may have left an earlier temporary file behind, and O_EXCL below would refuse to open
  // over it.
  std::string temp = path + ".new";
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  randombytes_buf(key, kMasterKey);
  // The mode given to open is cut by the umask, so fchmod sets it exactly. The fsync must come
  // before the rename, or the final name could point at bytes that never reached the disk.
  bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, key, kMasterKey) && ::fsync(fd) == 0;
  // close stands first so that it runs even when an earlier step failed; its own error also counts
  // as a failed write.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(path);
  return true;
}

}  // namespace

namespace {
// The shared store belongs to the running application and closes with its teardown.
struct SharedStore {
  std::unique_ptr<EncryptedStore> store;
  // Opens the store on first use, and again after Set has put in an empty pointer.
  static EncryptedStore& Get() {
    auto& slot = AppState<SharedStore>().store;
    if (!slot) slot = std::make_unique<EncryptedStore>(DataDirectory());
    return *slot;
  }
  // The assignment destroys the store held before, so references handed out earlier by Get no
  // longer hold.
  static void Set(std::unique_ptr<EncryptedStore> s) { AppState<SharedStore>().store = std::move(s); }
  // Only looks, so asking whether the shared store is open does not open it.
  static EncryptedStore* Peek() { return AppState<SharedStore>().store.get(); }
};
}  // namespace

EncryptedStore& EncryptedStore::Shared() {
  return SharedStore::Get();
}

void EncryptedStore::SetShared(std::unique_ptr<EncryptedStore> store) { SharedStore::Set(std::move(store)); }
bool EncryptedStore::IsSharedOpen() { return SharedStore::Peek() != nullptr; }

EncryptedStore::EncryptedStore(const std::string& directory) {
  // sodium_init gives 1 when the library was already started, so only a negative result is a
  // failure. Returning here leaves _db empty, which makes IsUsable false.
  if (sodium_init() < 0) {
    Log::Error("encrypted store: the cipher library failed to start; nothing can be read or written");
    return;
  }
  // The error_code overload keeps a failure from throwing. The code is not looked at, since what
  // counts is whether the database opens below.
  std::error_code ec;
  fs::create_directories(directory, ec);
  _db = Database::Open((fs::path(directory) / kDatabaseFile).string(), kSchema);
  if (!_db) {
    Log::Error("encrypted store: no database; nothing can be read or written this run");
    return;
  }
  // Two separate facts: whether the query worked and whether it found a row. If it failed,
  // _noValues stays false and reads go to the table rather than assuming it is empty.
  bool counted = false, hasValues = false;
  {
    Database::Statement count(*_db, "SELECT EXISTS (SELECT 1 FROM sealed)");
    counted = count.Step();
    hasValues = counted && count.Int(0) != 0;
  }
  // Must follow the count: hasValues tells LoadOrCreateKey whether a newly made key leaves old
  // rows behind that need moving aside.
  _keyReady = LoadOrCreateKey((fs::path(directory) / kKeyFile).string(), hasValues);
  _noValues = counted && !hasValues;
}

EncryptedStore::~EncryptedStore() {
  // sodium_memzero is used because a plain memset just before the object ends may be optimized
  // away.
  sodium_memzero(_valueKey.data(), _valueKey.size());
  sodium_memzero(_nameKey.data(), _nameKey.size());
}

// Ends with both derived keys set and true, or with the store disabled and false. A missing or
// misshapen key file leads to a new key; any other failure to open it does not, since the old key
// may still be there.
bool EncryptedStore::LoadOrCreateKey(const std::string& path, bool storeHasValues) {
  unsigned char master[kMasterKey];
  bool have = false;
  // With O_NOFOLLOW a symbolic link at this path fails with an error other than ENOENT, so it
  // disables the store instead of being followed or replaced.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    struct stat st {};
    // Only a regular file of exactly 32 bytes is taken as a key; a file of 5 bytes, or of 33, is
    // treated as damaged.
    bool shaped = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == static_cast<off_t>(kMasterKey);
    if (shaped && (st.st_mode & 077) != 0) {
      Log::Warning("encrypted store: the key file was readable by others; its mode is now 0600");
      ::fchmod(fd, 0600);
    }
    have = shaped && ReadAll(fd, master, kMasterKey);
    ::close(fd);
    if (!have) {
      // Keep the old key: values sealed under it can still be recovered by hand.
      std::string aside = DamagedAsideName(path);
      // The move has to succeed before a new key is made, because CreateKeyFile renames over this
      // path and would destroy the old file.
      if (::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("encrypted store: the key file \"" + path + "\" is damaged and cannot be moved aside; store disabled");
        return false;
      }
      Log::Error("encrypted store: the key file is damaged; kept as \"" + aside + "\" and a new key made");
    }
  } else if (errno != ENOENT) {
    Log::Error("encrypted store: cannot read the key file \"" + path + "\": " + std::strerror(errno) + "; store disabled");
    return false;
  }
  if (!have) {
    if (!CreateKeyFile(path, master)) {
      sodium_memzero(master, sizeof master);
      Log::Error("encrypted store: cannot write the key file \"" + path + "\": " + std::strerror(errno) +
                 "; store disabled");
      return false;
    }
  }
  // Ids 1 and 2 give two independent keys from one master, one for values and one for names. The
  // ids are part of the stored format: swapping them would make existing rows unfindable.
  crypto_kdf_derive_from_key(_valueKey.data(), _valueKey.size(), 1, kKdfContext, master);
  crypto_kdf_derive_from_key(_nameKey.data(), _nameKey.size(), 2, kKdfContext, master);
  sodium_memzero(master, sizeof master);
  // Names are hashed under the key too, so values of an old key can no longer be found by name.
  if (!have && storeHasValues) KeepAsideAllRows();
  return true;
}

// Moves every sealed row in one transaction, so a failure leaves the table as it was.
void EncryptedStore::KeepAsideAllRows() {
  if (!_db->Begin()) return;
  // Each copy is numbered one past those already kept for its name: a name with two earlier copies
  // gets ".damaged-3". Names are unique in sealed, so rows of one run cannot clash. The copy comes
  // before the delete that empties the table.
  bool ok = _db->Exec(
      "INSERT INTO kept_aside (backup_key, original_key, value)"
      " SELECT key || '.damaged-' || (1 + (SELECT COUNT(*) FROM kept_aside k WHERE k.original_key = sealed.key)),"
      " key, value FROM sealed;"
      "DELETE FROM sealed;");
  int64_t moved = 0;
  if (ok) {
    // changes() reports the last modifying statement, here the DELETE, so it equals the number of
    // rows moved.
    Database::Statement count(*_db, "SELECT changes()");
    moved = count.Step() ? count.Int(0) : 0;
    ok = _db->Commit();
  }
  if (!ok) {
    _db->Rollback();
    Log::Error("encrypted store: values sealed under the previous key could not be kept aside; left in place");
    return;
  }
  Log::Error("encrypted store: the key of the stored values is gone; " + std::to_string(moved) +
             " value(s) kept aside and read as absent");
}

// A keyed BLAKE2b hash. It has no random part, so the same name gives the same 64 characters and a
// row can be looked up by equality.
std::string EncryptedStore::EncryptKey(std::string_view name) const {
  unsigned char hash[32];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(name.data()), name.size(),
                     _nameKey.data(), _nameKey.size());
  return Hex(hash, sizeof hash);
}

std::string EncryptedStore::StoredName(std::string_view key) const { return EncryptKey(key); }

namespace {
// XChaCha20-Poly1305 (IETF) exactly as crypto_aead_xchacha20poly1305_ietf_encrypt seals it
// (the cipher text, then the tag at c + size), the cipher and the tag taken a piece at a time, so
// a piece is still in the cache when the tag reads it.
void SealInPieces(unsigned char* c, const unsigned char* m, size_t size, const unsigned char* ad, size_t adSize,
                  const unsigned char* nonce, const unsigned char* key) {
  unsigned char subkey[crypto_stream_chacha20_ietf_KEYBYTES];
  // HChaCha20 mixes the first 16 nonce bytes into a fresh subkey; the other 8 go into the inner
  // nonce after four zero bytes. Together they use all 24.
  crypto_core_hchacha20(subkey, nonce, key, nullptr);
  unsigned char ietfNonce[crypto_stream_chacha20_ietf_NONCEBYTES] = {};
  std::memcpy(ietfNonce + 4, nonce + crypto_core_hchacha20_INPUTBYTES, 8);
  unsigned char block0[64];
  // Stream block 0 is spent on the one-time Poly1305 key, which is why the text below starts at
  // block 1.
  crypto_stream_chacha20_ietf(block0, sizeof block0, ietfNonce, subkey);
  crypto_onetimeauth_poly1305_state state;
  crypto_onetimeauth_poly1305_init(&state, block0);
  sodium_memzero(block0, sizeof block0);
  static const unsigned char zeros[16] = {};
  crypto_onetimeauth_poly1305_update(&state, ad, adSize);
  // Pads the tag input with zeros to a multiple of 16: 20 bytes get (16 - 20) & 15 = 12 more, and
  // a 64-character stored name gets none.
  crypto_onetimeauth_poly1305_update(&state, zeros, (0x10 - adSize) & 0xf);
  // Whole 64-byte blocks of the stream, and whole 16-byte blocks of the tag.
  constexpr size_t kPiece = 16 * 1024;
  for (size_t at = 0; at < size; at += kPiece) {
    const size_t n = std::min(kPiece, size - at);
    // The counter goes on where the last piece stopped: the second piece, at 16384, starts at
    // block 1 + 256 = 257. Encryption must come before the tag update, which reads the cipher text
    // and not the plain text.
    crypto_stream_chacha20_ietf_xor_ic(c + at, m + at, n, ietfNonce, static_cast<uint32_t>(1 + at / 64), subkey);
    crypto_onetimeauth_poly1305_update(&state, c + at, n);
  }
  // Full pieces are multiples of 16, so only the end of the text needs padding; 16385 bytes get 15
  // zeros.
  crypto_onetimeauth_poly1305_update(&state, zeros, (0x10 - size) & 0xf);
  unsigned char lengths[16];
  // Both lengths go in as 64-bit little-endian numbers, associated data first; 300 becomes 2C 01
  // and six zeros.
  for (int i = 0; i < 8; ++i) {
    lengths[i] = static_cast<unsigned char>(static_cast<uint64_t>(adSize) >> (8 * i));
    lengths[8 + i] = static_cast<unsigned char>(static_cast<uint64_t>(size) >> (8 * i));
  }
  crypto_onetimeauth_poly1305_update(&state, lengths, sizeof lengths);
  crypto_onetimeauth_poly1305_final(&state, c + size);
  sodium_memzero(&state, sizeof state);
  sodium_memzero(subkey, sizeof subkey);
}
}  // namespace

// Layout: nonce, then the sealed text with its tag. The stored name is bound in as associated
// data, so a value copied under another key does not open. Every byte is written, so the room is
// not cleared first.
size_t EncryptedStore::Seal(std::string_view storedName, std::string_view value) {
  const size_t size = kNonce + value.size() + kTag;
  // The room only grows, so it may be larger than this value; callers must use the returned size.
  if (size > _sealRoomSize) {
    _sealRoom.reset(new unsigned char[size]);
    _sealRoomSize = size;
  }
  unsigned char* out = _sealRoom.get();
  // A fresh random nonce for each write, stored in front because Open needs it. Repeating one
  // under the same key would expose relations between texts.
  randombytes_buf(out, kNonce);
  SealInPieces(out + kNonce, reinterpret_cast<const unsigned char*>(value.data()), value.size(),
               reinterpret_cast<const unsigned char*>(storedName.data()), storedName.size(), out, _valueKey.data());
  return size;
}

std::optional<std::string> EncryptedStore::Open(std::string_view storedName,
                                                std::span<const unsigned char> sealed) const {
  // Without this check the subtraction below would wrap for short input. Exactly 40 bytes is valid
  // and opens to an empty text.
  if (sealed.size() < kNonce + kTag) return std::nullopt;
  std::string out(sealed.size() - kNonce - kTag, '\0');
  unsigned long long openedSize = 0;
  // The tag is checked over the text and the stored name, so a changed byte or a row moved to
  // another name fails here.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          reinterpret_cast<unsigned char*>(out.data()), &openedSize, nullptr, sealed.data() + kNonce,
          sealed.size() - kNonce, reinterpret_cast<const unsigned char*>(storedName.data()), storedName.size(),
          sealed.data(), _valueKey.data()) != 0)
    return std::nullopt;
  out.resize(openedSize);
  return out;
}

// Copies the row to kept_aside and then deletes it. The two statements form one step only inside a
// transaction, which GetText, SetText and DeleteKey open before they reach it through ReadRow.
bool EncryptedStore::KeepAside(std::string_view key, const std::string& storedName,
                               const std::vector<unsigned char>& sealed) {
  std::string backup;
  {
    Database::Statement count(*_db, "SELECT COUNT(*) FROM kept_aside WHERE original_key = ?1");
    count.Bind(1, storedName);
    int64_t n = count.Step() ? count.Int(0) : 0;
    backup = storedName + ".damaged-" + std::to_string(n + 1);
  }
  Database::Statement keep(*_db, "INSERT INTO kept_aside (backup_key, original_key, value) VALUES (?1, ?2, ?3)");
  Database::Statement drop(*_db, "DELETE FROM sealed WHERE key = ?1");
  // The delete runs only if the copy was stored, so a failed insert leaves the row where it is.
  bool ok = keep.Bind(1, backup).Bind(2, storedName).BindBlob(3, sealed).Run() && drop.Bind(1, storedName).Run();
  if (ok)
    Log::Error("encrypted store: the value of \"" + std::string(key) +
               "\" could not be opened (damaged, or sealed under another key); kept aside as \"" + backup +
               "\" and read as absent");
  else
    Log::Error("encrypted store: the value of \"" + std::string(key) +
               "\" could not be opened and could not be kept aside; left in place and read as absent");
  return ok;
}

Database::Statement& EncryptedStore::BoundRead(const std::string& storedName) {
  Database::Statement& read = _db->Kept(_read, "SELECT value FROM sealed WHERE key = ?1");
  read.Bind(1, storedName);
  return read;
}

std::optional<std::string> EncryptedStore::ReadRow(std::string_view key, const std::string& storedName) {
  std::vector<unsigned char> sealed;
  {
    Database::Statement& read = BoundRead(storedName);
    Database::ResetAfterUse done(read);
    if (!read.Step()) return std::nullopt;
    if (auto opened = Open(storedName, read.BlobView(0))) return opened;
    // Copied because the view belongs to the statement, which is reset at the end of this block,
    // before KeepAside changes the table.
    sealed = read.Blob(0);
  }
  KeepAside(key, storedName, sealed);
  return std::nullopt;
}

// The usual read takes no explicit transaction. One is opened only after a row fails to open, to
// move it aside, and the answer is then absent.
std::optional<std::string> EncryptedStore::GetText(std::string_view key) {
  if (!IsUsable() || _noValues) return std::nullopt;
  std::string storedName = StoredName(key);
  {
    // Opened where SQLite holds the bytes, without a copy of them.
    Database::Statement& read = BoundRead(storedName);
    Database::ResetAfterUse done(read);
    if (!read.Step()) {
      // No row: a write under this name has nothing to keep aside.
      if (!read.Failed()) _known.insert(std::move(storedName));
      return std::nullopt;
    }
    if (auto opened = Open(storedName, read.BlobView(0))) {
      _known.insert(std::move(storedName));
      return opened;
    }
  }
  // Forgotten so that a later SetText checks the row again if the move below does not go through.
  _known.erase(storedName);
  // Only a value that fails to open needs a write: moving it aside.
  if (_db->Begin()) {
    // Reads and tries the row again inside the transaction, so what is moved is what the table
    // holds at that moment.
    ReadRow(key, storedName);
    if (!_db->Commit()) _db->Rollback();
  } else {
    Log::Error("encrypted store: the value of \"" + std::string(key) + "\" could not be opened; left in place and read as absent");
  }
  return std::nullopt;
}

std::string EncryptedStore::GetText(std::string_view key, std::string_view defaultValue) {
  // The default stands in for a damaged value as well as a missing one; a stored empty text is
  // returned as it is.
  auto value = GetText(key);
  return value ? *value : std::string(defaultValue);
}

// Opens the whole value, so a damaged row counts as missing and is moved aside by the question.
bool EncryptedStore::HasKey(std::string_view key) { return GetText(key).has_value(); }

bool EncryptedStore::SetText(std::string_view key, std::string_view value) {
  if (!IsUsable()) {
    Log::Error("encrypted store: \"" + std::string(key) + "\" not written: the store is disabled");
    return false;
  }
  std::string storedName = StoredName(key);
  // A value that no longer opens goes aside before the new one takes its key, in the write's
  // transaction; a write alone is one statement, which commits by itself just the same.
  const bool checkOld = !_noValues && !_known.contains(storedName);
  if (checkOld) {
    if (!_db->Begin()) return false;
    ReadRow(key, storedName);
  }
  // Cleared before the write is tried, and left so if it fails: from here on reads ask the table.
  _noValues = false;
  const size_t sealedSize = Seal(storedName, value);
  bool ok = false;
  {
    Database::Statement& put = _db->Kept(_put, "INSERT OR REPLACE INTO sealed (key, value) VALUES (?1, ?2)");
    Database::ResetAfterUse done(put);
    // The sealed bytes are bound where they lie, so _sealRoom must not change until Run has
    // finished.
    ok = put.Bind(1, storedName).BindBlobInPlace(2, _sealRoom.get(), sealedSize).Run();
  }
  ok = ok && (!checkOld || _db->Commit());
  if (!ok) {
    // Undoes the move of a damaged old row too, when one was made in this transaction.
    _db->Rollback();
    _known.erase(storedName);
    Log::Error("encrypted store: \"" + std::string(key) + "\" not written; the stored value is unchanged");
    return false;
  }
  _known.insert(std::move(storedName));
  return true;
}

bool EncryptedStore::DeleteKey(std::string_view key) {
  if (!IsUsable()) return false;
  std::string storedName = StoredName(key);
  if (!_db->Begin()) return false;
  // Called for its side effect: a value that does not open is moved aside before the delete.
  ReadRow(key, storedName);
  Database::Statement drop(*_db, "DELETE FROM sealed WHERE key = ?1");
  bool ok = drop.Bind(1, storedName).Run() && _db->Commit();
  if (!ok) _db->Rollback();
  _known.erase(storedName);
  return ok;
}

std::optional<std::map<std::string, std::string>> EncryptedStore::GetDictionary(std::string_view key) {
  auto text = GetText(key);
  if (!text) return std::nullopt;
  // The third argument turns parse exceptions off; bad text comes back as a discarded value,
  // tested next.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Warning("encrypted store: \"" + std::string(key) + "\" does not hold a text map; read as absent");
    return std::nullopt;
  }
  std::map<std::string, std::string> out;
  for (auto it = json.begin(); it != json.end(); ++it) {
    // One entry that is not text rejects the whole map: {"a":"1","b":2} gives nothing, not a map
    // with only "a".
    if (!it->is_string()) {
      Log::Warning("encrypted store: \"" + std::string(key) + "\" does not hold a text map; read as absent");
      return std::nullopt;
    }
    out.emplace(it.key(), it->get<std::string>());
  }
  return out;
}

bool EncryptedStore::SetDictionary(std::string_view key, const std::map<std::string, std::string>& values) {
  // Starts as an object so that an empty map is saved as {}; a default json value would be saved
  // as null, which GetDictionary rejects.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [k, v] : values) json[k] = v;
  // Replace invalid UTF-8 rather than throw: the store must never raise out of a save.
  return SetText(key, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::vector<std::string> EncryptedStore::KeptAside() const {
  std::vector<std::string> out;
  // Asks only for the database and not for the key, so the list can still be read when the key
  // failed.
  if (!_db) return out;
  Database::Statement list(*_db, "SELECT backup_key FROM kept_aside ORDER BY id");
  while (list.Step()) out.push_back(list.Text(0));
  return out;
}

}  // namespace platform
