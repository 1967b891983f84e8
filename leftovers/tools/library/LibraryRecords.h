#pragma once
// Test data for a lending-library database: members with their children and cards, titles with
// authors and copies, loans and reservations. Unrelated to either game. Every record draws from
// the generator's own seeded stream; identifiers come from class-wide counters that keep counting
// for the whole process (a second run continues the numbering and reuses the authors).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Random.h"

namespace leftovers::library {

using platform::DateTime;

// What every record draws from: the word lists, the random stream and the moment of the run.
struct Context {
  platform::RandomStream random;
  std::vector<std::string> FirstNames, LastNames, MiddleNames, PlaceNames, StateNames;
  DateTime now{};    // local
  DateTime today{};  // local midnight

  int32_t Draw(int32_t min, int32_t max) { return random.Range(min, max); }
  const std::string& GetRandom(const std::vector<std::string>& list);
  const std::string& GetFN() { return GetRandom(FirstNames); }
  const std::string& GetLN() { return GetRandom(LastNames); }
  const std::string& GetMN() { return GetRandom(MiddleNames); }
  const std::string& GetPlace() { return GetRandom(PlaceNames); }
  const std::string& GetState() { return GetRandom(StateNames); }

  std::string GetISBN();
  std::string GetPhone();
  std::string GetRandomPostalCode();
  std::string GetStreet();
  std::string GetSynopsis();
  std::string GetTitleName();

  DateTime GetRandomAdultDOB();
  DateTime GetRandomChildDOB();
  DateTime GetRandomAdultRegistrationDate();
  DateTime GetRandomChildRegistrationDate();
  DateTime GetRandomCardDate();
  DateTime GetRandomLoanDate();
  DateTime GetRandomReservationDate(DateTime loanDate);
  // None: never returned, or not back yet.
  std::optional<DateTime> GetRandomReturnDate(DateTime loanDate);

  // The start plus a random number of whole days up to the end.
  DateTime RandomDayUpTo(DateTime start, DateTime end);
};

// "3/7/2015".
std::string ShortDate(DateTime date);
// One CSV field: quoted (with doubled quotes) when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);

struct Counters {
  static int32_t Adult, Child, Member, Card, ChildCard, Title, Author, Copy, Loan, Reservation;
  // Back to 0, as in a fresh process (tests).
  static void Reset();
};

struct Member {
  int32_t MemberID = 0;
  std::string FN, MN, LN;
  DateTime DOB{}, RegisteredDate{};
  int32_t BooksReserved = 0;

  // An adult's member when `adultLastName` is none, else a child's of that adult.
  Member(Context& ctx, const std::string* adultLastName);
  static std::string GetHeader();
  std::string ToString() const;
};

struct ChildCard {
  int32_t ChildCardID = 0;
  int32_t ChildID = 0;
  explicit ChildCard(int32_t childId);
  static std::string GetHeader();
  std::string ToString() const;
};

struct Card {
  int32_t CardID = 0;
  int32_t AdultID = 0;
  DateTime Renewed{}, Expiring{};
  Card(Context& ctx, int32_t adultId);
  static std::string GetHeader();
  std::string ToString() const;
};

struct Child {
  int32_t ChildID = 0;
  int32_t AdultID = 0;
  int32_t MemberID = 0;
  std::unique_ptr<library::Member> Member;
  std::optional<ChildCard> Card;
  Child(Context& ctx, int32_t adultId, const std::string& lastName);
  static std::string GetHeader();
  std::string ToString() const;
};

struct Adult {
  int32_t AdultID = 0;
  int32_t MemberID = 0;
  std::string Phone, StreetName, City, State, PostalCode, Country;
  std::optional<library::Card> Card;
  std::unique_ptr<library::Member> Member;
  std::vector<Child> Children;
  explicit Adult(Context& ctx);
  static std::string GetHeader();
  std::string ToString() const;
};

struct Author {
  int32_t AuthorID = 0;
  std::string AuthorName;
  int32_t BookCount = 1;
  explicit Author(Context& ctx);
  static std::string GetHeader();
  std::string ToString() const;
};

struct Title {
  int32_t TitleID = 0;
  int32_t AuthorID = 0;
  int32_t LanguageID = 1;
  std::string TitleName, Synopsis;
  int32_t IsHardCover = 0;
  std::shared_ptr<library::Author> Author;
  // Every author made so far, in the order they were made.
  static std::vector<std::shared_ptr<library::Author>> ExistingAuthors;
  explicit Title(Context& ctx);
  static std::string GetHeader();
  std::string ToString() const;
};

struct Items;

struct Copy {
  int32_t CopyID = 0;
  int32_t isOnLoan = 0;
  std::string ISBN;
  int32_t isLoanable = 1;
  Items* ParentItem = nullptr;
  static std::string GetHeader();
  std::string ToString() const;
};

struct Items {
  std::string ISBN;
  int32_t TitleID = 0;
  std::unique_ptr<library::Title> Title;
  std::vector<std::unique_ptr<library::Copy>> Copies;
  int32_t ReservationCount = 0;
  explicit Items(Context& ctx);
  Copy* LoanACopy();
  int32_t GetCopiesLoaned() const;
  int32_t GetCopyCount() const { return static_cast<int32_t>(Copies.size()); }
  static std::string GetHeader();
  std::string ToString() const;
};

struct Loan {
  int32_t LoanID = 0;
  int32_t CopyID = 0;
  int32_t MemberID = 0;
  DateTime DateOfLoan{}, DateOfExpiration{};
  std::optional<DateTime> DateOfReturn;
  Loan(Context& ctx, int32_t copyId, int32_t memberId);
  static std::string GetHeader();
  std::string ToString() const;
};

struct Reservation {
  int32_t ReservationID = 0;
  int32_t MemberID = 0;
  std::string ISBN;
  DateTime DateOfReservation{};
  bool IsPossible = false;
  Reservation(Context& ctx, int32_t memberId, std::string isbn, DateTime loanDate);
  static std::string GetHeader();
  std::string ToString() const;
};

struct Language {
  int32_t LanguageID = 0;
  std::string LanguageName;
  std::string ToString() const { return std::to_string(LanguageID) + "," + CsvField(LanguageName); }
};

}  // namespace leftovers::library
