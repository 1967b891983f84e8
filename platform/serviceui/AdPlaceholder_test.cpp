/*
 * Checks the ad card through LocalAds on rendered frames: pixels tell whether the card or the game
 * is on top, and a tap tells whether the game still takes presses. The fixture installs the real
 * service screens and puts a white canvas with a button under the card. Each test readies the ads,
 * starts an offer, then steps frames and follows the card through a Ref, which turns empty once
 * the card is destroyed.
 */
#include "platform/serviceui/AdPlaceholder.h"
#include "platform/serviceui/PlatformServiceScreens.h"
#include "platform/fakes/TestOwner.h"

#include <memory>
#include <optional>

#include "platform/services/AdsLocal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTestSupport.h"

namespace platform {
namespace {

class AdPlaceholderTest : public uitest::UiFixture {
 protected:
  AdPlaceholderTest() { InstallServiceScreens(); }
  void SetUp() override {
    UiFixture::SetUp();
    // LocalAds keeps state for the whole process, so it is reset on both sides of each test.
    LocalAds::ResetProcessState();
    // The game's own interface, bright and high in the order, with a button in the middle.
    Canvas* game = DefaultControls::CreateCanvas("Game", 5000);
    DefaultControls::CreatePanel(game->Object(), "Back", Color::White());
    gameButton = DefaultControls::CreateButton(game->Object(), "Play", "Play");
    gameButton->onClick.Add(gameButton, [this] { ++gameClicks; });
  }
  void TearDown() override {
    LocalAds::ResetProcessState();
    UiFixture::TearDown();
  }

  // A frame is run after each call, so that initialising is done before the load and the load
  // before the offer.
  void Ready(LocalAds& ads, const std::string& placement) {
    ads.Initialize(AdNetwork::Second, false, nullptr);
    Step();
    ads.Load(AdKind::Rewarded, placement, nullptr);
    Step();
  }
  // Middle shades fail both checks, so a half-covered pixel counts as neither card nor game.
  bool Dark(int x, int y) { return Red(PixelAt(x, y)) < 40 && Blue(PixelAt(x, y)) < 40; }
  bool White(int x, int y) { return Red(PixelAt(x, y)) > 240 && Blue(PixelAt(x, y)) > 240; }

  Button* gameButton = nullptr;
  int gameClicks = 0;
};

TEST_F(AdPlaceholderTest, TheCardCoversTheGameCountsDownAndGoesWhenTheOfferCompletes) {
  struct Case {
    AdKind kind;
    int frames;
    const char* first;  // the countdown in the first frame and in the last one
    const char* last;
  };
  for (Case c : {Case{AdKind::Rewarded, LocalAds::kRewardedFrames, "Reward in 0.5 s", "Reward in 0.1 s"},
                 Case{AdKind::Interstitial, LocalAds::kInterstitialFrames, "Closes in 0.1 s", "Closes in 0.1 s"}}) {
    SCOPED_TRACE(c.first);
    LocalAds ads;
    Ready(ads, "Placement");
    ASSERT_TRUE(White(20, 20));

    std::optional<AdShowResult> shown;
    ads.Show(c.kind, "Placement", {platform::testing::TestOwner(), [&](AdShowResult r, const std::string&) { shown = r; }});
    Ref<AdPlaceholder> card = dynamic_cast<AdPlaceholder*>(ads.Placeholder("Placement"));
    ASSERT_TRUE(card);
    EXPECT_GT(card->Object()->GetComponent<Canvas>()->SortingOrder(), 5000);
    Step();
    // Counts the frames since Show, to be compared with the offer's full length at the end.
    int frames = 1;
    EXPECT_TRUE(Dark(20, 20)) << "the card is drawn over the game's interface";
    EXPECT_TRUE(Dark(960, 540));
    SceneObject* title = card->Object()->FindChild("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Label>()->Text(), "Advertisement");
    EXPECT_EQ(card->CountdownText(), c.first);

    Tap({960, 540});
    // The tap is counted as two frames of the offer.
    frames += 2;
    EXPECT_EQ(gameClicks, 0) << "the game takes no press under the card";

    std::string last;
    // The text is read before each step, so `last` ends as the one from the frame before
    // completion; the limit of 200 keeps an offer that never answers from looping forever.
    while (!shown && frames < 200) {
      last = card->CountdownText();
      Step();
      ++frames;
    }
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(shown, AdShowResult::Completed);
    EXPECT_EQ(frames, c.frames);
    EXPECT_TRUE(White(20, 20)) << "the card is not drawn in the frame that completes the offer";
    EXPECT_EQ(ads.Placeholder("Placement"), nullptr);
    // Close hides the card at once, but its destruction waits for the end of a frame.
    Step();
    EXPECT_FALSE(card) << "the card is destroyed";
  }
}

TEST_F(AdPlaceholderTest, TheCardGoesWithTheAdsThatShowedItAndTheAnswerStillComes) {
  auto ads = std::make_unique<LocalAds>();
  Ready(*ads, "Placement");
  std::optional<AdShowResult> shown;
  ads->Show(AdKind::Rewarded, "Placement", {platform::testing::TestOwner(), [&](AdShowResult r, const std::string&) { shown = r; }});
  Ref<AdPlaceholder> card = dynamic_cast<AdPlaceholder*>(ads->Placeholder("Placement"));
  Step();
  ASSERT_TRUE(card);
  // The offer outlives the ads object: its card goes now, its answer comes after the remaining
  // frames.
  ads.reset();
  Step();
  EXPECT_FALSE(card);
  EXPECT_TRUE(White(20, 20));
  Step(LocalAds::kRewardedFrames);
  EXPECT_EQ(shown, AdShowResult::Completed);
}

}  // namespace
}  // namespace platform
