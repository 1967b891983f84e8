#pragma once
// Points the data directory at a fresh folder while it lives, so the shared preferences, the
// shared encrypted store, the device id and the local services (sign-in, saved games, purchases,
// backend) start empty and touch nothing of the real install nor of an earlier fake.
// On destruction the folder is removed and the data directory goes back to what this fake
// replaced; fakes may overlap and go in any order (a test making a new one before the old one
// goes), and the directory is always the newest live fake's, never the real default meanwhile.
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
  // The data directory in force before this fake: the next older live fake's folder, or the
  // default (empty).
  std::string _replaced;
};

}  // namespace platform::testing
