// The texts of the Zorv game: every key and every text table in the four languages, every text
// inside its box on the real screens at 1920x1080 and on a phone's 2400x1080, and the options
// window's language switch relabelling what is shown.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScreenTour.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Resources.h"
#include "platform/core/World.h"
#include "platform/render/RichText.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Label.h"
#include "zorv/boxing/ZorvBoxingManager.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/mapscreen/ZorvWidgets.h"
#include "zorv/run/MiniGameUI.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/ZorvCatalogue.h"
#include "zorv/screens/ZorvInventory.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/screens/ZorvSpellWindow.h"
#include "zorv/screens/ZorvGameOptions.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

namespace {

constexpr const char* kCodes[] = {"ENG", "POR", "RUS", "SPA"};
constexpr const char* kNames[] = {"English", "Portuguese", "Russian", "Spanish"};
// Enough for a screen to lay out its texts; every stop is visited in eight set-ups.
constexpr float kSettle = 0.25f;

TEST(GameTexts, EveryKeyHasATextInEveryLanguage) {
  std::optional<Dictionary<std::string, GameStringSet>> sets = GameStringPool::LoadStrings();
  ASSERT_TRUE(sets.has_value());
  std::vector<std::string> missing;
  for (const auto& entry : EnumEntries(StringValueType{})) {
    if (entry.value == StringValueType::NULL_ || entry.value == StringValueType::Size) continue;  // no text of their own
    const GameStringSet* set = sets->Find(std::string(entry.name));
    for (const char* code : kCodes) {
      const std::string* text = set ? set->Strings.Find(code) : nullptr;
      if (!text || text->empty()) missing.push_back(fmt::format("{} {}", entry.name, code));
    }
  }
  EXPECT_TRUE(missing.empty()) << fmt::format("{} texts missing: {}", missing.size(), fmt::join(missing, ", "));
}

// A language map is an object whose keys are language codes or names; it needs all four, each a
// text (or a list of lines as long as the English one) that is not empty where the English is not.
void CheckLanguageMaps(const nlohmann::json& node, const std::string& where, std::vector<std::string>& problems) {
  if (node.is_array()) {
    for (size_t i = 0; i < node.size(); ++i) CheckLanguageMaps(node[i], where + "[" + std::to_string(i) + "]", problems);
    return;
  }
  if (!node.is_object()) return;
  for (const auto* keys : {kCodes, kNames}) {
    bool any = false, onlyLanguages = !node.empty();
    for (const auto& [k, v] : node.items()) {
      bool isLanguage = false;
      for (int i = 0; i < 4; ++i) isLanguage |= k == keys[i];
      any |= isLanguage;
      onlyLanguages &= isLanguage || k == "Language";
    }
    if (!any || !onlyLanguages) continue;
    const nlohmann::json* english = node.contains(keys[0]) ? &node[keys[0]] : nullptr;
    for (int i = 0; i < 4; ++i) {
      const std::string at = where + "/" + keys[i];
      if (!node.contains(keys[i])) {
        problems.push_back(at + " is missing");
        continue;
      }
      const nlohmann::json& v = node[keys[i]];
      if (v.is_string()) {
        if (v.get<std::string>().empty() && !(english && english->is_string() && english->get<std::string>().empty()))
          problems.push_back(at + " is empty");
      } else if (v.is_array() && english && english->is_array()) {
        if (v.size() != english->size()) problems.push_back(fmt::format("{} has {} lines, English {}", at, v.size(), english->size()));
        for (size_t l = 0; l < std::min(v.size(), english->size()); ++l)
          if (v[l].is_string() && v[l].get<std::string>().empty() && (*english)[l].is_string() &&
              !(*english)[l].get<std::string>().empty())
            problems.push_back(fmt::format("{}[{}] is empty", at, l));
      }
    }
    return;
  }
  for (const auto& [k, v] : node.items()) CheckLanguageMaps(v, where + "/" + k, problems);
}

TEST(GameTexts, EveryTextTableHasEveryLanguage) {
  const char* tables[] = {"Setup/StringData",  "Setup/ItemData",      "Setup/SpellData",     "Setup/EffectData",
                          "Setup/TrophyTexts", "Setup/ArcadeTexts",   "ZorvCutscenes/Texts", "ZorvTutorials/Pages",
                          "Setup/MenuTexts"};
  for (const char* table : tables) {
    SCOPED_TRACE(table);
    std::optional<std::string> text = Resources::LoadText(table);
    ASSERT_TRUE(text.has_value());
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    std::vector<std::string> problems;
    CheckLanguageMaps(json, table, problems);
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
  }
  // The quotes of the hub come one file per language, line for line.
  std::optional<std::string> english = Resources::LoadText("Setup/quotes");
  ASSERT_TRUE(english.has_value());
  const auto lines = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
  for (const char* code : {"POR", "RUS", "SPA"}) {
    std::optional<std::string> other = Resources::LoadText(std::string("Setup/quotes_") + code);
    ASSERT_TRUE(other.has_value()) << code;
    EXPECT_EQ(lines(*other), lines(*english)) << code;
  }
}

// The item, spell and effect names of the catalogue, in every language.
TEST(GameTexts, EveryCatalogueNameHasATitleInEveryLanguage) {
  for (auto [file, folder] : {std::pair{"ItemData", "ZorvItems"}, {"SpellData", "ZorvSpells"}}) {
    std::shared_ptr<ItemStrings> table = GameStringPool::LoadItemStrings(file);
    ASSERT_TRUE(table && table->Sets) << file;
    std::vector<std::string> missing;
    for (const std::string& name : Resources::ListFolder(folder, ".json")) {
      const DescriptionSet* set = table->Sets->Find(name);
      for (const char* code : kCodes) {
        const std::string* title = set ? set->Title.Find(code) : nullptr;
        if (!title || title->empty()) missing.push_back(name + " " + code);
      }
    }
    EXPECT_TRUE(missing.empty()) << file << ": " << fmt::format("{}", fmt::join(missing, ", "));
  }
}

struct FitCase {
  int width, height;
  LanguageType language;
};

std::string CaseName(const ::testing::TestParamInfo<FitCase>& info) {
  return fmt::format("{}x{}_{}", info.param.width, info.param.height, EnumToString(info.param.language));
}

class GameTextsFit : public ::testing::TestWithParam<FitCase> {};

// The texts that roll: their boxes are revealed or scrolled over lines still to come.
bool Rolls(const std::string& path) {
  for (const char* rolling : {"/Roll/Poem", "Cutscene_CreditsUI/Rect/Credits"})
    if (path.ends_with(rolling)) return true;
  return false;
}

// Each shown text measured with the interface's own layout: none is wider than its box, nor
// (wrapped at its width) taller.
TEST_P(GameTextsFit, NoTextLeavesItsBox) {
  const FitCase c = GetParam();
  ScreenTour tour(c.width, c.height);
  tour.settleSeconds = kSettle;
  ASSERT_TRUE(tour.StartGame());
  tour.SetLanguage(c.language);
  std::vector<std::string> problems;
  std::set<std::string> seen;
  for (const ScreenTour::Stop& stop : ScreenTour::Stops()) {
    if (!stop.show(tour)) {
      problems.push_back(stop.name + ": did not come up");
      continue;
    }
    for (const ScreenTour::Overflow& o : ScreenTour::Overflows()) {
      if (Rolls(o.path) && o.textWidth <= o.boxWidth + 1) continue;
      const std::string line = fmt::format("{}: \"{}\" is {:.0f}x{:.0f} in a box of {:.0f}x{:.0f}", o.path, o.text,
                                           o.textWidth, o.textHeight, o.boxWidth, o.boxHeight);
      if (seen.insert(line).second) problems.push_back(stop.name + ": " + line);
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << fmt::format("{}", fmt::join(problems, "\n"));
}

INSTANTIATE_TEST_SUITE_P(Screens, GameTextsFit,
                         ::testing::Values(FitCase{1920, 1080, LanguageType::English}, FitCase{1920, 1080, LanguageType::Portuguese},
                                           FitCase{1920, 1080, LanguageType::Russian}, FitCase{1920, 1080, LanguageType::Spanish},
                                           FitCase{2400, 1080, LanguageType::English}, FitCase{2400, 1080, LanguageType::Portuguese},
                                           FitCase{2400, 1080, LanguageType::Russian}, FitCase{2400, 1080, LanguageType::Spanish}),
                         CaseName);

// Latin words a Russian screen may show: the game's name, written as its logo is, the Roman
// numbers of the chapters, and the names of the fighters, as the name list spells them.
std::set<std::string> LatinAllowed() {
  std::set<std::string> allowed = {"Zorv", "III"};
  std::istringstream names(Resources::LoadText("Setup/Varrin_Names/male_names").value_or(""));
  for (std::string name; names >> name;) allowed.insert(name);
  return allowed;
}
// Labels left as they are written: the credits name people, studios and shows.
bool NamesPeople(const SceneObject* label) {
  return label->Name() == "Credits" && label->Parent() && label->Parent()->Parent() &&
         label->Parent()->Parent()->Name() == "Cutscene_CreditsUI";
}

// The Latin words of three letters or more in a text as it is drawn, its tags left out.
std::vector<std::string> LatinWords(const std::string& plain) {
  static const std::set<std::string> allowed = LatinAllowed();
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (word.size() >= 3 && !allowed.contains(word)) words.push_back(word);
    word.clear();
  };
  for (char c : plain) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) word += c;
    else flush();
  }
  flush();
  return words;
}

// Each shown label whose drawn text holds a Latin word, once per text.
void CollectLatin(const std::string& stop, std::set<std::string>& seen, std::vector<std::string>& found) {
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      for (Label* label : root->GetComponentsInChildren<Label>(false)) {
        if (!label->Enabled() || label->Text().empty() || label->GetColor().a <= 0.01f) continue;
        if (NamesPeople(label->Object())) continue;
        std::string plain = label->IsRichText() ? RichText::Strip(label->Text()) : label->Text();
        const std::vector<std::string> words = LatinWords(plain);
        if (words.empty() || !seen.insert(plain).second) continue;
        std::replace(plain.begin(), plain.end(), '\n', '|');
        found.push_back(fmt::format("{}: {}: \"{}\" ({})", stop, label->Object()->Name(), plain, fmt::join(words, " ")));
      }
}

// In Russian nothing a player sees reads English: every screen and window of the tour, every item
// of the shop's catalogue picked in the inventory, every spell in the book and its description.
TEST(GameTexts, NothingShownInRussianReadsEnglish) {
  ScreenTour tour(1920, 1080);
  tour.settleSeconds = kSettle;
  ASSERT_TRUE(tour.StartGame());
  tour.SetLanguage(LanguageType::Russian);
  std::set<std::string> seen;
  std::vector<std::string> found;
  for (const ScreenTour::Stop& stop : ScreenTour::Stops()) {
    if (!stop.show(tour)) continue;  // the fit checks report a stop that does not come up
    // The fight names its opponent once the bout has begun.
    if (stop.name == "fight") tour.StepSeconds(1.0f);
    CollectLatin(stop.name, seen, found);
  }

  ASSERT_TRUE(tour.ShowScreen(MiniGameType::NodeMap));
  auto& run = ZorvGameManager::GameData;
  ASSERT_TRUE(run);
  std::vector<ZorvItemData> items;
  for (const auto& asset : ZorvCatalogue::GetAllItemsList()) {
    if (!asset->_availableInStore) continue;
    ZorvItemData item;
    item.Name = asset->_itemName;
    item.Qty = 1;
    item.Level = asset->IsPermanent() ? 1 : 0;
    items.push_back(item);
  }
  run->Inventory = items;
  ZorvWindowManager::OpenInventory();
  tour.StepSeconds(kSettle);
  ASSERT_NE(ZorvWindowManager::Instance(), nullptr);
  ZorvInventory* inventory = ZorvWindowManager::Instance()->_inventory.Get();
  ASSERT_NE(inventory, nullptr);
  for (auto& slot : inventory->slots) {
    if (!slot || !slot->Object()->ActiveInHierarchy()) continue;
    inventory->OnItemSlotPressed(slot.Get());
    tour.Step(2);
    CollectLatin("inventory", seen, found);
  }
  tour.CloseWindows();

  std::vector<ZorvSpellData> book;
  for (const auto& asset : ZorvCatalogue::GetSpells()) {
    ZorvSpellData spell;
    spell.SpellName = asset->_spellName;
    spell.slotId = book.size() < 2 ? static_cast<int32_t>(book.size()) : -1;
    book.push_back(spell);
  }
  run->SpellBook = book;
  ZorvWindowManager::ShowSpellWindow();
  tour.StepSeconds(kSettle);
  CollectLatin("spellbook", seen, found);
  for (const ZorvSpellData& spell : book) {
    ZorvSpellDescription* description = ZorvWindowManager::ShowSpellDescription();
    ASSERT_NE(description, nullptr);
    description->SetSpell(spell);
    tour.Step(2);
    CollectLatin("spelldescription", seen, found);
  }
  tour.CloseWindows();

  // Texts shown as things happen: the fight's report lines, combo words and bosses' names.
  std::vector<std::string> later;
  for (const auto& entry : EnumEntries(SpectatoObjectType{})) later.push_back(ItemCaughtSlot::TextFor(5, entry.value));
  for (int32_t combo : {6, 8, 10, 15, 20, 25, 30}) later.push_back(Boxing_MiniGame::ComboWord(combo));
  for (BoxerUnitType boss : {BoxerUnitType::Zorv_0, BoxerUnitType::Zorv_1, BoxerUnitType::Zorv_2})
    later.push_back(ZorvBoxingManager::GetBoxerName(boss, 0));
  // The trophies, as their room and the notice of a new one name them.
  for (const auto& entry : EnumEntries(ZorvTrophyName{})) {
    const ZorvTrophyData trophy = ZorvGameManager::GetTrophy(entry.value);
    if (trophy.Name.empty() || trophy.Name.rfind("NA - ", 0) == 0) continue;  // not one the game awards
    later.push_back(GameStringPool::GetZorvTrophyName(entry.value).value_or(trophy.Name));
    later.push_back(GameStringPool::GetZorvTrophyDesc(entry.value).value_or(trophy.Desc));
  }
  for (const std::string& text : later) {
    const std::string plain = RichText::Strip(text);
    if (const std::vector<std::string> words = LatinWords(plain); !words.empty())
      found.push_back(fmt::format("as it happens: \"{}\" ({})", plain, fmt::join(words, " ")));
  }
  EXPECT_TRUE(found.empty()) << found.size() << " texts with Latin words:\n" << fmt::format("{}", fmt::join(found, "\n"));
}

// The heads-up bars stand over the screen's own overlay but under the shared windows: the titles
// of the wide windows sit where the bars are.
TEST(GameTexts, WindowsAreDrawnOverTheHeadsUpDisplay) {
  ScreenTour tour(1920, 1080);
  ASSERT_TRUE(tour.StartGame());
  ASSERT_TRUE(tour.ShowScreen(MiniGameType::NodeMap));
  ZorvWindowManager::OpenInventory();
  tour.StepSeconds(0.5f);
  ASSERT_NE(ZorvStats::Instance(), nullptr);
  ASSERT_NE(ZorvWindowManager::Instance(), nullptr);
  SceneObject* hud = ZorvStats::Instance()->Object();
  SceneObject* windows = ZorvWindowManager::Instance()->Object();
  ASSERT_TRUE(hud->ActiveInHierarchy());
  ASSERT_EQ(hud->Parent(), windows->Parent());
  EXPECT_LT(hud->SiblingIndex(), windows->SiblingIndex());
  SceneObject* overlay = nullptr;
  for (SceneObject* child : hud->Parent()->Children())
    if (child->GetComponent<MiniGameUI>() && child->ActiveSelf()) overlay = child;
  ASSERT_NE(overlay, nullptr) << "the map's overlay";
  EXPECT_LT(overlay->SiblingIndex(), hud->SiblingIndex());
}

// The texts of every shown label, for comparing what a switch changed.
std::vector<std::string> ShownTexts(SceneObject* under) {
  std::vector<std::string> texts;
  for (Label* label : under->GetComponentsInChildren<Label>(false)) texts.push_back(label->Text());
  return texts;
}

// Stepping the language on the options window relabels the open window at once, and every step
// lands on one of the four languages, round and back to the first.
TEST(GameTexts, TheOptionsLanguageSwitchRelabelsWhatIsShown) {
  ScreenTour tour(1920, 1080);
  ASSERT_TRUE(tour.StartGame());
  tour.SetLanguage(LanguageType::English);
  ASSERT_TRUE(tour.ShowScreen(MiniGameType::NodeMap));
  ZorvWindowManager::OpenOptions();
  tour.StepSeconds(0.5f);
  ZorvGameOptions* options = nullptr;
  for (Scene* scene : World::Get().Scenes())
    for (SceneObject* root : scene->RootObjects())
      if (auto* found = root->GetComponentInChildren<ZorvGameOptions>(false)) options = found;
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(options->_languageRight);
  const std::vector<std::string> english = ShownTexts(options->Object());
  const std::string title = GameStringPool::GetString(StringValueType::OPTION);

  const LanguageType order[] = {LanguageType::Portuguese, LanguageType::Russian, LanguageType::Spanish, LanguageType::English};
  for (LanguageType expected : order) {
    SCOPED_TRACE(EnumToString(expected));
    options->_languageRight->onClick.Invoke();
    tour.Step(2);
    EXPECT_EQ(Option::Instance()->Language(), expected);
    const std::vector<std::string> shown = ShownTexts(options->Object());
    // The title and the language row speak the new language.
    const std::string newTitle = GameStringPool::GetString(StringValueType::OPTION);
    EXPECT_NE(std::find(shown.begin(), shown.end(), newTitle), shown.end()) << newTitle;
    const std::string row = GameStringPool::GetString(StringValueType::LANGUAGE);
    EXPECT_EQ(options->_languageName->Text().rfind(row, 0), 0u) << options->_languageName->Text();
    if (expected == LanguageType::Russian) {
      EXPECT_NE(newTitle, title);
      // Nothing shown anywhere (the map, its heads-up display, the window) still reads an English
      // text of the table that has a Russian one of its own.
      std::optional<Dictionary<std::string, GameStringSet>> sets = GameStringPool::LoadStrings();
      ASSERT_TRUE(sets.has_value());
      std::set<std::string> englishOnly;
      for (const auto& [name, set] : *sets) {
        const std::string* en = set.Strings.Find("ENG");
        const std::string* ru = set.Strings.Find("RUS");
        if (en && ru && !en->empty() && *en != *ru) englishOnly.insert(*en);
      }
      std::vector<std::string> stale;
      for (Scene* scene : World::Get().Scenes())
        for (SceneObject* root : scene->RootObjects())
          for (Label* label : root->GetComponentsInChildren<Label>(false))
            if (englishOnly.contains(label->Text())) stale.push_back(label->Object()->Name() + " \"" + label->Text() + "\"");
      EXPECT_TRUE(stale.empty()) << fmt::format("{}", fmt::join(stale, ", "));
    }
  }
  EXPECT_EQ(ShownTexts(options->Object()), english);
  // Back one step from English wraps round to Spanish.
  options->_languageLeft->onClick.Invoke();
  tour.Step();
  EXPECT_EQ(Option::Instance()->Language(), LanguageType::Spanish);
}

}  // namespace
