// The hub's story characters: the talk and tap tables built from cinematics, and the manager's
// clock, lines and taps on the hub's lobby.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/popups/SpeechBubble.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "arena/client/world/WorldMediator.h"
#include "arena/client/world/ambient/StoryCharacterManager.h"
#include "arena/client/world/cameras/HubCameraFixture.h"
#include "arena/data/LobbyContent.h"
#include "platform/ui/Label.h"

namespace {

using world::StoryCharacterDialogGenerator;
using world::StoryCharacterType;
constexpr int32_t kNarrator = 0, kTrainer = 1, kBlacksmither = 2, kOldMage = 3;

CinematicSpeaker Speaker(int32_t id, std::vector<std::string> eng, std::vector<std::string> por = {}) {
  CinematicSpeaker s;
  s.SpeakerId = id;
  s.Dialogs.Set("ENG", Dialog{std::move(eng)});
  if (!por.empty()) s.Dialogs.Set("POR", Dialog{std::move(por)});
  return s;
}

// Talks named by their id in their lines; the blacksmith's taps t0 .. t7.
BattleCinematicData Cinematics() {
  BattleCinematicData data;
  auto talk = [&](int32_t id, std::vector<int32_t> speakers) {
    CinematicData c;
    for (size_t i = 0; i < speakers.size(); ++i)
      c.Speakers.push_back(Speaker(speakers[i], {std::to_string(id) + "/" + std::to_string(i)}));
    data.Data.Set(std::to_string(id), c);
  };
  talk(2500, {kTrainer});
  talk(2551, {kTrainer, kBlacksmither, kTrainer});
  talk(2552, {kTrainer, kBlacksmither, kOldMage});
  talk(2605, {kTrainer, kOldMage});
  talk(2630, {kOldMage, kBlacksmither, kTrainer});
  talk(2644, {kNarrator, kOldMage});
  talk(2645, {kTrainer});
  talk(2699, {kTrainer});
  talk(100, {kTrainer});  // a cutscene, not hub talk
  CinematicData taps;
  taps.Speakers.push_back(Speaker(kBlacksmither, {"t0", "t1", "t2", "t3"}, {"p0"}));
  taps.Speakers.push_back(Speaker(kTrainer, {"t4", "t5", "t6", "t7"}));
  data.Data.Set("2701", taps);
  data.Data.Set("not a number", CinematicData{});
  return data;
}

TEST(StoryDialogTables, TalksGoByChapterAndSpeakerCountAndLinesByTheirSpeaker) {
  const BattleCinematicData data = Cinematics();
  StoryCharacterDialogGenerator generator(&data, "ENG");
  ASSERT_EQ(generator.StoryDialogs.size(), 8u);
  EXPECT_EQ(StoryCharacterDialogGenerator::GetDialogChapter(2599), -1);
  EXPECT_EQ(StoryCharacterDialogGenerator::GetDialogChapter(2614), 0);
  EXPECT_EQ(StoryCharacterDialogGenerator::GetDialogChapter(2630), 2);
  EXPECT_EQ(StoryCharacterDialogGenerator::GetDialogChapter(2689), 5);
  EXPECT_EQ(StoryCharacterDialogGenerator::GetDialogChapter(2699), 6);
  // Chapter 2 with three characters: the any-chapter talks and 2630-2644 only.
  std::set<std::string> chapter2, twoSpeakers;
  for (int i = 0; i < 300; ++i) {
    chapter2.insert(generator.GetDialogs(2, 3)->front().Msg.substr(0, 4));
    twoSpeakers.insert(generator.GetDialogs(2, 2)->front().Msg.substr(0, 4));
  }
  EXPECT_EQ(chapter2, (std::set<std::string>{"2500", "2551", "2552", "2630", "2644"}));
  EXPECT_EQ(twoSpeakers, (std::set<std::string>{"2500", "2551", "2644"})) << "no three-speaker talk for two";
  EXPECT_FALSE(generator.GetDialogs(3, 0)) << "nobody to talk";
  for (const world::StoryDialog& d : generator.StoryDialogs) {
    if (d.Dialogs.front().Msg.rfind("2551", 0) == 0) {
      // Trainer, Blacksmither, Trainer: two speakers; lines to Morphus, Iglius, Morphus.
      EXPECT_EQ(d.SpeakerCount, 2);
      ASSERT_EQ(d.Dialogs.size(), 3u);
      EXPECT_EQ(d.Dialogs[0].SpeakerType, StoryCharacterType::Morphus);
      EXPECT_EQ(d.Dialogs[1].SpeakerType, StoryCharacterType::Iglius);
      EXPECT_EQ(d.Dialogs[2].SpeakerType, StoryCharacterType::Morphus);
    }
    if (d.Dialogs.front().Msg.rfind("2644", 0) == 0) {
      EXPECT_EQ(d.SpeakerCount, 2) << "the narrator counts";
      EXPECT_EQ(d.Dialogs[0].SpeakerType, StoryCharacterType::Morphus) << "and speaks through Morphus";
      EXPECT_EQ(d.Dialogs[1].SpeakerType, StoryCharacterType::Granoldus);
    }
  }
  StoryCharacterDialogGenerator empty(nullptr, "ENG");
  EXPECT_TRUE(empty.StoryDialogs.empty());
  EXPECT_FALSE(empty.GetTap(StoryCharacterType::Iglius)) << "no lines: the bubble shows ...";
}

TEST(StoryDialogTables, TheTenthTapStartsTheSpecialLinesAndALanguageChangeStartsOver) {
  const BattleCinematicData data = Cinematics();
  StoryCharacterDialogGenerator generator(&data, "ENG");
  const std::set<std::string> firstFive{"t0", "t1", "t2", "t3", "t4"};
  for (int tap = 1; tap <= 9; ++tap) EXPECT_TRUE(firstFive.count(*generator.GetTap(StoryCharacterType::Iglius))) << tap;
  EXPECT_EQ(*generator.GetTap(StoryCharacterType::Iglius), "t5");
  EXPECT_EQ(*generator.GetTap(StoryCharacterType::Iglius), "t6");
  EXPECT_EQ(*generator.GetTap(StoryCharacterType::Iglius), "t7");
  EXPECT_TRUE(firstFive.count(*generator.GetTap(StoryCharacterType::Iglius))) << "the 13th of 8 lines";
  EXPECT_EQ(generator.TapCounter[StoryCharacterType::Iglius], 13);
  // Portuguese: the blacksmith's first entry has its own line, the second falls back to English.
  generator.RefreshDialogs(&data, "POR");
  EXPECT_EQ(generator.TapCounter[StoryCharacterType::Iglius], 0);
  ASSERT_EQ(generator.TapDictionary[StoryCharacterType::Iglius].size(), 5u);
  EXPECT_EQ(generator.TapDictionary[StoryCharacterType::Iglius][0].Msg, "p0");
  EXPECT_EQ(generator.TapDictionary[StoryCharacterType::Iglius][1].Msg, "t4");
}

struct StoryCharactersTest : HubCameraFixture {
  void SetUp() override {
    HubCameraFixture::SetUp();
    // The world answers its own port, as it does once its screens are registered.
    WorldMediator::LendOnce();
    savedData = LobbyContent::BattleCinematicData;
    savedLoaded = LobbyContent::IsInternalDataLoaded;
    LobbyContent::BattleCinematicData = Cinematics();
    LobbyContent::IsInternalDataLoaded = true;
  }
  void TearDown() override {
    LobbyContent::BattleCinematicData = savedData;
    LobbyContent::IsInternalDataLoaded = savedLoaded;
    HubCameraFixture::TearDown();
  }
  world::StoryCharacter* Character(StoryCharacterType type) const {
    for (const auto& held : Manager()->StoryCharacters)
      if (held && held->_type == type) return held.Get();
    return nullptr;
  }
  static world::StoryCharacterManager* Manager() { return world::StoryCharacterManager::Instance(); }
  static std::string Bubble(world::StoryCharacter* c) {
    return c->BubbleShowing() ? c->_speechBubble->_text->Text() : std::string();
  }
  std::optional<BattleCinematicData> savedData;
  bool savedLoaded = false;
};

TEST_F(StoryCharactersTest, ALineForAnAbsentCharacterIsSkippedAndTheTalkGoesOn) {
  Build();
  app.Step(2);
  ASSERT_NE(Manager(), nullptr);
  ASSERT_TRUE(Manager()->isInit);
  ASSERT_EQ(Manager()->StoryCharacters.size(), 3u);
  Character(StoryCharacterType::Granoldus)->Object()->SetActive(false);
  Manager()->Dialogs = {{StoryCharacterType::Granoldus, "mage line"}, {StoryCharacterType::Iglius, "smith line"}};
  Manager()->HasDialogRunning = true;
  Manager()->RequestNextDialog();
  EXPECT_EQ(Bubble(Character(StoryCharacterType::Iglius)), "smith line");
  EXPECT_TRUE(Manager()->Dialogs.empty());
  if (const char* out = std::getenv("ZORV_TEST_OUTPUT")) {
    CameraMediator::Instance()->JumpTo(BackgroundTarget::MainBase);
    app.Step(2);
    app.Screenshot(std::string(out) + "/world-hub-mid-talk.png");
  }
  // When the bubble hides the talk ends and the clock starts again.
  app.StepSeconds(2.8f);
  EXPECT_FALSE(Manager()->HasDialogRunning);
}

TEST_F(StoryCharactersTest, TalkStartsOnlyOnTheMainBaseAndTapsCountWhileABubbleIsUp) {
  Build();
  app.Step(2);
  world::StoryCharacterManager* manager = Manager();
  view->currentBackgroundTarget = BackgroundTarget::Shop;
  manager->Step(20);
  EXPECT_FALSE(manager->HasDialogRunning) << "no talk away from the base";
  EXPECT_EQ(manager->Timer, 0);
  view->currentBackgroundTarget = BackgroundTarget::MainBase;
  manager->Step(20);
  EXPECT_TRUE(manager->HasDialogRunning);

  world::StoryCharacter* smith = Character(StoryCharacterType::Iglius);
  smith->_speechBubble->Hide();
  smith->OnStoryCharacterPressed();
  const std::string first = Bubble(smith);
  EXPECT_FALSE(first.empty());
  smith->OnStoryCharacterPressed();
  EXPECT_EQ(Bubble(smith), first) << "a tap during the bubble shows nothing new";
  EXPECT_EQ(manager->StoryCharacterDialogGenerator->TapCounter[StoryCharacterType::Iglius], 2) << "but it counts";
  option->SetLanguage(option->Language() == LanguageType::English ? LanguageType::Portuguese : LanguageType::English);
  EXPECT_EQ(manager->StoryCharacterDialogGenerator->TapCounter[StoryCharacterType::Iglius], 0);
}

TEST_F(StoryCharactersTest, BeforeTheTitleDataTheCharactersWaitForTheSignIn) {
  LobbyContent::IsInternalDataLoaded = false;
  Build();
  app.Step(2);
  ASSERT_NE(Manager(), nullptr);
  EXPECT_FALSE(Manager()->Object()->ActiveSelf());
  LobbyContent::IsInternalDataLoaded = true;
  world::StoryCharacterManager::Refresh();
  app.Step(2);
  EXPECT_TRUE(Manager()->Object()->ActiveSelf());
  EXPECT_TRUE(Manager()->isInit);
}

}  // namespace
