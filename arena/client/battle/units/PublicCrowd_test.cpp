// The arena crowd: seats from the battle's start data, looks, who may talk, wrapping with the
// camera, cheers and boos, and the start data it must survive.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "arena/client/battle/units/PublicManager.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/popups/SpeechBubble.h"
#include "arena/data/LobbyContent.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/base/Random.h"
#include "platform/testing/HeadlessApp.h"

namespace {

using platform::SceneObject;
// The same lowest int that InstantiateSpectators reads as a seat without a spectator. Other
// negative numbers pick a special look, so one above this value already seats somebody.
constexpr int32_t kEmpty = std::numeric_limits<int32_t>::min();

// Each test starts from the services made in SetUp and then calls Seat, which writes the start
// data and builds a crowd from it. Nothing drives the frames by itself: a test calls app.Step(),
// or UpdateUnit directly, when time should pass.
class CrowdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LobbyContent::LoadInternalData();
    app.BuildScene([&](platform::Scene&) {
      SceneObject* services = SceneObject::Create("Services");
      services->AddComponent<Option>();
      services->AddComponent<Updater>();
      // Kept so that tests can swap or clear GamePrefData later. The crowd reads it through
      // PlayerData::Instance(), so this component has to exist before any crowd is initialised.
      player = services->AddComponent<PlayerData>();
    });
  }
  // A crowd built from these seats' RandomInts in a story arena (or the arena given).
  PublicManager* Seat(const std::vector<int32_t>& randoms, int32_t arena = 0) {
    GameLobbyPreferenceData prefs;
    prefs.ArenaID = arena;
    for (size_t i = 0; i < randoms.size(); ++i)
      prefs.MapInitialData.SpectatorData.Units.push_back({static_cast<int32_t>(i), randoms[i]});
    // Must be set before Init, which reads the start data once to choose quotes and seat the
    // crowd. Changing it later does not move anyone.
    player->GamePrefData = prefs;
    PublicManager* crowd = nullptr;
    app.BuildScene([&](platform::Scene&) { crowd = PublicManager::Build(SceneObject::Create("Backdrop")); });
    crowd->Init();
    return crowd;
  }
  // A number of 1 or more picks from the ordinary looks, so n seats of 1 give n plain spectators.
  static std::vector<int32_t> Ordinary(int n) { return std::vector<int32_t>(static_cast<size_t>(n), 1); }
  platform::testing::HeadlessApp app{{.drawEveryFrame = false}};
  PlayerData* player = nullptr;
};

TEST_F(CrowdTest, ThirtySixSeatsFillTwoRowsAndOnlyTheMiddleSeatsTalk) {
  PublicManager* crowd = Seat(Ordinary(36));
  ASSERT_EQ(crowd->Spectators.size(), 36u);
  for (int s = 0; s < 36; ++s) {
    PublicUnit* unit = crowd->Spectators[static_cast<size_t>(s)].Get();
    ASSERT_NE(unit, nullptr);
    // Seat 0 stands at -2.125 and seat 17 at -2.125 + 0.25 x 17 = 2.125. Seat 18 is column 0
    // again, in the front row.
    EXPECT_NEAR(unit->Object()->LocalPosition().x, -2.125f + 0.25f * static_cast<float>(s % 18), 1e-5) << s;
    EXPECT_EQ(unit->Object()->Parent(), (s < 18 ? crowd->BackRowTransform : crowd->FrontRowTransform).Get()) << s;
    EXPECT_EQ(unit->Id, s);
    EXPECT_EQ(unit->UnitNameType, UnitNameType::Public);
    EXPECT_EQ(unit->chanceToSpeak, 30);
  }
  // These are the edges of the talking block, columns 4 to 13 of each row. Seat 32 is column 32 -
  // 18 = 14 and stays silent, while 22 and 31 below are columns 4 and 13 of the front row.
  for (int s : {3, 14, 32, 17, 0}) EXPECT_FALSE(crowd->Spectators[static_cast<size_t>(s)]->CanSpeak) << s;
  for (int s : {4, 13, 22, 31}) EXPECT_TRUE(crowd->Spectators[static_cast<size_t>(s)]->CanSpeak) << s;
  EXPECT_NE(PublicManager::GetRandomPublicMember(), nullptr);
}

TEST_F(CrowdTest, LooksAndSpecialKindsComeFromTheSeatsNumber) {
  PublicManager* crowd = Seat({-5, -20, 37, std::numeric_limits<int32_t>::max(), kEmpty + 1, kEmpty});
  // Empty seats hold none; the lowest int is an empty seat, one above it a special spectator.
  ASSERT_EQ(crowd->Spectators.size(), 6u);
  // The empty seat still has an entry, a null one, which is why the size above is 6 and not 5.
  EXPECT_EQ(crowd->Spectators[5].Get(), nullptr);
  // The kind is 1200 plus the number without its sign, modulo 17: -5 gives 1205, and -20 gives 20
  // % 17 = 3, so 1203.
  EXPECT_EQ(crowd->Spectators[0]->UnitNameType, static_cast<UnitNameType>(1205));
  EXPECT_EQ(crowd->Spectators[1]->UnitNameType, static_cast<UnitNameType>(1203)) << "kinds wrap at 17";
  // The lowest int plus one is -2147483647. Its remainder by 17 is 8, so the kind is 1208.
  EXPECT_EQ(crowd->Spectators[4]->UnitNameType, static_cast<UnitNameType>(1200 + 2147483647 % 17));
  EXPECT_GE(crowd->Spectators[0]->chanceToSpeak, 30);
  EXPECT_LE(crowd->Spectators[0]->chanceToSpeak, 60);
  EXPECT_EQ(crowd->GetUnitSprite(-5), &crowd->SpecialSpectatorSprites[5]);
  // Fixes the divisor at 12, whatever the sheet holds, so 37 must give index 1 and the largest int
  // index 7.
  crowd->SpectatorSprites.resize(12);
  EXPECT_EQ(crowd->GetUnitSprite(37), &crowd->SpectatorSprites[1]);
  EXPECT_EQ(crowd->GetUnitSprite(std::numeric_limits<int32_t>::max()), &crowd->SpectatorSprites[2147483647 % 12]);
  // No looks at all: no spectator, never a division by zero.
  crowd->SpectatorSprites.clear();
  crowd->SpecialSpectatorSprites.clear();
  EXPECT_EQ(crowd->GetUnitSprite(37), nullptr);
  EXPECT_EQ(crowd->GetUnitSprite(-5), nullptr);
}

TEST_F(CrowdTest, OversizedRoamingAndMissingStartDataGiveASafeCrowd) {
  // 100 seats are cut to 2 x 18 = 36 entries.
  EXPECT_EQ(Seat(Ordinary(100))->Spectators.size(), 36u) << "two rows of 18 at most";
  EXPECT_TRUE(Seat(Ordinary(36), 100)->Spectators.empty()) << "no crowd when roaming";
  player->GamePrefData.reset();
  PublicManager* none = nullptr;
  app.BuildScene([&](platform::Scene&) { none = PublicManager::Build(SceneObject::Create("Backdrop")); });
  none->Init();
  EXPECT_TRUE(none->Spectators.empty());
  // With nobody seated the pick has to stop before it draws a random index from an empty list.
  EXPECT_EQ(PublicManager::GetRandomPublicMember(), nullptr);
}

TEST_F(CrowdTest, ASpectatorPastTheViewWrapsARowAwayAndHidesForAFrame) {
  PublicManager* crowd = Seat(Ordinary(18));
  PublicUnit* last = crowd->Spectators[17].Get();  // at x 2.125
  // The right edge given is 1.9 and the spectator stands at 2.125, so it moves left by a whole
  // row, 18 x 0.25 = 4.5, to -2.375.
  last->UpdateUnit(0.01f, -2, 1.9f);
  EXPECT_NEAR(last->Object()->LocalPosition().x, 2.125f - 4.5f, 1e-5);
  EXPECT_FALSE(last->IsVisible());
  EXPECT_FALSE(last->Object()->ActiveSelf());
  // The left edge is now -2.5, so -2.375 lies inside the view and the spectator is not wrapped
  // back.
  last->UpdateUnit(0.01f, -2.5f, 1.9f);
  EXPECT_TRUE(last->IsVisible()) << "shown again on the next frame, at its new place";
  PublicUnit* first = crowd->Spectators[0].Get();  // at x -2.125
  first->UpdateUnit(0.01f, -1.9f, 2);
  EXPECT_NEAR(first->Object()->LocalPosition().x, -2.125f + 4.5f, 1e-5);
}

TEST_F(CrowdTest, ACheerMakesSomeSpectatorsScreamAndAGoneOneIsSkipped) {
  // Screaming is a matter of chance; the fixed seed makes the counts below come out the same on
  // each run.
  app.Seed(7);
  PublicManager* crowd = Seat(Ordinary(36));
  SceneObject::Destroy(crowd->Spectators[10]->Object());
  // Who plays the state at some frame of the next second and a bit.
  auto played = [&](const char* state) {
    // A set, because a spectator stays in the state for several frames and must count once.
    std::set<PublicUnit*> seen;
    for (int frame = 0; frame < 70; ++frame) {
      app.Step();
      for (const auto& held : crowd->Spectators)
        if (PublicUnit* unit = held.Get())
          if (unit->GetComponent<platform::Animator>()->IsInState(state)) seen.insert(unit);
    }
    return seen.size();
  };
  // No camera here: the whole crowd is in view.
  crowd->minX = -10;
  // Step changes these bounds only when it has a camera, so the values set here last for the whole
  // test. Every seat lies within 2.125 of the centre, so nobody wraps.
  crowd->maxX = 10;
  crowd->MakeCrowdScream();
  // Each spectator screams with a chance of 1 - 0.5 x 0.65.
  const size_t screaming = played("Scream");
  // 35 spectators are left after the one destroyed, and at 0.675 each about 24 are expected to
  // scream. The upper bound shows that not all of them did.
  EXPECT_GT(screaming, 10u);
  EXPECT_LT(screaming, 35u);
  crowd->MakeCrowdBoo();
  EXPECT_GT(played("Boo"), 10u);
}

TEST_F(CrowdTest, NoTwoBubblesOverlapAndAQuoteWaitsForRoom) {
  PublicManager* crowd = Seat(Ordinary(36));
  crowd->minX = -10;
  crowd->maxX = 10;
  app.Step();
  // Every talking seat shouts the widest line at once: neighbours' bubbles would cover each other.
  for (const auto& held : crowd->Spectators)
    if (PublicUnit* unit = held.Get(); unit && unit->CanSpeak) unit->UpdateTextBubble("Hooray, hooray!");
  // The first set holds who shows a bubble in frame 0, the second who shows one in any frame. The
  // difference is the speakers who had to wait.
  std::set<PublicUnit*> first, ever;
  bool overlapped = false;
  // Eight seconds at 60 frames each, ended early by the first overlap so that one failure is not
  // reported again for every later frame.
  for (int frame = 0; frame < 60 * 8 && !overlapped; ++frame) {
    std::vector<std::pair<PublicUnit*, platform::Rect>> shown;
    for (const auto& held : crowd->Spectators)
      if (PublicUnit* unit = held.Get(); unit && unit->SpeechBubble && unit->SpeechBubble->IsVisible())
        shown.emplace_back(unit, unit->SpeechBubble->WorldRect());
    for (size_t a = 0; a < shown.size(); ++a)
      for (size_t b = a + 1; b < shown.size(); ++b) {
        const platform::Rect &p = shown[a].second, &q = shown[b].second;
        // Strict comparisons: bubbles that merely touch pass here, although BubbleFits already
        // refuses them.
        if (p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height) {
          ADD_FAILURE() << "seats " << shown[a].first->Id << " and " << shown[b].first->Id << " overlap at frame " << frame;
          overlapped = true;
        }
      }
    for (const auto& [unit, rect] : shown) {
      EXPECT_GT(rect.width, 0.2f);
      // Below 0.5, the distance between every other seat, so two speakers with one seat between
      // them can talk at the same time.
      EXPECT_LT(rect.width, 0.5f) << "in world units";
      if (frame == 0) first.insert(unit);
      ever.insert(unit);
    }
    app.Step();
  }
  EXPECT_GE(first.size(), 6u) << "every other talking seat speaks at once";
  EXPECT_GT(ever.size(), first.size()) << "a waiting quote shows once its neighbour's bubble is gone";
  // By now the eight seconds are over, so each quote has been shown or given up.
  for (const auto& held : crowd->Spectators)
    if (PublicUnit* unit = held.Get()) {
      EXPECT_FALSE(unit->IsQuoteWaiting()) << "no quote waits for ever: " << unit->Id;
    }
}

}  // namespace
