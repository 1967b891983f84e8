#pragma once
// The story editor's option lists: the named values of one enumeration within a range, in value
// order, and the way back from an option's text to its value.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UiForward.h"

class AssetMakerData;

struct StoryNamedValue {
  int32_t value = 0;
  std::string name;
};
using StoryOptionList = std::vector<StoryNamedValue>;

namespace story_options {

// ArenaName 0 to 303, MapType 0 to 10, ArenaLockType 0 to 3, UnitNameType 0 to 1217, ClassType 0 to 19.
const StoryOptionList& Arenas();
const StoryOptionList& Maps();
const StoryOptionList& ArenaLocks();
const StoryOptionList& UnitTypes();
const StoryOptionList& Classes();
// "Null" (0) and every named cinematic up to 2702, with the set's unnamed ones as "#<id>", ascending.
StoryOptionList Cinematics(const AssetMakerData* data);

std::optional<int32_t> ValueOf(const StoryOptionList& list, const std::string& name);
// The name of a value, or empty when the list has none.
std::string NameOf(const StoryOptionList& list, int32_t value);
// The cinematic as the lists show it: its name, or "#<id>" when its number has none.
std::string CinematicName(int32_t value);

// Replaces the options of a drop-down by the names of a list.
void Fill(platform::Dropdown& dropDown, const StoryOptionList& list);
// Chooses the option with that text (running the change handler); false when none has it.
bool Choose(platform::Dropdown& dropDown, const std::string& text);
std::string ChosenText(const platform::Dropdown& dropDown);

// A whole number (optional sign, digits only, fits 32 bits), or nothing.
std::optional<int32_t> ParseWhole(const std::string& text);

}  // namespace story_options
