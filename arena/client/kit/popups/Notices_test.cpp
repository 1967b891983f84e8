/*
 * Drives the notice banner and the quick animations through whole scenarios, with a test app that
 * stands in for real time. Each fixture builds a small scene, steps the app once so that the
 * components are set up, and hands back the manager. The tests then call that manager directly and
 * read the state, label text, log lines and played sounds. Time passes only through StepSeconds,
 * so a wait is checked a little before and a little after its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "arena/client/data/LobbyData.h"
#include "arena/client/kit/popups/NotificationManager.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "foundation/SoundTestSupport.h"
#include "platform/base/Log.h"
#include "platform/ui/DefaultControls.h"

namespace {

using platform::SceneObject;
using State = NotificationManager::NotificationState;
using Kind = QuickUIAnimation::QuickUIAnimationType;

// Builds a notice of the general kind without naming it, so it relies on the record's default
// kind; a display time of 0 asks for the default of 5 s.
ServerNotificationData General(std::string message, float displayTime = 0) {
  ServerNotificationData n;
  n.Message = std::move(message);
  n.DisplayTime = displayTime;
  return n;
}

class NoticesTest : public SoundFixture {
 protected:
  // The banner must be the root's first child, because the manager takes child 0 as its banner
  // when it sets itself up. No animator is made, so Appear turns into Waiting, and Disappear into
  // the next notice, within the same call. That is why the tests can read the state without
  // stepping.
  NotificationManager* MakeBanner() {
    NotificationManager* manager = nullptr;
    app->BuildScene([&](platform::Scene&) {
      SceneObject* root = SceneObject::Create("Notifications");
      SceneObject* banner = SceneObject::Create("Banner", root);
      platform::DefaultControls::CreateLabel(banner, "Text", "");
      close = platform::DefaultControls::CreateButton(banner, "Close", "x");
      manager = root->AddComponent<NotificationManager>();
      // The button is assigned after the component is added but still in time: inside a scene's
      // build the set-up, which hooks up the click, runs later.
      manager->_closeBtn = close;
    }, "Banner");
    app->Step();
    return manager;
  }
  // The question mark turns a missing label into a failed comparison instead of a crash.
  std::string Shown(NotificationManager* m) { return m->_label ? m->_label->Text() : "?"; }
  platform::Button* close = nullptr;
};

TEST_F(NoticesTest, ANoticeWaitsItsDisplayTimeOrUntilTheCloseButton) {
  NotificationManager* m = MakeBanner();
  EXPECT_EQ(m->State(), State::Gone);
  struct Case { float displayTime; float expected; };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // 12 is kept, while 0, -3 and NaN all become 5. Each pass starts from Gone, so the loop also
  // proves that a hidden banner can be woken again.
  for (Case c : {Case{0, 5}, Case{12, 12}, Case{-3, 5}, Case{nan, 5}}) {
    platform::LogCapture log;
    ServerNotifications data{{General("hello", c.displayTime)}};
    m->OnDataReceived(&data);
    EXPECT_EQ(m->State(), State::Waiting) << c.displayTime;
    EXPECT_FLOAT_EQ(m->timer, c.expected);
    // True for -3 and for NaN, as a comparison with NaN is false; a plain 0 takes the default
    // without a warning and is left out.
    if (!(c.displayTime >= 0)) {
      EXPECT_TRUE(log.Contains("not positive"));
    }
    // For 5 s this stops at 4.8 s, still waiting, and the next step reaches 5.2 s, past the end.
    // The margins absorb the length of a frame.
    app->StepSeconds(c.expected - 0.2f);
    EXPECT_EQ(m->State(), State::Waiting);
    app->StepSeconds(0.4f);
    EXPECT_EQ(m->State(), State::Gone);
    EXPECT_FALSE(m->Object()->ActiveSelf());
  }
  for (float displayTime : {0.f, 12.f}) {
    ServerNotifications data{{General("closing", displayTime)}};
    m->OnDataReceived(&data);
    // The queue is empty by now, so one click runs through Disappear to Gone before Invoke
    // returns.
    close->onClick.Invoke();
    EXPECT_EQ(m->State(), State::Gone) << displayTime;
  }
}

TEST_F(NoticesTest, NoticesShowInArrivalOrderAndANewDeliveryReplacesTheRest) {
  NotificationManager* m = MakeBanner();
  ServerNotifications first{{General("one"), General("two"), General("three")}};
  m->OnDataReceived(&first);
  EXPECT_EQ(Shown(m), "one");
  // Ends "one" early, just as the close button would, so the order can be checked without waiting.
  m->StartDisappearing();
  EXPECT_EQ(Shown(m), "two");
  ServerNotifications second{{General("new"), General("newer")}};
  // "two" is on show and "three" still queued; the delivery drops both, and "new" shows at once.
  m->OnDataReceived(&second);
  EXPECT_EQ(Shown(m), "new");
  m->StartDisappearing();
  EXPECT_EQ(Shown(m), "newer");
  m->StartDisappearing();
  EXPECT_EQ(m->State(), State::Gone);

  ServerNotifications empty;
  m->OnDataReceived(&empty);
  EXPECT_EQ(m->State(), State::Gone);
  // A null delivery is ignored, whereas the empty one above clears the queue and hides the banner.
  m->OnDataReceived(nullptr);
  EXPECT_EQ(m->State(), State::Gone);
}

TEST_F(NoticesTest, AnUpdateNoticeShowsItsDateAndAnUnreadableDateLeavesTheBannerEmpty) {
  ServerNotificationData update;
  update.ServerNotificationType = static_cast<int32_t>(ServerNotificationType::UpdateTimer);
  // The hour is picked to suit every time zone: 18:45 UTC falls on 30 or 31 December everywhere,
  // so the search for "2026-12-3" below holds wherever the test runs.
  update.DateTime = "2026-12-30T18:45:00Z";
  const std::string text = NotificationManager::NoticeText(update);
  EXPECT_EQ(text.rfind("Upcoming Server Update:\n<color=green>", 0), 0u) << text;
  EXPECT_NE(text.find("2026-12-3"), std::string::npos) << text;

  platform::LogCapture log;
  update.DateTime = "not a date";
  EXPECT_EQ(NotificationManager::NoticeText(update), "");
  EXPECT_TRUE(log.Contains("does not read"));
  ServerNotificationData odd = General("x");
  // Only kinds 0 and 1 exist, so 7 takes the path for unknown kinds.
  odd.ServerNotificationType = 7;
  EXPECT_EQ(NotificationManager::NoticeText(odd), "");
}

class QuickAnimationsTest : public SoundFixture {
 protected:
  // Makes one window for each kind asked for, so a test can also leave a kind out on purpose.
  // Sounds played during the set-up are thrown away, and later checks see only those of the test
  // itself.
  QuickUIAnimationManager* Make(std::vector<Kind> kinds) {
    QuickUIAnimationManager* manager = nullptr;
    app->BuildScene([&](platform::Scene&) {
      SceneObject* root = SceneObject::Create("QuickAnimations");
      manager = root->AddComponent<QuickUIAnimationManager>();
      for (Kind kind : kinds) {
        SceneObject* window = SceneObject::Create("Window", root);
        auto* a = window->AddComponent<QuickUIAnimation>();
        a->_AnimationType = kind;
        a->_text = platform::DefaultControls::CreateLabel(window, "Caption", "");
        a->_Image = platform::DefaultControls::CreateImage(window, "Picture", {100, 100});
        a->_medalImg = platform::DefaultControls::CreateImage(window, "Medal", {100, 100});
      }
    }, "Quick");
    app->Step();
    Unmute();
    TakePlayed();
    return manager;
  }
  // Gives null when no window of that kind was made.
  QuickUIAnimation* Of(QuickUIAnimationManager* m, Kind kind) {
    for (QuickUIAnimation* a : m->Animations)
      if (a->AnimationType() == kind) return a;
    return nullptr;
  }
};

TEST_F(QuickAnimationsTest, ASpellClosesItselfAfterThreeSecondsAndABoughtItemWaitsForItsWindow) {
  QuickUIAnimationManager* m = Make({Kind::ItemPurchased, Kind::SpellLearned});
  EXPECT_FALSE(m->IsShowing());
  m->ShowAnimation(nullptr, "Fireball", Kind::SpellLearned, false);
  EXPECT_EQ(TakePlayedNames(), (std::vector<std::string>{"page_flip", "spell_learned"}));
  QuickUIAnimation* spell = Of(m, Kind::SpellLearned);
  EXPECT_EQ(spell->_text->Text(), "Fireball");
  EXPECT_TRUE(m->IsShowing());
  // 2.8 s and then 0.4 s put the two checks on either side of the three-second close.
  app->StepSeconds(2.8f);
  EXPECT_TRUE(spell->Object()->ActiveSelf());
  app->StepSeconds(0.4f);
  EXPECT_FALSE(m->IsShowing());

  m->ShowAnimation(nullptr, "Sword", Kind::ItemPurchased, false);
  EXPECT_EQ(TakePlayedNames(), (std::vector<std::string>{"buy"}));
  QuickUIAnimation* item = Of(m, Kind::ItemPurchased);
  item->BackdropTapped();  // not interactable yet
  // Ten seconds is far beyond the spell's three, which shows that neither the early tap nor time
  // closes this kind.
  app->StepSeconds(10);
  EXPECT_TRUE(item->Object()->ActiveSelf());
  item->MakeWindowInteractable();
  item->BackdropTapped();
  EXPECT_FALSE(m->IsShowing());
}

TEST_F(QuickAnimationsTest, ANewIngredientIsAnnouncedAndAKnownOneIsQuietAndAMissingKindIsLogged) {
  QuickUIAnimationManager* m = Make({Kind::IngredientLearned});
  QuickUIAnimation* a = nullptr;
  m->ShowAnimation(nullptr, "Mushroom", Kind::IngredientLearned, true);
  a = Of(m, Kind::IngredientLearned);
  EXPECT_EQ(a->_text->Text(), "New Ingredient!");
  EXPECT_EQ(TakePlayedNames(), (std::vector<std::string>{"attribute"}));
  // The window is still open from the first call; showing it again must clear the old caption and
  // stay silent.
  m->ShowAnimation(nullptr, "Mushroom", Kind::IngredientLearned, false);
  EXPECT_EQ(a->_text->Text(), "");
  EXPECT_TRUE(TakePlayedNames().empty());

  platform::LogCapture log;
  // Hidden first, so that IsShowing below speaks only for the two requests that cannot be met: a
  // kind that does not exist and one this manager has no window for.
  a->Hide();
  m->ShowAnimation(nullptr, "?", static_cast<Kind>(9), false);
  m->ShowAnimation(nullptr, "Sword", Kind::ItemPurchased, false);
  EXPECT_FALSE(m->IsShowing());
  EXPECT_TRUE(log.Contains("no animation of kind 9"));
}

TEST_F(QuickAnimationsTest, AMedalAndATrophyAreQueuedAndShownOneAfterTheOther) {
  // This table is static and shared by the whole test program, so the test fills it here and
  // empties it again at the end.
  LobbyContent::TrophiesData.emplace();
  TrophyData trophy;
  trophy.SpriteId = "first_win";
  trophy.DisplayNames.Set("ENG", "First win");
  LobbyContent::TrophiesData->Set("5", trophy);
  QuickUIAnimationManager* m = Make({Kind::TrophyEarned});
  // The three ids cover the three cases: 812 is a medal although the table lacks it, 4242 is
  // unknown, and 5 is found in the table under the key "5".
  m->ShowTrophyAnimation({TrophyProgessData{.TrophyId = 812}, TrophyProgessData{.TrophyId = 4242},
                          TrophyProgessData{.TrophyId = 5}});
  QuickUIAnimation* a = Of(m, Kind::TrophyEarned);
  EXPECT_TRUE(a->IsMedal);
  EXPECT_TRUE(a->_medalImg->Object()->ActiveSelf());
  EXPECT_FALSE(a->_text->Text().empty());
  EXPECT_EQ(TakePlayedNames(), (std::vector<std::string>{"miss", "crowd_victory"}));
  platform::LogCapture log;
  a->Hide();  // 4242 is neither a medal nor in the table: skipped
  EXPECT_TRUE(log.Contains("4242"));
  EXPECT_TRUE(a->Object()->ActiveSelf());
  EXPECT_FALSE(a->IsMedal);
  EXPECT_FALSE(a->_medalImg->Object()->ActiveSelf());
  EXPECT_EQ(a->_text->Text(), "First win");
  a->Hide();
  EXPECT_FALSE(m->IsShowing());
  LobbyContent::TrophiesData.reset();
}

}  // namespace
