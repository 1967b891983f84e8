/*
 * Exercises string lookup, language switching and labels bound to string keys, first against small
 * tables written to a private folder, then against the shipped setup data. The fixture points the
 * resource root at that folder, starts a headless app with an Option component and reloads the
 * tables, so its tests begin in English with known texts. They change language through Option and
 * read the effect from GameStringPool or from a label. The tables and the story character provider
 * are static and outlive a test, so both ends of the fixture reset them. Tests outside the fixture
 * use the ordinary root.
 */
#include "foundation/GameStringPool.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include "foundation/records/StringValueType.h"
#include "platform/fakes/TestOwner.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "foundation/LanguageInfo.h"
#include "foundation/Option.h"
#include "foundation/records/StringClass.h"
#include "foundation/TextUpdater.h"
#include "platform/base/Resources.h"
#include "platform/render/RichText.h"
#include "platform/fakes/FakeDevice.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"

namespace fs = std::filesystem;
using platform::SceneObject;

namespace {

// The gaps carry the fallback tests: CANCEL has English only, YES has Spanish only, and NO has no
// entry. SHOP and ZORV_LEGEND_SHOP read the same in English but differ in Russian, which is what
// the bound-label test depends on.
const char* kStrings = R"({"GameStringSets":{
  "OK":{"Strings":{"ENG":"OK","POR":"Certo","RUS":"Ладно","SPA":"Vale"}},
  "SWORD":{"Strings":{"ENG":"Sword","RUS":"Меч"}},
  "CANCEL":{"Strings":{"ENG":"Cancel"}},
  "YES":{"Strings":{"SPA":"Sí"}},
  "HE":{"Strings":{"ENG":"he"}}, "SHE":{"Strings":{"ENG":"she"}},
  "HIM":{"Strings":{"ENG":"him"}}, "HER":{"Strings":{"ENG":"her"}},
  "NAME_VARRIN":{"Strings":{"ENG":"Varrin"}},
  "NAME_BOSS_0":{"Strings":{"ENG":"The Lost Knight"}},
  "NAME_BOSS_7":{"Strings":{"ENG":"Rat"}},
  "STRENGHT":{"Strings":{"ENG":"Strength"}}, "HP":{"Strings":{"ENG":"HP"}},
  "CRITICAL":{"Strings":{"ENG":"Critical"}}, "NULL":{"Strings":{"ENG":""}},
  "SHOP":{"Strings":{"ENG":"Shop","RUS":"Магазин"}},
  "ZORV_LEGEND_SHOP":{"Strings":{"ENG":"Shop","RUS":"Лавка"}},
  "ZORV_LV":{"Strings":{"ENG":"Lv: {0}","RUS":"Ур. {0}"}}
}})";

// Potion_Health has no Russian text and Potion_Missing has no entry, giving two different ways for
// an item lookup to find nothing.
const char* kItems = R"({"Sets":{
  "Potion_Health":{"Title":{"ENG":"Health Potion","POR":"Poção de Vida"},"Description":{"ENG":"Heals.","POR":"Cura."}}
}})";

// These enums exist only in this test, so the pool can work from nothing but an enumerator's name
// and number. Sword leads to the key SWORD, while Mystery_Thing has no key in the table.
#define FAKE_ITEM_KIND(X) X(Sword, 0) X(Mystery_Thing, 1)
NAMED_ENUM(FakeKind, int32_t, FAKE_ITEM_KIND)
#define FAKE_ITEM_NAME(X) X(Potion_Health, 0) X(Potion_Missing, 1)
NAMED_ENUM(FakeItemName, int32_t, FAKE_ITEM_NAME)
#define FAKE_ATTRIBUTE(X) X(ExpTotal, 2) X(HP, 4) X(Critical, 13) X(Luck, 99)
NAMED_ENUM(FakeAttribute, int32_t, FAKE_ATTRIBUTE)

void Write(const fs::path& path, const std::string& text) {
  // An ofstream does not create folders, so the parent has to exist first.
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // caller loads it. An existing file is replaced, which lets tests swap the table mid-run.
  std::ofstream(path) << text;
}

class GameStringPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the switch because both the copy of BuildSettings.json and TearDown need the
    // earlier root.
    _oldRoot = platform::Resources::Root();
    // Tests run as parallel processes: one folder each.
    _root = fs::path(platform::testing::OutputDir()) / ("string-pool-fixture-" + std::to_string(getpid()));
    // Process ids are reused, so a run that ended early may have left a folder of this name
    // behind.
    fs::remove_all(_root);
    Write(_root / "Setup/StringData.json", kStrings);
    Write(_root / "Setup/ItemData.json", kItems);
    fs::copy_file(fs::path(_oldRoot) / "BuildSettings.json", _root / "BuildSettings.json");
    // The root changes before the app is built, so whatever the app loads while starting comes
    // from the fixture folder.
    platform::Resources::SetRoot(_root.string());
    app = std::make_unique<platform::testing::HeadlessApp>();
    app->BuildScene([this](platform::Scene&) { option = SceneObject::Create("Option")->AddComponent<Option>(); });
    app->Step();
    SetLanguage(LanguageType::English);
    // A refresh alone would keep tables already loaded for English, such as those of an earlier
    // test; a reset rereads the file from the new root.
    GameStringPool::ResetStrings();
    GameStringPool::CurrentStoryCharacter.Clear();
  }
  void TearDown() override {
    GameStringPool::CurrentStoryCharacter.Clear();
    // The app goes while the root it was built on is still in place.
    app.reset();
    platform::Resources::SetRoot(_oldRoot);
    // Reset follows the root change so that the static tables are reloaded from the ordinary files
    // and no fixture text reaches the next test.
    GameStringPool::ResetStrings();
    fs::remove_all(_root);
  }
  void SetLanguage(LanguageType language) { option->SetLanguage(language); }

  std::string _oldRoot;
  fs::path _root;
  std::unique_ptr<platform::testing::HeadlessApp> app;
  // Created in app's scene by SetUp, so it must not be used once TearDown has reset app.
  Option* option = nullptr;
};

TEST_F(GameStringPoolTest, LookupUsesCurrentLanguageThenEnglishThenEmpty) {
  // In Russian, OK is found directly, CANCEL falls to its English text, and YES fails both steps
  // because Spanish is not tried.
  SetLanguage(LanguageType::Russian);
  EXPECT_EQ(GameStringPool::GetString(StringValueType::OK), "Ладно");
  EXPECT_EQ(GameStringPool::GetString(StringValueType::CANCEL), "Cancel");  // English fallback
  EXPECT_EQ(GameStringPool::GetString(StringValueType::YES), "");           // neither language
  EXPECT_EQ(GameStringPool::GetString(StringValueType::NO), "");            // not in the file
  // A number that names no key gives an empty text, the same as a key without an entry.
  EXPECT_EQ(GameStringPool::GetString(static_cast<StringValueType>(9999)), "");
  SetLanguage(LanguageType::Spanish);
  EXPECT_EQ(GameStringPool::GetString(StringValueType::YES), "Sí");
  EXPECT_EQ(GameStringPool::CurrentLanguage(), "SPA");
}

TEST(GameStringPoolTextFormTest, DoesNotLoad) {
  // With the tables dropped, the text form answers with an empty string instead of loading them.
  GameStringPool::GameStrings.reset();
  EXPECT_EQ(GameStringPool::GetString("OK"), "");
  // Puts the tables back for tests that run later in the same process.
  GameStringPool::ResetStrings();
}

// The text form does not change case, so callers holding codes in another case must convert them
// first, as TextUpdater does.
TEST_F(GameStringPoolTest, TextFormIsExactCase) {
  EXPECT_EQ(GameStringPool::GetString("OK"), "OK");
  EXPECT_EQ(GameStringPool::GetString("ok"), "");
  EXPECT_EQ(GameStringPool::GetString(""), "");
}

TEST_F(GameStringPoolTest, RefreshLoadsOncePerLanguageAndResetReloads) {
  // The file changes on disk while English is already loaded. RefreshStrings therefore keeps "OK",
  // and only ResetStrings brings in "Changed".
  Write(_root / "Setup/StringData.json", R"({"GameStringSets":{"OK":{"Strings":{"ENG":"Changed"}}}})");
  GameStringPool::RefreshStrings();
  EXPECT_EQ(GameStringPool::GetString(StringValueType::OK), "OK");
  GameStringPool::ResetStrings();
  EXPECT_EQ(GameStringPool::GetString(StringValueType::OK), "Changed");
}

TEST_F(GameStringPoolTest, UnreadableStringFileLeavesAnEmptyTableAndRetries) {
  Write(_root / "Setup/StringData.json", "{ not json");
  GameStringPool::ResetStrings();
  EXPECT_EQ(GameStringPool::GetString(StringValueType::OK), "");
  // After a failed load no language counts as loaded. That is why the plain RefreshStrings below
  // reads the repaired file although the chosen language has stayed English.
  EXPECT_EQ(GameStringPool::CurrentLanguage(), "");
  Write(_root / "Setup/StringData.json", kStrings);
  GameStringPool::RefreshStrings();
  EXPECT_EQ(GameStringPool::GetString(StringValueType::OK), "OK");
}

TEST_F(GameStringPoolTest, ItemNamesHaveNoFallback) {
  EXPECT_EQ(GameStringPool::GetZorvItemName(FakeItemName::Potion_Health), "Health Potion");
  SetLanguage(LanguageType::Portuguese);
  EXPECT_EQ(GameStringPool::GetZorvItemDesc(FakeItemName::Potion_Health), "Cura.");
  SetLanguage(LanguageType::Russian);
  // The item has an English name, yet Russian gives nullopt: unlike GetString, item lookups do not
  // fall back, and the caller must handle the missing value.
  EXPECT_EQ(GameStringPool::GetZorvItemName(FakeItemName::Potion_Health), std::nullopt);
  EXPECT_EQ(GameStringPool::GetZorvItemName(FakeItemName::Potion_Missing), std::nullopt);
  EXPECT_EQ(GameStringPool::GetZorvSpellName(FakeItemName::Potion_Health), std::nullopt);  // no spell table
  // A null table is accepted and treated like one without the name.
  EXPECT_EQ(GameStringPool::GetName(nullptr, "Potion_Health"), std::nullopt);
}

TEST_F(GameStringPoolTest, ATypeStatAndAttributeNames) {
  EXPECT_EQ(GameStringPool::GetAType(FakeKind::Sword), "Sword");
  SetLanguage(LanguageType::Russian);
  EXPECT_EQ(GameStringPool::GetAType(FakeKind::Sword), "Меч");
  // With no matching key the enumerator's own name is returned, so an unknown kind still shows
  // something.
  EXPECT_EQ(GameStringPool::GetAType(FakeKind::Mystery_Thing), "Mystery_Thing");
  SetLanguage(LanguageType::English);
  // Stat numbers are mapped to keys: 0 reaches STRENGHT, spelled as in the table, and 41 reaches
  // HP. A number without a stat uses the NULL entry, whose text is empty.
  EXPECT_EQ(GameStringPool::GetStatName(0), "Strength");
  EXPECT_EQ(GameStringPool::GetStatName(41), "HP");
  EXPECT_EQ(GameStringPool::GetStatName(5), "");  // no stat: the NULL text
  // "XP" is not in the fixture's table, so it cannot come from a lookup there. Critical gains a
  // percent prefix, and Luck, which has no entry, falls back to its enumerator name.
  EXPECT_EQ(GameStringPool::GetZorvAttribute(FakeAttribute::ExpTotal), "XP");
  EXPECT_EQ(GameStringPool::GetZorvAttribute(FakeAttribute::HP), "HP");
  EXPECT_EQ(GameStringPool::GetZorvAttribute(FakeAttribute::Critical), "% Critical");
  EXPECT_EQ(GameStringPool::GetZorvAttribute(FakeAttribute::Luck), "Luck");
  // Only the sign is returned, without the number, and zero has none.
  EXPECT_EQ(GameStringPool::GetSign(2), "+");
  EXPECT_EQ(GameStringPool::GetSign(-0.5f), "-");
  EXPECT_EQ(GameStringPool::GetSign(0), "");
}

TEST_F(GameStringPoolTest, StoryMarkers) {
  // No story character is installed yet, so the markers resolve from the table alone. Having an
  // entry is not enough: NAME_BOSS_7 has the text "Rat", but its marker stays as written.
  const std::string text = "##HE## met ##NAME_VARRIN##, then ##HIM##. ##NAME_BOSS_0## and ##NAME_BOSS_7##.";
  EXPECT_EQ(GameStringPool::ConvertNameString(text), "he met Varrin, then him. The Lost Knight and ##NAME_BOSS_7##.");
  // With a character installed, its name replaces Varrin and its third field fills the class
  // marker. The 1 selects the feminine words, so ##HE## also becomes "she".
  GameStringPool::CurrentStoryCharacter.Set(platform::testing::TestOwner(), [] {
    return GameStringPool::StoryCharacter{std::string("Ana<color=red>"), 1, std::string("Mage")};
  });
  // The name is escaped on insertion, so the tag typed into it is shown as text and does not
  // colour the line.
  EXPECT_EQ(GameStringPool::ConvertNameString("##SHE## is ##NAME_VARRIN## the ##NAME_CURRENT_CLASS##; ##HER##"),
            "she is " + platform::RichText::Escape("Ana<color=red>") + " the Mage; her");
  EXPECT_EQ(GameStringPool::ConvertNameString("##HE##"), "she");
  EXPECT_EQ(GameStringPool::ConvertNameString("no markers"), "no markers");
}

TEST_F(GameStringPoolTest, TextUpdaterUppercasesItsCodeAndKeepsTextWhenMissing) {
  SceneObject* obj = SceneObject::Create("Label");
  auto* label = obj->AddComponent<platform::Label>();
  label->SetText("template");
  auto* updater = obj->AddComponent<TextUpdater>();
  // The lower-case code would miss in the exact-case table; the updater's uppercasing turns it
  // into the key OK. The result is joined as "[" + "OK" + "]".
  updater->_code = "ok";
  updater->_before = "[";
  updater->_after = "]";
  updater->Refresh();
  EXPECT_EQ(label->Text(), "[OK]");
  // The prefix and suffix are not written on their own either: a missing text leaves "[OK]" and
  // not "[]".
  updater->_code = "NO";  // no text: the label keeps what it shows
  updater->Refresh();
  EXPECT_EQ(label->Text(), "[OK]");
}

TEST_F(GameStringPoolTest, AControlFollowingTheLanguageShrinksItsLabelToFit) {
  platform::SceneObject* button = SceneObject::Create("Button");
  // The label asks for size 40 in a 90 by 50 box. "OK" fits as it is, while the longer "Ладно"
  // must shrink, but not below 16.
  platform::Label* label = platform::DefaultControls::CreateLabel(button, "Text", "template", 40, {90, 50});
  FollowLanguage(button, StringValueType::OK);
  EXPECT_EQ(label->Text(), "OK");
  EXPECT_EQ(label->ShownFontSize(), 40) << "fits at its own size";
  SetLanguage(LanguageType::Russian);
  EXPECT_EQ(label->Text(), "Ладно");
  EXPECT_LT(label->ShownFontSize(), 40) << "shrunk to its box";
  EXPECT_GE(label->ShownFontSize(), 16);
  // Nothing to follow: nothing happens.
  FollowLanguage(nullptr, StringValueType::OK);
  // An object without a label is left alone and does not receive a TextUpdater that would have
  // nothing to write.
  platform::SceneObject* bare = SceneObject::Create("Bare");
  FollowLanguage(bare, StringValueType::OK);
  EXPECT_EQ(bare->GetComponent<TextUpdater>(), nullptr);
}

// A label bound to its key follows that key, never another key that happened to read the same:
// two keys with one English text part on a switch. Arguments, recipes and hidden labels follow
// too; a label something else has written since keeps that text.
TEST_F(GameStringPoolTest, BoundLabelsFollowTheirOwnKeyOnASwitch) {
  auto label = [](const std::string& name) { return SceneObject::Create(name)->AddComponent<platform::Label>(); };
  platform::Label* shop = SetKeyedText(label("Shop"), StringValueType::SHOP);
  platform::Label* legend = SetKeyedText(label("Legend"), StringValueType::ZORV_LEGEND_SHOP);
  platform::Label* level = SetKeyedFormat(label("Level"), StringValueType::ZORV_LV, {"7"});
  // The recipe is run again on a switch, not just its key looked up, so the number is regrouped
  // for the new language too: 12450 changes from "12,450" to a form with a no-break space.
  platform::Label* count = SetBoundText(label("Count"), [] { return GameStringPool::GetString(StringValueType::OK) + " " + Option::Count(12450); });
  platform::Label* hidden = SetKeyedText(label("Hidden"), StringValueType::OK);
  // Hidden before the switch and never shown again, so its Russian text proves that updates also
  // reach inactive objects.
  hidden->Object()->SetActive(false);
  platform::Label* rewritten = SetKeyedText(label("Rewritten"), StringValueType::OK);
  // NO has no text in any language, so the third argument is shown, and it survives the switch.
  platform::Label* missing = SetKeyedText(label("Missing"), StringValueType::NO, "No");
  // Both must read "Shop" here, or the switch below would not tell a binding by key from a match
  // by text.
  ASSERT_EQ(shop->Text(), legend->Text());
  EXPECT_EQ(level->Text(), "Lv: 7");
  EXPECT_EQ(count->Text(), "OK 12,450");
  EXPECT_EQ(missing->Text(), "No");
  ASSERT_NE(legend->GetComponent<BoundText>(), nullptr);
  EXPECT_EQ(legend->GetComponent<BoundText>()->Key(), StringValueType::ZORV_LEGEND_SHOP);
  EXPECT_EQ(level->GetComponent<BoundText>()->Arguments(), std::vector<std::string>{"7"});
  // Written past the binding. The label no longer shows what its key last produced, so later
  // switches must leave it alone.
  rewritten->SetText("a name the player typed");

  SetLanguage(LanguageType::Russian);
  EXPECT_EQ(shop->Text(), "Магазин");
  EXPECT_EQ(legend->Text(), "Лавка");
  EXPECT_EQ(level->Text(), "Ур. 7");
  EXPECT_EQ(count->Text(), "Ладно 12\u00a0450");
  EXPECT_EQ(hidden->Text(), "Ладно");
  EXPECT_EQ(rewritten->Text(), "a name the player typed");
  EXPECT_EQ(missing->Text(), "No");
  // Bound again, a label follows its newest key only.
  SetKeyedText(shop, StringValueType::OK);
  SetLanguage(LanguageType::Portuguese);
  // SHOP has no Portuguese text and would have fallen back to "Shop", so "Certo" can only come
  // from the newer key. Binding again must leave one BoundText, or two would compete for the
  // label.
  EXPECT_EQ(shop->Text(), "Certo");
  EXPECT_EQ(shop->Object()->GetComponents<BoundText>().size(), 1u);
  EXPECT_EQ(rewritten->Text(), "a name the player typed");
  // A null label is tolerated and passed back, so calls can be chained on a label that may not
  // exist.
  EXPECT_EQ(SetKeyedText(nullptr, StringValueType::OK), nullptr);
  SetKeyedCaption(nullptr, StringValueType::OK);
}

TEST_F(GameStringPoolTest, LoadObjectFromSetupGivesNothingForMissingOrBadFiles) {
  Write(_root / "Setup/Terms.json", R"({"Terms":[{"LanguageCode":0,"Language":"English","Value":"Be nice."}]})");
  std::optional<TermsAndConditions> terms = GameStringPool::LoadObjectFromSetup<TermsAndConditions>("Terms");
  ASSERT_TRUE(terms);
  EXPECT_EQ(terms->Terms.at(0).Value, "Be nice.");
  // A missing file and malformed JSON both give an empty optional, so callers have one failure to
  // check. The name is passed without its folder or extension.
  EXPECT_FALSE(GameStringPool::LoadObjectFromSetup<TermsAndConditions>("Nothing"));
  Write(_root / "Setup/Broken.json", "[1,");
  EXPECT_FALSE(GameStringPool::LoadObjectFromSetup<TermsAndConditions>("Broken"));
}

TEST_F(GameStringPoolTest, SceneObjectLoadsOnItsFirstFrameAndClearsItsInstance) {
  Write(_root / "Setup/StringData.json", R"({"GameStringSets":{"OK":{"Strings":{"ENG":"Loaded"}}}})");
  GameStringPool::GameStrings.reset();
  GameStringPool::ResetStrings();  // loads the new file now; the pool object must not reload needlessly
  // The file now differs from the loaded tables. A needless reload by the component would show up
  // as "OK" in place of "Loaded".
  Write(_root / "Setup/StringData.json", kStrings);
  SceneObject* obj = SceneObject::Create("Strings");
  auto* pool = obj->AddComponent<GameStringPool>();
  // The instance is set as soon as the component is added, before its first frame.
  EXPECT_EQ(GameStringPool::Instance(), pool);
  app->Step();
  EXPECT_EQ(GameStringPool::GetString(StringValueType::OK), "Loaded");  // same language: not reloaded
  SceneObject::Destroy(obj);
  // Instance is checked after another frame, which gives the destruction time to run.
  app->Step();
  EXPECT_EQ(GameStringPool::Instance(), nullptr);
  EXPECT_EQ(GameStringPool::GetString(StringValueType::OK), "Loaded");  // the tables outlive it
}

TEST(LanguageInfoTest, CodesIdsAndDisplayKeys) {
  EXPECT_EQ(LanguageInfo::GetLanguageCode(LanguageType::English), "ENG");
  EXPECT_EQ(LanguageInfo::GetLanguageCode(LanguageType::Spanish), "SPA");
  // EnumLength is a count, not a language, and gets the English code like other values out of
  // range.
  EXPECT_EQ(LanguageInfo::GetLanguageCode(LanguageType::EnumLength), "ENG");
  EXPECT_EQ(LanguageInfo::GetLanguageId("RUS"), LanguageType::Russian);
  // This is the default for unknown codes, not a match that ignores case, as "rus" shows on the
  // next line.
  EXPECT_EQ(LanguageInfo::GetLanguageId("eng"), LanguageType::English);
  EXPECT_EQ(LanguageInfo::GetLanguageId("rus"), LanguageType::English);  // case-sensitive
  EXPECT_EQ(LanguageInfo::GetLanguageId("CHI"), LanguageType::English);
  EXPECT_EQ(LanguageInfo::GetLanguageConverted(LanguageType::Spanish), StringValueType::SPANISH);
  EXPECT_EQ(LanguageInfo::GetLanguageConverted(static_cast<LanguageType>(-1)), StringValueType::ENGLISH);
}

TEST(LanguageInfoTest, SystemLanguage) {
  platform::testing::FakeDevice device;
  using platform::SystemLanguage;
  // Plain Chinese has its own language, but ChineseSimplified and German reach the English
  // default.
  const std::pair<SystemLanguage, LanguageType> cases[] = {
      {SystemLanguage::Portuguese, LanguageType::Portuguese}, {SystemLanguage::Russian, LanguageType::Russian},
      {SystemLanguage::Spanish, LanguageType::Spanish},       {SystemLanguage::Chinese, LanguageType::Chinese},
      {SystemLanguage::ChineseSimplified, LanguageType::English}, {SystemLanguage::German, LanguageType::English}};
  for (auto [system, expected] : cases) {
    device.language = system;
    EXPECT_EQ(LanguageInfo::GetSystemLanguage(), expected) << platform::SystemLanguageName(system);
  }
}

TEST(LanguageInfoTest, GetLanguageFromDict) {
  const std::map<std::string, std::string> both = {{"ENG", "Hello"}, {"FR", "Bonjour"}};
  const std::map<std::string, std::string> portugueseOnly = {{"POR", "Olá"}};
  EXPECT_EQ(LanguageInfo::GetLanguageFromDict(LanguageType::French, both), "Bonjour");
  // Russian is absent, so English is used. The next case has neither French nor English and gives
  // an empty text; Portuguese is not tried.
  EXPECT_EQ(LanguageInfo::GetLanguageFromDict(LanguageType::Russian, both), "Hello");
  EXPECT_EQ(LanguageInfo::GetLanguageFromDict(LanguageType::French, portugueseOnly), "");
  // The cast picks an overload, since a bare nullptr would fit more than one pointer type.
  EXPECT_EQ(LanguageInfo::GetLanguageFromDict(LanguageType::French, static_cast<const std::map<std::string, std::string>*>(nullptr)), "");
  const std::map<std::string, std::vector<std::string>> quotes = {{"POR", {"a"}}};
  // For lists the result is optional, so a missing language can be told from an empty list.
  EXPECT_EQ(LanguageInfo::GetLanguageFromDict(LanguageType::French, &quotes), std::nullopt);
  EXPECT_EQ(LanguageInfo::GetLanguageFromDict(LanguageType::Portuguese, &quotes), std::vector<std::string>{"a"});
}

// The shipped table: every key has a text in every offered language, and all four agree on the
// placeholders the code fills in.
TEST(StringDataTest, EveryKeyHasEveryLanguageWithTheSamePlaceholders) {
  std::optional<GameStrings> strings = GameStringPool::LoadObjectFromSetup<GameStrings>("StringData");
  ASSERT_TRUE(strings) << "resources/Setup/StringData.json";
  // Matches a number in braces with an optional format, such as {0} or {1:N2}. Braces without a
  // leading number are ignored.
  const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  auto placeholders = [&](const std::string& text) {
    // A multiset ignores order but keeps repeats: a translation may turn "{0} of {1}" into "{1}:
    // {0}", but using {0} twice where English has it once fails.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    return found;
  };
  // Walks the keys by number, so the enumerators must run from 0 to Size without gaps.
  for (int32_t n = 0; n < static_cast<int32_t>(StringValueType::Size); ++n) {
    const std::string name(StringKeyName(static_cast<StringValueType>(n)));
    const GameStringSet* set = strings->GameStringSets.Find(name);
    ASSERT_NE(set, nullptr) << name;
    const std::string* english = set->Strings.Find("ENG");
    ASSERT_NE(english, nullptr) << name;
    for (LanguageType language : LanguageInfo::AvailableLanguages) {
      const std::string code = LanguageInfo::GetLanguageCode(language);
      const std::string* text = set->Strings.Find(code);
      ASSERT_NE(text, nullptr) << name << " " << code;
      // Key 0 alone may have an empty text.
      if (n != 0) {
        EXPECT_FALSE(text->empty()) << name << " " << code;
      }
      EXPECT_EQ(placeholders(*text), placeholders(*english)) << name << " " << code;
    }
  }
  // The loop found every enumerator in the table; equal counts then rule out table entries that no
  // enumerator names.
  EXPECT_EQ(strings->GameStringSets.size(), static_cast<size_t>(StringValueType::Size));
}

TEST(StringDataTest, TermsHaveAnEntryPerLanguageNumber) {
  std::optional<TermsAndConditions> terms = GameStringPool::LoadObjectFromSetup<TermsAndConditions>("Terms");
  ASSERT_TRUE(terms);
  // Checked first because entries are fetched by position: the entry for a language sits at that
  // language's number.
  ASSERT_EQ(terms->Terms.size(), static_cast<size_t>(LanguageType::EnumLength));
  for (LanguageType language : LanguageInfo::AvailableLanguages) {
    const TermsData& entry = terms->Terms.at(static_cast<size_t>(language));
    EXPECT_EQ(entry.LanguageCode, static_cast<int32_t>(language));
    EXPECT_FALSE(entry.Value.empty());
  }
}

}  // namespace

namespace {

// The authoring tool rebuilds the English entries from these constants: they must match the table.
TEST(StringDataTest, EnglishSourceTextsMatchTheTable) {
  std::optional<GameStrings> strings = GameStringPool::LoadObjectFromSetup<GameStrings>("StringData");
  ASSERT_TRUE(strings);
  // Pins the number of constants, so adding or removing one means changing this figure too.
  EXPECT_EQ(StringClass::Entries().size(), 436u);
  for (auto [name, text] : StringClass::Entries()) {
    std::string key(name);
    // Two constants are named differently from their table keys and are translated before the
    // lookup, which is exact about case and spelling.
    if (key == "EQUIPPED") key = "EQUIPED";
    if (key == "GRAB_All") key = "GRAB_ALL";
    const GameStringSet* set = strings->GameStringSets.Find(key);
    ASSERT_NE(set, nullptr) << name;
    EXPECT_EQ(set->Strings.at("ENG"), text) << name;
  }
  EXPECT_EQ(StringClass::ERROR_PASSWORD_TOO_LONG, "Maximum Limit: 100");
  EXPECT_EQ(StringClass::QUIT_GAME, "Are you sure you wish to exit the game?");
}

}  // namespace
