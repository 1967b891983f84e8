/*
 * Stores a local player, achievement progress, best scores and saved games in one SQLite database
 * and hands results to callbacks posted on the main loop. Authenticate comes first: it loads or
 * creates the player row, and the requests that report, load, read or write through a callback
 * refuse to work until it has succeeded. A saved game goes through open, read and commit, with the
 * metadata struct acting as the handle: it carries the revision and conflict policy from the open
 * to the commit. CommitUpdate compares that revision with the stored one to notice a write made in
 * between.
 */
#include "platform/services/GameServices.h"

#include <sodium.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/MainLoop.h"
#include "platform/services/GameServicesLocal.h"
#include "platform/services/ServiceSupport.h"
#include "platform/store/DataDirectory.h"
#include "platform/base/Saturate.h"

namespace platform {
namespace {

// Every statement is IF NOT EXISTS, so the schema can run against a database that already holds
// data. The CHECK on slot, together with the primary key, limits player to a single row.
// Achievement percent is in hundredths, so 67% is 6700; updated and modified hold the values made
// by Micros; revision is 1 after a saved game's first commit and grows by one with each later one.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS player(
  slot INTEGER PRIMARY KEY CHECK(slot = 1),
  id TEXT NOT NULL,
  name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS achievements(
  id TEXT PRIMARY KEY NOT NULL,
  percent INTEGER NOT NULL,
  updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS scores(
  leaderboard_id TEXT PRIMARY KEY NOT NULL,
  best INTEGER NOT NULL,
  updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS saved_games(
  name TEXT PRIMARY KEY NOT NULL,
  data BLOB NOT NULL,
  description TEXT NOT NULL,
  modified INTEGER NOT NULL,
  played_ms INTEGER NOT NULL,
  revision INTEGER NOT NULL);
)sql";

// The tick count is stored as it is, while FromMicros reads it back as microseconds. The pair
// round-trips only as long as DateTime counts in microseconds.
int64_t Micros(DateTime t) { return t.time_since_epoch().count(); }
DateTime FromMicros(int64_t us) { return DateTime(std::chrono::microseconds(us)); }

}  // namespace

// The switch has no default, which lets a compiler warn when a new status is not handled. A value
// outside the enum, such as a zero-initialised status, falls through to "Unknown".
const char* SavedGameRequestStatusName(SavedGameRequestStatus status) {
  switch (status) {
    case SavedGameRequestStatus::Success: return "Success";
    case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
    case SavedGameRequestStatus::InternalError: return "InternalError";
    case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
    case SavedGameRequestStatus::BadInputError: return "BadInputError";
  }
  return "Unknown";
}

// Play time is cut to whole seconds, so 61.9 prints as 61s. Revision and Strategy are not part of
// the text.
std::string ToString(const SavedGameMetadata& m) {
  return "[SavedGameMetadata: Filename=" + m.Filename + ", Description=" + m.Description +
         ", LastModified=" + FormatStamp(m.LastModifiedTimestamp) +
         ", TotalTimePlayed=" + std::to_string(static_cast<int64_t>(m.TotalTimePlayed.count())) + "s" +
         ", IsOpen=" + (m.IsOpen ? "True" : "False") + "]";
}

GameServices& GameServices::Instance() {
  // The path is put together inside the factory, so it uses the data directory in force when the
  // factory runs, not one captured earlier.
  return DataFolderSlot<GameServices, LocalGameServices>::Get(
      [] { return std::make_shared<LocalGameServices>(DataDirectory() + "/services.sqlite"); });
}

void GameServices::SetInstance(std::shared_ptr<GameServices> services) {
  DataFolderSlot<GameServices, LocalGameServices>::Install(std::move(services));
}

LocalGameServices::LocalGameServices(std::string databasePath) {
  // sodium_init returns 1 when the library is already initialised, so only a negative result is a
  // failure. A failure is logged and construction continues.
  if (sodium_init() < 0) Log::Error("game services: libsodium failed to start");
  _db = std::make_unique<Database>(std::move(databasePath), kSchema, kServiceDatabase);
}

// Defined here and not in the header because the header only forward-declares Database, and
// unique_ptr needs the complete type to destroy it.
LocalGameServices::~LocalGameServices() = default;

bool LocalGameServices::IsUsable() const { return _db->IsOpen(); }

// Loads the player row, or makes one on a first start, and only then marks the services as signed
// in. Both error paths return before _authenticated is set here, so a failed first attempt leaves
// the services signed out and a later call can try again.
void LocalGameServices::Authenticate(Callback<void(bool, const std::string&)> onDone) {
  // The callback is captured by value because it runs after this call has returned. An empty
  // callback is allowed and simply gets no answer.
  auto answer = [onDone](bool ok, std::string message) {
    if (onDone) MainLoop::Post(onDone.Owner(), [onDone, ok, message] { onDone(ok, message); });
  };
  if (!_db->IsOpen()) {
    Log::Warning("game services: sign-in failed: the database is unavailable");
    return answer(false, "game services are unavailable");
  }
  {
    // The inner block ends the SELECT statement before the INSERT below is prepared.
    Database::Statement st(*_db, "SELECT id, name FROM player WHERE slot = 1");
    if (st.Step()) {
      _playerId = st.Text(0);
      _playerName = st.Text(1);
    }
  }
  if (_playerId.empty()) {
    std::string id = "g" + RandomHex(10);
    Database::Statement st(*_db, "INSERT INTO player(slot, id, name) VALUES(1, ?1, ?2)");
    // The members are filled only after the row is stored, so an id that never reached the
    // database is never shown to callers.
    if (!st.Bind(1, id).Bind(2, "Player").Run()) return answer(false, "the local player could not be stored");
    _playerId = id;
    _playerName = "Player";
    // This flag is what lets AdoptPlayer replace the id; a player read from an existing row does
    // not set it.
    _newPlayer = true;
  }
  _authenticated = true;
  if (_debugLogging) Log::Debug("game services: signed in as " + _playerId);
  answer(true, "");
}

// The database is updated before the members, so a failed update leaves the id in memory equal to
// the stored one. Clearing _newPlayer makes adoption possible once: a second call returns false.
bool LocalGameServices::AdoptPlayer(const std::string& playerId) {
  if (!_authenticated || !_newPlayer || playerId.empty()) return false;
  Database::Statement st(*_db, "UPDATE player SET id = ?1 WHERE slot = 1");
  // An UPDATE that matches no row still runs without an error, so the change count is checked as
  // well.
  if (!st.Bind(1, playerId).Run() || _db->Changes() != 1) return false;
  Log::Warning("game services: the local player was made anew; it takes the id " + playerId +
               " of the game saved on this device");
  _playerId = playerId;
  _newPlayer = false;
  return true;
}

// When signed out this gives an empty player with both flags false, even if an id is already
// loaded.
GameServicesPlayer LocalGameServices::LocalUser() const {
  if (!_authenticated) return {};
  return {_playerId, _playerName, true, true};
}

std::string LocalGameServices::GetServerAuthCode() {
  if (!_authenticated) return {};
  std::string code = RandomHex(16);
  // The code is tied to the player id of this moment. Codes live in memory only, so they are gone
  // once this object is destroyed.
  _authCodes.Issue(code, _playerId);
  return code;
}

std::optional<std::string> LocalGameServices::RedeemServerAuthCode(const std::string& code) {
  return _authCodes.Redeem(code);
}

// The callback receives false when signed out, when the id is empty or when the write fails; the
// log tells the first two apart.
void LocalGameServices::ReportProgress(const std::string& achievementId, double percent,
                                       Callback<void(bool)> onDone) {
  bool ok = false;
  if (!_authenticated) {
    Log::Warning("game services: achievement " + achievementId + " not reported: not signed in");
  } else if (achievementId.empty()) {
    Log::Warning("game services: achievement progress without an id");
  } else {
    percent = std::clamp(percent, 0.0, 100.0);
    // MAX keeps the higher progress, while updated moves on with every report. After 67 and then
    // 33, the row compares 6700 with 3300 and stays at 6700, but carries the time of the second
    // report.
    Database::Statement st(*_db, "INSERT INTO achievements(id, percent, updated) VALUES(?1, ?2, ?3) "
                                 "ON CONFLICT(id) DO UPDATE SET percent = MAX(percent, excluded.percent), "
                                 "updated = excluded.updated");
    // Kept in hundredths of a percent, an exact integer.
    st.Bind(1, achievementId).Bind(2, SaturateRound<int64_t>(percent * 100)).Bind(3, Micros(Clock::UtcNow()));
    ok = st.Run();
  }
  if (onDone) MainLoop::Post(onDone.Owner(), [onDone, ok] { onDone(ok); });
}

// A signed-out caller gets an empty list, which looks the same as a player without achievements.
void LocalGameServices::LoadAchievements(Callback<void(const std::vector<Achievement>&)> onDone) {
  std::vector<Achievement> list;
  if (_authenticated) {
    Database::Statement st(*_db, "SELECT id, percent, updated FROM achievements ORDER BY id");
    while (st.Step()) {
      // Turns hundredths back into percent: 6700 becomes 67.0, and 10000 becomes 100.0, the point
      // at which the achievement counts as completed.
      double p = static_cast<double>(st.Int(1)) / 100.0;
      list.push_back({st.Text(0), p, p >= 100.0, FromMicros(st.Int(2))});
    }
  }
  if (onDone) MainLoop::Post(onDone.Owner(), [onDone, list] { onDone(list); });
}

void LocalGameServices::ShowAchievementsUI() {
  int64_t done = 0, all = 0;
  // The comparison yields 0 or 1 per row, so the sum counts completed achievements. SUM over an
  // empty table is NULL, which IFNULL turns into 0.
  Database::Statement st(*_db, "SELECT COUNT(*), IFNULL(SUM(percent >= 10000), 0) FROM achievements");
  if (st.Step()) {
    all = st.Int(0);
    done = st.Int(1);
  }
  Log::Info("game services: achievements screen (" + std::to_string(done) + " of " + std::to_string(all) +
            " complete)");
}

void LocalGameServices::ReportScore(int64_t score, const std::string& leaderboardId,
                                    Callback<void(bool)> onDone) {
  bool ok = false;
  if (!_authenticated) {
    Log::Warning("game services: score not posted to " + leaderboardId + ": not signed in");
  } else if (leaderboardId.empty()) {
    Log::Warning("game services: score posted without a leaderboard id");
  } else {
    // Only the best score per leaderboard is kept: 1200 followed by 900 leaves 1200. The lower
    // score is still answered with success, because the statement ran.
    Database::Statement st(*_db, "INSERT INTO scores(leaderboard_id, best, updated) VALUES(?1, ?2, ?3) "
                                 "ON CONFLICT(leaderboard_id) DO UPDATE SET best = MAX(best, excluded.best), "
                                 "updated = excluded.updated");
    ok = st.Bind(1, leaderboardId).Bind(2, score).Bind(3, Micros(Clock::UtcNow())).Run();
  }
  if (onDone) MainLoop::Post(onDone.Owner(), [onDone, ok] { onDone(ok); });
}

// Needs no sign-in. A leaderboard without a row gives nothing, which keeps "no score yet" apart
// from a best score of 0.
std::optional<int64_t> LocalGameServices::BestScore(const std::string& leaderboardId) const {
  Database::Statement st(*_db, "SELECT best FROM scores WHERE leaderboard_id = ?1");
  st.Bind(1, leaderboardId);
  if (st.Step()) return st.Int(0);
  return std::nullopt;
}

void LocalGameServices::ShowLeaderboardUI(const std::string& leaderboardId) {
  auto best = BestScore(leaderboardId);
  Log::Info("game services: leaderboard screen " + leaderboardId +
            (best ? " (best " + std::to_string(*best) + ")" : " (no score yet)"));
}

// Looks up the stored metadata and returns it as an open handle. No row is created here: for an
// unknown name the handle has Revision 0, and the row first appears with CommitUpdate.
void LocalGameServices::OpenWithAutomaticConflictResolution(
    const std::string& filename, DataSource /*source*/, ConflictResolutionStrategy strategy,
    Callback<void(SavedGameRequestStatus, const SavedGameMetadata&)> onDone) {
  auto answer = [onDone](SavedGameRequestStatus s, SavedGameMetadata m) {
    if (onDone) MainLoop::Post(onDone.Owner(), [onDone, s, m] { onDone(s, m); });
  };
  SavedGameMetadata meta;
  meta.Filename = filename;
  meta.Strategy = strategy;
  // Failed answers still carry the file name and strategy, but IsOpen stays false, so
  // ReadBinaryData and CommitUpdate will refuse such a handle.
  if (!_authenticated) return answer(SavedGameRequestStatus::AuthenticationError, meta);
  // size() counts bytes, so a name with multi-byte UTF-8 characters reaches the limit with fewer
  // than 100 characters.
  if (filename.empty() || filename.size() > 100) {
    Log::Warning("game services: a saved game needs a name of 1 to 100 characters");
    return answer(SavedGameRequestStatus::BadInputError, meta);
  }
  if (!_db->IsOpen()) return answer(SavedGameRequestStatus::InternalError, meta);
  Database::Statement st(*_db, "SELECT description, modified, played_ms, revision FROM saved_games "
                               "WHERE name = ?1");
  st.Bind(1, filename);
  // Step is false both when there is no row and when the query failed; Ok separates a new file
  // from an error.
  if (st.Step()) {
    meta.Description = st.Text(0);
    meta.LastModifiedTimestamp = FromMicros(st.Int(1));
    meta.TotalTimePlayed = TimeSpan(static_cast<double>(st.Int(2)) / 1000.0);
    meta.Revision = st.Int(3);
  } else if (!st.Ok()) {
    return answer(SavedGameRequestStatus::InternalError, meta);
  }
  meta.IsOpen = true;
  answer(SavedGameRequestStatus::Success, meta);
}

void LocalGameServices::ReadBinaryData(const SavedGameMetadata& metadata,
                                       Callback<void(SavedGameRequestStatus, const std::vector<uint8_t>&)> onDone) {
  auto answer = [onDone](SavedGameRequestStatus s, std::vector<uint8_t> bytes) {
    if (onDone) MainLoop::Post(onDone.Owner(), [onDone, s, bytes = std::move(bytes)] { onDone(s, bytes); });
  };
  if (!_authenticated) return answer(SavedGameRequestStatus::AuthenticationError, {});
  if (!metadata.IsOpen) {
    Log::Warning("game services: read of saved game " + metadata.Filename + " that is not open");
    return answer(SavedGameRequestStatus::BadInputError, {});
  }
  // Data is looked up by name alone. A handle opened at an older revision therefore reads the
  // bytes stored now, not those of its own revision.
  Database::Statement st(*_db, "SELECT data FROM saved_games WHERE name = ?1");
  st.Bind(1, metadata.Filename);
  if (st.Step()) return answer(SavedGameRequestStatus::Success, st.Blob(0));
  if (!st.Ok()) return answer(SavedGameRequestStatus::InternalError, {});
  answer(SavedGameRequestStatus::Success, {});  // a new file is empty
}

// Rereads the row, settles a conflict if the revision has moved on, and then writes data and
// metadata together. A successful answer carries a closed handle, so the file must be opened again
// before the next commit.
void LocalGameServices::CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                                     const std::vector<uint8_t>& data,
                                     Callback<void(SavedGameRequestStatus, const SavedGameMetadata&)> onDone) {
  auto answer = [onDone](SavedGameRequestStatus s, SavedGameMetadata m) {
    if (onDone) MainLoop::Post(onDone.Owner(), [onDone, s, m] { onDone(s, m); });
  };
  if (!_authenticated) return answer(SavedGameRequestStatus::AuthenticationError, metadata);
  if (!metadata.IsOpen) {
    Log::Warning("game services: commit to saved game " + metadata.Filename + " that is not open");
    return answer(SavedGameRequestStatus::BadInputError, metadata);
  }
  // Started before the row is read, so that the revision check and the write belong to one
  // transaction.
  Database::Transaction tx(*_db);
  // Begins as a copy of the handle to carry over the file name and strategy; the stored columns
  // replace the rest when a row exists.
  SavedGameMetadata stored = metadata;
  stored.IsOpen = false;
  bool exists = false;
  {
    Database::Statement st(*_db, "SELECT description, modified, played_ms, revision FROM saved_games "
                                 "WHERE name = ?1");
    st.Bind(1, metadata.Filename);
    if (st.Step()) {
      exists = true;
      stored.Description = st.Text(0);
      stored.LastModifiedTimestamp = FromMicros(st.Int(1));
      stored.TotalTimePlayed = TimeSpan(static_cast<double>(st.Int(2)) / 1000.0);
      stored.Revision = st.Int(3);
    } else if (!st.Ok()) {
      return answer(SavedGameRequestStatus::InternalError, metadata);
    }
  }
  // Play time comes from the update, else from the stored row, else from the handle. If the update
  // gives none and a row exists, played equals the stored total, so the incoming update wins under
  // UseLongestPlaytime.
  TimeSpan played = update.PlayedTime.value_or(exists ? stored.TotalTimePlayed : metadata.TotalTimePlayed);
  // Two handles opened on a new file both hold revision 0. The first commit stores revision 1, so
  // the second finds 1 against its 0 and is a conflict. With 100 seconds stored under
  // UseLongestPlaytime, an update with 50 loses and one with 500 wins; a tie goes to the update.
  if (exists && stored.Revision != metadata.Revision) {
    // Someone wrote the file since this handle was opened.
    bool incomingWins = metadata.Strategy == ConflictResolutionStrategy::UseMostRecentlySaved ||
                        (metadata.Strategy == ConflictResolutionStrategy::UseLongestPlaytime &&
                         played >= stored.TotalTimePlayed);
    Log::Info(std::string("game services: conflict on saved game ") + metadata.Filename + "; keeping the " +
              (incomingWins ? "update" : "stored copy"));
    // Losing a conflict is still answered with Success. The caller can tell from the returned
    // metadata, which describes the stored copy and not the update.
    if (!incomingWins) return answer(SavedGameRequestStatus::Success, stored);
  }
  SavedGameMetadata written;
  written.Filename = metadata.Filename;
  written.Strategy = metadata.Strategy;
  written.Description = update.Description.value_or(exists ? stored.Description : metadata.Description);
  written.LastModifiedTimestamp = Clock::UtcNow();
  written.TotalTimePlayed = played;
  // Counts on from the stored revision, not from the handle's. A stale handle at 0 that wins over
  // stored revision 1 writes 2, so other handles opened at 1 are seen as stale too.
  written.Revision = (exists ? stored.Revision : 0) + 1;
  written.IsOpen = false;
  Database::Statement st(*_db, "INSERT INTO saved_games(name, data, description, modified, played_ms, "
                               "revision) VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(name) DO UPDATE SET "
                               "data = excluded.data, description = excluded.description, "
                               "modified = excluded.modified, played_ms = excluded.played_ms, "
                               "revision = excluded.revision");
  // Seconds become whole milliseconds, with any fraction cut off: 60.0 is stored as 60000, and
  // opening the file divides it by 1000 again.
  st.Bind(1, written.Filename)
      .BindBlob(2, data)
      .Bind(3, written.Description)
      .Bind(4, Micros(written.LastModifiedTimestamp))
      .Bind(5, static_cast<int64_t>(written.TotalTimePlayed.count() * 1000.0))
      .Bind(6, written.Revision);
  // Commit is tried only if the statement ran. On failure the caller gets its own handle back,
  // still open and at its old revision, so it can be used for another attempt.
  if (!st.Run() || !tx.Commit()) {
    Log::Error("game services: saved game " + metadata.Filename + " could not be written; the stored copy is kept");
    return answer(SavedGameRequestStatus::InternalError, metadata);
  }
  answer(SavedGameRequestStatus::Success, written);
}

}  // namespace platform
