// The hub's small windows against a player signed in on the offline server with the shipped content.
#include "arena/client/hub/HubWindows.h"
#include "arena/client/hub/HubSceneFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/testing/FakeShellPort.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/client/hub/ArenaHubScreens.h"
#include "arena/data/LobbyContent.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/audio/Audio.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/services/Links.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"

namespace {

using arena::server::LocalServerManager;
using arena::server::PlayerInstance;
using platform::SceneObject;
namespace ui = platform::DefaultControls;

// Stands in for the platform's link opener: it reports success and just stores each URL, so a test
// can read which address was passed on without leaving the process.
class RecordingLinks : public platform::Links {
 public:
  bool OpenUrl(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// Base for the window tests: a signed-in player, loaded content and a scene in which a pop-up
// handler already exists. Each test then builds its own scene holding just the window it needs,
// and steps the app once so that the new components start up before they are used.
class HubWindowsTest : public HubSceneTest {
 protected:
  void SetUp() override {
    LoadShippedContent();
    SignIn();
    app.BuildScene([&](platform::Scene&) {
      CreateHubObjects();
      SceneObject::Create("PopUps")->AddComponent<PopUpSubHandler>();
    });
    // The step that follows lets the freshly built objects start before the store is filled.
    SoundOn();
    app.Step();
    FillStore();
  }
  void TearDown() override {
    HubSceneTest::TearDown();
    // The rating-link test replaces the build settings with its own text. Reloading them here
    // keeps that link from reaching the tests that run afterwards.
    platform::BuildSettings::Reload();
  }
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> names;
    for (const auto& p : platform::Audio::Played()) names.push_back(p.clip);
    platform::Audio::ClearPlayed();
    return names;
  }

  // Owner handed to the HubProgressChanged subscription, which ties the listener to a lifetime
  // instead of a handle that has to be removed by hand.
  platform::Lifetimed owner;
};

// The sign of DayCount carries the state: a negative value is a day still to be announced, and its
// magnitude is the day number. Announcing it stores the positive value, so -5 shows "Day 5" and
// leaves 5, and a later visit with 5 shows nothing. INT32_MIN has no positive counterpart in 32
// bits, so it is logged and counted as day 1.
TEST_F(HubWindowsTest, TheDayBannerAnnouncesEachNewDayOnceAndTheDayIsKept) {
  DayCounter* counter = nullptr;
  app.BuildScene([&](platform::Scene&) {
    SceneObject* root = SceneObject::Create("DayCounter");
    ui::CreateLabel(SceneObject::Create("Banner", root), "Day", "");
    counter = root->AddComponent<DayCounter>();
  }, "Hub");
  app.Step();
  int finished = 0;
  struct Case { int32_t stored; bool shown; const char* text; int32_t kept; };
  // A new account, a battle in a roaming arena that ended the day, then a visit on the same day.
  for (Case c : {Case{-1, true, "Day 1", 1}, Case{-5, true, "Day 5", 5}, Case{5, false, "", 5}, Case{0, false, "", 0},
                 Case{INT32_MIN, true, "Day 1", 1}}) {
    SCOPED_TRACE(c.stored);
    Player().UserDefaultData.DayCount = c.stored;
    // A fresh capture for each case, so a message logged by one case cannot satisfy the check of
    // another.
    platform::LogCapture log;
    finished = 0;
    DayCounter::UpdateDay([&] { ++finished; });
    EXPECT_EQ(counter->Object()->ActiveSelf(), c.shown);
    // With a banner the callback is held back until the banner hides; without one it has already
    // run when UpdateDay returns.
    EXPECT_EQ(finished, c.shown ? 0 : 1);
    if (c.shown) {
      EXPECT_EQ(counter->Tmp->Text(), c.text);
    }
    EXPECT_EQ(Player().UserDefaultData.DayCount, c.kept);
    if (c.stored == INT32_MIN) {
      EXPECT_TRUE(log.Contains("cannot be made positive"));
    }
    // 1.9 seconds is just short of SHOW_SECONDS and the next 0.2 takes the total to 2.1, so the
    // pair brackets the hide. For the cases without a banner, the count staying at 1 shows that no
    // delayed second call follows.
    app.StepSeconds(1.9f);
    EXPECT_EQ(finished, c.shown ? 0 : 1);
    app.StepSeconds(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(counter->Object()->ActiveSelf());
  }
  // A null callback has to be accepted as well. The second sign-in then reads the player back,
  // which shows that the day was saved and not just changed in memory.
  Player().UserDefaultData.DayCount = -2;
  DayCounter::UpdateDay(nullptr);
  SignIn();
  EXPECT_EQ(Player().UserDefaultData.DayCount, 2) << "the announced day is in the device save";
}

TEST_F(HubWindowsTest, MissingTextsAreLoggedAndTheEnglishTextStandsIn) {
  // The string table is static and shared by the whole process. It is swapped for an empty one so
  // that each lookup misses, and has to be put back at the end or later tests would find no texts.
  auto kept = GameStringPool::GameStrings;
  GameStringPool::GameStrings = std::make_shared<StringTable>();
  platform::LogCapture log;
  DayCounter* counter = nullptr;
  RateWindow* rate = nullptr;
  app.BuildScene([&](platform::Scene&) {
    SceneObject* root = SceneObject::Create("DayCounter");
    ui::CreateLabel(SceneObject::Create("Banner", root), "Day", "");
    counter = root->AddComponent<DayCounter>();
    // The rating window needs a parent, because closing it hides the backdrop around it and not
    // just the window itself.
    SceneObject* window = SceneObject::Create("RateWindow", SceneObject::Create("Backdrop"));
    rate = window->AddComponent<RateWindow>();
    // Assigned after AddComponent but before the app steps, which is early enough because
    // RateWindow does its set-up in OnFirstFrame.
    rate->_description = ui::CreateLabel(window, "Description", "");
  }, "Hub");
  app.Step();
  Player().UserDefaultData.DayCount = -4;
  DayCounter::UpdateDay(nullptr);
  EXPECT_EQ(counter->Tmp->Text(), "Day 4");
  EXPECT_NE(rate->_description->Text().find("rate it"), std::string::npos);
  EXPECT_TRUE(log.Contains("no text for DAY"));
  EXPECT_TRUE(log.Contains("no text for DESCRIPTION_FEEDBACK"));
  GameStringPool::GameStrings = kept;
}

// No DayCounter is built here, so there is no instance to show a banner. The callback still has to
// run, or whatever waits for it would never continue.
TEST_F(HubWindowsTest, WithoutADayCounterTheFinishCallbackRunsAtOnce) {
  int finished = 0;
  DayCounter::UpdateDay([&] { ++finished; });
  EXPECT_EQ(finished, 1);
}

TEST_F(HubWindowsTest, TheRecruitIsOfferedBelowThreeFightersAndEitherAnswerClosesOnce) {
  NewVarrinWindow* window = nullptr;
  // Builds a new window for each round, since an answered one offers nothing more during its
  // visit.
  auto build = [&] {
    app.BuildScene([&](platform::Scene&) {
      SceneObject* root = SceneObject::Create("Recruit");
      // The panel must be the first child of the root: the window finds it with GetChild(0).
      SceneObject* panel = SceneObject::Create("Panel", root);
      window = root->AddComponent<NewVarrinWindow>();
      window->_titleTMP = ui::CreateLabel(panel, "Title", "");
      window->_descriptionTMP = ui::CreateLabel(panel, "Description", "");
      window->_yesBtn = ui::CreateButton(panel, "Yes", "");
      window->_noBtn = ui::CreateButton(panel, "No", "");
      window->_classImg = ui::CreateImage(panel, "Class", {100, 100});
    }, "Hub");
    app.Step();
  };
  build();
  // The button was created with a blank caption, so this text was written by the window. The
  // search includes inactive children because the panel stays hidden until there is an offer.
  EXPECT_EQ(window->_yesBtn->Object()->GetComponentInChildren<platform::Label>(true)->Text(), "Yes");
  int closed = 0;
  NewVarrinWindow::OnNewVarrin([&] { ++closed; });
  EXPECT_TRUE(window->Object()->GetChild(0)->ActiveSelf());
  EXPECT_NE(window->_descriptionTMP->Text().find("would like to join your team!"), std::string::npos);
  EXPECT_NE(window->_titleTMP->Text().find("\nLevel: "), std::string::npos);
  // Declining runs the callback once and leaves the roster at the one fighter the player started
  // with.
  window->_noBtn->onClick.Invoke();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(store->CharacterCount(), 1);
  // The answered window stays closed for this visit: a second offer must not wait on it.
  NewVarrinWindow::OnNewVarrin([&] { ++closed; });
  EXPECT_EQ(closed, 2);

  // The roster starts at one, so the first Yes makes two fighters and the second makes three. The
  // count is taken inside the callback, because code that continues from there must already see
  // the new fighter.
  for (int fighters = 2; fighters <= 3; ++fighters) {
    build();
    closed = 0;
    int countAtClose = 0;
    NewVarrinWindow::OnNewVarrin([&] { ++closed; countAtClose = store->CharacterCount(); });
    window->_yesBtn->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(countAtClose, fighters) << "the fighter joins before the callback runs";
  }
  // Three fighters equal FULL_ROSTER, so the callback runs straight away and the panel of the new
  // window stays hidden.
  build();
  closed = 0;
  NewVarrinWindow::OnNewVarrin([&] { ++closed; });
  EXPECT_EQ(closed, 1) << "three fighters: nothing offered";
  EXPECT_FALSE(window->Object()->GetChild(0)->ActiveSelf());
  // Signing in again reads the roster from the save, so recruits held just in memory would be
  // missing here.
  SignIn();
  EXPECT_EQ(Player().CharacterManager->Characters().size(), 3u) << "the recruits are in the device save";
}

// One window at a time: a trophy shown over the offer puts it away until the trophy is tapped
// off, then the offer comes back and is answered by its own button.
TEST_F(HubWindowsTest, TheRecruitOfferWaitsWhileATrophyShowsAndComesBackToBeAnswered) {
  RegisterArenaHubScreens();
  NewVarrinWindow* window = nullptr;
  QuickUIAnimationManager* quick = nullptr;
  app.BuildScene([&](platform::Scene&) {
    platform::Canvas* canvas = ui::CreateCanvas("Canvas");
    // Prefabs under a canvas replace the hand-built widgets of the other tests, because here the
    // taps are aimed at screen rectangles instead of calling onClick directly.
    window = platform::Templates::Instantiate("Prefabs/Hub/NewVarrinWindow", canvas->Object())->GetComponent<NewVarrinWindow>();
    quick = platform::Templates::Instantiate("Prefabs/Hub/QuickUIAnimations", canvas->Object())
                ->GetComponent<QuickUIAnimationManager>();
  }, "Hub");
  app.Step();
  ASSERT_TRUE(window && quick);
  // Asks for ActiveInHierarchy, so the offer counts as hidden whether its panel or an object above
  // it was switched off.
  auto offered = [&] { return window->Object()->GetChild(0)->ActiveInHierarchy(); };
  // Taps the middle of the object, then gives the app two frames to handle the press and its
  // effects.
  auto tapOn = [&](SceneObject* o) {
    app.Tap(platform::RectTransform::Get(o)->ScreenRect().Center());
    app.Step(2);
  };
  int closed = 0;
  NewVarrinWindow::OnNewVarrin([&] { ++closed; });
  app.Step();
  ASSERT_TRUE(offered());

  quick->ShowTrophyAnimation({TrophyProgessData{.TrophyId = 812}});
  app.Step();
  ASSERT_TRUE(quick->IsShowing());
  EXPECT_FALSE(offered()) << "the offer is not left dimmed under the trophy";
  // A whole second passes to show that the offer does not come back on a timer while the trophy is
  // still up.
  app.StepSeconds(1);
  EXPECT_FALSE(offered());
  EXPECT_EQ(closed, 0) << "waiting is not an answer";
  SceneObject* trophy = nullptr;
  // Entries of the list can be null or inactive, so the trophy on screen is found by looking for
  // an active one.
  for (QuickUIAnimation* a : quick->Animations)
    if (a && a->Object()->ActiveSelf()) trophy = a->Object();
  ASSERT_NE(trophy, nullptr);
  tapOn(trophy);
  app.Step(3);
  ASSERT_FALSE(quick->IsShowing()) << "a tap closes the trophy";
  EXPECT_TRUE(offered()) << "the offer comes back";
  tapOn(window->_noBtn->Object());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(offered());
  // The answer ended the offer, so the end of this second trophy must not bring the panel back.
  quick->ShowTrophyAnimation({TrophyProgessData{.TrophyId = 812}});
  app.Step(3);
  EXPECT_FALSE(offered()) << "an answered offer stays away after the next trophy";
}

TEST_F(HubWindowsTest, TheRatingWindowRecordsEachAnswer) {
  RecordingLinks links;
  // Declared after links, so it is destroyed before the object it refers to.
  auto lease = platform::Links::SetInstance(&links);
  FakeShellPort shell;
  const std::vector<int32_t>& cinematics = shell.cinematics;
  bool figuresFollowed = false;
  // Copies HasRated out of the progress event, which proves that listeners are told of the change
  // and given the new value.
  PlayerData::HubProgressChanged.Add(&owner, [&](const PlayerGameProgress& p) { figuresFollowed = p.HasRated; });
  RateWindow* window = nullptr;
  // An answer closes the window, so each one gets a newly built window under its own backdrop.
  auto build = [&] {
    app.BuildScene([&](platform::Scene&) {
      SceneObject* backdrop = SceneObject::Create("Backdrop");
      SceneObject* root = SceneObject::Create("RateWindow", backdrop);
      window = root->AddComponent<RateWindow>();
      window->_description = ui::CreateLabel(root, "Description", "");
      window->_okBtn = ui::CreateButton(root, "Ok", "");
      window->_laterBtn = ui::CreateButton(root, "Later", "");
      window->_neverBtn = ui::CreateButton(root, "Never", "");
    }, "Hub");
    app.Step();
  };
  build();
  EXPECT_NE(window->_description->Text().find("rate"), std::string::npos);
  window->_laterBtn->onClick.Invoke();
  build();
  window->_laterBtn->onClick.Invoke();
  // Two Later answers add LATER_STEP each, 3 + 3 = 6. The count lives in the option and so
  // survives the rebuilt window.
  EXPECT_EQ(option->RateLaterCount(), 6);
  EXPECT_FALSE(window->Object()->Parent()->ActiveSelf());
  EXPECT_FALSE(option->IsNeverRate());

  build();
  window->_neverBtn->onClick.Invoke();
  EXPECT_TRUE(option->IsNeverRate());

  // The Never answer left this flag set. Clearing it makes the next check prove that accepting
  // sets it too.
  option->SetIsNeverRate(false);
  build();
  window->_okBtn->onClick.Invoke();
  EXPECT_TRUE(option->IsNeverRate());
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0], Option::RateLink());
  // Opening the store page does not record the rating at once. It is recorded, along with its
  // cutscene, after a short delay that the 0.6 second step covers.
  EXPECT_FALSE(Player().PlayerProgressManager->PlayerGameProgress.HasRated);
  app.StepSeconds(0.6f);
  EXPECT_TRUE(Player().PlayerProgressManager->PlayerGameProgress.HasRated);
  EXPECT_EQ(cinematics, std::vector<int32_t>{RateWindow::RATE_CINEMATIC});
  EXPECT_TRUE(figuresFollowed);
  SignIn();
  EXPECT_TRUE(Player().PlayerProgressManager->PlayerGameProgress.HasRated) << "the rating is in the device save";
}

// A link that is not a web address must not be opened, whatever its scheme. The player is still
// not asked again, since IsNeverRate is set, but HasRated stays false because no store page was
// shown.
TEST_F(HubWindowsTest, AnEmptyOrForeignRatingLinkOpensNothingAndRecordsNoRating) {
  RecordingLinks links;
  auto lease = platform::Links::SetInstance(&links);
  for (const char* link : {"", "file:///etc/passwd", "mailto:someone@example.com", "javascript:alert(1)"}) {
    SCOPED_TRACE(link);
    // The link is spliced into a small JSON text, so the window reads it through the same settings
    // path as a configured one.
    ASSERT_TRUE(platform::BuildSettings::LoadFromText(std::string(R"({"Links": {"RateLink": ")") + link + "\"}}"));
    RateWindow* window = nullptr;
    app.BuildScene([&](platform::Scene&) {
      SceneObject* backdrop = SceneObject::Create("Backdrop");
      window = SceneObject::Create("RateWindow", backdrop)->AddComponent<RateWindow>();
    }, "Hub");
    app.Step();
    // Each pass sets this flag, so it is cleared before the next one to keep the check below
    // meaningful.
    option->SetIsNeverRate(false);
    platform::LogCapture log;
    // Called directly because this window has no buttons or label assigned, so RateGame must also
    // work with those fields null.
    window->RateGame();
    // Waits as long as a successful rating needs to be recorded, so the false HasRated below is
    // final and not merely early.
    app.StepSeconds(0.6f);
    EXPECT_TRUE(links.opened.empty());
    EXPECT_TRUE(log.Contains("Rate link is null!"));
    EXPECT_TRUE(option->IsNeverRate());
    EXPECT_FALSE(Player().PlayerProgressManager->PlayerGameProgress.HasRated);
  }
}

TEST_F(HubWindowsTest, TheQuoteChangesWithTheTimeOfDayAndHoldsAtMidnight) {
  QuoteManager* quote = nullptr;
  app.BuildScene([&](platform::Scene&) {
    quote = ui::CreateLabel(nullptr, "Quote", "")->Object()->AddComponent<QuoteManager>();
  }, "Hub");
  // Set before the first step, because the quote is chosen from the local time when the label is
  // shown.
  app.FixClock(platform::MakeDateTime(2026, 12, 29, 0, 7));
  app.Step();
  // Hiding and showing the label again triggers a new choice, as the index is worked out in
  // OnShown.
  quote->Object()->SetActive(false);
  quote->Object()->SetActive(true);
  // The index is minute x hour x day, so during the hour after midnight it is 7 x 0 x 29 = 0. At
  // 00:42 it is 0 again, which is why the quote below stays the same.
  EXPECT_EQ(quote->previousQuoteIndex, 0);
  const std::string atMidnight = quote->currentQuote;
  // At least two characters, so the opening and closing marks checked next cannot be the same one.
  ASSERT_GE(atMidnight.size(), 2u);
  EXPECT_EQ(atMidnight.front(), '"');
  EXPECT_EQ(atMidnight.back(), '"');
  app.FixClock(platform::MakeDateTime(2026, 12, 29, 0, 42));
  quote->Object()->SetActive(false);
  quote->Object()->SetActive(true);
  EXPECT_EQ(quote->currentQuote, atMidnight);
  app.FixClock(platform::MakeDateTime(2026, 12, 29, 13, 42));
  quote->Object()->SetActive(false);
  quote->Object()->SetActive(true);
  // 42 x 13 x 29 = 15834: the field keeps the product itself, not a position in the list of
  // quotes.
  EXPECT_EQ(quote->previousQuoteIndex, 42 * 13 * 29);
}

}  // namespace
