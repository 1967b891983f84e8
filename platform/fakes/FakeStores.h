#pragma once
// Points the data directory at a fresh folder while it lives, so the shared preferences, the
// shared encrypted store and the device id start empty and touch nothing of the real install.
// On destruction the shared stores are closed (pending preferences saved), the data directory
// goes back to the default and the folder is removed.
#include <string>

namespace platform::testing {

class FakeStores {
 public:
  FakeStores();
  ~FakeStores();
  FakeStores(const FakeStores&) = delete;
  FakeStores& operator=(const FakeStores&) = delete;

  const std::string& Directory() const { return _dir; }
  // Closes and reopens the shared stores on the same folder: a restart of the application.
  void Restart();

 private:
  std::string _dir;
};

}  // namespace platform::testing
