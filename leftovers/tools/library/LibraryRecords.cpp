/*
 * Fills the records of a lending-library test database with random content and renders them as CSV
 * rows. Values come from the random stream in Context and identifiers from process-wide counters,
 * so the order of construction decides both. Building an Adult also builds its member, its card
 * and perhaps children; building an Items also builds its title and copies. ToString gives one row
 * without a line end, its fields in the order GetHeader names them. Titles share authors through
 * Title::ExistingAuthors, which Counters::Reset empties together with the numbers.
 */
#include "leftovers/tools/library/LibraryRecords.h"

#include <chrono>

namespace leftovers::library {

using std::chrono::days;

// Records increment before they read, so the first identifier of each kind is 1 and 0 is never
// handed out.
int32_t Counters::Adult = 0, Counters::Child = 0, Counters::Member = 0, Counters::Card = 0, Counters::ChildCard = 0,
        Counters::Title = 0, Counters::Author = 0, Counters::Copy = 0, Counters::Loan = 0, Counters::Reservation = 0;
std::vector<std::shared_ptr<Author>> Title::ExistingAuthors;

void Counters::Reset() {
  Adult = Child = Member = Card = ChildCard = Title = Author = Copy = Loan = Reservation = 0;
  // The authors have to go with the numbers: Title recognises a listed author by AuthorID, so a
  // new author 1 would be taken for an old one and left off the list.
  library::Title::ExistingAuthors.clear();
}

namespace {

// clang-format off
constexpr const char* kParagraph = "Lorem ipsum dolor sit a consectetuer fusce sagittis. Donec eros nulla fusce. Scelerisque wisi. Semper dignissim sit pede ornare venenatis ut lacus in gravida semper eleifend ad curabitur eros at sagittis.";
// clang-format on

DateTime YearStart(int year) { return platform::MakeDateTime(year, 1, 1); }

// Rounds down, also below zero: 36 hours give 1, minus 12 hours give -1.
int32_t WholeDays(DateTime from, DateTime to) {
  return static_cast<int32_t>(std::chrono::floor<days>(to - from).count());
}

// N comes from the array itself, so adding an entry widens the draw with no other edit. Using the
// result as an index relies on the upper bound of Draw being exclusive.
template <size_t N>
const char* Pick(Context& ctx, const char* const (&options)[N]) {
  return options[ctx.Draw(0, static_cast<int32_t>(N))];
}

// Each digit is drawn on its own from `low` to 9; a `low` of 1 keeps zeros out altogether.
std::string Digits(Context& ctx, int count, int32_t low) {
  std::string out;
  for (int i = 0; i < count; ++i) out += static_cast<char>('0' + ctx.Draw(low, 10));
  return out;
}

std::string Row(std::initializer_list<std::string> fields) {
  std::string out;
  // A flag rather than a test for empty output: an empty first field still needs its comma, so the
  // fields "" and "a" must give ",a".
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out += ',';
    out += CsvField(f);
    first = false;
  }
  return out;
}

std::string Id(int32_t id) { return std::to_string(id); }

}  // namespace

// The result refers into the list itself and is valid only while that list is unchanged. An empty
// list uses up no random number.
const std::string& Context::GetRandom(const std::vector<std::string>& list) {
  // The generator refuses empty lists before it starts; an empty pick gives the empty text.
  static const std::string none;
  if (list.empty()) return none;
  return list[static_cast<size_t>(Draw(0, static_cast<int32_t>(list.size())))];
}

// Thirteen digits, the first from 5 to 9. No check digit is worked out.
std::string Context::GetISBN() { return Digits(*this, 1, 5) + Digits(*this, 12, 0); }

// One in four comes out empty; the others are a 1 followed by nine digits.
std::string Context::GetPhone() {
  if (Draw(0, 4) == 0) return {};
  return "1" + Digits(*this, 9, 0);
}

std::string Context::GetRandomPostalCode() { return Digits(*this, 5, 1); }

std::string Context::GetStreet() {
  static const char* const kinds[] = {"Ave", "St.", "Boul.", "Dr.", "Boulevard", "Drive"};
  // Each part is drawn into its own local, which fixes the order in which the stream is used.
  const int32_t number = Draw(5, 1000);
  const std::string place = GetPlace();
  const std::string kind = Pick(*this, kinds);
  const int32_t n = Draw(1, 300);
  // Draws of 201 to 299 leave the apartment out, about one address in three.
  const std::string apartment = n <= 200 ? " #" + std::to_string(n) : std::string();
  return std::to_string(number) + " " + place + " " + kind + " " + apartment;
}

std::string Context::GetSynopsis() {
  std::string out;
  const int32_t copies = Draw(1, 5);
  for (int32_t i = 0; i < copies; ++i) out += kParagraph;
  // One synopsis in thirty grows much longer. The bound is drawn again before each pass and lies
  // between 25 and 29, so counting from 10 adds 15 to 19 paragraphs, and each test uses up another
  // number.
  if (Draw(0, 30) == 0)
    for (int32_t counter = 10; counter < Draw(15, 20) + 10; ++counter) out += kParagraph;
  return out;
}

std::string Context::GetTitleName() {
  static const char* const moods[] = {"Fun", "Amazing", "Horrible", "Weird", "Odd", "Thoughtful"};
  static const char* const trips[] = {"Flies to ", "Visits ", "Burns ", "Hates ", "Destroys ", "Wants to see ",
                                      "Is Thinking About "};
  static const char* const feelings[] = {"Falls in love with ", "Murders ", "Thinks About ", "Longs for "};
  static const char* const quests[] = {"Flying to ", "Visiting ", "Burning of ", "Quest to ", "Destroying ",
                                       "Thinking of ", "Waling in "};
  // All four patterns are built before one is chosen, so a title consumes the same number of draws
  // whichever pattern wins. Skipping the unused ones would change every later record of a seeded
  // run.
  std::string candidates[4];
  candidates[0] = GetFN() + " Does Somthing " + Pick(*this, moods);
  candidates[1] = GetFN() + " ";
  candidates[1] += Pick(*this, trips);
  candidates[1] += GetPlace();
  candidates[2] = GetFN() + " ";
  candidates[2] += Pick(*this, feelings);
  candidates[2] += GetFN();
  candidates[3] = Pick(*this, quests);
  candidates[3] += GetPlace();
  return candidates[Draw(0, 4)];
}

// With the upper bound exclusive, a span of 10 whole days gives offsets 0 to 9, so the end day is
// not reached. The time of day of the start is kept.
DateTime Context::RandomDayUpTo(DateTime start, DateTime end) {
  return start + days(Draw(0, WholeDays(start, end)));
}

// The start year is drawn first, 1932 to 2001, and then a day between it and 2001. The two steps
// make late years more frequent than one even draw would.
DateTime Context::GetRandomAdultDOB() { return RandomDayUpTo(YearStart(2001 - Draw(0, 70)), YearStart(2001)); }
DateTime Context::GetRandomChildDOB() { return RandomDayUpTo(YearStart(2010 - Draw(0, 9)), YearStart(2010)); }
// The start can be as late as 1 January 2019, so the span runs forward only if today lies beyond
// that day. The loan date below has the same condition.
DateTime Context::GetRandomAdultRegistrationDate() { return RandomDayUpTo(YearStart(2019 - Draw(0, 25)), today); }
DateTime Context::GetRandomChildRegistrationDate() { return RandomDayUpTo(YearStart(2019 - Draw(4, 8)), today); }
DateTime Context::GetRandomCardDate() { return RandomDayUpTo(YearStart(2018), today); }
DateTime Context::GetRandomLoanDate() { return RandomDayUpTo(YearStart(2019 - Draw(0, 25)), today); }

DateTime Context::GetRandomReservationDate(DateTime loanDate) {
  // Three to nine days after the loan. If that is still ahead, the current moment is used instead,
  // time of day included.
  const DateTime d = loanDate + days(Draw(3, 10));
  if (d > today) return now;
  return RandomDayUpTo(d, today);
}

std::optional<DateTime> Context::GetRandomReturnDate(DateTime loanDate) {
  // Each pair is a spread and a minimum: {14, 4} gives 4 to 17 days. {10, 5} is listed twice and
  // so is picked half the time.
  static const int32_t pairs[4][2] = {{10, 5}, {14, 4}, {10, 5}, {30, 5}};
  const int32_t* pair = pairs[Draw(0, 4)];
  int32_t delay = pair[1] + Draw(0, pair[0]);
  // Four in a hundred replace that delay with 5 to 104 days, which yields some very late returns.
  if (Draw(0, 100) < 4) delay = Draw(0, 100) + 5;
  if (Draw(0, 1000) < 2) return std::nullopt;
  const DateTime back = loanDate + days(delay);
  // A return that falls in the future or within the last 24 hours counts as not back yet.
  if (back > now - days(1)) return std::nullopt;
  return back;
}

std::string ShortDate(DateTime date) {
  const platform::DateParts p = platform::SplitDateTime(date);
  return std::to_string(p.month) + "/" + std::to_string(p.day) + "/" + std::to_string(p.year);
}

// For example, a"b becomes "a""b", while plain text, the empty text included, is returned
// unchanged.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

Member::Member(Context& ctx, const std::string* adultLastName) : MemberID(++Counters::Member) {
  FN = ctx.GetFN();
  MN = ctx.GetMN();
  // The name is drawn first and then dropped three times in four, so the draws consumed do not
  // depend on the outcome.
  if (ctx.Draw(0, 4) != 0) MN.clear();
  if (!adultLastName) {
    LN = ctx.GetLN();
    DOB = ctx.GetRandomAdultDOB();
    RegisteredDate = ctx.GetRandomAdultRegistrationDate();
  } else {
    LN = *adultLastName;
    DOB = ctx.GetRandomChildDOB();
    RegisteredDate = ctx.GetRandomChildRegistrationDate();
  }
}
std::string Member::GetHeader() { return "MemberID,FN,MN,LN,DOB,RegisteredDate, Photo"; }
std::string Member::ToString() const {
  // The empty last field fills the Photo column and keeps the row at seven fields.
  return Row({Id(MemberID), FN, MN, LN, ShortDate(DOB), ShortDate(RegisteredDate), ""});
}

ChildCard::ChildCard(int32_t childId) : ChildCardID(++Counters::ChildCard), ChildID(childId) {}
std::string ChildCard::GetHeader() { return "ChildCardID,ChildID"; }
std::string ChildCard::ToString() const { return Row({Id(ChildCardID), Id(ChildID)}); }

Card::Card(Context& ctx, int32_t adultId) : CardID(++Counters::Card), AdultID(adultId) {
  Renewed = ctx.GetRandomCardDate();
  // Expiry is one calendar year later, not 365 days, so month and day carry over: 3/7/2019 gives
  // 3/7/2020.
  const platform::DateParts p = platform::SplitDateTime(Renewed);
  // A renewal on 29 February expires on the 28th.
  Expiring = platform::MakeDateTime(p.year + 1, p.month, p.month == 2 && p.day == 29 ? 28 : p.day);
}
std::string Card::GetHeader() { return "CardID, AdultID, Renewed, Expiring"; }
std::string Card::ToString() const { return Row({Id(CardID), Id(AdultID), ShortDate(Renewed), ShortDate(Expiring)}); }

Child::Child(Context& ctx, int32_t adultId, const std::string& lastName) : ChildID(++Counters::Child), AdultID(adultId) {
  // The member must exist before its number can be copied. Being held by pointer, it keeps its
  // address when the adult's vector of children grows.
  Member = std::make_unique<library::Member>(ctx, &lastName);
  MemberID = Member->MemberID;
  Card.emplace(ChildID);
}
std::string Child::GetHeader() { return "ChildID,AdultID,MemberID"; }
std::string Child::ToString() const { return Row({Id(ChildID), Id(AdultID), Id(MemberID)}); }

Adult::Adult(Context& ctx) : AdultID(++Counters::Adult) {
  Member = std::make_unique<library::Member>(ctx, nullptr);
  MemberID = Member->MemberID;
  Phone = ctx.GetPhone();
  StreetName = ctx.GetStreet();
  City = ctx.GetPlace();
  State = ctx.GetState();
  PostalCode = ctx.GetRandomPostalCode();
  Country = "USA";
  Card.emplace(ctx, AdultID);
  // Years are counted as 365 days, so leap days bring a birthday forward by about one day in every
  // four years.
  const int32_t age = WholeDays(Member->DOB, ctx.now) / 365;
  // Half of the adults aged 30 to 60 get children. Outside that range the test stops early and
  // draws nothing.
  if (age >= 30 && age <= 60 && ctx.Draw(0, 2) != 0) {
    const int32_t v = ctx.Draw(0, 100);
    // Gives four children in 10% of cases, three in 15%, two in 25% and one in 50%: a draw of 24
    // means three, 25 means two.
    const int32_t count = v < 10 ? 4 : v < 25 ? 3 : v < 50 ? 2 : 1;
    for (int32_t i = 0; i < count; ++i) Children.emplace_back(ctx, AdultID, Member->LN);
  }
}
std::string Adult::GetHeader() { return "AdultID,MemberID,Phone,StreetName,City,State,PostalCode,Country"; }
std::string Adult::ToString() const {
  return Row({Id(AdultID), Id(MemberID), Phone, StreetName, City, State, PostalCode, Country});
}

Author::Author(Context& ctx) : AuthorID(++Counters::Author) {
  const std::string middleName = ctx.GetMN();
  std::string middle;
  // Equal chances of no middle name, an initial such as " R." or the full name. The middle name is
  // drawn beforehand in all three cases.
  switch (ctx.Draw(0, 3)) {
    case 1:
      if (!middleName.empty()) middle = " " + middleName.substr(0, 1) + ".";
      break;
    case 2:
      middle = " " + middleName;
      break;
    default:
      break;
  }
  const std::string first = ctx.GetFN();
  AuthorName = first + middle + " " + ctx.GetLN();
}
std::string Author::GetHeader() { return "AuthorID,AuthorName"; }
std::string Author::ToString() const { return Row({Id(AuthorID), AuthorName}); }

Title::Title(Context& ctx) : TitleID(++Counters::Title) {
  // The first four titles always get new authors; after that one title in 25 tries to reuse one.
  if (ExistingAuthors.size() < 4 || ctx.Draw(0, 25) != 0) {
    Author = std::make_shared<library::Author>(ctx);
  } else {
    std::shared_ptr<library::Author> picked = ExistingAuthors[ctx.Draw(0, static_cast<int32_t>(ExistingAuthors.size()))];
    ++picked->BookCount;
    // BookCount starts at 1, so an author can be reused at counts 2 to 6 and ends with at most six
    // titles. The pick that reaches 7 makes a new author instead, and the raised count keeps the
    // old one refused from then on.
    Author = picked->BookCount >= 7 ? std::make_shared<library::Author>(ctx) : picked;
  }
  bool known = false;
  // A reused author is already listed and must not be added twice, or later picks would favour it.
  for (const auto& a : ExistingAuthors) known = known || a->AuthorID == Author->AuthorID;
  if (!known) ExistingAuthors.push_back(Author);
  AuthorID = Author->AuthorID;
  LanguageID = ctx.Draw(0, 10) == 0 ? 2 : 1;
  Synopsis = ctx.GetSynopsis();
  TitleName = ctx.GetTitleName();
  IsHardCover = ctx.Draw(0, 5) == 0 ? 1 : 0;
}
std::string Title::GetHeader() { return "TitleID,AuthorID,LanguageID,IsHardCover,TitleName,Synopsis"; }
std::string Title::ToString() const {
  return Row({Id(TitleID), Id(AuthorID), Id(LanguageID), Id(IsHardCover), TitleName, Synopsis});
}

std::string Copy::GetHeader() { return "CopyID, isOnLoan, ISBN, isLoanable"; }
std::string Copy::ToString() const { return Row({Id(CopyID), Id(isOnLoan), ISBN, Id(isLoanable)}); }

Items::Items(Context& ctx) {
  ISBN = ctx.GetISBN();
  Title = std::make_unique<library::Title>(ctx);
  TitleID = Title->TitleID;
  // Zero to eleven copies, so a title may have nothing to lend.
  const int32_t copies = ctx.Draw(0, 12);
  for (int32_t i = 0; i < copies; ++i) {
    auto copy = std::make_unique<Copy>();
    copy->CopyID = ++Counters::Copy;
    copy->ISBN = ISBN;
    copy->isLoanable = ctx.Draw(0, 8) == 0 ? 0 : 1;
    // Holds the address of this object, so the link is right only while the Items stays where it
    // was built.
    copy->ParentItem = this;
    Copies.push_back(std::move(copy));
  }
}
// Takes the first loanable copy that is not out and marks it before returning, so the next call
// moves on to another. Returns null when none is left. The Items keeps ownership of the copy.
Copy* Items::LoanACopy() {
  for (auto& copy : Copies)
    if (copy->isLoanable == 1 && copy->isOnLoan == 0) {
      copy->isOnLoan = 1;
      return copy.get();
    }
  return nullptr;
}
// Counted afresh from the flags, so there is no separate total to keep in step with LoanACopy.
int32_t Items::GetCopiesLoaned() const {
  int32_t n = 0;
  for (const auto& copy : Copies) n += copy->isOnLoan == 1 ? 1 : 0;
  return n;
}
std::string Items::GetHeader() { return "ISBN,TitleID, NumOfCopies,NumOfCopiesLoaned,NumOfCopiesReserved"; }
std::string Items::ToString() const {
  return Row({ISBN, Id(TitleID), Id(GetCopyCount()), Id(GetCopiesLoaned()), Id(ReservationCount)});
}

Loan::Loan(Context& ctx, int32_t copyId, int32_t memberId) : LoanID(++Counters::Loan), CopyID(copyId), MemberID(memberId) {
  // The loan date comes first because the other two are measured from it. With 14 days allowed, a
  // return delay of 17 days is three days late.
  DateOfLoan = ctx.GetRandomLoanDate();
  DateOfExpiration = DateOfLoan + days(14);
  DateOfReturn = ctx.GetRandomReturnDate(DateOfLoan);
}
std::string Loan::GetHeader() { return "LoanID,CopyID,MemberID ,DateOfLoan,DateOfExpiration,DateOfReturn"; }
// A loan without a return date leaves its last field empty, but the comma before it stays.
std::string Loan::ToString() const {
  return Row({Id(LoanID), Id(CopyID), Id(MemberID), ShortDate(DateOfLoan), ShortDate(DateOfExpiration),
              DateOfReturn ? ShortDate(*DateOfReturn) : std::string()});
}

Reservation::Reservation(Context& ctx, int32_t memberId, std::string isbn, DateTime loanDate)
    : ReservationID(++Counters::Reservation), MemberID(memberId), ISBN(std::move(isbn)) {
  // Depends on the loan date passed in, so that loan must have been dated already.
  DateOfReservation = ctx.GetRandomReservationDate(loanDate);
}
std::string Reservation::GetHeader() { return "ReservationID,MemberID,ISBN,DateOfReservation"; }
std::string Reservation::ToString() const {
  return Row({Id(ReservationID), Id(MemberID), ISBN, ShortDate(DateOfReservation)});
}

}  // namespace leftovers::library
