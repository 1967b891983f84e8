/*
 * Builds the name and value lists behind the story editor's dropdowns and converts between option
 * text, stored number and typed text. The fixed lists are built once, on first use, and shared by
 * reference; the cinematic list depends on the data passed in and is rebuilt on each call. A
 * record's value reaches the screen as a name passed to Choose and comes back through ChosenText
 * and ValueOf, so names, not option positions, link the two.
 */
#include "arena/client/authoring/story/StoryOptions.h"

#include <algorithm>
#include <charconv>

#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/server/player/MapManager.h"
#include "foundation/records/ClassType.h"
#include "foundation/records/GameType.h"
#include "foundation/records/UnitNameType.h"
#include "platform/ui/Dropdown.h"

namespace story_options {
namespace {

// The first name of each value in [low, high], in value order.
template <class E>
StoryOptionList Named(int64_t low, int64_t high) {
  StoryOptionList list;
  for (const auto& e : EnumEntries(E{})) {
    const auto v = static_cast<int64_t>(e.value);
    if (v < low || v > high) continue;
    // When enumerators share a value, only the first listed name is kept, so each value appears
    // once.
    const bool seen = std::any_of(list.begin(), list.end(), [&](const StoryNamedValue& n) { return n.value == v; });
    if (!seen) list.push_back({static_cast<int32_t>(v), std::string(e.name)});
  }
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
  return list;
}

}  // namespace

const StoryOptionList& Arenas() {
  static const StoryOptionList list = Named<ArenaName>(0, 303);
  return list;
}

const StoryOptionList& Maps() {
  static const StoryOptionList list = Named<arena::server::MapType>(0, 10);
  return list;
}

const StoryOptionList& ArenaLocks() {
  // The arena's lock states as the chapter selection reads them.
  static const StoryOptionList list = {{0, "Locked"}, {1, "Unlocked"}, {2, "Hidden"}, {3, "Completed"}};
  return list;
}

const StoryOptionList& UnitTypes() {
  static const StoryOptionList list = Named<UnitNameType>(0, 1217);
  return list;
}

const StoryOptionList& Classes() {
  static const StoryOptionList list = Named<ClassType>(0, 19);
  return list;
}

std::string CinematicName(int32_t value) { return ItemDropDown::CinematicLabel(value); }

StoryOptionList Cinematics(const AssetMakerData* data) {
  StoryOptionList list;
  for (std::string& name : ItemDropDown::CinematicOptions(data, true)) {
    // The ID is looked up before the name is moved into the list; a name that yields no ID gets 0.
    const int32_t id = ItemDropDown::CinematicOf(name).value_or(0);
    list.push_back({id, std::move(name)});
  }
  return list;
}

std::optional<int32_t> ValueOf(const StoryOptionList& list, const std::string& name) {
  for (const StoryNamedValue& n : list)
    if (n.name == name) return n.value;
  return std::nullopt;
}

std::string NameOf(const StoryOptionList& list, int32_t value) {
  for (const StoryNamedValue& n : list)
    if (n.value == value) return n.name;
  // An unknown value gives an empty string, not an error.
  return {};
}

void Fill(platform::Dropdown& dropDown, const StoryOptionList& list) {
  std::vector<std::string> names;
  names.reserve(list.size());
  for (const StoryNamedValue& n : list) names.push_back(n.name);
  dropDown.ClearOptions();
  dropDown.AddOptions(names);
}

bool Choose(platform::Dropdown& dropDown, const std::string& text) {
  const int at = ItemDropDown::OptionOf(dropDown, text);
  // Text that matches no option leaves the selection unchanged and runs no handler.
  if (at < 0) return false;
  // If the option is already selected, the event is invoked by hand so that handlers run in this
  // case too.
  if (dropDown.Value() == at) {
    dropDown.onValueChanged.Invoke(at);  // the handler writes the same value back
  } else {
    dropDown.SetValue(at);
  }
  return true;
}

std::string ChosenText(const platform::Dropdown& dropDown) { return ItemDropDown::OptionText(dropDown); }

std::optional<int32_t> ParseWhole(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars accepts a minus sign but no plus, so a leading plus is skipped: "+12" gives 12.
  if (*begin == '+') ++begin;
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole text must be used up: "12a" stops early, " 12" fails at the space, and "3000000000"
  // does not fit int32_t, so each gives no value.
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

}  // namespace story_options
