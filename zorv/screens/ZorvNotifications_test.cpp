/*
 * Runs the notification sequence, the hub screens' delayed payout, the bonus gauge and the button
 * badge in a headless app. Each test starts from a new game in a freshly built scene, changes the
 * run's data, triggers a check or a screen change, and steps frames until the effect is due. The
 * run is shared with ZorvGameManager, so what a test writes to it is what the game code reads.
 * Expectations placed right after a call, with no step between, also require the effect to be
 * immediate.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/MiniGameTapScreen.h"
#include "zorv/run/StandInMiniGame.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/records/ZorvCatalogue.h"
#include "zorv/run/records/ZorvTexts.h"
#include "zorv/screens/ZorvButton.h"
#include "zorv/screens/ZorvButtonNotification.h"
#include "zorv/screens/ZorvLevelBonus.h"
#include "zorv/screens/ZorvLootWindow.h"
#include "zorv/screens/ZorvNotifications.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;
using platform::testing::HeadlessApp;
using A = ZorvAttribute;

namespace {

// The helpers write straight into the run's records, which lets a test set up trophies, loot or a
// level-up without playing for them.
class Notices : public ::testing::Test {
 protected:
  HeadlessApp app;
  SceneObject* canvas = nullptr;
  ZorvWindowManager* windows = nullptr;
  std::shared_ptr<ZorvGameData> run;
  Option* option = nullptr;

  void SetUp() override {
    // The template registry outlives a single test, so it is emptied before the templates are
    // registered again.
    Templates::Clear();
    RegisterStandInScreens();
    RegisterZorvWindowTemplates();
    ZorvCatalogue::LoadAll();
    ZorvGameManager::LoadTrophies();
    ZorvGameManager::GameStarted = true;
    run = std::make_shared<ZorvGameData>();
    run->CreateNewGame();
    ZorvGameManager::GameData = run;
    Updater::SetPaused(false);
    // The scene callback fills option, canvas and windows, so these pointers can be used only
    // after this call.
    app.BuildScene([&](Scene&) {
      SceneObject* settings = SceneObject::Create("Settings");
      option = settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      SceneObject::Create("Updater")->AddComponent<Updater>();
      SoundPlayer::Create();
      canvas = DefaultControls::CreateCanvas("MainCanvas")->Object();
      auto* tap = DefaultControls::CreatePanel(canvas, "TapScreen", {0, 0, 0, 0})->Object()->AddComponent<MiniGameTapScreen>();
      windows = SceneObject::Create("ZorvWindowManager", canvas)->AddComponent<ZorvWindowManager>();
      auto* manager = SceneObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
      tap->_miniGameManager = manager;
    });
    // Gives the new components two frames to start before a test touches them.
    app.Step(2);
  }
  void TearDown() override {
    // The manager's pointer is static and would otherwise keep this test's run alive into the next
    // one.
    ZorvGameManager::GameData = nullptr;
    ZorvCatalogue::Clear();
  }
  ZorvPlayerData& sheet() { return *run->PlayerData; }
  // Overwrites the attribute if the sheet has it and creates it otherwise; the dictionary is
  // refreshed in both cases because the list was changed directly.
  void SetSheetValue(A a, float v) {
    if (ZorvAttributeData* e = sheet().FindAttribute(a)) e->Val = v;
    else sheet().CreateData(a, v);
    sheet().RefreshDictionary();
  }
  void Earn(ZorvTrophyName name, int32_t order) {
    // The collection is optional and absent until the first trophy, so it is created on demand.
    if (!run->TrophiesEarned) run->TrophiesEarned.emplace();
    ZorvTrophyData t;
    t.TrophyName = name;
    t.OrderId = order;
    // Marks the trophy as not yet announced, which is what makes the next check show it.
    t.IsFresh = true;
    run->TrophiesEarned->Add(std::to_string(static_cast<int32_t>(name)), t);
  }
  void Loot(ZorvItemName name) {
    ZorvItemData item;
    item.Name = name;
    item.Level = 1;
    const std::vector<ZorvItemData> loot{item};
    ZorvGameManager::AddLootItems(&loot, false);
  }
  ZorvNotificationLayer* Layer() { return ZorvNotificationLayer::Instance(); }
  // Steps until the trophy pop-up is gone, noting each trophy as it appears.
  std::vector<std::string> WatchTrophies(float seconds = 30) {
    std::vector<std::string> seen;
    ZorvTrophyName last = ZorvTrophyName::Null;
    // The limit is counted in frames at 60 per second: 30 s is 1800 steps. It ends the loop even
    // if the pop-up never finishes.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      app.Step();
      // Fetched again on each frame, because the reference turns null once the pop-up is destroyed
      // and that is the signal to stop.
      ZorvTrophy* t = Layer() ? Layer()->Trophy() : nullptr;
      if (!t) break;
      // A trophy stays on show for many frames, so it is noted only when the name changes. The
      // name is Null until the first one is shown.
      if (t->Shown().TrophyName != ZorvTrophyName::Null && t->Shown().TrophyName != last) {
        last = t->Shown().TrophyName;
        seen.push_back(EnumToString(last));
      }
    }
    return seen;
  }
  // Keeps the order of appearance but drops names that weren't asked for, so further trophies
  // shown in the same run don't upset the comparison.
  static std::vector<std::string> Ours(const std::vector<std::string>& seen, std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const auto& s : seen)
      if (std::find(names.begin(), names.end(), s) != names.end()) out.push_back(s);
    return out;
  }
};

TEST_F(Notices, TrophiesByEarningOrderThenTheLevelUpThenTheLoot) {
  SetSheetValue(A::StatPoint, 0);
  // Earned out of order on purpose: the order ids 3, 1, 2 must come out as First_Battle,
  // Defeat_Zorv_0, Finish_Game.
  Earn(ZorvTrophyName::Finish_Game, 3);
  Earn(ZorvTrophyName::First_Battle, 1);
  Earn(ZorvTrophyName::Defeat_Zorv_0, 2);
  Loot(ZorvItemName::Potion_Red);
  sheet().HasLevelUp = true;

  ZorvGameManager::CheckTrophies();
  ASSERT_NE(Layer(), nullptr);
  EXPECT_TRUE(Layer()->Object()->ActiveSelf());
  ASSERT_NE(Layer()->Trophy(), nullptr);
  EXPECT_EQ(Layer()->LevelUp(), nullptr) << "the level-up waits for the last trophy";
  // The first trophy is taken only at the end of a frame, so the title can't be read right after
  // the check.
  app.Step(5);
  EXPECT_TRUE(ZorvWindow::HasWindowOpen()) << "the pop-up is a window of the stack";
  EXPECT_TRUE(ZorvNotificationManager::IsActive());
  EXPECT_TRUE(ZorvGameManager::HasLoot());
  auto* title = Layer()->Trophy()->_label.Get();
  ASSERT_NE(title, nullptr);
  // Searches for the name instead of comparing the whole text, because the label wraps it in bold
  // tags.
  EXPECT_NE(title->Text().find(ZorvGameManager::GetTrophy(Layer()->Trophy()->Shown().TrophyName).Name), std::string::npos);

  const auto seen = WatchTrophies();
  EXPECT_EQ(Ours(seen, {"Finish_Game", "First_Battle", "Defeat_Zorv_0"}),
            (std::vector<std::string>{"First_Battle", "Defeat_Zorv_0", "Finish_Game"}));
  EXPECT_EQ(Layer()->Trophy(), nullptr) << "destroyed after the last";
  ZorvLevelUp* levelUp = Layer()->LevelUp();
  ASSERT_NE(levelUp, nullptr);
  EXPECT_TRUE(levelUp->Object()->ActiveInHierarchy());
  EXPECT_TRUE(ZorvGameManager::HasLoot()) << "loot waits for the level-up to close";
  EXPECT_NE(levelUp->_text->Text().find(std::to_string(sheet().Level())), std::string::npos);

  // Goes through the button's own handler. No frame is stepped before the next checks, so closing
  // must end the sequence, hide the layer and hand over the loot within this call.
  levelUp->_closeBtn->GetComponent<Button>()->onClick.Invoke();
  EXPECT_FALSE(ZorvNotificationManager::IsActive());
  EXPECT_FALSE(Layer()->Object()->ActiveSelf());
  EXPECT_FALSE(ZorvGameManager::HasLoot());
  EXPECT_TRUE(ZorvGameManager::HasItem(ZorvItemName::Potion_Red));
  ASSERT_NE(windows->_lootWindow.Get(), nullptr);
  EXPECT_TRUE(windows->_lootWindow->Object()->ActiveSelf()) << "the loot is shown";
  app.StepSeconds(0.3f);
  EXPECT_EQ(Layer()->LevelUp(), nullptr) << "destroyed 0.1 s after closing";

  // A later check shows none of them again, and with no level-up the layer never shows.
  ZorvGameManager::CheckTrophies();
  // The trophies were announced once and are no longer fresh, so the same names must not come
  // back.
  EXPECT_TRUE(Ours(WatchTrophies(), {"Finish_Game", "First_Battle", "Defeat_Zorv_0"}).empty());
  EXPECT_EQ(Layer()->LevelUp(), nullptr);
  EXPECT_FALSE(ZorvNotificationManager::IsActive());
}

TEST_F(Notices, ClosingTheTrophyPopUpEarlyStillLeadsToTheLevelUp) {
  Earn(ZorvTrophyName::First_Battle, 1);
  Earn(ZorvTrophyName::First_10, 2);
  sheet().HasLevelUp = true;
  ZorvGameManager::CheckTrophies();
  // By now the first trophy is on show and the second is still waiting; closing early drops the
  // waiting one too.
  app.Step(3);
  ASSERT_NE(Layer()->Trophy(), nullptr);
  // The level-up is made while the windows are being closed, and it must not be swept away with
  // them.
  ZorvWindow::CloseAllWindows();
  // The destroyed pop-up is gone only after a step.
  app.Step();
  EXPECT_EQ(Layer()->Trophy(), nullptr);
  ASSERT_NE(Layer()->LevelUp(), nullptr);
  // The back button closes the level-up as its own control does.
  ZorvWindow::CloseLast();
  EXPECT_FALSE(ZorvNotificationManager::IsActive());
  EXPECT_FALSE(Layer()->Object()->ActiveSelf());
}

TEST_F(Notices, ASequenceCutOffWithItsLayerIsOver) {
  Earn(ZorvTrophyName::First_Battle, 1);
  ZorvGameManager::CheckTrophies();
  app.Step(3);
  ASSERT_TRUE(ZorvNotificationManager::IsActive());
  // The layer goes down with the window manager. Its pop-up can then no longer report an end, so
  // the sequence has to count as over without one.
  SceneObject::Destroy(windows->Object());
  app.Step(2);
  EXPECT_EQ(Layer(), nullptr);
  EXPECT_FALSE(ZorvNotificationManager::IsActive());
}

TEST_F(Notices, AnotherHubScreenDuringTheLevelUpNeitherRestartsNorHandsTheLootOver) {
  SetSheetValue(A::StatPoint, 0);
  Loot(ZorvItemName::Potion_Red);
  sheet().HasLevelUp = true;
  ZorvGameManager::CheckTrophies();
  ASSERT_NE(Layer()->LevelUp(), nullptr);
  MiniGameManager::GoToMiniGame(MiniGameType::Lobby, false);
  // Longer than the half second after which a hub screen makes its announcements, so the new
  // screen's check has come while the level-up is still open.
  app.StepSeconds(0.7f);
  EXPECT_TRUE(ZorvGameManager::HasLoot());
  ASSERT_NE(Layer()->LevelUp(), nullptr);
  EXPECT_TRUE(Layer()->Object()->ActiveSelf());
  EXPECT_TRUE(ZorvNotificationManager::IsActive());
  // The loot was held back until now and is handed over by this close, not by the screen change.
  Layer()->LevelUp()->Close();
  EXPECT_FALSE(ZorvGameManager::HasLoot());
}

TEST_F(Notices, AHubScreenPaysAfterAFifthOfASecondAndAnnouncesAfterHalf) {
  run->EndGameData = std::vector<MiniGameEndData>{{A::Gold, 30}};
  Earn(ZorvTrophyName::First_Battle, 1);
  const int32_t gold = run->Gold;
  MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, false);
  // The steps add up to 0.15, 0.25, 0.45 and 0.55 s after the screen change, which puts one check
  // on each side of the payout at 0.2 s and of the announcement at 0.5 s.
  app.StepSeconds(0.15f);
  EXPECT_EQ(run->Gold, gold);
  app.StepSeconds(0.1f);
  EXPECT_EQ(run->Gold, gold + 30);
  EXPECT_EQ(Layer()->Trophy(), nullptr);
  app.StepSeconds(0.2f);
  EXPECT_EQ(Layer()->Trophy(), nullptr);
  app.StepSeconds(0.1f);
  EXPECT_NE(Layer()->Trophy(), nullptr);
}

TEST_F(Notices, OnlyHubScreensScheduleThePayoutAndLeavingEarlyKeepsItForTheNext) {
  run->EndGameData = std::vector<MiniGameEndData>{{A::Gold, 30}};
  const int32_t gold = run->Gold;
  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
  app.StepSeconds(1);
  EXPECT_EQ(run->Gold, gold) << "a fight pays nothing on loading";
  MiniGameManager::GoToMiniGame(MiniGameType::Lobby, false);
  // Leaves the lobby at 0.05 s, before its payout at 0.2 s is due.
  app.StepSeconds(0.05f);
  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
  app.StepSeconds(1);
  EXPECT_EQ(run->Gold, gold) << "the calls belong to the hub screen that is gone";
  ASSERT_TRUE(run->EndGameData && !run->EndGameData->empty()) << "nothing is lost";
  MiniGameManager::GoToMiniGame(MiniGameType::Avatar, false);
  app.StepSeconds(0.3f);
  // Exactly one payment of 30: the lobby that was left early added nothing, and the kept record is
  // paid once here.
  EXPECT_EQ(run->Gold, gold + 30);
}

TEST_F(Notices, TheLevelBonusGauge) {
  option->SetHasSound(true);
  option->SetSoundVolume(1);
  app.StepSeconds(1.2f);  // the sound layer is silent at first
  ZorvLevelBonus* bonus = ZorvLevelBonus::Create(canvas);
  auto* group = bonus->GetComponent<CanvasGroup>();
  auto* label = bonus->Object()->GetComponentInChildren<Label>(true);
  struct Case {
    float fill;
    int32_t value;
    float alpha, shownFill;
  };
  // The cases run on one gauge, so it has to fade and recover repeatedly. A fill of -1 is clamped
  // to 0 and 1.5 to 1. The last case has no fill but a value of 2 and stays opaque: the gauge
  // fades only when both are zero.
  for (Case c : {Case{0, 0, 0.3f, 0}, Case{0.5f, 0, 1, 0.5f}, Case{-1, 0, 0.3f, 0}, Case{1.5f, 4, 1, 1},
                 Case{0, 2, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.fill) + " " + std::to_string(c.value));
    bonus->Set(c.fill, c.value);
    EXPECT_FLOAT_EQ(group->Alpha(), c.alpha);
    EXPECT_FLOAT_EQ(bonus->_fill->FillAmount(), c.shownFill);
    EXPECT_EQ(bonus->Value(), c.value);
    EXPECT_EQ(label->Text(), "+" + std::to_string(c.value));
  }
  auto bubbles = [] {
    return std::count_if(Audio::Played().begin(), Audio::Played().end(),
                         [](const PlayedSound& p) { return p.clip == "bubble"; });
  };
  app.Step(2);  // past the sound layer's repeat filter
  // Drops the sounds the cases above made, so only the calls below are counted.
  Audio::ClearPlayed();
  bonus->SetValue(7);
  bonus->SetValue(7);
  // The fill changes but the value doesn't, so this must stay silent as well.
  bonus->Set(0.2f, 7);
  EXPECT_EQ(bubbles(), 1) << "the same value again plays nothing";
  EXPECT_EQ(label->Text(), "+7");
}

TEST_F(Notices, TheButtonBadge) {
  auto badgeOn = [&](ZorvButton::ZorvButtonType type) {
    SceneObject* b = SceneObject::Create(EnumToString(type), canvas);
    // The type is set before the badge is created under the button, so it is there whenever the
    // badge looks for it.
    b->AddComponent<ZorvButton>()->_type = type;
    SceneObject* badge = SceneObject::Create("Badge", b);
    badge->AddComponent<ZorvButtonNotification>();
    badge->AddComponent<Animator>();
    return badge;
  };
  run->HasNewShopItems = true;
  run->SpellChoice.reset();
  SceneObject* shop = badgeOn(ZorvButton::ZorvButtonType::Shop);
  SceneObject* book = badgeOn(ZorvButton::ZorvButtonType::SpellBook);
  // Options has no news to announce in this run and serves as the counterexample: its badge must
  // stay hidden.
  SceneObject* options = badgeOn(ZorvButton::ZorvButtonType::Options);
  app.Step(3);
  EXPECT_TRUE(shop->ActiveSelf());
  EXPECT_FLOAT_EQ(shop->GetComponent<Animator>()->speed, 2) << "new stock pulses at double speed";
  EXPECT_FALSE(book->ActiveSelf()) << "no spell choice waits";
  EXPECT_FALSE(options->ActiveSelf());
  EXPECT_EQ(book->GetComponent<ZorvButtonNotification>()->Type(), ZorvButton::ZorvButtonType::SpellBook);

  // A tome's choice shows the book's badge at once.
  run->SpellChoice = std::vector<ZorvSpellData>{{ZorvSpellName::Fireball, 0, 0, -1}};
  ZorvGameManager::CheckForNewSpells();
  EXPECT_TRUE(book->ActiveSelf());
  run->HasNewShopItems = false;
  // Refresh is called directly so the cleared flag is read at once, without waiting for a frame.
  shop->GetComponent<ZorvButtonNotification>()->Refresh();
  EXPECT_FALSE(shop->ActiveSelf());
}

}  // namespace
