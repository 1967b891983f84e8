// The heads-up display and the run's widgets: which screens show the display, the bar's and the
// counter's runs, the hourly gold offer, glass cracks, the number roll and the clouds.
#include <gtest/gtest.h>

#include "foundation/records/GameSpecs.h"
#include "platform/base/Clock.h"
#include "platform/base/RecordSerializer.h"
#include "platform/services/Cursor.h"
#include "platform/fakes/FakeDevice.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Label.h"
#include "zorv/mapscreen/MapFixture.h"
#include "zorv/mapscreen/ZorvHud.h"
#include "zorv/mapscreen/ZorvWidgets.h"

using namespace platform;

namespace {

// Checks the display, its bars and gold counter, and the run's smaller widgets by changing the
// run's records or the current screen and then moving time on. The fixture adds a display to the
// map scene and steps one frame; tests that need it visible turn it on or load a screen that shows
// it. Time moves in two ways: stepping the app runs whole frames, while calling a widget's own
// Step with seconds gives exact amounts to compare. The run is shared through the game manager, so
// widgets must notice changes made there by others.
struct HudArea : MapArea {
  ZorvStats* stats = nullptr;
  HudArea() {
    app->BuildScene([&](Scene&) {
      SceneObject* canvas = SceneObject::Find("MainCanvas");
      // Falls back to a canvas of its own when the scene has no main canvas.
      stats = CreateZorvHud(canvas ? canvas : DefaultControls::CreateCanvas("Hud")->Object());
    }, "Hud");
    app->Step();
  }
};

TEST(ZorvStats, EachScreenKindShowsOrHidesTheDisplay) {
  struct Case {
    MiniGameType type;
    bool shown, panels;
  };
  // Display and panels are two separate answers: the shop shows the display without its panels,
  // while the tapping game hides the display and still answers yes for the panels.
  for (const Case& c : std::vector<Case>{{MiniGameType::Null, true, true},
                                         {MiniGameType::Boxing, true, true},
                                         {MiniGameType::NodeMap, true, true},
                                         {MiniGameType::TrophyRoom, true, true},
                                         {MiniGameType::BlobWars, true, true},
                                         {MiniGameType::Shop, true, false},
                                         {MiniGameType::TapTap, false, true},
                                         {MiniGameType::GameOver, false, true},
                                         {MiniGameType::TapScreen, false, true},
                                         {MiniGameType::AdScreenReward, false, true},
                                         {static_cast<MiniGameType>(19), false, true},
                                         {static_cast<MiniGameType>(36), false, true}}) {
    SCOPED_TRACE(EnumToString(c.type));
    EXPECT_EQ(ZorvStats::ShowsDisplay(c.type), c.shown);
    EXPECT_EQ(ZorvStats::ShowsPanels(c.type), c.panels);
  }
  // The manager's loads drive it: the map shows it, a tapping game hides it.
  HudArea area;
  MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, false);
  // A screen load is given three frames to finish before the display is looked at.
  area.app->Step(3);
  EXPECT_TRUE(area.stats->Object()->ActiveSelf());
  EXPECT_TRUE(area.stats->_main->ActiveSelf());
  MiniGameManager::GoToMiniGame(MiniGameType::TapTap, false);
  area.app->Step(3);
  EXPECT_FALSE(area.stats->Object()->ActiveSelf());
  // Brings the display's root back on a screen that hides it, but leaves the main part off, so the
  // bars do not return with the counter.
  ZorvStats::ShowCurrency();
  EXPECT_TRUE(area.stats->Object()->ActiveSelf());
  EXPECT_FALSE(area.stats->_main->ActiveSelf());
}

// The pieces of the display, each in its own place with room between them (a level touching the
// gold counter reads as one), all on the screen; the artifacts line up from the left of their row.
// The bag is for items outside a fight: the fight has its own, which pauses it.
TEST(ZorvStats, ThePiecesKeepApartOnTheScreenAndTheBagStaysOutOfFights) {
  HudArea area;
  ZorvGameManager::LoadItems();
  auto& run = *ZorvGameManager::GameData;
  run.Inventory = std::vector<ZorvItemData>(2);
  // Two records of the same card in the same slot number; they must still give two icons in the
  // row.
  for (ZorvItemData& item : *run.Inventory) {
    item.Name = ZorvItemName::Artif_Card;
    item.Qty = 1;
    item.ItemSlotId = 0;
  }
  MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, false);
  area.app->Step(3);
  // The inventory was written directly, so the row is rebuilt by hand, and a frame runs before the
  // rectangles are read.
  ZorvStats::RefreshArtifacts();
  area.app->Step();
  struct Piece {
    const char* name;
    Rect rect;
  };
  std::vector<Piece> pieces;
  // An ASSERT inside a lambda leaves the lambda and not the test. A missing or hidden piece is
  // reported and left out of the list, and the remaining pieces are still compared.
  auto add = [&](const char* name, SceneObject* o) {
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->ActiveInHierarchy()) << name;
    pieces.push_back({name, RectTransform::Get(o)->ScreenRect()});
  };
  for (const char* bar : {"HP", "SP", "MP", "Level"}) add(bar, area.stats->_main->FindChild(bar));
  add("Gold", area.stats->CurrencyGold->Object());
  add("Effects", area.stats->_effectsPanel.Get());
  add("Artifacts", area.stats->_artifactsPanel.Get());
  add("Inventory", area.stats->_inventoryButton.Get());
  constexpr float kGap = 4;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Rect& a = pieces[i].rect;
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= 1920 && a.y + a.height <= 1080) << pieces[i].name;
    // Starting at i + 1 compares each pair once: eight pieces give 28 pairs.
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Rect& b = pieces[j].rect;
      // A gap along one axis is enough. A piece ending at x = 100 is clear of one starting at x =
      // 104, whatever their heights.
      const bool apart = a.x + a.width + kGap <= b.x || b.x + b.width + kGap <= a.x || a.y + a.height + kGap <= b.y ||
                         b.y + b.height + kGap <= a.y;
      EXPECT_TRUE(apart) << pieces[i].name << " and " << pieces[j].name << " touch";
    }
  }
  // Stops the test here on a wrong count, because the next lines index both icons.
  ASSERT_EQ(ZorvStats::Artifacts.size(), 2u);
  const Rect row = RectTransform::Get(area.stats->_artifactsPanel.Get())->ScreenRect();
  const Rect first = RectTransform::Get(ZorvStats::Artifacts[0]->Object())->ScreenRect();
  const Rect second = RectTransform::Get(ZorvStats::Artifacts[1]->Object())->ScreenRect();
  EXPECT_NEAR(first.x, row.x, 0.5f);
  EXPECT_GT(second.x, first.x + first.width);
  EXPECT_LE(second.x + second.width, row.x + row.width);

  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
  area.app->Step(3);
  EXPECT_TRUE(area.stats->_main->ActiveInHierarchy()) << "the bars show in a fight";
  // Asks about the hierarchy, so the button counts as hidden whether it or a parent was turned
  // off.
  EXPECT_FALSE(area.stats->_inventoryButton->ActiveInHierarchy());
  // Going back to the map shows that the fight hides the bag for its own time and not for good.
  MiniGameManager::GoToMiniGame(MiniGameType::NodeMap, false);
  area.app->Step(3);
  EXPECT_TRUE(area.stats->_inventoryButton->ActiveInHierarchy());
}

TEST(ZorvBar, RunsAtHalfABarASecondAndJumpsForSmallChanges) {
  HudArea area;
  ZorvStats::SetVisible(true);
  ZorvBar* bar = area.stats->Bars.front().Get();
  bar->SetValue(100, 100, false);
  EXPECT_FLOAT_EQ(bar->CurrentValue, 1);
  EXPECT_EQ(bar->_tmp->Text(), "100/100");
  // A 50 % drop runs: the front fill drops at once, the back fill follows at 0.5 a second.
  bar->SetValue(50, 100, true);
  EXPECT_FLOAT_EQ(bar->_fill->FillAmount(), 0.5f);
  EXPECT_TRUE(bar->_fillBack->Object()->ActiveSelf());
  // Half a second at 0.5 a second takes 0.25 off the back fill: 1 becomes 0.75.
  bar->Step(0.5f);
  EXPECT_NEAR(bar->CurrentValue, 0.75f, 1e-5f);
  EXPECT_NEAR(bar->_fillBack->FillAmount(), 0.75f, 1e-5f);
  // 0.6 s would cover 0.3, more than the 0.25 left. The run must stop at 0.5 and not overshoot,
  // and the back fill goes away with it.
  bar->Step(0.6f);
  EXPECT_FLOAT_EQ(bar->CurrentValue, 0.5f);
  EXPECT_FALSE(bar->_fillBack->Object()->ActiveSelf());
  // Under 7 % of the shown value: a jump, even with scrolling.
  bar->SetValue(48, 100, true);
  // The step from 0.5 to 0.48 is 0.02, which is 4 % of the shown 0.5 and so below the limit.
  EXPECT_FLOAT_EQ(bar->CurrentValue, 0.48f);
  // The same value again changes nothing; growth runs on the front fill.
  bar->SetValue(48, 200, true);
  // 48 of 200 would be 0.24, but the value itself is still 48, so the bar stays where it was.
  EXPECT_FLOAT_EQ(bar->CurrentValue, 0.48f);
  bar->SetValue(98, 100, true);
  bar->Step(0.5f);
  // 0.48 plus half a second at 0.5 a second is 0.73, still short of the target 0.98.
  EXPECT_NEAR(bar->CurrentValue, 0.73f, 1e-5f);
  EXPECT_NEAR(bar->_fill->FillAmount(), 0.73f, 1e-5f);
  // From empty every change runs; a zero maximum means empty.
  bar->SetValue(0, 0, false);
  // Zero of zero must come out as 0 and not as the result of a division by zero.
  EXPECT_FLOAT_EQ(bar->CurrentValue, 0);
  bar->SetValue(3, 100, true);
  // A change of 3 % would be a jump on a filled bar. Here the value is still 0 right after the
  // call, which shows that a run has begun.
  EXPECT_FLOAT_EQ(bar->CurrentValue, 0);
  // Hidden and shown again, the same value applies again.
  ZorvStats::SetVisible(false);
  area.app->Step();
  // Hiding leaves a remembered value that no real amount can equal, so the next SetValue is not
  // taken for a repeat.
  EXPECT_LT(bar->cachedValue, -1e30f);
}

TEST(ZorvCurrency, CountsToTheRunsGoldInOneSecondWithCoinSoundsAtMostEvery50ms) {
  HudArea area;
  ZorvStats::SetVisible(true);
  ZorvCurrency* gold = area.stats->CurrencyGold.Get();
  ASSERT_NE(gold, nullptr);
  ZorvGameManager::GameData->Gold = 0;
  // Puts the counter at 0 first, so the later refresh has a full 1000 to count.
  gold->InitCurrency();
  ZorvGameManager::GameData->Gold = 1000;
  gold->RefreshCurrency();
  const int soundsBefore = gold->CoinSounds;
  const Color yellow = gold->_tmp->GetColor();
  EXPECT_FLOAT_EQ(yellow.g, 0.92156863f);
  area.app->StepSeconds(0.5f);
  // At 60 frames a second one frame adds about 17 gold, so the tolerance of 20 allows for roughly
  // one frame.
  EXPECT_NEAR(gold->Value(), 500, 20);
  area.app->StepSeconds(0.55f);
  EXPECT_EQ(gold->Value(), 1000);
  EXPECT_EQ(gold->_tmp->Text(), "1,000");
  // 60 frames a second, a sound at most every 0.05 s: about 20 in the second.
  const int sounds = gold->CoinSounds - soundsBefore;
  // 0.05 s is three frames, which gives 20 sounds. If rounding stretches every gap to four frames,
  // 60 / 4 = 15 remain, hence the lower limit.
  EXPECT_GE(sounds, 15);
  EXPECT_LE(sounds, 21);
  area.app->Step();
  // The rising colour lasts until the count is over; a frame later the green part is back at 1.
  EXPECT_FLOAT_EQ(gold->_tmp->GetColor().g, 1);
  // Dropping turns the number red.
  ZorvGameManager::GameData->Gold = 10;
  gold->RefreshCurrency();
  // The colour changes within the refresh call, before any frame runs.
  EXPECT_FLOAT_EQ(gold->_tmp->GetColor().g, 0);
}

// The counter follows the run's gold whatever changed it, and a restart shows the saved purse at once.
TEST(ZorvCurrency, FollowsEveryChangeOfTheRunsGoldAndShowsARestoredRunAtOnce) {
  HudArea area;
  ZorvGameManager::LoadItems();
  ZorvStats::SetVisible(true);
  ZorvCurrency* gold = area.stats->CurrencyGold.Get();
  ASSERT_NE(gold, nullptr);
  area.app->Step();
  // Reads the gold from a serialized copy of the run, so the counter is compared with what a save
  // would hold and not with its own source.
  auto savedGold = [] { return RecordSerializer::Deserialize<ZorvGameData>(*RecordSerializer::Serialize(*ZorvGameManager::GameData))->Gold; };
  ZorvItemData item;
  item.Name = ZorvItemName::Artif_Card;
  item.Qty = 1;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // The steps share one run and build on each other: the gold pack comes first and leaves money
  // for the shop buy.
  const std::vector<Step> steps = {
      {"a gold pack", [] { ZorvGameManager::AddGold(2000); }},
      {"a fight's and a chest's rewards",
       [] {
         ZorvGameManager::GameData->EndGameData = std::vector<MiniGameEndData>{{ZorvAttribute::Gold, 60}, {ZorvAttribute::Gold_Bonus, 150}};
         ZorvGameManager::CheckEndGameData();
       }},
      {"a shop buy", [&] { ZorvGameManager::TryPurchaseItem(item); }},
      {"the game over", [] { ZorvGameManager::GameData->ResetGameData(false); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const int32_t before = ZorvGameManager::Gold();
    step.change();
    // The other steps must really change the gold, or the comparison below would prove nothing.
    // The reset is left out of this check.
    if (std::string(step.what) != "the game over") {
      EXPECT_NE(ZorvGameManager::Gold(), before);
    }
    // A little longer than the one second a count takes.
    area.app->StepSeconds(1.1f);
    EXPECT_EQ(gold->Value(), savedGold());
  }
  // A restart: the run read back from its text is a new run object, shown on the next frame.
  ZorvGameData saved = *ZorvGameManager::GameData;
  // Changes a copy, so the counter cannot see 2210 until the new run object is put in place.
  saved.Gold = 2210;
  ZorvGameManager::GameData = std::make_shared<ZorvGameData>(*RecordSerializer::Deserialize<ZorvGameData>(*RecordSerializer::Serialize(saved)));
  // One frame is far too short for a count, so the right value now means that the counter jumped
  // to the new run's gold.
  area.app->Step();
  EXPECT_EQ(gold->Value(), 2210);
}

TEST(ZorvAdButton, TheHourlyOfferPaysOnceAnHourByTheClock) {
  HudArea area;
  platform::testing::FakeDevice phone;
  phone.platform = PlatformKind::Android;
  area.app->FixClock(MakeDateTime(2026, 12, 28, 10, 0, 0));
  auto& run = *ZorvGameManager::GameData;
  run.Gold = 0;
  // A run with no stamp has never been paid, and the offer counts as due.
  run.LastRewardGoldTimeStamp.reset();
  EXPECT_TRUE(ZorvAdButton::OfferDue());
  ZorvAdButton::OnPurchaseAdsReward();
  EXPECT_EQ(run.Gold, 450);
  // Kept as a copy so that the later check can tell whether the refused claim rewrote the stamp.
  const std::string stamp = *run.LastRewardGoldTimeStamp;
  EXPECT_EQ(stamp, "2026-12-28 10:00:00");
  // Within the hour: nothing, the stamp stays.
  area.app->FixClock(MakeDateTime(2026, 12, 28, 10, 59, 59));
  ZorvAdButton::OnPurchaseAdsReward();
  EXPECT_EQ(run.Gold, 450);
  EXPECT_EQ(*run.LastRewardGoldTimeStamp, stamp);
  // A button hides its offer and re-checks in 21 s; after the hour it shows it again.
  SceneObject* widget = SceneObject::Create("AdButton");
  widget->AddComponent<RectTransform>();
  Button* button = DefaultControls::CreateButton(widget, "Button", "", {200, 80});
  // Added after the button, which is already there as a child when the component starts.
  auto* ad = widget->AddComponent<ZorvAdButton>();
  area.app->Step(2);
  EXPECT_FALSE(button->Object()->ActiveSelf());
  // Two frames have come off the 21 s, so the timer is still above 20.
  EXPECT_GT(ad->timer, 20);
  // Exactly one hour after the stamp: the full hour itself already counts as due, while 59:59 did
  // not.
  area.app->FixClock(MakeDateTime(2026, 12, 28, 11, 0, 0));
  // Called directly to avoid stepping through the 21 s wait.
  ad->Refresh();
  EXPECT_TRUE(button->Object()->ActiveSelf());
  // The button was made with an empty text, so the amount was written by the offer.
  EXPECT_EQ(widget->GetComponentInChildren<Label>(true)->Text(), "<color=#ffd200ff>+450</color>");
  ZorvAdButton::OnPurchaseAdsReward();
  EXPECT_EQ(run.Gold, 900);
  area.app->Step();
  EXPECT_FALSE(button->Object()->ActiveSelf()) << "the reward event hides every offer";
}

TEST(ZorvScreenGlass, CracksLandOnTheSideOfTheHitAndFade) {
  HudArea area;
  const float w = 1920, h = 1080;
  SceneObject* canvas = area.stats->Object()->Parent();
  Image* image = DefaultControls::CreateImage(canvas, "Glass", {300, 300});
  auto* glass = image->Object()->AddComponent<ZorvScreenGlass>();
  struct Case {
    ZorvGlassDirection d;
    float x0, x1, y0, y1;
  };
  // The limits are shares of the screen measured from the anchor. For Up, x runs from -480 to 480
  // and y from 270 to 486 on a 1920 by 1080 screen.
  for (const Case& c : std::vector<Case>{{ZorvGlassDirection::Up, -0.25f, 0.25f, 0.25f, 0.45f},
                                         {ZorvGlassDirection::Left, -0.45f, -0.25f, -0.25f, 0.25f},
                                         {ZorvGlassDirection::Right, 0.25f, 0.45f, -0.25f, 0.25f},
                                         {ZorvGlassDirection::Down, -0.35f, 0.35f, -0.35f, 0.35f},
                                         {ZorvGlassDirection::Center, -0.35f, 0.35f, -0.35f, 0.35f}}) {
    SCOPED_TRACE(EnumToString(c.d));
    // The place varies within its area, so one try would say little; forty give a stray position a
    // fair chance to show.
    for (int i = 0; i < 40; ++i) {
      glass->Place(c.d, 3, 1.5f);
      const Vector2 p = RectTransform::Get(image->Object())->AnchoredPosition();
      EXPECT_GE(p.x, c.x0 * w - 1e-3f);
      EXPECT_LE(p.x, c.x1 * w + 1e-3f);
      EXPECT_GE(p.y, c.y0 * h - 1e-3f);
      EXPECT_LE(p.y, c.y1 * h + 1e-3f);
    }
  }
  EXPECT_FLOAT_EQ(image->Object()->LocalScale().x, 1.5f);
  // Three seconds: opaque for one, then fading over two.
  glass->Step(0.9f);
  // 2.1 s of the 3 are left, which is still more than the two seconds of fading.
  EXPECT_FLOAT_EQ(image->GetColor().a, 1);
  glass->Step(1.1f);
  // After 2.0 s one second is left of the two-second fade, so half the opacity remains.
  EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4f);
  // Passes the end at 3.1 s, where the image is switched off and not just left clear.
  glass->Step(1.1f);
  EXPECT_FALSE(image->Object()->ActiveSelf());
  // Half a second: a fade factor of 1, starting half clear.
  glass->Place(ZorvGlassDirection::Up, 0.5f, 1);
  // Opacity follows the time left times the factor, up to 1: here 0.5 s times 1 gives 0.5 from the
  // start.
  EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4f);
}

TEST(ZorvTextValueRoll, RollsToItsTargetAndCallsItsHandler) {
  HudArea area;
  SceneObject* canvas = area.stats->Object()->Parent();
  Label* label = DefaultControls::CreateLabel(canvas, "Roll", "");
  auto* roll = label->Object()->AddComponent<ZorvTextValueRoll>();
  roll->_text = label;
  // The speed is the size of the change per second but at least 10. So 7 rolls at 10 and ends
  // early, while -50 and 1250 take one second.
  EXPECT_FLOAT_EQ(ZorvTextValueRoll::SpeedFor(7), 10);
  EXPECT_FLOAT_EQ(ZorvTextValueRoll::SpeedFor(-50), 50);
  EXPECT_FLOAT_EQ(ZorvTextValueRoll::SpeedFor(1250), 1250);
  int calls = 0;
  roll->SetValue(1250, [&] { ++calls; });
  // 59 steps of a sixtieth reach about 1229, just short of the target, so the handler must not
  // have run yet.
  for (int i = 0; i < 59; ++i) roll->Step(1.f / 60);
  EXPECT_EQ(calls, 0);
  // Two sixtieths bring the total to 61, so small rounding losses cannot leave the roll short. The
  // text must still stop at 1250.
  roll->Step(2.f / 60);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(label->Text(), "1250");
  roll->SetValue(0, [&] { ++calls; });
  // No Step follows the second SetValue, so a target of zero is finished, handler included, within
  // the call.
  EXPECT_EQ(calls, 2);
}

TEST(ZorvCloudSystem, CloudsDriftTowardLowerXAndComeBackAtTheFarEdge) {
  HudArea area;
  SceneObject* layer = SceneObject::Create("Clouds");
  auto* clouds = layer->AddComponent<ZorvCloudSystem>();
  clouds->_sprites = {Sprite::TryLoad("Sprites/Zorv/Map/Cloud0"), Sprite::TryLoad("Sprites/Zorv/Map/Cloud1")};
  clouds->_ground = layer;
  clouds->cloudCount = 3;
  clouds->_cloudBoundsCentre = {0, 0};
  clouds->_cloudBoundsExtents = {5, 2};
  // The clouds must exist when this returns, as no frame is stepped, so the sprites, ground, count
  // and bounds are set before it.
  clouds->SetCloudRotation(0);
  ASSERT_EQ(clouds->Clouds.size(), 3u);
  // Each cloud puts two objects on the layer, itself and its shadow: 3 x 2 = 6.
  EXPECT_EQ(layer->ChildCount(), 6u);
  for (auto& cloud : clouds->Clouds) {
    EXPECT_GE(cloud->cloudSpeed, 0.1f);
    EXPECT_LE(cloud->cloudSpeed, 0.3f);
    // Starting from the middle keeps a step of at most 0.3 well away from the edge at -5, so the
    // drift is measured without a wrap.
    cloud->LocalPosition.x = 0;
    cloud->UpdateCloud(1);
    EXPECT_NEAR(cloud->LocalPosition.x, -cloud->cloudSpeed, 1e-4f);
    // Height is the distance in z between a cloud and its shadow, with the cloud at the lower z; x
    // is the same for both.
    EXPECT_NEAR(cloud->Cloud->LocalPosition().z, cloud->CloudShaddow->LocalPosition().z - cloud->height, 1e-4f);
    EXPECT_EQ(cloud->CloudShaddow->LocalPosition().x, cloud->Cloud->LocalPosition().x);
    EXPECT_FLOAT_EQ(cloud->CloudShaddow->GetComponent<SpriteRenderer>()->GetColor().a, 0.4f);
  }
  auto& first = *clouds->Clouds.front();
  // The slowest cloud moves 0.1, which takes it to -5.09, past the edge at -5. It must come back
  // at exactly 5, with height and y inside their ranges.
  first.LocalPosition.x = -4.99f;
  first.UpdateCloud(1);
  EXPECT_FLOAT_EQ(first.LocalPosition.x, 5);
  EXPECT_GE(first.height, 1);
  EXPECT_LE(first.height, 4);
  EXPECT_GE(first.LocalPosition.y, -2);
  EXPECT_LE(first.LocalPosition.y, 2);
}

}  // namespace

namespace {

TEST(CursorManager, AimsOnTheFightAndTheTappingGameAndForgetsAGoneManager) {
  HudArea area;
  // There is no manager yet, and asking for the type must still give an answer.
  EXPECT_EQ(CursorManager::GetCursorType(), CursorManager::CursorType::Default);
  SceneObject* o = SceneObject::Create("Cursor");
  auto* cursor = o->AddComponent<CursorManager>();
  auto tex = Texture::TryLoad("Sprites/Zorv/Map/Selectable");
  ASSERT_NE(tex, nullptr);
  cursor->_cursor_aim_red = Sprite::Create(tex, {0, 0, 224, 224});
  MiniGameManager::GoToMiniGame(MiniGameType::Boxing, false);
  area.app->Step(2);
  // The new screen is announced by hand with the game that the load has just made current.
  CursorManager::OnNewMiniGame(MiniGameManager::MiniGame());
  EXPECT_EQ(CursorManager::GetCursorType(), CursorManager::CursorType::Aim);
  CursorManager::HasEnoughStamina(false);
  EXPECT_EQ(CursorManager::GetCursorType(), CursorManager::CursorType::AimRed);
  // Half of the sprite's 224 pixels, so the aim points with its centre and not with a corner.
  EXPECT_FLOAT_EQ(Cursor::Instance().HotSpot().x, 112);
  // No current game counts as a screen without aiming.
  CursorManager::OnNewMiniGame(nullptr);
  EXPECT_EQ(CursorManager::GetCursorType(), CursorManager::CursorType::Default);
  SceneObject::Destroy(o);
  // The frame lets the destruction take effect before the instance is checked.
  area.app->Step();
  EXPECT_EQ(CursorManager::Instance(), nullptr);
  // With the manager gone the call must return quietly and leave the default cursor.
  CursorManager::HasEnoughStamina(true);
  EXPECT_EQ(CursorManager::GetCursorType(), CursorManager::CursorType::Default);
}

}  // namespace
