/*
 * Plays sign-in, achievements, scores and saved games from the fields a test sets. State changes
 * during the call itself, while the answer is posted through Later. A saved game goes through
 * open, read and commit: open returns metadata marked IsOpen, and the other two go by that flag
 * rather than by a list of open files.
 */
#include "platform/fakes/FakeGameServices.h"

#include <algorithm>
#include <utility>

#include "platform/base/MainLoop.h"

namespace platform::testing {
namespace {

// The arguments are decayed to values and copied into the posted call, because references to the
// caller's locals would dangle by the time it runs. An empty callback posts nothing.
template <class... A>
void Later(Callback<void(A...)> cb, std::decay_t<A>... args) {
  if (cb) MainLoop::Post(cb.Owner(), [cb, args...] { cb(args...); });
}

}  // namespace

std::shared_ptr<FakeGameServices> FakeGameServices::Install() {
  auto fake = std::make_shared<FakeGameServices>();
  GameServices::SetInstance(fake);
  return fake;
}

void FakeGameServices::Authenticate(Callback<void(bool, const std::string&)> onDone) {
  ++AuthenticateCalls;
  // A refused sign-in also signs out a player who was signed in before.
  _authenticated = AuthenticateSucceeds;
  Later<bool, const std::string&>(onDone, AuthenticateSucceeds, AuthenticateMessage);
}

GameServicesPlayer FakeGameServices::LocalUser() const {
  GameServicesPlayer p = Player;
  // The sign-in state overrides whatever the test put in Player.IsAuthenticated.
  p.IsAuthenticated = _authenticated;
  if (!_authenticated) p.IsGameServicesPlayer = false;
  return p;
}

std::string FakeGameServices::GetServerAuthCode() {
  if (!_authenticated) return {};
  // The counter makes each code different: fake-code-1, then fake-code-2. Signed-out calls return
  // early and use no number.
  std::string code = "fake-code-" + std::to_string(++_codes);
  _authCodes.Issue(code, Player.Id);
  return code;
}

std::optional<std::string> FakeGameServices::RedeemServerAuthCode(const std::string& code) {
  return _authCodes.Redeem(code);
}

void FakeGameServices::ReportProgress(const std::string& achievementId, double percent,
                                      Callback<void(bool)> onDone) {
  // Recorded before the checks and unclamped, so a test sees refused reports and the raw percent.
  ReportedProgress.emplace_back(achievementId, percent);
  bool ok = ReportsSucceed && _authenticated && !achievementId.empty();
  // Progress never goes down: 40 followed by 25 stays 40, and 150 is stored as 100.
  if (ok) _achievements[achievementId] = std::max(_achievements[achievementId], std::clamp(percent, 0.0, 100.0));
  Later<bool>(onDone, ok);
}

void FakeGameServices::LoadAchievements(Callback<void(const std::vector<Achievement>&)> onDone) {
  std::vector<Achievement> list;
  // The timestamp is the time of this load, not of the report. Only ids with an accepted report
  // are listed, in id order.
  for (auto& [id, p] : _achievements) list.push_back({id, p, p >= 100.0, Clock::UtcNow()});
  Later<const std::vector<Achievement>&>(onDone, list);
}

void FakeGameServices::ReportScore(int64_t score, const std::string& leaderboardId,
                                   Callback<void(bool)> onDone) {
  ReportedScores.emplace_back(leaderboardId, score);
  // Unlike ReportProgress, an empty id isn't refused here.
  Later<bool>(onDone, ReportsSucceed && _authenticated);
}

void FakeGameServices::OpenWithAutomaticConflictResolution(
    const std::string& filename, DataSource, ConflictResolutionStrategy strategy,
    Callback<void(SavedGameRequestStatus, const SavedGameMetadata&)> onDone) {
  SavedGameMetadata m;
  auto it = SavedGames.find(filename);
  // An unknown filename is no error: it opens with default metadata, and nothing is stored until a
  // commit.
  if (it != SavedGames.end()) m = it->second.Metadata;
  m.Filename = filename;
  m.Strategy = strategy;
  SavedGameRequestStatus status = _authenticated ? SavedGameRequestStatus::Success
                                                 : SavedGameRequestStatus::AuthenticationError;
  // The injected status wins over the sign-in check and is cleared by the exchange, so it affects
  // one open only.
  if (NextOpenStatus) status = *std::exchange(NextOpenStatus, std::nullopt);
  m.IsOpen = status == SavedGameRequestStatus::Success;
  Later<SavedGameRequestStatus, const SavedGameMetadata&>(onDone, status, m);
}

void FakeGameServices::ReadBinaryData(
    const SavedGameMetadata& metadata,
    Callback<void(SavedGameRequestStatus, const std::vector<uint8_t>&)> onDone) {
  SavedGameRequestStatus status = metadata.IsOpen ? SavedGameRequestStatus::Success
                                                  : SavedGameRequestStatus::BadInputError;
  if (NextReadStatus) status = *std::exchange(NextReadStatus, std::nullopt);
  std::vector<uint8_t> data;
  // A file opened but never committed reads as Success with no bytes.
  if (auto it = SavedGames.find(metadata.Filename); it != SavedGames.end()) data = it->second.Data;
  if (status != SavedGameRequestStatus::Success) data.clear();
  Later<SavedGameRequestStatus, const std::vector<uint8_t>&>(onDone, status, data);
}

void FakeGameServices::CommitUpdate(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                                    const std::vector<uint8_t>& data,
                                    Callback<void(SavedGameRequestStatus, const SavedGameMetadata&)> onDone) {
  SavedGameRequestStatus status = metadata.IsOpen ? SavedGameRequestStatus::Success
                                                  : SavedGameRequestStatus::BadInputError;
  if (NextCommitStatus) status = *std::exchange(NextCommitStatus, std::nullopt);
  SavedGameMetadata m = metadata;
  if (status == SavedGameRequestStatus::Success) {
    // Looked up only on success, since operator[] creates the entry; a failed commit leaves
    // SavedGames untouched.
    auto& stored = SavedGames[metadata.Filename];
    if (update.Description) m.Description = *update.Description;
    if (update.PlayedTime) m.TotalTimePlayed = *update.PlayedTime;
    m.LastModifiedTimestamp = Clock::UtcNow();
    // Counts on from the stored revision, not the caller's: with 3 stored, a commit from metadata
    // at 2 gives 4. It must be read before stored is overwritten below.
    m.Revision = stored.Metadata.Revision + 1;
    // Both the stored and the returned metadata are closed, so committing with the returned one
    // needs a new open first.
    m.IsOpen = false;
    stored = {data, m};
  }
  Later<SavedGameRequestStatus, const SavedGameMetadata&>(onDone, status, m);
}

}  // namespace platform::testing
