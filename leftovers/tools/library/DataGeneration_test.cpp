/*
 * Runs the generator against small in-memory word lists and a fixed clock, and checks the records,
 * the CSV text and the way failures stop a run. The base fixture collects written files in a
 * vector, so most tests touch no disk. Record numbers come from shared counters, which are reset
 * wherever two runs must be comparable. The last part commits real sets under a temporary folder
 * from a forked child, kills the child at random moments and checks that the tables on disk all
 * belong to one run.
 */
#include "leftovers/tools/library/DataGeneration.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <fstream>
#include <sstream>

#include <map>
#include <set>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "foundation/records/AuthoredFiles.h"

namespace leftovers::library {
namespace {

// All five lists must be there and hold something, or Run stops before generating. Tests copy this
// map and spoil one entry.
std::map<std::string, std::vector<std::string>> Lists() {
  return {{"FN.txt", {"Ana", "Bruno", "Carla", "Diego"}},
          {"LN.txt", {"Silva", "Baker", "Novak"}},
          {"MD.txt", {"Grace", "Ignacio"}},
          {"Place.txt", {"Salem", "Bristol"}},
          {"State.txt", {"Ohio", "Utah"}}};
}

// The fields of one CSV line, quotes undone.
std::vector<std::string> Fields(const std::string& line) {
  // Starts with one empty field, so a line with n unquoted commas gives n + 1 fields, and an empty
  // line gives one.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Inside quotes a doubled quote stands for one character and the second is skipped; a single
    // quote opens or closes the quoted part. The text "Say ""Hi""" with its outer quotes therefore
    // reads as Say "Hi".
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') out.back() += '"', ++i;
    else if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// Counts only text closed by a newline, which matches tables whose rows all end in one: "a\nb\n"
// gives two lines, while a tail without a newline is dropped.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
    lines.push_back(text.substr(start, end - start));
  return lines;
}

class LibraryData : public ::testing::Test {
 protected:
  // The counters and the clock are static and outlive a test, so both are set here and put back in
  // TearDown. The fixed clock also makes repeated runs of one seed comparable.
  void SetUp() override {
    Counters::Reset();
    platform::Clock::SetFake(platform::MakeDateTime(2026, 12, 29, 15, 30));
  }
  void TearDown() override {
    platform::Clock::ClearFake();
    Counters::Reset();
  }
  // A generator over the given lists that writes into `written`.
  DataGeneration Make(std::map<std::string, std::vector<std::string>> lists, uint64_t seed = 7) {
    DataGeneration g;
    g.Seed = seed;
    // Smaller than the defaults to keep the tests quick, yet large enough for the optional forms
    // of a row to turn up.
    g.AdultCount = 300;
    g.ItemCount = 200;
    g.LoanAttempts = 6000;
    g.ReadList = [lists](const std::string& file) -> std::optional<std::vector<std::string>> {
      auto it = lists.find(file);
      if (it == lists.end()) return std::nullopt;
      return it->second;
    };
    // Captures the fixture, so the generator must not be run after the test object is gone.
    g.WriteFile = [this](const std::string& path, const std::string& text) {
      written.emplace_back(path, text);
      return true;
    };
    return g;
  }
  // Gives the first file written under that name, or an empty text when there is none.
  std::string File(const std::string& name) const {
    for (const auto& [path, text] : written)
      if (path == "Results/" + name) return text;
    return {};
  }
  // In writing order. It grows over several runs, so a test that compares runs clears it in
  // between.
  std::vector<std::pair<std::string, std::string>> written;
};

TEST_F(LibraryData, WritesElevenTablesWithTheirHeadersInOrder) {
  DataGeneration g = Make(Lists());
  ASSERT_TRUE(g.Run());
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Adults.csv", "AdultID,MemberID,Phone,StreetName,City,State,PostalCode,Country"},
      {"Juveniles.csv", "ChildID,AdultID,MemberID"},
      {"Members.csv", "MemberID,FN,MN,LN,DOB,RegisteredDate, Photo"},
      {"Cards.csv", "CardID, AdultID, Renewed, Expiring"},
      {"JuvenileCards.csv", "ChildCardID,ChildID"},
      {"Titles.csv", "TitleID,AuthorID,LanguageID,IsHardCover,TitleName,Synopsis"},
      {"Authors.csv", "AuthorID,AuthorName"},
      {"Items.csv", "ISBN,TitleID, NumOfCopies,NumOfCopiesLoaned,NumOfCopiesReserved"},
      {"Copies.csv", "CopyID, isOnLoan, ISBN, isLoanable"},
      {"Authors.csv", "AuthorID,AuthorName"},
      {"Loans.csv", "LoanID,CopyID,MemberID ,DateOfLoan,DateOfExpiration,DateOfReturn"},
      {"Reservations.csv", "ReservationID,MemberID,ISBN,DateOfReservation"},
  };
  // Twelve writes for eleven tables, as the single-file writer gets Authors.csv both times.
  ASSERT_EQ(written.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(written[i].first, "Results/" + expected[i].first);
    EXPECT_EQ(Lines(written[i].second).at(0), expected[i].second);
  }
  // The header and one row for each of the 300 adults.
  EXPECT_EQ(Lines(File("Adults.csv")).size(), 301u);
  EXPECT_EQ(Lines(File("Items.csv")).size(), 201u);
}

TEST_F(LibraryData, TheSameSeedGivesTheSameFiles) {
  DataGeneration first = Make(Lists(), 11);
  ASSERT_TRUE(first.Run());
  const auto firstFiles = written;
  written.clear();
  // Without the reset the second run would go on numbering where the first ended, and the files
  // would differ despite the equal seed.
  Counters::Reset();
  DataGeneration again = Make(Lists(), 11);
  ASSERT_TRUE(again.Run());
  EXPECT_EQ(written, firstFiles);
  written.clear();
  Counters::Reset();
  DataGeneration other = Make(Lists(), 12);
  ASSERT_TRUE(other.Run());
  EXPECT_NE(written, firstFiles);
}

TEST_F(LibraryData, MembersCardsAndChildrenAreNumberedInTurn) {
  DataGeneration g = Make(Lists());
  ASSERT_TRUE(g.Run());
  // Adults and children share one run of member numbers: an adult with two children takes 1, 2 and
  // 3, and the next adult gets 4. Children and their cards have counters of their own.
  int32_t member = 0, childCard = 0, child = 0, withChildren = 0;
  const platform::DateTime now = platform::Clock::LocalNow();
  for (size_t i = 0; i < g.Adults.size(); ++i) {
    const Adult& adult = *g.Adults[i];
    EXPECT_EQ(adult.AdultID, static_cast<int32_t>(i + 1));
    EXPECT_EQ(adult.Card->CardID, adult.AdultID);
    EXPECT_EQ(adult.MemberID, ++member);
    // Whole days divided by 365, leap days ignored. The clock stands still, so this "now" is the
    // one the run used.
    const int32_t age = static_cast<int32_t>(std::chrono::floor<std::chrono::days>(now - adult.Member->DOB).count() / 365);
    if (!adult.Children.empty()) {
      ++withChildren;
      EXPECT_GE(age, 30);
      EXPECT_LE(age, 60);
      EXPECT_LE(adult.Children.size(), 4u);
    }
    for (const Child& c : adult.Children) {
      EXPECT_EQ(c.MemberID, ++member);
      EXPECT_EQ(c.ChildID, ++child);
      EXPECT_EQ(c.Card->ChildCardID, ++childCard);
      EXPECT_EQ(c.Member->LN, adult.Member->LN);
    }
  }
  // Makes sure the checks on parents above were reached at all.
  EXPECT_GT(withChildren, 0);
}

TEST_F(LibraryData, RowsFollowTheirFormats) {
  DataGeneration g = Make(Lists());
  ASSERT_TRUE(g.Run());
  // Each flag records that one optional form occurred, so the test cannot pass on data that shows
  // just one of them.
  bool sawMiddle = false, sawNoMiddle = false, sawTrailing = false, sawApartment = false;
  for (const std::string& line : Lines(File("Members.csv"))) {
    const std::vector<std::string> f = Fields(line);
    ASSERT_EQ(f.size(), 7u) << line;
    // The header is skipped after the field count, so it too must have seven columns.
    if (f[0] == "MemberID") continue;
    EXPECT_TRUE(f[6].empty());
    (f[2].empty() ? sawNoMiddle : sawMiddle) = true;
    EXPECT_NE(f[4].find('/'), std::string::npos) << "a short date: " << f[4];
  }
  for (const auto& adult : g.Adults) {
    const std::string& street = adult->StreetName;
    const size_t hash = street.find("  #");
    if (hash == std::string::npos) {
      EXPECT_EQ(street.back(), ' ') << street;
      sawTrailing = true;
    } else {
      // Skips the two spaces and the "#": in "Elm  #12" the match starts at 3, and the number is
      // read from 6.
      EXPECT_LE(std::stoi(street.substr(hash + 3)), 200) << street;
      sawApartment = true;
    }
    EXPECT_TRUE(adult->Phone.empty() || (adult->Phone.size() == 10 && adult->Phone[0] == '1'));
    EXPECT_EQ(adult->PostalCode.find('0'), std::string::npos);
  }
  EXPECT_TRUE(sawMiddle && sawNoMiddle && sawTrailing && sawApartment);
  for (const auto& item : g.Items) {
    EXPECT_EQ(item->ISBN.size(), 13u);
    // Compares characters, so the first digit must be 5 or higher.
    EXPECT_GE(item->ISBN[0], '5');
    EXPECT_LE(item->Copies.size(), 11u);
  }
  // Month and day are written without leading zeros.
  EXPECT_EQ(ShortDate(platform::MakeDateTime(2015, 3, 7)), "3/7/2015");
}

TEST_F(LibraryData, OpenLoansEndEmptyAndNobodyHoldsAFifthReservation) {
  // The full-sized run: few loans stay open, and only a few items run out of copies.
  DataGeneration g = Make(Lists());
  g.AdultCount = 2000;
  g.ItemCount = 2000;
  g.LoanAttempts = 80000;
  ASSERT_TRUE(g.Run());
  ASSERT_FALSE(g.Loans.empty());
  ASSERT_FALSE(g.Reservations.empty());
  int32_t open = 0;
  for (size_t i = 0; i < g.Loans.size(); ++i) {
    EXPECT_EQ(g.Loans[i].LoanID, static_cast<int32_t>(i + 1));
    if (!g.Loans[i].DateOfReturn) {
      ++open;
      // The return date is the last column, so the row of an open loan ends with the comma before
      // it.
      EXPECT_EQ(g.Loans[i].ToString().back(), ',');
    }
    EXPECT_EQ(g.Loans[i].DateOfExpiration - g.Loans[i].DateOfLoan, std::chrono::days(14));
  }
  EXPECT_GT(open, 0);
  std::map<int32_t, int32_t> perMember;
  for (size_t i = 0; i < g.Reservations.size(); ++i) {
    EXPECT_EQ(g.Reservations[i].ReservationID, static_cast<int32_t>(i + 1));
    ++perMember[g.Reservations[i].MemberID];
  }
  // A member without reservations is added to the map with 0, which passes.
  for (Member* m : g.GetMemebers()) EXPECT_LE(perMember[m->MemberID], 4);
  // The items' counts agree with the reservations and copies.
  std::map<std::string, int32_t> perItem;
  for (const Reservation& r : g.Reservations) ++perItem[r.ISBN];
  // Items nobody reserved read as 0 here, so the count must match for them as well.
  for (const auto& item : g.Items) EXPECT_EQ(item->ReservationCount, perItem[item->ISBN]);
}

TEST_F(LibraryData, TheFifthReservationAttemptOfAMemberIsDropped) {
  DataGeneration g = Make(Lists());
  Context& ctx = g.Ctx();
  // Run is not called here, so the word lists and both times are filled in by hand.
  ctx.FirstNames = ctx.LastNames = ctx.MiddleNames = ctx.PlaceNames = ctx.StateNames = {"X"};
  // Every loan date lies after "now", so no loan counts as returned and each attempt could reserve.
  ctx.now = platform::MakeDateTime(1990, 1, 1);
  ctx.today = platform::MakeDateTime(2026, 1, 1);
  Items item(ctx);
  // With no copies there is nothing to lend, and every call goes on to the reservation.
  item.Copies.clear();
  Member member(ctx, nullptr);
  for (int attempt = 1; attempt <= 6; ++attempt) {
    g.LendOrReserve(item, member);
    // The count of attempts rises to 6 while the stored reservations stop at 4, since refused
    // attempts are counted too.
    EXPECT_EQ(member.BooksReserved, attempt);
    EXPECT_EQ(g.Reservations.size(), static_cast<size_t>(std::min(attempt, 4)));
  }
  EXPECT_EQ(item.ReservationCount, 4);
  // The loans built for their dates alone are not stored.
  EXPECT_TRUE(g.Loans.empty());
}

// A name with a comma stays in its column; an empty or missing word list stops the run.
TEST_F(LibraryData, CommasAreQuotedAndEmptyListsStopTheRun) {
  auto lists = Lists();
  lists["FN.txt"] = {"Ann, Jr", "Say \"Hi\""};
  DataGeneration g = Make(lists);
  ASSERT_TRUE(g.Run());
  // The comma in "Ann, Jr" would make an eighth field if it were not quoted.
  for (const std::string& line : Lines(File("Members.csv"))) {
    const std::vector<std::string> f = Fields(line);
    ASSERT_EQ(f.size(), 7u) << line;
    if (f[0] != "MemberID") EXPECT_TRUE(f[1] == "Ann, Jr" || f[1] == "Say \"Hi\"") << f[1];
  }
  for (const std::string& line : Lines(File("Authors.csv"))) EXPECT_EQ(Fields(line).size(), 2u) << line;

  // One list from the middle of the reading order and the last one: in both cases the run must end
  // before the first write.
  for (const char* broken : {"MD.txt", "State.txt"}) {
    written.clear();
    auto emptied = Lists();
    emptied[broken].clear();
    platform::LogCapture log;
    DataGeneration empty = Make(emptied);
    EXPECT_FALSE(empty.Run());
    EXPECT_TRUE(log.Contains(std::string(broken) + " is empty"));
    EXPECT_TRUE(written.empty());
  }
  auto missing = Lists();
  missing.erase("LN.txt");
  DataGeneration none = Make(missing);
  EXPECT_FALSE(none.Run());
}

TEST_F(LibraryData, AFailedWriteStopsWithTheFilesBeforeIt) {
  DataGeneration g = Make(Lists());
  g.WriteFile = [this](const std::string& path, const std::string& text) {
    if (path == "Results/Cards.csv") return false;
    written.emplace_back(path, text);
    return true;
  };
  EXPECT_FALSE(g.Run());
  // Cards.csv is fourth in order, so the three tables before it stay written and nothing after it
  // is tried.
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written.back().first, "Results/Members.csv");
}

TEST_F(LibraryData, ASetWriterGetsEachTableOnce) {
  DataGeneration g = Make(Lists());
  std::vector<std::pair<std::string, std::string>> set;
  g.WriteSet = [&](const std::vector<std::pair<std::string, std::string>>& files) {
    set = files;
    return true;
  };
  ASSERT_TRUE(g.Run());
  // The single-file writer is still set, but the set writer takes its place.
  EXPECT_TRUE(written.empty());
  ASSERT_EQ(set.size(), 11u);
  EXPECT_EQ(set.front().first, "Results/Adults.csv");
  EXPECT_EQ(set.back().first, "Results/Reservations.csv");
  // A refused set must make the whole run fail.
  g.WriteSet = [](const auto&) { return false; };
  Counters::Reset();
  EXPECT_FALSE(g.Run());
}

TEST(LibraryRecords, CopiesLendTheFirstLoanableOne) {
  Counters::Reset();
  Context ctx;
  ctx.FirstNames = ctx.LastNames = ctx.MiddleNames = ctx.PlaceNames = ctx.StateNames = {"X"};
  Items item(ctx);
  item.Copies.clear();
  // The first copy may not be lent, so the calls below give copies 2 and 3 and then null. Each
  // call marks its copy as lent, which is why the same one does not come back.
  for (int32_t loanable : {0, 1, 1}) {
    auto copy = std::make_unique<Copy>();
    copy->CopyID = static_cast<int32_t>(item.Copies.size()) + 1;
    copy->isLoanable = loanable;
    copy->ParentItem = &item;
    item.Copies.push_back(std::move(copy));
  }
  EXPECT_EQ(item.LoanACopy()->CopyID, 2);
  EXPECT_EQ(item.LoanACopy()->CopyID, 3);
  EXPECT_EQ(item.LoanACopy(), nullptr);
  EXPECT_EQ(item.GetCopiesLoaned(), 2);
  // The last three columns are copies, copies lent and reservations: 3, 2 and 0.
  EXPECT_EQ(item.ToString(), item.ISBN + "," + std::to_string(item.TitleID) + ",3,2,0");
  Counters::Reset();
}

}  // namespace
}  // namespace leftovers::library

namespace leftovers::library {
namespace {

// The developer run's writer commits the eleven tables as one authored set: a run killed at any
// moment of its commit leaves the previous run's set or the new one whole, never a mix.
class LibraryDataCommit : public LibraryData {
 protected:
  void SetUp() override {
    LibraryData::SetUp();
    // The process id keeps test processes running side by side out of each other's folder, and
    // anything left there under the same id is removed first.
    _base = std::filesystem::temp_directory_path() / ("library-commit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_base);
    platform::Resources::SetAuthoredRoot((_base / "authoring").string());
  }
  void TearDown() override {
    platform::Resources::SetAuthoredRoot("");
    std::filesystem::remove_all(_base);
    LibraryData::TearDown();
  }
  // The committed set's text of a file, or "<none>".
  static std::string Committed(const std::string& path) {
    const std::optional<std::string> where = AuthoredFiles::PathInCurrentSet(path);
    if (!where) return "<none>";
    // Read as binary, so the bytes are compared exactly as they were committed.
    std::ifstream in(*where, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return in ? text.str() : "<none>";
  }
  // The run of that seed, as a set of (path, text).
  std::vector<std::pair<std::string, std::string>> RunOf(uint64_t seed) {
    // Gives the expected tables without touching the disk. The counters start afresh as they do
    // for the committed runs, so equal seeds give equal text.
    Counters::Reset();
    DataGeneration g = Make(Lists(), seed);
    std::vector<std::pair<std::string, std::string>> set;
    g.WriteSet = [&](const auto& files) {
      set = files;
      return true;
    };
    EXPECT_TRUE(g.Run());
    return set;
  }
  std::filesystem::path _base;
};

TEST_F(LibraryDataCommit, ARunKilledMidCommitLeavesThePreviousSetOrTheNewOneWhole) {
  // The first run's set is committed whole.
  {
    Counters::Reset();
    DataGeneration g = Make(Lists(), 1);
    g.WriteSet = AuthoredSetWriter();
    ASSERT_TRUE(g.Run());
  }
  std::map<uint64_t, std::vector<std::pair<std::string, std::string>>> runs;
  const auto seedShown = [&](uint64_t newest) -> int64_t {
    // The seed whose eleven tables the authored data shows now, or -1 for a mix or a cut file.
    for (uint64_t seed = 1; seed <= newest; ++seed) {
      // Generated once per seed and kept, because later rounds ask for the same seeds again.
      if (!runs.contains(seed)) runs[seed] = RunOf(seed);
      bool whole = runs[seed].size() == 11;
      // All eleven tables must match one seed. A single table from another run, or one cut short,
      // rules that seed out.
      for (const auto& [path, text] : runs[seed])
        whole = whole && Committed("LibraryData/" + path) == text;
      if (whole) return static_cast<int64_t>(seed);
    }
    return -1;
  };
  ASSERT_EQ(seedShown(1), 1);
  // The seed whose set is on disk, and the first seed the next child will commit.
  uint64_t visible = 1, next = 2;
  // A fixed seed repeats the same waits, though the point a kill reaches still varies with the
  // machine.
  std::mt19937 random(5);
  for (int round = 0; round < 16; ++round) {
    // The child reports each committed seed through this pipe, so the parent knows how far it got.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      // Has no end of its own: the child leaves by the kill or by _exit, which skips the test
      // framework's cleanup and so leaves the shared folder alone.
      for (uint64_t seed = next;; ++seed) {
        Counters::Reset();
        DataGeneration g = Make(Lists(), seed);
        g.WriteSet = AuthoredSetWriter();
        if (!g.Run()) ::_exit(3);
        // Sent after Run has succeeded, so a reported seed is a committed one. The kill can still
        // fall between the commit and this write.
        if (::write(fds[1], &seed, sizeof seed) != sizeof seed) ::_exit(4);
      }
    }
    ::close(fds[1]);
    // Half the rounds wait for a commit first; the random wait then lands the kill anywhere in a
    // run, its commit included.
    uint64_t reported = 0, s = 0;
    // Odd rounds block until the first report. The parent has closed its own write end, so the
    // read also returns if the child dies early instead of waiting for ever.
    if (round % 2 && ::read(fds[0], &s, sizeof s) == sizeof s) reported = s;
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 150000)(random));
    ::kill(child, SIGKILL);
    // The child is reaped before the pipe is drained, so the last value read is the last seed it
    // reported.
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(fds[0], &s, sizeof s) == sizeof s) reported = s;
    ::close(fds[0]);
    // A child that left with code 3 or 4, because a run or a report failed, is caught here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
    // The last reported run's set or the one the kill interrupted after its rename; with none
    // reported, the set before the round or the writer's first.
    const uint64_t older = reported ? reported : visible;
    // With 5 as the last report the disk may show 5, or 6 if that commit finished unreported. With
    // no report it shows the set from before the round or the child's first.
    const uint64_t newer = reported ? reported + 1 : next;
    const int64_t shown = seedShown(newer);
    ASSERT_GE(shown, 1) << "round " << round << ": a mix of two runs or a cut table";
    EXPECT_TRUE(static_cast<uint64_t>(shown) == older || static_cast<uint64_t>(shown) == newer)
        << "round " << round << ": saw run " << shown << ", expected " << older << " or " << newer;
    visible = static_cast<uint64_t>(shown);
    // Moves past every seed that may have been committed, so the next child writes new contents:
    // after a report of 5, newer is 6 and the next round starts at 7.
    next = std::max(next, newer) + 1;
  }
}

}  // namespace
}  // namespace leftovers::library
