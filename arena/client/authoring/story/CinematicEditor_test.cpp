// The cinematic editor of the authoring tool on the game's shipped set, saving into a scratch root:
// the cinematic list, loading and saving with the translations kept, the speaker and line lists.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "arena/client/authoring/AuthoringToolFixture.h"
#include "arena/client/authoring/catalog/ItemDropDown.h"
#include "arena/client/authoring/story/CinematicCreatorView.h"
#include "arena/client/authoring/story/CinematicDialogPanel.h"
#include "arena/client/authoring/story/CinematicSpeakerPanel.h"
#include "arena/client/data/SpritePool.h"
#include "arena/data/LobbyContent.h"
#include "arena/client/kit/cinematics/CinematicPrefabs.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/records/AuthoredFiles.h"
#include "foundation/records/LanguageType.h"
#include "platform/base/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace fs = std::filesystem;
using platform::KeyCode;
using platform::SceneObject;

namespace {

// Expects 0 for whatever is not a cinematic: Null, Size, an unknown name and an empty text. A
// number written as "#111" is accepted although no name stands behind it, while "#2703", one past
// Tap_Mage at 2702, gives 0, and so do "#0", a "#" alone and "#1x", where digits are followed by
// something else.
TEST(CinematicLists, NamesAndNumbers) {
  const std::vector<std::string> names = CinematicCreatorView::CinematicNames();
  ASSERT_EQ(names.size(), 153u);
  EXPECT_EQ(names.front(), "C1_Intro_Movie");
  EXPECT_EQ(names.back(), "Tap_Mage");
  EXPECT_EQ(std::count(names.begin(), names.end(), "Null"), 0);
  const struct {
    const char* text;
    int32_t id;
  } cases[] = {{"C1_Intro_Movie", 100}, {"C1_Mage_Arrives", 110}, {"C2_Forest_Story", 130}, {"Tutorial_Rate", 2104},
               {"OnDeath_4", 2204},     {"Talk_Arena6_2", 2692},  {"Tap_Mage", 2702},        {"Null", 0},
               {"Size", 0},             {"no such scene", 0},     {"", 0},
               {"#111", 111},           {"#2703", 0},             {"#0", 0},             {"#1x", 0},
               {"#", 0}};
  for (const auto& c : cases) EXPECT_EQ(CinematicCreatorView::ConvertOptionToCinematicID(c.text), c.id) << c.text;
  const std::vector<std::string> speakers = ItemDropDown::Names(ItemDropDown::DropDownType::CinematicSpeaker);
  ASSERT_EQ(speakers.size(), 35u);
  EXPECT_EQ(speakers.front(), "Narrator");
  EXPECT_EQ(speakers.back(), "AddOn_Final_Scene");
  // The story editor's lists keep Null (no cinematic) first.
  EXPECT_EQ(ItemDropDown::Names(ItemDropDown::DropDownType::CinematicName).front(), "Null");
}

::CinematicSpeaker Speaker(int32_t id, std::vector<std::string> english, std::vector<std::string> portuguese = {}) {
  ::CinematicSpeaker s;
  s.SpeakerId = id;
  s.Dialogs.Set("ENG", ::Dialog{std::move(english)});
  // Without Portuguese lines the POR key is left out altogether, which differs from a key holding
  // an empty dialog: ContainsKey tells the two apart.
  if (!portuguese.empty()) s.Dialogs.Set("POR", ::Dialog{std::move(portuguese)});
  return s;
}

// Drives the editor inside the whole tool and reads the results back from the data the tool holds.
// Slots, lines and records are fetched anew by the helpers at each call, so a test should call
// them again after a delete, a save or a change of cinematic instead of keeping the pointers.
class CinematicEditorTest : public AuthoringToolTest {
 protected:
  CinematicEditorTest() : AuthoringToolTest("cinematic-editor") {}
  void SetUp() override {
    // Registered ahead of the base set-up, so that whatever it builds can already find these
    // prefabs.
    CinematicPrefabs::Register();
    AuthoringToolTest::SetUp();
  }
  void AddServices() override {
    SceneObject* settings = SceneObject::Create("Settings");
    // Kept in a member because the Russian test changes the language through it before the editor
    // opens.
    _option = settings->AddComponent<Option>();
    settings->AddComponent<GameStringPool>();
  }

  // Opens the editor by its button in the tool's lobby, as a developer does.
  CinematicCreatorView* Open() {
    TapOn(Named("CinematicsCatalog"));
    _app.Step(2);
    return _tool->GetComponentInChildren<CinematicCreatorView>(false);
  }
  void Tap(const std::string& name, const SceneObject* under = nullptr) { TapOn(Named(name, under)); }

  std::vector<CinematicSpeakerSlot*> Speakers(CinematicCreatorView* v) const { return v->CinematicSpeakerPanel->Slots(); }
  std::vector<CinematicDialogSlot*> Lines(CinematicCreatorView* v) const { return v->CinematicDialogPanel->Slots(); }
  // The line list holds the lines of all speakers at once and hides those of the unselected ones,
  // so this keeps only the active slots. Lines gives the whole list, hidden slots included.
  std::vector<std::string> Shown(CinematicCreatorView* v) const {
    std::vector<std::string> shown;
    for (CinematicDialogSlot* line : Lines(v))
      if (line->Object()->ActiveSelf()) shown.push_back(line->Value());
    return shown;
  }
  // Records are keyed by their number written in decimal, so cinematic 100 is under "100". The
  // result is null when the key is absent, which is not the same as a record without speakers.
  const ::CinematicData* Stored(int32_t id) const { return Data()->BattleCinematicData->Data.Find(std::to_string(id)); }
  // A missing record, a speaker index past the end and a missing language all give an empty list.
  // Tests that compare translations therefore first assert that the list is not empty, or two
  // missing ones would count as equal.
  std::vector<std::string> StoredLines(int32_t id, size_t speaker, const std::string& language) const {
    const ::CinematicData* record = Stored(id);
    if (!record || speaker >= record->Speakers.size()) return {};
    const ::Dialog* d = record->Speakers[speaker].Dialogs.Find(language);
    return d ? d->Lines : std::vector<std::string>{};
  }
  // Uses the list built with the data, which also has the "#<id>" entries, because the position
  // must match the editor's own dropdown. A name that is not in the list gives the list's size,
  // one past the last option, so pass only names that exist.
  int32_t IndexOf(const std::string& name) const {
    const auto names = CinematicCreatorView::CinematicNames(Data());
    return static_cast<int32_t>(std::find(names.begin(), names.end(), name) - names.begin());
  }
  // Shows a cinematic by its list, after putting a record of its own under its number.
  void Show(CinematicCreatorView* v, const std::string& name, std::optional<::CinematicData> record = std::nullopt) {
    // The record has to be stored before the dropdown changes, since that change is what loads it
    // into the panels.
    if (record) Data()->BattleCinematicData->Data.Set(std::to_string(CinematicCreatorView::ConvertOptionToCinematicID(name)), *record);
    v->_cinematicDropdown->SetValue(IndexOf(name));
    _app.Step();
  }
  // Selects a speaker by its select button.
  void Select(CinematicSpeakerSlot* slot) {
    TapOn(slot->_speakerSelect.Get());
    _app.Step();
  }

  Option* _option = nullptr;
};

TEST_F(CinematicEditorTest, ArrowsWrapAndSaveTheCinematicLeft) {
  CinematicCreatorView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_EQ(v->cinematicId, 0);
  const std::vector<std::string> portuguese = StoredLines(100, 0, "POR");
  ASSERT_FALSE(portuguese.empty()) << "the shipped intro is translated";
  // A new English line for the first speaker, typed in.
  Select(Speakers(v)[0]);
  Tap("AddDialog");
  _app.Step();
  CinematicDialogSlot* line = Lines(v).back();
  // The label of an added line starts at 0 although this speaker already has lines. Only lines
  // that come from a loaded record are numbered by their place.
  EXPECT_EQ(line->DisplayText->Text(), "0: ");
  TapOn(line->_selectDialogButton.Get());
  _app.Type("A new line");
  // Return ends the typing and gives up the focus. While a line has the focus the arrow keys do
  // not change the cinematic, so the Right key further down relies on this.
  _app.Key(KeyCode::Return);
  _app.Step();
  // The previous button on the first cinematic goes to the last one, saving the first.
  Tap("PreviousCinematic");
  _app.Step();
  // One step back from index 0 wraps to the last index, count minus one.
  EXPECT_EQ(v->cinematicId, v->CinematicCount - 1);
  EXPECT_EQ(v->CurrentName(), "Tap_Mage");
  std::vector<std::string> english = StoredLines(100, 0, "ENG");
  ASSERT_FALSE(english.empty());
  EXPECT_EQ(english.back(), "A new line");
  EXPECT_EQ(StoredLines(100, 0, "POR"), portuguese) << "the translation stays as it was";
  EXPECT_TRUE(AuthoredFiles::CurrentSet()) << "the step wrote the data set";
  // The right arrow on the last one wraps to the first, which shows the saved line.
  _app.Key(KeyCode::Right);
  _app.Step();
  EXPECT_EQ(v->cinematicId, 0);
  // Loading a cinematic leaves no speaker selected and so no line shown. The speaker has to be
  // selected again before Shown has anything to return.
  Select(Speakers(v)[0]);
  EXPECT_EQ(Shown(v).back(), "A new line");
}

TEST_F(CinematicEditorTest, EveryStoredCinematicCanBePickedAndAnUnnamedOneKeepsItsName) {
  CinematicCreatorView* v = Open();
  ASSERT_TRUE(v);
  // Each stored cinematic is an option of the editor's list and of a stage's lists, named or "#<id>".
  std::vector<std::string> options;
  for (const auto& o : v->_cinematicDropdown->Options()) options.push_back(o.text);
  const std::vector<std::string> stageOptions = ItemDropDown::CinematicOptions(Data(), true);
  size_t unnamed = 0;
  for (const auto& [key, record] : Data()->BattleCinematicData->Data) {
    const std::string label = ItemDropDown::CinematicLabel(std::stoi(key));
    // Adds one for each label that starts with "#", the form given to a number without a name.
    unnamed += label[0] == '#';
    EXPECT_NE(std::find(options.begin(), options.end(), label), options.end()) << key;
    EXPECT_NE(std::find(stageOptions.begin(), stageOptions.end(), label), stageOptions.end()) << key;
  }
  ASSERT_GT(unnamed, 0u) << "the shipped set has cinematics whose number has no name";
  // The 153 named cinematics are listed whether or not a record exists for them, so only the
  // unnamed records add to the count.
  EXPECT_EQ(options.size(), 153 + unnamed);
  // Order is by number and not by label, so an unnamed cinematic sits among the named ones: "#111"
  // comes straight after C1_Mage_Arrives, which is 110.
  EXPECT_TRUE(std::is_sorted(options.begin(), options.end(), [](const std::string& a, const std::string& b) {
    return CinematicCreatorView::ConvertOptionToCinematicID(a) < CinematicCreatorView::ConvertOptionToCinematicID(b);
  }));

  // "#111" shows its record; an edit saves under "111" with the stored name.
  const ::CinematicData before = *Stored(111);
  ASSERT_FALSE(before.Speakers.empty());
  Show(v, "#111");
  ASSERT_EQ(Speakers(v).size(), before.Speakers.size());
  Select(Speakers(v)[0]);
  Tap("AddDialog");
  _app.Step();
  TapOn(Lines(v).back()->_selectDialogButton.Get());
  _app.Type("Added");
  _app.Key(KeyCode::Return);
  _app.Step();
  // Moving on to the next cinematic is what saves the edit.
  Tap("NextCinematic");
  _app.Step();
  ASSERT_TRUE(Stored(111));
  EXPECT_EQ(Stored(111)->CinematicNameId, before.CinematicNameId);
  EXPECT_EQ(StoredLines(111, 0, "ENG").back(), "Added");
  // A speaker without Portuguese must still have none after the save, so the expected value falls
  // back to an empty list, as StoredLines does.
  EXPECT_EQ(StoredLines(111, 0, "POR"), before.Speakers[0].Dialogs.Find("POR") ? before.Speakers[0].Dialogs.Find("POR")->Lines
                                                                                   : std::vector<std::string>{});
}

TEST_F(CinematicEditorTest, TheGameReadsTheEditedLineWithItsTranslationsIntact) {
  // The first stage's opening cinematic, edited by input, the editor closed.
  CinematicCreatorView* v = Open();
  const std::vector<std::string> portuguese = StoredLines(110, 0, "POR");
  ASSERT_FALSE(portuguese.empty());
  Show(v, "C1_Mage_Arrives");
  Select(Speakers(v)[0]);
  TapOn(Lines(v)[0]->_selectDialogButton.Get());
  // The typed text is added behind the existing line and does not replace it, hence the check with
  // ends_with below.
  _app.Type(" Edited.");
  _app.Key(KeyCode::Return);
  _app.Step();
  // Closing the editor keeps the edit.
  Tap("Close", v->Object());
  _app.Step();
  EXPECT_FALSE(v->Object()->ActiveInHierarchy());
  const std::vector<std::string> english = StoredLines(110, 0, "ENG");
  ASSERT_FALSE(english.empty());
  EXPECT_TRUE(english[0].ends_with(" Edited.")) << english[0];
  // The game's title data comes from the committed set.
  LobbyContent::Clear();
  LobbyContent::LoadInternalData();
  ASSERT_TRUE(LobbyContent::BattleCinematicData);
  const ::CinematicData* played = LobbyContent::BattleCinematicData->Data.Find("110");
  ASSERT_TRUE(played);
  EXPECT_EQ(played->Speakers[0].Dialogs.Find("ENG")->Lines, english);
  EXPECT_EQ(played->Speakers[0].Dialogs.Find("POR")->Lines, portuguese);
  LobbyContent::Clear();
}

TEST_F(CinematicEditorTest, WithRussianSetTheEditorStillEditsEnglish) {
  // Set before the editor opens, so the lines are loaded with Russian already in force.
  _option->SetLanguage(LanguageType::Russian);
  const std::vector<std::string> english = StoredLines(100, 0, "ENG");
  const std::vector<std::string> russian = StoredLines(100, 0, "RUS");
  ASSERT_FALSE(russian.empty());
  ASSERT_NE(english, russian);
  CinematicCreatorView* v = Open();
  Select(Speakers(v)[0]);
  EXPECT_EQ(Shown(v), english) << "the lines shown are the ones a save writes under ENG";
  Lines(v)[0]->OnEndEdit("Edited in English");
  v->OnNext();
  // The expected list is the old English one with only its first line replaced. Had the editor
  // shown the Russian lines, the save would have put them under ENG.
  std::vector<std::string> edited = english;
  edited[0] = "Edited in English";
  EXPECT_EQ(StoredLines(100, 0, "ENG"), edited);
  EXPECT_EQ(StoredLines(100, 0, "RUS"), russian);
}

TEST_F(CinematicEditorTest, MovedAddedAndDeletedSpeakersKeepTheirOwnTranslations) {
  CinematicCreatorView* v = Open();
  ::CinematicData record;
  // Each speaker has an English and a Portuguese line of its own, so a wrong pairing shows. After
  // the move speaker 2 stands first, and a save that matched translations by position would give
  // it "p0" instead of "p1".
  record.Speakers = {Speaker(1, {"e0"}, {"p0"}), Speaker(2, {"e1"}, {"p1"}), Speaker(3, {"e2"}, {"p2"})};
  Show(v, "C2_Forest_Story", record);
  ASSERT_EQ(Speakers(v).size(), 3u);
  // The second moves up; a save by the play button, then by leaving.
  Select(Speakers(v)[1]);
  Tap("MoveSpeakerUp");
  _app.Step();
  v->OnPlay();
  _app.Step();
  // Nothing changes between the two saves. The first has already stored the new order, so the
  // second must match its speakers against that order; using the places they were loaded from
  // would swap the translations back.
  v->SaveCinematic(false);
  const struct {
    int32_t speaker;
    const char* english;
    const char* portuguese;
  } expected[] = {{2, "e1", "p1"}, {1, "e0", "p0"}, {3, "e2", "p2"}};
  const ::CinematicData* saved = Stored(130);
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->Speakers.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(saved->Speakers[i].SpeakerId, expected[i].speaker) << i;
    EXPECT_EQ(StoredLines(130, i, "ENG"), std::vector<std::string>{expected[i].english}) << i;
    EXPECT_EQ(StoredLines(130, i, "POR"), std::vector<std::string>{expected[i].portuguese}) << i;
  }
  // The first goes and a new one comes at the end: the new one carries no translation.
  Speakers(v)[0]->OnDelete();
  v->CinematicSpeakerPanel->AddSpeaker(nullptr);
  _app.Step();
  v->OnNext();
  saved = Stored(130);
  ASSERT_EQ(saved->Speakers.size(), 3u);
  EXPECT_EQ(StoredLines(130, 0, "POR"), std::vector<std::string>{"p0"});
  EXPECT_EQ(StoredLines(130, 1, "POR"), std::vector<std::string>{"p2"});
  // There are three speakers again, and index 2 held "p2" before the deletion. The new speaker now
  // has that index and must not inherit the translation, while the one that owned it moved to
  // index 1 and kept it.
  EXPECT_FALSE(saved->Speakers[2].Dialogs.ContainsKey("POR"));
  EXPECT_TRUE(saved->Speakers[2].Dialogs.Find("ENG")->Lines.empty());
}

TEST_F(CinematicEditorTest, SpeakerAndLineLists) {
  CinematicCreatorView* v = Open();
  ::CinematicData record;
  record.Speakers = {Speaker(1, {"a", "b", "c"}), Speaker(2, {"d"})};
  // Position and Mode are stored as the index of the option in their lists: 1 shows as Right and 4
  // as Hurt_Blk.
  record.Speakers[1].Position = 1;
  record.Speakers[1].Mode = 4;
  Show(v, "C3_Desert_Story", record);
  std::vector<CinematicSpeakerSlot*> slots = Speakers(v);
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[1]->_speakerName->Text(), "Blacksmither (Right)");
  EXPECT_EQ(ItemDropDown::OptionText(*slots[1]->_speakerModeDropdown), "Hurt_Blk");
  EXPECT_TRUE(Shown(v).empty()) << "no speaker selected, no line shown";
  // A new line belongs to the selected speaker, so without a selection there is no button to add
  // one.
  EXPECT_FALSE(v->CinematicDialogPanel->_btn_Add_Dialog->Object()->ActiveSelf());
  // Selecting a speaker shows its lines, numbered as loaded.
  Select(slots[0]);
  EXPECT_EQ(Shown(v), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Lines(v)[2]->DisplayText->Text(), "2: c");
  EXPECT_TRUE(v->CinematicDialogPanel->_btn_Add_Dialog->Object()->ActiveSelf());
  EXPECT_TRUE(v->CinematicSpeakerPanel->_btn_MoveSpeakerUp->Object()->ActiveSelf());
  Select(slots[1]);
  EXPECT_EQ(Shown(v), std::vector<std::string>{"d"});
  // Writing the same text changes nothing; a new one relabels with the line's number.
  CinematicDialogSlot* d = Lines(v)[3];
  // A marker text: if SetValue rewrote the label for an unchanged value, the marker would be gone.
  d->DisplayText->SetText("untouched");
  d->SetValue("d");
  EXPECT_EQ(d->DisplayText->Text(), "untouched");
  d->SetValue("D!");
  EXPECT_EQ(d->DisplayText->Text(), "0: D!");
  // An added speaker: Narrator on the left, idle, no lines; a line added then belongs to it.
  Tap("AddSpeaker");
  _app.Step();
  CinematicSpeakerSlot* added = Speakers(v).back();
  EXPECT_EQ(added->_speakerName->Text(), "Narrator (Left)");
  EXPECT_EQ(ItemDropDown::OptionText(*added->_speakerModeDropdown), "Idle");
  // -1 marks a speaker that does not come from the stored record, so a save has no translations to
  // carry over for it.
  EXPECT_EQ(added->StoredIndex, -1);
  Select(added);
  EXPECT_TRUE(Shown(v).empty());
  Tap("AddDialog");
  _app.Step();
  // The line points to the slot's Id and not to the speaker type, since one cinematic may hold the
  // same speaker type several times.
  EXPECT_EQ(Lines(v).back()->SpeakerId, added->Id);
  EXPECT_EQ(Lines(v).back()->DisplayText->Text(), "0: ");
  // Left empty, it goes at the end of the edit.
  Lines(v).back()->OnEndEdit("");
  _app.Step();
  // a, b, c and d are left; the line added last has gone.
  EXPECT_EQ(Lines(v).size(), 4u);
  EXPECT_EQ(added->GetSpeaker().Dialogs.Find("ENG")->Lines.size(), 0u);
  // A speaker name no type has: -1, shown as such.
  added->_speakerDropDown->AddOptions({"Nobody"});
  // Picks the option just appended. SetValue runs the change handler, which is what brings the
  // label up to date for the last check.
  added->_speakerDropDown->SetValue(static_cast<int>(added->_speakerDropDown->Options().size()) - 1);
  EXPECT_EQ(added->GetSpeakerId(), -1);
  EXPECT_EQ(added->_speakerName->Text(), "-1 (Left)");
}

TEST_F(CinematicEditorTest, DeletingASpeakerAsksFirstAndTakesItsLines) {
  CinematicCreatorView* v = Open();
  ::CinematicData record;
  record.Speakers = {Speaker(1, {"a", "b"}), Speaker(2, {"c"})};
  Show(v, "C3_Desert_Story", record);
  CinematicSpeakerSlot* first = Speakers(v)[0];
  TapOn(first->_speakerDelete.Get());
  EXPECT_EQ(PopUpText(), "Delete the speaker Trainer (Left) and all of its lines?");
  Answer("No");
  EXPECT_EQ(Speakers(v).size(), 2u);
  // Both speakers' lines are counted, a, b and c. After the Yes below, a and b go with their
  // speaker and c alone stays.
  EXPECT_EQ(Lines(v).size(), 3u);
  TapOn(first->_speakerDelete.Get());
  PopUpText();
  Answer("Yes");
  _app.Step();
  ASSERT_EQ(Speakers(v).size(), 1u);
  EXPECT_EQ(Speakers(v)[0]->GetSpeakerId(), 2);
  ASSERT_EQ(Lines(v).size(), 1u);
  EXPECT_EQ(Lines(v)[0]->Value(), "c");
}

TEST_F(CinematicEditorTest, MovesWrapAtBothEnds) {
  CinematicCreatorView* v = Open();
  ::CinematicData record;
  // Two of the speakers have no lines, so moving them shows that the order of speakers does not
  // depend on the line list.
  record.Speakers = {Speaker(1, {"a", "b"}), Speaker(2, {"c"}), Speaker(3, {}), Speaker(4, {})};
  Show(v, "C3_Desert_Story", record);
  auto order = [&] {
    std::vector<int32_t> ids;
    for (CinematicSpeakerSlot* s : Speakers(v)) ids.push_back(s->GetSpeakerId());
    return ids;
  };
  Select(Speakers(v)[3]);
  Tap("MoveSpeakerDown");
  _app.Step();
  EXPECT_EQ(order(), (std::vector<int32_t>{4, 1, 2, 3}));
  Tap("MoveSpeakerUp");
  _app.Step();
  EXPECT_EQ(order(), (std::vector<int32_t>{1, 2, 3, 4})) << "the first moved up goes last";
  // Lines move over the whole list, the other speakers' hidden lines included.
  Select(Speakers(v)[0]);
  TapOn(Lines(v)[0]->_selectDialogButton.Get());
  Tap("MoveDialogUp");
  _app.Step();
  std::vector<std::string> all;
  for (CinematicDialogSlot* l : Lines(v)) all.push_back(l->Value());
  // "a" moved up from index 0 wraps to the end of the whole list, behind "c" of the other speaker.
  // Read for the first speaker alone, the order is now b, a.
  EXPECT_EQ(all, (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(v->GetDialogsFor(Speakers(v)[0]->Id).Lines, (std::vector<std::string>{"b", "a"}));
  // Nothing selected: nothing moves.
  CinematicCreatorMediator::Instance()->DeselectAllSpeakerSlots();
  // Called directly because the move buttons are hidden while no speaker is selected. With no
  // selected slot the handler returns before it touches the list.
  v->CinematicSpeakerPanel->OnMoveDown();
  EXPECT_EQ(order(), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(CinematicEditorTest, DeleteEmptiesAndMoveRekeysACinematic) {
  CinematicCreatorView* v = Open();
  ::CinematicData record;
  record.Speakers = {Speaker(1, {"moved"}, {"movido"})};
  Data()->BattleCinematicData->Data.Set("140", record);  // C3_Desert_Story
  Show(v, "C2_Forest_Story", ::CinematicData{{}, {Speaker(2, {"gone"})}});
  Tap("DeleteCinematic");
  EXPECT_EQ(PopUpText(), "Are you sure you wish to delete the entire cinematic C2_Forest_Story?");
  Answer("Yes");
  ASSERT_TRUE(Stored(130));
  EXPECT_TRUE(Stored(130)->Speakers.empty()) << "the key stays, empty";
  EXPECT_TRUE(Speakers(v).empty());
  v->OnPlay();
  _app.Step();
  EXPECT_FALSE(v->_cinematicViewer->isPlaying) << "an empty cinematic does not play";
  // Moving onto itself changes nothing.
  const std::optional<std::string> before = AuthoredFiles::CurrentSet();
  v->_cinematicCopyDropdown->SetValue(IndexOf("C2_Forest_Story"));
  // Source and target are the same record here. Moving removes the source's key, so without a
  // check for this case the cinematic would be lost.
  v->OnCopyCinematic();
  EXPECT_TRUE(Stored(130));
  // Moving the desert story here: its record (translations too) under this number, its own gone.
  v->_cinematicCopyDropdown->SetValue(IndexOf("C3_Desert_Story"));
  Tap("CopyCinematic");
  EXPECT_EQ(PopUpText(),
            "Are you sure you want to move contents from <color=green>C3_Desert_Story</color> to "
            "<color=green>C2_Forest_Story</color>?");
  Answer("MOVE");
  _app.Step();
  // The source's key is removed completely, unlike a deleted cinematic, whose key stays with an
  // empty record.
  EXPECT_FALSE(Stored(140));
  ASSERT_TRUE(Stored(130));
  EXPECT_EQ(StoredLines(130, 0, "POR"), std::vector<std::string>{"movido"});
  ASSERT_EQ(Speakers(v).size(), 1u);
  Select(Speakers(v)[0]);
  EXPECT_EQ(Shown(v), std::vector<std::string>{"moved"});
  EXPECT_EQ(AuthoredFiles::CurrentSet(), before) << "nothing written before the next save";
}

TEST_F(CinematicEditorTest, ArrowsWaitWhileALineIsTyped) {
  CinematicCreatorView* v = Open();
  Select(Speakers(v)[0]);
  TapOn(Lines(v)[0]->_selectDialogButton.Get());
  ASSERT_TRUE(platform::InputField::AnyFocused());
  _app.Key(KeyCode::Right);
  _app.Key(KeyCode::Left);
  _app.Step();
  EXPECT_EQ(v->cinematicId, 0) << "the caret moved, the cinematic stayed";
  // Ends the typing, after which the same Right key steps from cinematic 0 to 1.
  _app.Key(KeyCode::Return);
  _app.Step();
  _app.Key(KeyCode::Right);
  _app.Step();
  EXPECT_EQ(v->cinematicId, 1);
}

TEST_F(CinematicEditorTest, BrowsingAddsNoEmptyRecordsAndLargeCinematicsRoundTrip) {
  CinematicCreatorView* v = Open();
  // Takes the shipped record out, so the editor shows a cinematic that is in the list but has no
  // data. Leaving it must not create an empty record.
  Data()->BattleCinematicData->Data.Remove("110");
  Show(v, "C1_Mage_Arrives");
  EXPECT_TRUE(Speakers(v).empty());
  v->OnNext();
  EXPECT_FALSE(Stored(110)) << "a cinematic never written stays absent";
  ::CinematicData big;
  // The speaker numbers run from 0 to 6 over and over, so number 0 alone occurs 29 times among the
  // 200. Lines and translations can therefore only be kept apart by slot, not by speaker number.
  for (int i = 0; i < 200; ++i) big.Speakers.push_back(Speaker(i % 7, {"line " + std::to_string(i)}, {"linha"}));
  // OnNext has moved the editor off this cinematic, so picking it again is a real change of the
  // dropdown and loads the new record.
  Show(v, "C1_Mage_Arrives", big);
  EXPECT_EQ(Speakers(v).size(), 200u);
  v->OnNext();
  ASSERT_TRUE(Stored(110));
  ASSERT_EQ(Stored(110)->Speakers.size(), 200u);
  EXPECT_EQ(StoredLines(110, 199, "ENG"), std::vector<std::string>{"line 199"});
  EXPECT_EQ(StoredLines(110, 199, "POR"), std::vector<std::string>{"linha"});
}

}  // namespace
