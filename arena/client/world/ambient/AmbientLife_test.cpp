// The hub's ambient life: the chickens' taps and giant, the street's figures, the flyers' hits and
// collisions and the daily chests' taps and consumption, on the life the hub builds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "arena/client/kit/ports/fakes/FakeHubPort.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/world/ambient/ChickenManager.h"
#include "arena/client/world/ambient/DailyChestManager.h"
#include "arena/client/world/ambient/FlyerManager.h"
#include "arena/client/world/ambient/HubAmbientLife.h"
#include "arena/client/world/ambient/PasserByManager.h"
#include "arena/client/world/ambient/PasserManager.h"
#include "arena/client/world/cameras/HubCameraFixture.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ItemEnums.h"
#include "arena/server/facade/LocalServerManager.h"
#include "arena/server/player/InventoryManager.h"
#include "arena/server/player/PlayerProgressManager.h"
#include "foundation/core/Updater.h"
#include "platform/services/GameBackend.h"
#include "platform/base/Random.h"
#include "platform/testing/HeadlessApp.h"

namespace {

using namespace platform;
using namespace world;

// Builds the ambient life under a lobby of its own, so the tests can call the managers and figures
// directly and step time by hand.
struct AmbientLife : ::testing::Test {
  void SetUp() override {
    // Seeded before the build, which already draws random numbers: each chicken picks an action
    // and a place while it is set up.
    Random::Seed(7);
    app.BuildScene([&](Scene&) {
      SceneObject::Create("Updater")->AddComponent<Updater>();
      lobby = SceneObject::Create("Lobby");
      life = BuildHubAmbientLife(*lobby);
    });
    app.Step();
  }
  template <class T>
  T* Find() const {
    return life->GetComponentInChildren<T>(true);
  }
  // Picks the sky whose scale is 2 out of those the hub builds; null when there is none.
  FlyerManager* NearSky() const {
    for (FlyerManager* sky : life->GetComponentsInChildren<FlyerManager>(true))
      if (sky->_scale == 2) return sky;
    return nullptr;
  }

  // Declared first, so the app is built before the other members and destroyed after them.
  platform::testing::HeadlessApp app{platform::testing::HeadlessOptions{.width = 480, .height = 270}};
  SceneObject* lobby = nullptr;
  SceneObject* life = nullptr;
  Lifetimed owner;
};

// Nine taps only count. The tenth sets the count back to 0, brings the giant out and asks for the
// rating, all inside the same OnChickenPressed call.
TEST_F(AmbientLife, EveryTenthChickenTapBringsTheGiantAndTheRatingOnce) {
  ChickenManager* yard = Find<ChickenManager>();
  ASSERT_EQ(yard->Chickens.size(), 5u);
  EXPECT_FALSE(yard->Chickens[0]->Object()->ActiveSelf()) << "the first chicken waits for a rating";
  // Records the hub calls made from here on, so the requests for a rating can be counted.
  FakeHubPort hub;
  ChickenUnit* chicken = yard->Chickens[2].Get();
  for (int tap = 0; tap < 10; ++tap) chicken->OnChickenPressed();
  EXPECT_EQ(hub.Calls("ShowRate").size(), 1u);
  EXPECT_TRUE(yard->ChickenGiant->Object()->ActiveSelf());
  // While the giant is out, taps count for nothing.
  for (int tap = 0; tap < 5; ++tap) yard->Chickens[3]->OnChickenPressed();
  // The count was reset by the tenth tap and stays 0 because the giant has switched ClickEnabled
  // off.
  EXPECT_EQ(yard->click_count, 0);
  // The giant goes inactive through Hide, which also switches the taps on again; the next tap
  // therefore counts as the first of a new round.
  ASSERT_TRUE(app.StepUntil([&] { return !yard->ChickenGiant->Object()->ActiveSelf(); }, 600)) << "the giant leaves";
  chicken->OnChickenPressed();
  EXPECT_EQ(yard->click_count, 1);
  EXPECT_EQ(hub.Calls("ShowRate").size(), 1u);
}

TEST_F(AmbientLife, ARunningChickenIsFourTimesAsFastAndGrowsTowardTheYardsBottom) {
  ChickenManager* yard = Find<ChickenManager>();
  ChickenUnit* chicken = yard->Chickens[1].Get();
  // WalkRectSize holds half the yard's size, so -h is the bottom edge.
  const float h = chicken->WalkRectSize.y;
  struct Case {
    ChickenUnit::ChickenAction action;
    float perSecond;
  } cases[] = {{ChickenUnit::ChickenAction::Walking, 0.3f}, {ChickenUnit::ChickenAction::Running, 1.2f}};
  for (const Case& c : cases) {
    chicken->Object()->SetLocalPosition({-1.5f, -h, 0});
    chicken->TargetPosition = {1.5f, -h, 0};
    // Set directly rather than through RunToTarget, which would replace the target chosen above
    // with a random one.
    chicken->state = c.action;
    chicken->Move(0.5f);
    // In half a second a walk covers 0.15 and ends at -1.35; a run covers 0.6 and ends at -0.9.
    EXPECT_NEAR(chicken->Object()->LocalPosition().x, -1.5f + c.perSecond * 0.5f, 1e-4) << EnumName(c.action);
    // The scale is 1 + 0.125 * (1 - y / h); with y at -h that gives 1 + 0.125 * 2 = 1.25.
    EXPECT_NEAR(chicken->Object()->LocalScale().x, 1.25f, 1e-4) << "at the bottom edge";
  }
  // It never overshoots its target.
  chicken->TargetPosition = {-1.2f, -h, 0};
  chicken->state = ChickenUnit::ChickenAction::Running;
  chicken->Object()->SetLocalPosition({-1.25f, -h, 0});
  // A second of running would cover 1.2 while the target is 0.05 away, so the chicken is put on
  // the target instead.
  chicken->Move(1);
  // The choice made on arrival never picks Running, so this holds whatever number is drawn.
  EXPECT_NE(chicken->State(), ChickenUnit::ChickenAction::Running) << "arrived, it decides anew";
  EXPECT_NEAR(chicken->Object()->LocalPosition().x, -1.2f, 1e-4);
}

// The first chicken is inactive here, as no rating is known, yet the scare goes through the whole
// list without asking who is shown.
TEST_F(AmbientLife, APickedChestScaresEveryChickenHiddenOnesToo) {
  ChickenManager* yard = Find<ChickenManager>();
  yard->OnDailyChestPicked();
  for (const auto& chicken : yard->Chickens) EXPECT_EQ(chicken->State(), ChickenUnit::ChickenAction::Running);
}

TEST_F(AmbientLife, TheStreetHoldsNineteenFiguresAndSendsOneMoreEveryHalfSecond) {
  PasserManager* street = Find<PasserManager>();
  app.Step();
  ASSERT_TRUE(street->IsInit());
  ASSERT_EQ(street->Passers.size(), 19u) << "two regular templates of 8 and one Plumbo of 3";
  // Counts the figures that are out on the street; those waiting in the pool are in the Null
  // state.
  auto active = [&] {
    int n = 0;
    for (const auto& p : street->Passers) n += p && p->State() != Passer::PasserState::Null ? 1 : 0;
    return n;
  };
  const int first = active();
  EXPECT_GE(first, 4);
  EXPECT_LE(first, 6);
  // Just over two seconds, so that the fourth half-second mark is surely passed.
  app.StepSeconds(2.05f);
  // Only two more are asked for, which leaves room for figures that went out of sight in the
  // meantime.
  EXPECT_GE(active(), first + 2) << "about four more in two seconds, less those that left at once";
}

TEST_F(AmbientLife, ATapOnAChattingFigureSendsOnlyItOffAtSpeedOne) {
  PasserManager* street = Find<PasserManager>();
  app.Step();
  Passer* a = street->Passers[0].Get();
  Passer* b = street->Passers[1].Get();
  a->StartWalking(false);
  b->StartWalking(false);
  // Frees the second figure for a chat, whatever its start left in the flag.
  b->isBusy = false;
  // One bump need not lead to a chat, so it is repeated up to 64 times; the two assertions below
  // catch a chat that never began.
  for (int i = 0; i < 64 && a->State() != Passer::PasserState::Talking; ++i) a->OnBumped(b);
  ASSERT_EQ(a->State(), Passer::PasserState::Talking);
  ASSERT_EQ(b->State(), Passer::PasserState::Talking);
  a->OnQuietPressed();
  EXPECT_EQ(a->State(), Passer::PasserState::Walking);
  EXPECT_EQ(a->Speed, 1);
  // The partner keeps its state: the tap ends the chat for the tapped figure alone.
  EXPECT_EQ(b->State(), Passer::PasserState::Talking);
}

TEST_F(AmbientLife, TheSecondCrowdsPoolFillsEvenFromRareOrNegativeRarities) {
  PasserByManager* crowd = Find<PasserByManager>();
  app.Step();
  EXPECT_EQ(crowd->PasserBys.size(), 20u);
  // Every template set below zero: the fill still ends, with 20 figures.
  auto* fresh = SceneObject::Create("Fresh", life)->AddComponent<PasserByManager>();
  // Both crowds now share one set of templates. The first crowd has been filled and checked by
  // this point, so changing the rarities below does not disturb it.
  fresh->PasserBysPrefab = crowd->PasserBysPrefab;
  for (PasserBy* t : crowd->PasserBysPrefab->GetComponentsInChildren<PasserBy>(true)) t->_rarityPercentage = -5;
  // Called by hand, after the rarities were changed, so the fill sees the negative values.
  fresh->Init();
  EXPECT_EQ(fresh->PasserBys.size(), 20u);
}

TEST_F(AmbientLife, FlyersTakeTheirKindsHitPointsAndAFallingOneIgnoresTaps) {
  // Listed in the order of the enum's numbers.
  const int hp[] = {1, 3, 3, 3, 5, 2, 12, 10, 6, 12, 1, 6};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(Flyer::HPOf(static_cast<Flyer::FlyerName>(k)), hp[k]) << k;
  // A number outside the twelve kinds gets one hit point.
  EXPECT_EQ(Flyer::HPOf(static_cast<Flyer::FlyerName>(40)), 1);
  FlyerManager* sky = NearSky();
  app.Step();
  Flyer* f = sky->CreateFlyer("Prefabs/Hub/Flyers/Dragon");
  f->Fly(false);
  // A dragon has 12 hit points, so eleven taps leave it flying with one.
  for (int tap = 0; tap < 11; ++tap) f->OnPressed();
  EXPECT_TRUE(f->IsFlying);
  f->OnPressed();
  EXPECT_FALSE(f->IsFlying) << "the twelfth tap fells a dragon";
  f->OnPressed();
  // A tap that still counted would have brought this to -1.
  EXPECT_EQ(f->HP, 0) << "a falling flyer takes no taps";
}

TEST_F(AmbientLife, APairThatCollidedDoesNotCollideAgainUntilItHasParted) {
  FlyerManager* sky = NearSky();
  app.Step();
  // The flyers already in the sky are hidden, so that a hit on the pair can only come from the
  // pair itself.
  for (const auto& f : sky->Flyers)
    if (f) f->Object()->SetActive(false);
  Flyer* a = sky->CreateFlyer("Prefabs/Hub/Flyers/Dragon");
  Flyer* b = sky->CreateFlyer("Prefabs/Hub/Flyers/Dragon");
  for (Flyer* f : {a, b}) f->Fly(false);
  // The pair gets the same order, opposite directions and one shared place, so the two meet at the
  // first step.
  b->OrderId = a->OrderId;
  a->Direction = 1;
  b->Direction = -1;
  // Side by side and not moving apart: checked every frame for a second.
  a->Speed = b->Speed = 0;
  b->Object()->SetLocalPosition(a->Object()->LocalPosition());
  // Sixty steps at the same spot must cost one hit point, from 12 to 11. Counting a collision per
  // frame would use up all twelve.
  for (int frame = 0; frame < 60; ++frame) sky->Step(1.f / 60);
  EXPECT_EQ(a->HP, 11);
  EXPECT_EQ(b->HP, 11);
  // Parted, then together again: a second collision.
  b->Object()->Translate({0.5f, 0, 0});
  // This step sees the two apart and ends their first contact. Without it the move back would
  // still belong to that contact and cost nothing.
  sky->Step(1.f / 60);
  b->Object()->SetLocalPosition(a->Object()->LocalPosition());
  sky->Step(1.f / 60);
  EXPECT_EQ(a->HP, 10);
}

TEST_F(AmbientLife, ASkyNeverHoldsMoreThanItsMaximum) {
  FlyerManager* sky = NearSky();
  app.Step();
  // Emptied references are removed first, so the sizes below count flyers that exist.
  std::erase_if(sky->Flyers, [](const Ref<Flyer>& f) { return !f; });
  const size_t before = sky->Flyers.size();
  ASSERT_EQ(before, 3u);
  // One more makes 3 + 1 = 4, which is within the maximum of five.
  sky->StartAFlyer(1, true);
  EXPECT_EQ(sky->Flyers.size(), 4u);
  sky->StartAFlyer(2, true);
  // 4 + 2 = 6 is too many, and then neither of the two is started, although one would have fitted.
  EXPECT_EQ(sky->Flyers.size(), 4u) << "two more would pass five";
}

TEST_F(AmbientLife, AChestPositionLiesAQuarterToThreeEighthsOutOnEitherSide) {
  // With a width of 800 a quarter is 200 and three eighths are 300, the bounds checked below.
  auto* chests = SceneObject::Create("Wide", life)->AddComponent<DailyChestManager>(800.f);
  std::set<bool> sides;
  for (int i = 0; i < 200; ++i) {
    const float x = chests->GetRandomChestPosition().x;
    EXPECT_GE(std::fabs(x), 200);
    EXPECT_LE(std::fabs(x), 300);
    sides.insert(x > 0);
  }
  // Two hundred draws make it practically certain that both sides turn up.
  EXPECT_EQ(sides.size(), 2u);
}

// A tray item with nothing but an id, which is what ties a chest to its item in these tests.
InventoryItem TrayItem(const std::string& id) {
  InventoryItem item;
  item.Id = id;
  return item;
}

TEST_F(AmbientLife, OneChestPerTrayItemAndAGoneItemsChestIsConsumed) {
  DailyChestManager* chests = Find<DailyChestManager>();
  std::vector<InventoryItem> tray;
  for (int i = 0; i < 50; ++i) tray.push_back(TrayItem("item " + std::to_string(i)));
  chests->UpdateChests(tray);
  // The same tray again: items that already have a chest must not get a second one.
  chests->UpdateChests(tray);
  EXPECT_EQ(chests->DailyChests.size(), 50u) << "never two chests for one item";
  FakeHubPort hub;
  tray.erase(tray.begin());
  // Held before the update, because the reference becomes empty once the chest is destroyed, and
  // that is what the wait below looks for.
  Ref<DailyChest> gone = chests->DailyChests.front();
  chests->UpdateChests(tray);
  ASSERT_TRUE(app.StepUntil([&] { return !gone; }, 400)) << "consumed and destroyed";
  EXPECT_EQ(hub.Calls("AddButtonNotification"), (std::vector<std::string>{"AddButtonNotification 1"}));
  // A further update clears the destroyed chest's entry from the list, which leaves 49 for the 49
  // items.
  chests->UpdateChests(tray);
  EXPECT_EQ(chests->DailyChests.size(), 49u);
}

TEST_F(AmbientLife, AChestSendsItsGrabOnceAndIgnoresTapsWithinASecond) {
  DailyChestManager* chests = Find<DailyChestManager>();
  DailyChest* chest = chests->CreateDailyChest(TrayItem("chest"));
  FakeHubPort hub;
  // The fake hub now answers that the grab was not sent.
  hub.grabSends = false;
  chest->OnChestPressed();
  chest->OnChestPressed();
  EXPECT_EQ(hub.Calls("GrabItemFrom").size(), 1u) << "a second tap within a second is ignored";
  // Longer than the second in which a repeated tap is ignored.
  app.StepSeconds(1.1f);
  hub.grabSends = true;
  chest->OnChestPressed();
  EXPECT_EQ(hub.Calls("GrabItemFrom").size(), 2u) << "a grab nothing sent may be tried again";
  app.StepSeconds(1.1f);
  chest->OnChestPressed();
  chest->OnChestPressed();
  // Still the same two calls: the first failed, the second was sent, and the taps after it add
  // none although the second had passed.
  EXPECT_EQ(hub.Calls("GrabItemFrom"), (std::vector<std::string>{"GrabItemFrom 1 chest", "GrabItemFrom 1 chest"})) << "after a sent grab no tap sends another";
}

}  // namespace

namespace {

// The hub camera's tap on the base reaches the chicken under it.
TEST_F(HubCameraFixture, ATapOnTheBasesChickenMakesItRunOff) {
  Build();
  // Both crowds are switched off, so that no figure can stand over the chicken and take the tap.
  for (const char* crowd : {"Passers", "PasserBys"})
    if (SceneObject* o = SceneObject::Find(crowd)) o->SetActive(false);
  Mediator()->JumpTo(BackgroundTarget::MainBase);
  app.Step(2);
  world::ChickenManager* yard = world::ChickenManager::Instance();
  ASSERT_TRUE(yard);
  world::ChickenUnit* chicken = yard->Chickens[1].Get();
  chicken->Object()->SetLocalPosition({0, 0, 0});
  // A standing chicken is not moved by the yard's tick, so it is still there when the tap comes.
  chicken->state = world::ChickenUnit::ChickenAction::Standing;
  app.Step();
  const Vector3 at = chicken->Object()->Position();
  // The tap point is worked out through the camera, so the test does not depend on where the base
  // lies on screen.
  const Vector3 screen = Cam()->WorldToScreenPoint({at.x, at.y, 0});
  view->HandleTap({screen.x, screen.y});
  EXPECT_EQ(chicken->State(), world::ChickenUnit::ChickenAction::Running);
  // The count shows that the tap went through OnChickenPressed; a mere scare would also make the
  // chicken run but would not count.
  EXPECT_EQ(yard->click_count, 1);
}

}  // namespace

namespace {

using arena::server::LocalServerManager;

// The life on a signed-in player's hub: the store holds the offline server's records.
struct SignedInAmbientLife : AmbientLife {
  void SetUp() override {
    LobbyContent::Clear();
    LobbyContent::LoadInternalData();
    LobbyContent::LoadInternalCatalog();
    platform::BackendLoginResult login;
    LocalServerManager::InitPlayerInstance(&login);
    // The content and the player instance come first, so both are there when the life is built;
    // the store is created and filled last.
    AmbientLife::SetUp();
    app.BuildScene([&](Scene&) { store = SceneObject::Create("Store")->AddComponent<PlayerData>(); });
    const PlayerCombinedPayLoad payLoad = Player().CreatePayLoad();
    store->UpdatePlayerData(&payLoad);
  }
  // The server's player and the lobby content are static, so they would otherwise reach the next
  // test.
  void TearDown() override {
    LocalServerManager::Reset();
    LobbyContent::Clear();
  }
  static arena::server::PlayerInstance& Player() { return *LocalServerManager::PlayerInstance(); }
  PlayerData* store = nullptr;
};

TEST_F(SignedInAmbientLife, TheFirstChickenComesOutOnceTheSavedProgressSaysRated) {
  ChickenManager* yard = Find<ChickenManager>();
  ASSERT_TRUE(store->EditGameProgress([](PlayerGameProgress& p) { p.HasRated = false; }));
  // Raised by hand with the stored progress, which makes the yard look at the flag again.
  PlayerData::HubProgressChanged.Invoke(*store->GameProgress());
  EXPECT_FALSE(yard->Chickens[0]->Object()->ActiveSelf());
  ASSERT_TRUE(store->EditGameProgress([](PlayerGameProgress& p) { p.HasRated = true; }));
  EXPECT_TRUE(Player().PlayerProgressManager->PlayerGameProgress.HasRated) << "the saved record holds the flag";
  PlayerData::HubProgressChanged.Invoke(*store->GameProgress());
  EXPECT_TRUE(yard->Chickens[0]->Object()->ActiveSelf());
}

TEST_F(SignedInAmbientLife, TheServersDailyChestStandsOnTheBaseOnceAndGoesWhenItsItemLeaves) {
  DailyChestManager* chests = Find<DailyChestManager>();
  ASSERT_TRUE(Player().InventoryManager->AddDailyChest());
  EXPECT_FALSE(Player().InventoryManager->AddDailyChest()) << "one daily chest at a time";
  PlayerCombinedPayLoad payLoad = Player().CreatePayLoad();
  store->UpdatePlayerData(&payLoad);
  // The same payload twice stands for a repeated update: the item's chest must not be doubled.
  store->UpdatePlayerData(&payLoad);
  ASSERT_EQ(chests->DailyChests.size(), 1u);
  Ref<DailyChest> chest = chests->DailyChests.front();
  // The grab moves the item into the inventory grid: the tray is empty and the chest is consumed.
  platform::Dictionary<std::string, InventoryData> moved;
  for (const auto& [id, item] : *store->InventoryItems)
    if (item.Location() == static_cast<int32_t>(ItemLocation::DailyChest)) {
      // A copy of the item's record in which only the location changes, as after a grab.
      InventoryData entry = *item.Record();
      entry.ItemLocationData.LId = static_cast<int32_t>(ItemLocation::Inventory);
      moved.Set(id, entry);
    }
  store->UpdateInventoryItems(&moved);
  ASSERT_TRUE(app.StepUntil([&] { return !chest; }, 400));
  // The list may still hold the emptied reference until the next chest update, so both outcomes
  // are accepted.
  EXPECT_TRUE(chests->DailyChests.empty() || !chests->DailyChests.front());
}

}  // namespace
