/*
 * Builds the option texts of the editor's drop-downs from enumeration name tables and translates
 * between options, texts and cinematic ids. MembersInOrder does the common work for the plain
 * lists. Cinematic lists start from the same names, drop ids above kLastCinematic and add the
 * unnamed cinematics of the loaded set as "#<id>" labels. CinematicLabel and CinematicOf are the
 * two directions of that labelling and have to agree on its form. Init puts the texts into the
 * widget once, so the list type and the data it reads must be set before it runs.
 */
#include "arena/client/authoring/catalog/ItemDropDown.h"

#include <algorithm>
#include <charconv>

#include "arena/client/authoring/AssetMaker.h"

#include "arena/client/kit/cinematics/ICinematicAnimator.h"
#include "arena/rules/EffectEnums.h"
#include "arena/rules/ItemEnums.h"
#include "arena/rules/TrophyName.h"
#include "foundation/records/ActionEventName.h"
#include "foundation/records/CinematicNames.h"
#include "foundation/records/ClassType.h"
#include "foundation/records/LanguageType.h"
#include "foundation/records/StatName.h"
#include "platform/ui/Dropdown.h"

namespace {

// Lists the names by number instead of by declaration. With B=2, A=0, C=2 and Size=3 the result is
// A, B: C repeats the number of B, and Size ends the list.
template <class E>
std::vector<std::string> MembersInOrder() {
  std::vector<std::pair<int64_t, std::string>> members;
  for (const auto& e : EnumEntries(E{})) {
    const auto number = static_cast<int64_t>(e.value);
    if (number >= 0 && number <= 9999) members.emplace_back(number, std::string(e.name));
  }
  // The sort has to be stable so that names sharing a number keep their table order, which decides
  // the one that is kept below.
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  // No number below 0 gets this far, so -1 cannot match the first member.
  int64_t last = -1;
  for (auto& [number, name] : members) {
    // The end marker is looked for after sorting, so it cuts off whatever has a higher number,
    // wherever that was declared.
    if (name == "Size" || name == "EnumLength") break;
    if (number == last) continue;  // an alias of the same number: its first name
    last = number;
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

// A value outside the enumeration gives an empty list. For CinematicName this yields the names
// alone; Init uses CinematicOptions instead, which also covers the loaded set.
std::vector<std::string> ItemDropDown::Names(DropDownType type) {
  switch (type) {
    case DropDownType::ItemType: return MembersInOrder<ItemType>();
    case DropDownType::ItemSubType: return MembersInOrder<ItemSubType>();
    case DropDownType::Stat: return MembersInOrder<StatName>();
    case DropDownType::StatType: return MembersInOrder<StatType>();
    case DropDownType::Rarity: return MembersInOrder<RarityType>();
    case DropDownType::Purchasability: return MembersInOrder<PurchasableType>();
    case DropDownType::Language: return MembersInOrder<LanguageType>();
    case DropDownType::SpellType: return MembersInOrder<SpellType>();
    case DropDownType::SpellDamageType: return MembersInOrder<SpellDamageType>();
    case DropDownType::SpellTargetType: return MembersInOrder<SpellTarget>();
    case DropDownType::ClassType: return MembersInOrder<ClassType>();
    case DropDownType::EffectName: return MembersInOrder<EffectName>();
    case DropDownType::EffectType: return MembersInOrder<EffectType>();
    case DropDownType::ActionName: return MembersInOrder<ActionEventName>();
    case DropDownType::SpeakerLocation: return MembersInOrder<CinematicSpeakerLocation>();
    case DropDownType::SpeakerMode: return MembersInOrder<CinematicSpeakerMode>();
    case DropDownType::TrophyName: return MembersInOrder<TrophyName>();
    case DropDownType::CinematicSpeaker: return MembersInOrder<CinematicSpeakerType>();
    case DropDownType::CinematicName: return MembersInOrder<CinematicName>();
  }
  return {};
}

// An id above kLastCinematic gets the "#" form even if it has a name, so 2703 becomes "#2703",
// which CinematicOf then rejects.
std::string ItemDropDown::CinematicLabel(int32_t id) {
  for (const auto& e : EnumEntries(CinematicName{}))
    if (static_cast<int32_t>(e.value) == id && id <= kLastCinematic) return std::string(e.name);
  return "#" + std::to_string(id);
}

std::optional<int32_t> ItemDropDown::CinematicOf(const std::string& text) {
  if (text.size() > 1 && text[0] == '#') {
    int32_t id = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + 1, end, id);
    // The whole text after "#" must be a number from 1 to kLastCinematic: "#15" gives 15, while
    // "#15x", "#0" and an overflowing number give nothing.
    if (ec == std::errc() && ptr == end && id > 0 && id <= kLastCinematic) return id;
    return std::nullopt;
  }
  for (const auto& e : EnumEntries(CinematicName{})) {
    const auto number = static_cast<int32_t>(e.value);
    if (number >= 0 && number <= kLastCinematic && e.name == text) return number;
  }
  return std::nullopt;
}

std::vector<std::string> ItemDropDown::CinematicOptions(const ::AssetMakerData* data, bool withNull) {
  std::vector<std::pair<int32_t, std::string>> options;
  int32_t last = -1;
  for (const std::string& name : MembersInOrder<CinematicName>()) {
    // Turns the name back into its number, since MembersInOrder returns only texts. Names above
    // kLastCinematic come back empty, become -1 and are dropped.
    const int32_t id = CinematicOf(name).value_or(-1);
    if (id < 0 || id == last || (id == 0 && !withNull)) continue;
    last = id;
    options.emplace_back(id, name);
  }
  if (data && data->BattleCinematicData)
    for (const auto& [key, cinematic] : data->BattleCinematicData->Data) {
      // The set is keyed by text, so a key must parse completely as an id in range; other keys are
      // passed over.
      int32_t id = 0;
      auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
      if (ec != std::errc() || ptr != key.data() + key.size() || id <= 0 || id > kLastCinematic) continue;
      const std::string label = CinematicLabel(id);
      // Ids with a name are already in the list, so only those that got a "#" label are added.
      if (label[0] == '#') options.emplace_back(id, label);
    }
  // Merges the two groups by id: names at 3 and 10 with an unnamed 7 give 3, #7, 10. The sort must
  // precede the erase, because unique drops only neighbouring repeats, such as those from keys "7"
  // and "07".
  std::stable_sort(options.begin(), options.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  options.erase(std::unique(options.begin(), options.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                options.end());
  std::vector<std::string> names;
  names.reserve(options.size());
  for (auto& [id, name] : options) names.push_back(std::move(name));
  return names;
}

void ItemDropDown::Init() {
  if (isInitialized) return;
  if (!_dropDown) _dropDown = platform::Ref<platform::Dropdown>(GetComponent<platform::Dropdown>());
  // Returns without setting isInitialized, so a later call can still fill the list once the
  // drop-down is there.
  if (!_dropDown) return;
  _dropDown->ClearOptions();
  // Without asset data a cinematic list still shows the named entries. Cinematics added to the set
  // later do not appear, as Init does not run twice on a filled list.
  _dropDown->AddOptions(dropType == DropDownType::CinematicName ? CinematicOptions(AssetMakerData.Get(), true)
                                                                : Names(dropType));
  isInitialized = true;
}

// Compares the text exactly and returns the first match. Callers have to check for -1 before using
// the result as a position.
int ItemDropDown::OptionOf(const platform::Dropdown& dropDown, const std::string& text) {
  const auto& options = dropDown.Options();
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i].text == text) return static_cast<int>(i);
  return -1;
}

std::string ItemDropDown::OptionText(const platform::Dropdown& dropDown) {
  const auto& options = dropDown.Options();
  const int at = dropDown.Value();
  // A value outside the options, as with an empty list, gives an empty text instead of reading
  // past the end.
  return at >= 0 && static_cast<size_t>(at) < options.size() ? options[static_cast<size_t>(at)].text : std::string();
}
