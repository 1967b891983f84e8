#pragma once
// Class-wide state of the games (catalogues, string pools, caches) puts its reset here, so whatever
// must start clean (a test's end) empties all of it with one call instead of knowing every class.
#include <vector>

namespace platform {

class ResetList {
 public:
  // Meant for a namespace-scope `const bool` in the class's .cpp file.
  static bool Add(const char* name, void (*reset)()) {
    Entries().push_back(Entry{name, reset});
    return true;
  }
  static void ResetAll() {
    for (const Entry& e : Entries()) e.reset();
  }

 private:
  struct Entry {
    const char* name;
    void (*reset)();
  };
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }
};

}  // namespace platform
