#pragma once
// Where this installation keeps its files (settings, saves, keys).
#include <string>

namespace platform {

// $XDG_DATA_HOME/zorv (default ~/.local/share/zorv), or the folder given to SetDataDirectory.
// Created (mode 0700) on first use; the path is returned even when creating it failed (logged).
std::string DataDirectory();
// Overrides the folder (the executable's --data-dir; tests). Empty text goes back to the default.
// Refused (false, and a log line) while a shared store is open: it would keep writing to the old one.
bool SetDataDirectory(std::string dir);

}  // namespace platform
