/*
 * Generates linked library records from a seeded random source and turns them into CSV text. Run
 * seeds the shared context and fixes the time, loads the word lists, then makes adults, items and
 * last the loans and reservations, which pick from the first two. The steps share one random
 * sequence, so adding, dropping or moving a draw changes what follows it for the same seed. Files
 * flattens the objects into tables, which Run hands to the set writer or, without one, to the
 * single-file writer.
 */
#include "leftovers/tools/library/DataGeneration.h"

#include "foundation/records/AuthoredFiles.h"

#include <chrono>

#include "platform/base/Log.h"
#include "platform/base/Resources.h"

namespace leftovers::library {

using platform::Log;

namespace {

// Drops the first eleven characters of the stamp, the date and its separator, and keeps the time.
std::string TimeOfDay() { return platform::FormatStamp(platform::Clock::LocalNow()).substr(11); }

// Every row ends in a newline, the last included, so a table without rows is just its header line.
// The rows are borrowed pointers and must outlive the call.
template <class T>
std::string Table(const std::string& header, const std::vector<const T*>& rows) {
  std::string out = header + "\n";
  for (const T* row : rows) out += row->ToString() + "\n";
  return out;
}

}  // namespace

// Loads the lists in the order below and stops at the first that is missing or empty. Lists read
// before that one have already replaced their old contents. An unset ReadList counts as an
// unreadable file.
bool DataGeneration::GetStrings() {
  struct List {
    const char* file;
    std::vector<std::string>* into;
  };
  const List lists[] = {{"FN.txt", &_ctx.FirstNames}, {"LN.txt", &_ctx.LastNames}, {"MD.txt", &_ctx.MiddleNames},
                        {"Place.txt", &_ctx.PlaceNames}, {"State.txt", &_ctx.StateNames}};
  for (const List& list : lists) {
    std::optional<std::vector<std::string>> lines = ReadList ? ReadList(list.file) : std::nullopt;
    if (!lines) {
      Log::Error(std::string("Library data: the word list ") + list.file + " cannot be read; nothing generated");
      return false;
    }
    if (lines->empty()) {
      Log::Error(std::string("Library data: the word list ") + list.file + " is empty; nothing generated");
      return false;
    }
    *list.into = std::move(*lines);
  }
  return true;
}

void DataGeneration::CreateAdults(int32_t count) {
  Adults.clear();
  // Held by pointer, so an adult keeps its address while the vector grows.
  for (int32_t i = 0; i < count; ++i) Adults.push_back(std::make_unique<Adult>(_ctx));
}

void DataGeneration::CreateItems(int32_t count) {
  Items.clear();
  for (int32_t i = 0; i < count; ++i) Items.push_back(std::make_unique<library::Items>(_ctx));
}

// Draws an item first and then one of its copies, so a copy of an item with few copies is likelier
// than one of an item with many. The upper bound of Draw is exclusive, which lets the size serve
// as the bound. Null when there are no items or the drawn item has no copies.
Copy* DataGeneration::GetRandomCopy() {
  if (Items.empty()) return nullptr;
  library::Items& item = *Items[static_cast<size_t>(_ctx.Draw(0, static_cast<int32_t>(Items.size())))];
  if (item.Copies.empty()) return nullptr;
  return item.Copies[static_cast<size_t>(_ctx.Draw(0, static_cast<int32_t>(item.Copies.size())))].get();
}

// The pointers stay owned by the adults and their children, and are valid until Adults is rebuilt.
std::vector<Member*> DataGeneration::GetMemebers() {
  std::vector<Member*> members;
  for (auto& adult : Adults) {
    members.push_back(adult->Member.get());
    for (Child& child : adult->Children) members.push_back(child.Member.get());
  }
  return members;
}

// Works in two passes. The first makes count random attempts and keeps the loans still open,
// marking their copies. The second returns to the items lent in the first and lets random members
// borrow or reserve them.
void DataGeneration::CreateLoansAndReservations(int32_t count) {
  Loans.clear();
  Reservations.clear();
  std::vector<Member*> members = GetMemebers();
  // Leaves both lists empty, and keeps randomMember from drawing out of an empty range.
  if (members.empty()) return;
  const auto randomMember = [&] { return members[static_cast<size_t>(_ctx.Draw(0, static_cast<int32_t>(members.size())))]; };
  std::vector<library::Items*> loanedItems;
  for (int32_t i = 0; i < count; ++i) {
    // The member is drawn before the copy is checked, so a skipped attempt still uses up draws.
    Member* member = randomMember();
    Copy* copy = GetRandomCopy();
    if (!copy || copy->isLoanable != 1 || copy->isOnLoan == 1) continue;
    Loan loan(_ctx, copy->CopyID, member->MemberID);
    if (loan.DateOfReturn) continue;  // returned: its number stays used
    copy->isOnLoan = 1;
    loanedItems.push_back(copy->ParentItem);
    Loans.push_back(loan);
  }
  // An item is listed once per copy lent above, so one with two copies lent gets two rounds of 10
  // to 19 attempts.
  for (library::Items* item : loanedItems) {
    const int32_t attempts = _ctx.Draw(10, 20);
    for (int32_t a = 0; a < attempts; ++a) LendOrReserve(*item, *randomMember());
  }
  // Numbers were also used by loans that were dropped, so both lists are renumbered from 1 without
  // gaps. If the second of three loans was dropped, the others become 1 and 2 instead of 1 and 3.
  for (size_t i = 0; i < Loans.size(); ++i) Loans[i].LoanID = static_cast<int32_t>(i + 1);
  for (size_t i = 0; i < Reservations.size(); ++i) Reservations[i].ReservationID = static_cast<int32_t>(i + 1);
}

void DataGeneration::LendOrReserve(library::Items& item, Member& member) {
  Copy* copy = item.LoanACopy();
  // Built even when no copy is free, with -1 as the copy: its dates then decide the reservation,
  // and the loan itself is not stored.
  Loan loan(_ctx, copy ? copy->CopyID : -1, member.MemberID);
  if (copy) {
    Loans.push_back(loan);
    return;
  }
  Reservation reservation(_ctx, member.MemberID, item.ISBN, loan.DateOfLoan);
  // Counted before the test, so a refused attempt also uses one of the member's four. If the
  // second attempt is refused for a returned loan, the member ends with three reservations at
  // most.
  ++member.BooksReserved;
  reservation.IsPossible = !loan.DateOfReturn && member.BooksReserved <= 4;
  if (!reservation.IsPossible) return;
  ++item.ReservationCount;
  Reservations.push_back(reservation);
}

// Collects borrowed pointers in one walk over the adults and one over the items, so rows of
// related tables follow the same order. Each adult and child must have its card and member, and
// each item its title and author, since they are dereferenced unchecked.
std::vector<std::pair<std::string, std::string>> DataGeneration::Files() const {
  std::vector<const Adult*> adults;
  std::vector<const Child*> children;
  std::vector<const Member*> members;
  std::vector<const Card*> cards;
  std::vector<const ChildCard*> childCards;
  for (const auto& adult : Adults) {
    adults.push_back(adult.get());
    cards.push_back(&*adult->Card);
    members.push_back(adult->Member.get());
    for (const Child& child : adult->Children) {
      children.push_back(&child);
      members.push_back(child.Member.get());
      childCards.push_back(&*child.Card);
    }
  }
  std::vector<const Title*> titles;
  std::vector<const Author*> authors;
  std::vector<const library::Items*> items;
  std::vector<const Copy*> copies;
  for (const auto& item : Items) {
    items.push_back(item.get());
    titles.push_back(item->Title.get());
    authors.push_back(item->Title->Author.get());
    for (const auto& copy : item->Copies) copies.push_back(copy.get());
  }
  std::vector<const Loan*> loans;
  for (const Loan& loan : Loans) loans.push_back(&loan);
  std::vector<const Reservation*> reservations;
  for (const Reservation& r : Reservations) reservations.push_back(&r);
  const std::string authorTable = Table(Author::GetHeader(), authors);
  return {
      {"Adults.csv", Table(Adult::GetHeader(), adults)},
      {"Juveniles.csv", Table(Child::GetHeader(), children)},
      {"Members.csv", Table(Member::GetHeader(), members)},
      {"Cards.csv", Table(Card::GetHeader(), cards)},
      {"JuvenileCards.csv", Table(ChildCard::GetHeader(), childCards)},
      {"Titles.csv", Table(Title::GetHeader(), titles)},
      {"Authors.csv", authorTable},
      {"Items.csv", Table(library::Items::GetHeader(), items)},
      {"Copies.csv", Table(Copy::GetHeader(), copies)},
      {"Authors.csv", authorTable},
      {"Loans.csv", Table(Loan::GetHeader(), loans)},
      {"Reservations.csv", Table(Reservation::GetHeader(), reservations)},
  };
}

bool DataGeneration::Run() {
  if (Log::IsDebugBuild()) Log::Debug("Starting... " + TimeOfDay());
  // Seed and time are set before anything is generated. The clock is read once for the records, so
  // they all share one "now", and today is that moment cut down to midnight.
  _ctx.random.Seed(Seed);
  _ctx.now = platform::Clock::LocalNow();
  _ctx.today = std::chrono::floor<std::chrono::days>(_ctx.now);
  if (!GetStrings()) return false;
  CreateAdults(AdultCount);
  CreateItems(ItemCount);
  CreateLoansAndReservations(LoanAttempts);
  if (WriteSet) {
    std::vector<std::pair<std::string, std::string>> set;
    for (const auto& [name, text] : Files()) {
      bool seen = false;
      // Keeps the first entry of each name, which turns the twelve entries of Files into eleven.
      for (const auto& written : set) seen = seen || written.first == "Results/" + name;
      if (!seen) set.emplace_back("Results/" + name, text);
    }
    if (!WriteSet(set)) {
      Log::Error("Library data: the result files cannot be written");
      return false;
    }
    if (Log::IsDebugBuild()) Log::Debug("Done! " + TimeOfDay());
    return true;
  }
  for (const auto& [name, text] : Files()) {
    // An unset writer is tested first, because calling an empty std::function throws.
    if (!WriteFile || !WriteFile("Results/" + name, text)) {
      Log::Error("Library data: Results/" + name + " cannot be written; the run stops there");
      return false;
    }
  }
  if (Log::IsDebugBuild()) Log::Debug("Done! " + TimeOfDay());
  return true;
}

namespace {

// Accepts both line endings and keeps blank lines inside the text as empty strings, while a final
// newline adds no extra line: "A\r\n\nB\n" gives "A", "" and "B". An empty file gives an empty
// list, which GetStrings reports differently from a missing one.
std::optional<std::vector<std::string>> ResourceLines(const std::string& folder, const std::string& file) {
  std::optional<std::string> text = platform::Resources::LoadText(folder + "/" + file);
  if (!text) return std::nullopt;
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

DataGeneration::SetWriter AuthoredSetWriter() {
  return [](const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<AuthoredFile> set;
    set.reserve(files.size());
    // The names already start with "Results/", so a table lands at
    // "LibraryData/Results/Adults.csv".
    for (const auto& [path, text] : files) set.push_back({"LibraryData/" + path, text});
    const AuthoredResult result = AuthoredFiles::Commit(set);
    if (!result) Log::Error("Library data: the set was not committed: " + result.error);
    return result.ok;
  };
}

void DataGenerationComponent::OnFirstFrame() {
  // Callbacks set beforehand are kept, and either kind of writer is enough to hold back the
  // default one. The default reader copies DataFolder here, so changing the folder later has no
  // effect on it.
  if (!Generator.ReadList)
    Generator.ReadList = [folder = DataFolder](const std::string& file) { return ResourceLines(folder, file); };
  if (!Generator.WriteFile && !Generator.WriteSet) Generator.WriteSet = AuthoredSetWriter();
  Succeeded = Generator.Run();
}

}  // namespace leftovers::library
