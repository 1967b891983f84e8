// The battle scene's unit registry and places: units made from the records on the places of the
// grid, joiners counted, a cutscene record stopping the walk, and a scene whose markers do not fit.
#include <gtest/gtest.h>

#include "arena/client/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

using State = arena::server::BattleState;
using VisualBattleManagerTest = RoomFixture;

// One room runs through four numbered snapshots, and later steps lean on earlier ones: rat4, made
// by snapshot 3, is the unit that snapshot 4 moves.
TEST_F(VisualBattleManagerTest, RecordsBecomeUnitsOnTheirPlacesAndLateJoinersAreCounted) {
  // Computer fighters have no figure of their own: they use the fighter's.
  std::erase_if(LobbyData::UnitTemplates, [](const std::string& path) { return path.ends_with("/VarrinAI"); });
  Send(Snapshot(1, {{"me1", Joining(0, 0, true, UnitNameType::Player)}, {"ai", Joining(0, 1, true, UnitNameType::VarrinAI)},
                    {"rat1", Joining(1, 0)}, {"rat2", Joining(1, 5)}},
                "me1", State::PlayerTurn, true));
  // Four units for four records also shows that "ai" was made although its own template was erased
  // above.
  EXPECT_EQ(Visuals().Units.size(), 4u);
  // These four count as there from the start, so no countdown is set and snapshot 1 is confirmed
  // without waiting for arrivals.
  EXPECT_NE(Mediator().CurrentEventType, BattleMediator::BattleEventType::OnCountdownZero);
  EXPECT_EQ(Confirmed(), std::vector<int32_t>{1});
  // Each unit stands where its place marker is.
  for (const char* id : {"me1", "ai", "rat1", "rat2"}) {
    Unit* unit = Visuals().GetUnit(id);
    ASSERT_NE(unit, nullptr) << id;
    // The place is looked up with the ids the unit itself holds, which ties the registry to the
    // grid. Only x and y are compared below, not the depth.
    platform::SceneObject* place = Visuals().PositionManager->GetUnitPosition(unit->TeamId, unit->PositionId);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(unit->Object()->Position().x, place->Position().x) << id;
    EXPECT_EQ(unit->Object()->Position().y, place->Position().y) << id;
    EXPECT_TRUE(unit->IsPlayer);
  }
  // "ai" shares team 0 with "me1" and is still not ours, so being on the same side is not enough
  // to be commanded by the player.
  ASSERT_EQ(Mediator().OurUnits.size(), 1u) << "only the player's own fighter is ours";
  EXPECT_EQ(Mediator().OurUnits[0]->CharacterId, "me1");

  // A later snapshot with one newcomer not there from the start: a countdown of one.
  Send(Snapshot(2, {{"rat3", Joining(1, 2, false)}}));
  EXPECT_EQ(Mediator().CurrentEventType, BattleMediator::BattleEventType::OnCountdownZero);
  // The count comes from the single record whose third Joining argument is false.
  EXPECT_EQ(Mediator().EventCountDown, 1);
  // The list holds 2 alone and not 1 and 2, so Confirmed gives what came in since it was last
  // asked.
  EXPECT_EQ(Confirmed(240), std::vector<int32_t>{2}) << "the newcomer reports when it has reached its place";

  // A cutscene record in the middle: the units before it come, those after it do not.
  BattleCharacterData cutscene;
  cutscene.CutsceneID = 3;
  // List order decides here. Sorted by id, "rat5" would come before "scene" and would be made, so
  // the records must be walked in the order they were sent.
  Send(Snapshot(3, {{"rat4", Joining(1, 3)}, {"scene", cutscene}, {"rat5", Joining(1, 4)}}));
  EXPECT_NE(Visuals().GetUnit("rat4"), nullptr);
  EXPECT_EQ(Visuals().GetUnit("rat5"), nullptr);
  // A team change moves the unit to its new side's place.
  BattleCharacterData turned = Joining(0, 2);
  // The id is already registered, so the existing unit is moved from team 1, place 3 to team 0,
  // place 2, which "me1" and "ai" on places 0 and 1 leave free.
  Send(Snapshot(4, {{"rat4", turned}}));
  Unit* rat4 = Visuals().GetUnit("rat4");
  EXPECT_EQ(rat4->TeamId, 0);
  EXPECT_EQ(rat4->Object()->Position().x, Visuals().PositionManager->GetUnitPosition(0, 2)->Position().x);
}

// Allies and enemies are relative to the acting unit, not to the player: with "rat1" acting, team
// 1 is the allied side and the player's fighters are the enemies.
TEST_F(VisualBattleManagerTest, SideQueriesFollowTheUnitWhoseTurnItIs) {
  EXPECT_FALSE(Visuals().GetAllUnits()) << "none, not an empty list, before any unit";
  Send(Snapshot(1, {{"me1", Joining(0, 0, true, UnitNameType::Player)}, {"me2", Joining(0, 1, true, UnitNameType::Player)},
                    {"rat1", Joining(1, 0)}, {"rat2", Joining(1, 1)}},
                "rat1", State::OnAnimation, true));
  // Flattens a result to ids in the order returned. No result and an empty list both come out as
  // an empty vector, so the absent case has its own check above.
  auto names = [](const std::optional<std::vector<Unit*>>& units) {
    std::vector<std::string> out;
    if (units)
      for (Unit* u : *units) out.push_back(u->CharacterId);
    return out;
  };
  EXPECT_EQ(names(Visuals().GetAllEnemies()), (std::vector<std::string>{"me1", "me2"}));
  EXPECT_EQ(names(Visuals().GetAllAllies()), (std::vector<std::string>{"rat1", "rat2"}));
  EXPECT_EQ(names(Visuals().GetAllAlliesExcludingSelf()), (std::vector<std::string>{"rat2"}));
  // "rat1" is named again so that it stays the acting unit. With "rat2" dead it has no ally left,
  // so the list is empty and the random pick is null.
  Send(Snapshot(2, {{"rat2", Dead()}}, "rat1"));
  EXPECT_EQ(names(Visuals().GetAllAlliesExcludingSelf()), std::vector<std::string>{});
  EXPECT_EQ(Visuals().GetRandomAllyExcludingSelf(), nullptr);
  // Three ids are asked for and two units returned: an unknown id is left out, with no null in its
  // place.
  EXPECT_EQ(Visuals().GetUnits({"me2", "nobody", "rat1"}).size(), 2u);
  EXPECT_EQ(Visuals().GetUnit(""), nullptr);
}

// Runs one check under both start orders of view and registry. The snapshot arrives while the
// ready signal is still being sent, so whoever sends it must already have its listeners in place.
class ReadySignalTest : public BattleFixture {
 protected:
  // The server answers the ready signal with the first snapshot inside the call.
  void ExpectFirstSnapshotApplied(bool viewFirst) {
    SignIn();
    RecordingRoom* room = EnterRecordingRoom();
    ASSERT_NE(room, nullptr);
    // Must be set before BuildBattle, because the ready signal goes out while the battle starts
    // up.
    room->onReady = [] {
      arena::server::BattleInstance::OnBattleUpdate.Invoke(
          Snapshot(1, {{"rat1", Joining(1, 0)}, {"rat2", Joining(1, 1)}}, "", State::Starting, true));
    };
    BuildBattle(viewFirst);
    app->Step(2);
    // One signal whichever part starts first; a second would bring the same snapshot again.
    EXPECT_EQ(room->readies, 1);
    ASSERT_NE(VisualBattleManager::Instance(), nullptr);
    EXPECT_EQ(Visuals().Units.size(), 2u);
    EXPECT_EQ(room->confirmed, std::vector<int32_t>{1});
  }
};

TEST_F(ReadySignalTest, TheFirstSnapshotIsAppliedWhenTheInterfaceStartsBeforeTheUnitRegistry) {
  ExpectFirstSnapshotApplied(true);
}

TEST_F(ReadySignalTest, TheFirstSnapshotIsAppliedWhenTheUnitRegistryStartsFirst) { ExpectFirstSnapshotApplied(false); }

// Builds three teams of seven markers, one more than the grid takes in both directions, and checks
// the last place that fits and the first ones that do not.
TEST(UnitPositionManagerTest, MarkersBeyondTwoTeamsOfSixAreLeftOutOfTheGrid) {
  platform::testing::HeadlessApp app;
  UnitPositionManager* grid = nullptr;
  platform::SceneObject* placeholder = nullptr;
  app.BuildScene([&](platform::Scene&) {
    platform::SceneObject* root = platform::SceneObject::Create("Places");
    grid = root->AddComponent<UnitPositionManager>();
    for (int team = 0; team < 3; ++team) {
      platform::SceneObject* side = platform::SceneObject::Create("Team", root);
      side->AddComponent<UnitTeamPosition>();
      for (int place = 0; place < 7; ++place) {
        platform::SceneObject* spot = platform::SceneObject::Create("Place", side);
        spot->AddComponent<UnitPosition>();
        // The x coordinate names the marker: team 1, place 5 stands at 1 * 10 + 5 = 15, the value
        // checked below.
        spot->SetLocalPosition({static_cast<float>(team * 10 + place), 0, 0});
        if (team == 0 && place == 0) placeholder = platform::SceneObject::Create("Placeholder", spot);
      }
    }
  });
  // Init runs after the scene is built, when the markers exist to be found. The child count is
  // read only after a further frame.
  grid->Init();
  app.Step();
  EXPECT_EQ(grid->GetUnitPosition(1, 5)->Position().x, 15.f);
  EXPECT_EQ(grid->GetUnitPosition(0, 6), nullptr);
  EXPECT_EQ(grid->GetUnitPosition(2, 0), nullptr);
  // A negative team gives null like one that is too large, so callers need not check the range
  // first.
  EXPECT_EQ(grid->GetUnitPosition(-1, 0), nullptr);
  EXPECT_EQ(grid->GetUnitPosition(0, 0)->ChildCount(), 0u) << "the scene's placeholders go";
  ASSERT_NE(grid->UnitParent, nullptr);
  // The three team objects were children of the root before Init, so the parent for units has to
  // be placed ahead of them.
  EXPECT_EQ(grid->Object()->GetChild(0), grid->UnitParent.Get());
}

TEST(UnitHolderTest, FiguresFaceTheHoldersWayAndUnknownKindsMakeNone) {
  platform::testing::HeadlessApp app;
  RegisterBattleUnitTemplates();
  // The templates have to be registered first, since this list is read from their folder.
  LobbyData::UnitTemplates = platform::Templates::ListFolder(LobbyData::UNIT_TEMPLATE_FOLDER);
  UnitHolder* holder = nullptr;
  app.BuildScene([&](platform::Scene&) {
    holder = platform::SceneObject::Create("Holder")->AddComponent<UnitHolder>();
    // A holder facing -1 mirrors its figures, which shows as a negative x scale.
    holder->Direction = -1;
  });
  platform::SceneObject* figure = holder->CreateUnit(static_cast<int32_t>(UnitNameType::Bat));
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->GetComponent<Unit>()->UnitType, UnitNameType::Bat);
  EXPECT_LT(figure->LocalScale().x, 0);
  EXPECT_EQ(holder->CreateUnit(4242), nullptr);
  // Bosses and champions are two bands: a champion counts as a boss, but is not drawn as one.
  Unit* champion = holder->CreateUnit(static_cast<int32_t>(UnitNameType::Dark_Champion))->GetComponent<Unit>();
  Unit* boss = holder->CreateUnit(static_cast<int32_t>(UnitNameType::Boss_Lost_Knight))->GetComponent<Unit>();
  Unit* bat = figure->GetComponent<Unit>();
  EXPECT_TRUE(champion->IsBoss());
  EXPECT_FALSE(champion->IsBossFigure());
  EXPECT_TRUE(boss->IsBoss());
  EXPECT_TRUE(boss->IsBossFigure());
  EXPECT_FALSE(bat->IsBoss());
  holder->Clear();
  app.Step();
  EXPECT_EQ(holder->Object()->ChildCount(), 0u);
  // The list is static and outlives the test, so it is emptied for whichever test runs next.
  LobbyData::UnitTemplates.clear();
}

}  // namespace
}  // namespace battle_test
