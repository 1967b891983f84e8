#pragma once
// Where this installation keeps its files (settings, saves, keys).
#include <cstdint>
#include <string>

namespace platform {

// $XDG_DATA_HOME/zorv (default ~/.local/share/zorv), or the folder given to SetDataDirectory.
// Created (mode 0700) on first use; the path is returned even when creating it failed (logged).
std::string DataDirectory();
// Overrides the folder (the executable's --data-dir; tests). Empty text goes back to the default.
// Refused (false, and a log line) while a shared store is open: it would keep writing to the old one.
bool SetDataDirectory(std::string dir);

// A number for the folder in use, never given to another folder: what is kept for one folder (the
// local services) is told apart from the next one's, even one made anew at the same path.
uint64_t DataDirectoryId();
// False once the folder that had the number was forgotten.
bool IsDataDirectoryLive(uint64_t id);
// The folder was removed (a test's scratch folder): its number is retired, and a folder later made
// at that path is a new one.
void ForgetDataDirectory(const std::string& dir);

}  // namespace platform
