#pragma once
// The lending-library test-data generator: reads five word lists, invents 2000 adults with their
// children and cards and 2000 catalogue items with titles, authors and copies, simulates loans and
// reservations, and writes eleven CSV files, one per table. A developer tool only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "leftovers/tools/library/LibraryRecords.h"
#include "platform/core/SceneObject.h"

namespace leftovers::library {

class DataGeneration {
 public:
  // Reads one word list by file name ("FN.txt"), every line in order; none when it is missing.
  using ListReader = std::function<std::optional<std::vector<std::string>>(const std::string& fileName)>;
  // Writes one result file by name ("Results/Adults.csv"); false when it could not be written.
  using FileWriter = std::function<bool(const std::string& relativePath, const std::string& text)>;

  // Writes the whole set at once ("Results/Adults.csv" and the rest, each name once); when set it
  // is used instead of WriteFile (the authored-data writer commits sets, not single files).
  using SetWriter = std::function<bool(const std::vector<std::pair<std::string, std::string>>& files)>;

  ListReader ReadList;
  FileWriter WriteFile;
  SetWriter WriteSet;
  uint64_t Seed = 1;
  int32_t AdultCount = 2000, ItemCount = 2000, LoanAttempts = 80000;

  std::vector<std::unique_ptr<Adult>> Adults;
  std::vector<std::unique_ptr<library::Items>> Items;
  std::vector<Loan> Loans;
  std::vector<Reservation> Reservations;

  // The whole run; false (with a log line) when a word list is missing or empty or a file cannot
  // be written. Files written before the failure stay.
  bool Run();

  bool GetStrings();
  void CreateAdults(int32_t count);
  void CreateItems(int32_t count);
  void CreateLoansAndReservations(int32_t count);
  void CreateReservations(int32_t) { Reservations.clear(); }
  // One later attempt on a loaned item: a copy is lent if one is free, else the member tries to
  // reserve it (possible for a loan not returned, up to the member's fourth attempt).
  void LendOrReserve(library::Items& item, Member& member);
  Copy* GetRandomCopy();
  // Each adult's member followed by its children's, adults in order.
  std::vector<Member*> GetMemebers();
  // The eleven files (Authors.csv twice) in writing order: name and text.
  std::vector<std::pair<std::string, std::string>> Files() const;

  Context& Ctx() { return _ctx; }

 private:
  Context _ctx;
};

// The scene component: runs the generator once on its first frame, from the resource word lists
// "Leftovers/Library/" into the developer's data folder.
// The developer's writer of the whole result set: one commit of the authored data
// (AuthoredFiles), the files under "LibraryData/", so a run stopped at any moment leaves the
// previous set or the new one whole. False (and a log line) when the commit is refused.
DataGeneration::SetWriter AuthoredSetWriter();

class DataGenerationComponent : public platform::Component {
 public:
  DataGeneration Generator;
  std::string DataFolder = "Leftovers/Library";
  std::optional<bool> Succeeded;

 protected:
  void OnFirstFrame() override;
};

}  // namespace leftovers::library
