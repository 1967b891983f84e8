// The boss stage of the seventh chapter as a player meets it, by taps through the real scenes, from
// a game saved just before it: the fighter grabs and throws an enemy with its body slam and aims its
// mana steal at the enemy it picked; when the last wave comes Saturnus's cinematic plays over the
// battle, then Saturnus makes its entrance, finishes appearing and lands with the camera's shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "arena/client/battle/hud/BattleAbilityBar.h"
#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/camera/BattleCameraView.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/BattleView.h"
#include "arena/client/battle/camera/CameraShackable.h"
#include "arena/client/battle/hud/TargetSelection.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/units/UnitFloatingUI.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/client/shell/BattleByTapsFixture.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/facade/BattleServer.h"
#include "arena/rules/TitleDataSource.h"
#include "arena/rules/UnitInfo.h"
#include "arena/server/player/CharacterManager.h"
#include "arena/server/player/PlayerInstance.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/anim/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

using namespace platform;
using A = ActionEventName;

namespace {

constexpr int32_t kChapter = 6;
constexpr int32_t kBossStage = 5;
constexpr int32_t kBossCinematic = 172;

class BossBattleRoadTest : public road_testing::TitleRoadTest {
 protected:
  static bool CinematicPlaying() {
    CinematicViewer* viewer = CinematicViewer::Instance();
    return viewer && viewer->isPlaying && viewer->Object()->ActiveInHierarchy();
  }
  static BattleMediator* Mediator() { return BattleMediator::Instance(); }
  static bool MyTurn() {
    BattleMediator* m = Mediator();
    return m && !m->IsGameOver && m->UIState() == BattleMediator::BattleUIState::AbilitySelection && !CinematicPlaying();
  }
  // The bar's slot of that action when it is shown and can be paid; null otherwise.
  static BattleAbilitySlot* SlotOf(A action) {
    for (auto& held : Mediator()->View()->_abilityPanel->AbilitySlots)
      if (BattleAbilitySlot* slot = held.Get(); slot && slot->Object()->ActiveInHierarchy() && slot->IsAvailable &&
                                                  slot->CatalogItemExpanded && slot->CatalogItemExpanded->CustomCatalogSpellData &&
                                                  static_cast<A>(slot->CatalogItemExpanded->CustomCatalogSpellData->actionName) == action)
        return slot;
    return nullptr;
  }
  // A tap on a unit's floating button as the battle camera shows it; false when another stands over it.
  bool TapUnit(::Unit* unit) { return road_testing::TapUnitButton(app, unit); }
  // Frames until the player's turn, cinematics tapped through; false when the battle ended first.
  bool WaitForMyTurn() {
    return app.StepUntil(
               [&] {
                 if (CinematicPlaying()) app.Tap({960, 540});
                 return MyTurn() || !Mediator() || Mediator()->IsGameOver;
               },
               60 * 120) &&
           MyTurn();
  }
  // A tap on the slot once nothing covers it (the loading screen lifts off the bar first).
  void TapSlot(BattleAbilitySlot* slot) {
    SceneObject* button = slot->_button->Object();
    const Vector2 at = RectTransform::Get(button)->ScreenRect().Center();
    EXPECT_TRUE(app.StepUntil(
        [&] {
          Graphic* hit = EventSystem::Raycast(at);
          return hit && (hit->Object() == button || hit->Object()->IsChildOf(button));
        },
        300))
        << "the bar can be tapped";
    TapOn(button);
  }
  // When the bar asks for a target: a tap on an enemy other than the boss (or on `target`), then
  // the confirm button; the enemy tapped (null for none).
  ::Unit* PickAndConfirm(::Unit* target = nullptr) {
    if (Mediator()->UIState() != BattleMediator::BattleUIState::TargetSelection) return nullptr;
    const auto aim = static_cast<SpellTarget>(Mediator()->GetCatalogItemExpanded()->CustomCatalogSpellData->target);
    if (aim == SpellTarget::Enemy) {
      if (target && !TapUnit(target)) target = nullptr;
      std::optional<std::vector<::Unit*>> enemies = VisualBattleManager::Instance()->GetAllEnemies();
      if (!target && enemies)
        for (::Unit* enemy : *enemies)
          if (!UnitInfo::IsBoss(enemy->UnitType) && TapUnit(enemy)) {
            target = enemy;
            break;
          }
    }
    TapOn(Mediator()->View()->TargetSelection->_confirmBtn->Object());
    return target;
  }
  // The ability's button, an enemy tapped and the confirm button; the enemy aimed at (null for none).
  ::Unit* Use(A action) {
    BattleAbilitySlot* slot = SlotOf(action);
    EXPECT_TRUE(slot) << EnumName(action) << " is on the bar and can be paid";
    if (!slot) return nullptr;
    TapSlot(slot);
    EXPECT_EQ(Mediator()->UIState(), BattleMediator::BattleUIState::TargetSelection) << EnumName(action) << " asks for its target";
    return PickAndConfirm();
  }
  // A turn as a player takes it: an attack the bar offers, else whatever it offers; a choice the
  // bar refused (the same turn again) moves on to the next one.
  void TakeAnyTurn() {
    const std::vector<BattleAbilitySlot*> attacks = road_testing::OfferedAttacksFirst(*Mediator());
    if (attacks.empty()) return app.Step();
    TapSlot(attacks[static_cast<size_t>(_tries++) % attacks.size()]);
    PickAndConfirm();
    if (!MyTurn()) _tries = 0;
  }

  // The offline server's enemies of the current wave (not the boss) left at one hit point: the
  // waves before the boss are not this road's subject.
  static void LeaveTheWaveAtOneHitPoint() {
    auto* room = static_cast<arena::server::BattleServerRoom*>(arena::server::LocalServerManager::BattleInstance());
    if (!room) return;
    for (arena::server::UnitInstance* unit : room->Room().Units())
      if (unit->TeamId() != 0 && unit->IsAlive && !unit->IsBoss() && unit->HP() > 1)
        unit->ChangeHP(nullptr, 1.f - unit->HP(), DamageType::Normal, false, SoundType::None);
  }
  // The shown splash of that name in the scene's effect pool.
  static kit::SplashEffect* ShownSplash(SplashEffectName name) {
    kit::ObjectPooler* pool = kit::ObjectPooler::Instance();
    if (!pool) return nullptr;
    for (auto& e : pool->SplashEffects)
      if (e && e->Name() == name && e->Object()->ActiveInHierarchy()) return e.Get();
    return nullptr;
  }
  static ::Unit* Saturnus() {
    VisualBattleManager* visuals = VisualBattleManager::Instance();
    if (!visuals) return nullptr;
    for (const auto& [id, unit] : visuals->Units)
      if (unit && unit->UnitType == UnitNameType::Boss_Saturnus) return unit.Get();
    return nullptr;
  }

  bool _grabShot = false;
  int _cinematicFrames = 0;
  int _tries = 0;

  // The game saved at the seventh chapter's boss stage by the offline server's own rules and save:
  // the six chapters before and the chapter's first five stages won, the fighter at level 30 with a
  // body slam and a mana steal in its slots. The game then starts again on that save.
  void SaveAtTheBossStage() {
    arena::server::PlayerInstance* player = arena::server::LocalServerManager::PlayerInstance();
    ASSERT_NE(player, nullptr);
    arena::server::PlayerProgressManager& progress = *player->PlayerProgressManager;
    for (int32_t chapter = 0; chapter <= kChapter; ++chapter) {
      const ArenaData* authored = TitleData::GetArenaData(chapter);
      ASSERT_NE(authored, nullptr) << chapter;
      for (const StageData& stage : authored->StageData)
        if (chapter < kChapter || stage.StageID < kBossStage) progress.OnStageWon(chapter, stage.StageID);
    }
    ASSERT_NE(progress.GetStageLockType(kChapter, kBossStage), StageLockType::Locked) << "the boss stage is open";
    PlayerGameProgress& p = progress.PlayerGameProgress;
    p.TutSeen_Advent = p.TutSeen_Char = p.TutSeen_LvlUp = p.TutSeen_Fun_Gem = p.TutSeen_No_Weapon = true;
    arena::server::CharacterInstance* fighter = player->CharacterManager->Characters().front().get();
    fighter->UpdateLevel(30, fighter->TotalExp());
    for (const char* spell : {"5513", "5760"}) {
      SpellData entry;
      entry.ItemId = spell;
      entry.Qty = 1;
      entry.Location = SpellLocation::SpellBook;
      entry.SlotId = static_cast<int32_t>(player->SpellBook()->size());
      player->SpellBook()->push_back(entry);
      fighter->LearnSpell(spell);
    }
    fighter->OnCharacterSleep();
    // The chapter of the last stage joined, as joining it records.
    p.LastArenaID = kChapter;
    ASSERT_TRUE(player->SavePlayerData());
    ASSERT_NO_FATAL_FAILURE(RestartTheGame());
    TapAt("EnterButton");
    ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
    CloseLobbyGreetings();
  }
  // From the lobby by taps: Adventure, the chapter page on the chapter last played, the boss's stage.
  void EnterTheBossStage() {
    ChapterSelectionManager* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(page = road_testing::OpenChapterPageByTaps(app));
    ASSERT_TRUE(page && page->NodeMap);
    app.Step(30);
    ASSERT_EQ(page->NodeMap->ArenaId(), kChapter) << "the page opens on the chapter last played";
    const StageNodeMap::Node* boss = nullptr;
    for (const StageNodeMap::Node& node : page->NodeMap->Nodes())
      if (node.stageId == kBossStage) boss = &node;
    ASSERT_NE(boss, nullptr) << "the chapter page shows the seventh chapter's stages";
    ASSERT_TRUE(StageNodeMap::HasBoss(kChapter, kBossStage));
    road_testing::TapMiddleOf(app, boss->button->Object());
    ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle() && BattleMediator::Instance(); }, 600))
        << "the boss stage's battle loads";
  }
};

TEST_F(BossBattleRoadTest, AGrabThrowsAChannelAimsAndSaturnusComesInWithItsCinematicAndLandsWithAShake) {
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("boss@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Rookie"));
  CloseLobbyGreetings();
  const std::string fighterId = PlayerData::Instance()->Character()->CombinedData.CharacterId;
  ASSERT_NO_FATAL_FAILURE(SaveAtTheBossStage());
  ASSERT_NO_FATAL_FAILURE(EnterTheBossStage());
  ASSERT_TRUE(WaitForMyTurn()) << "the player's first turn";
  ::Unit* me = VisualBattleManager::Instance()->GetUnit(fighterId);
  ASSERT_TRUE(me);

  // The body slam: the picked enemy is taken hold of, thrown, and lands.
  ::Unit* slammed = Use(A::BodySlam);
  ASSERT_TRUE(slammed) << "an enemy was picked by a tap";
  bool grabbed = false, thrown = false;
  ASSERT_TRUE(app.StepUntil(
      [&] {
        grabbed |= slammed->IsGrabbed() && slammed->GrabbingUnit.Get() == me;
        thrown |= grabbed && slammed->IsFreefalling;
        if (grabbed && !thrown && !_grabShot) _grabShot = app.Screenshot(platform::testing::OutputDir() + "/arena-road-boss-stage-grab.png");
        return thrown && !slammed->IsFreefalling;
      },
      60 * 20))
      << "grabbed " << grabbed << ", thrown " << thrown;

  // The mana steal: its burst leaves from the enemy tapped.
  ASSERT_TRUE(WaitForMyTurn());
  ::Unit* drained = Use(A::ManaSteal);
  ASSERT_TRUE(drained);
  kit::SplashEffect* burst = nullptr;
  ASSERT_TRUE(app.StepUntil([&] { return me->State() == UnitState::Channeling && (burst = ShownSplash(SplashEffectName::MP_Steal_Expl)); },
                            60 * 20))
      << "the fighter channels the steal";
  ASSERT_FALSE(burst->ParticleSystems.empty());
  ASSERT_TRUE(burst->ParticleSystems.front());
  EXPECT_NEAR(burst->ParticleSystems.front()->Object()->Position().x, drained->Position().x, 1e-2f) << "aimed at its target";
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-boss-stage-channel.png");

  // The waves before the boss, by attacks on one-hit-point enemies, until Saturnus comes.
  CameraShackable* shakable = BattleCameraMediator::Instance()->View()->CameraShakable.Get();
  ASSERT_TRUE(shakable && shakable->Animator);
  bool cinematic = false, appearing = false, finished = false, landed = false;
  std::set<std::string> shakesAfterLanding;
  std::vector<std::string> bossStates;
  ASSERT_TRUE(app.StepUntil(
      [&] {
        if (::Unit* b = Saturnus()) {
          const std::string now = b->Animator()->CurrentState().name;
          if (bossStates.empty() || bossStates.back() != now) bossStates.push_back(now);
        }
        if (CinematicPlaying()) {
          cinematic |= CinematicViewer::Instance()->CinematicID == kBossCinematic;
          // Read for a moment, then tapped on, as a player does.
          if (++_cinematicFrames == 60 && cinematic)
            app.Screenshot(platform::testing::OutputDir() + "/arena-road-boss-stage-cinematic.png");
          if (_cinematicFrames % 40 == 0) app.Tap({960, 540});
          return false;
        }
        if (::Unit* boss = Saturnus()) {
          appearing |= boss->IsAppearing;
          finished |= appearing && !boss->IsAppearing;
          landed |= boss->Animator()->IsInState("Landing");
          if (landed) shakesAfterLanding.insert(shakable->Animator->CurrentState().name);
          if (finished && landed && cinematic && boss->Animator()->IsInState("Idle")) return true;
          return Mediator()->IsGameOver;
        }
        if (MyTurn()) {
          LeaveTheWaveAtOneHitPoint();
          TakeAnyTurn();
        }
        return Mediator()->IsGameOver;
      },
      60 * 40))
      << "the boss came, made its entrance and its cinematic played; its states "
      << ::testing::PrintToString(bossStates) << ", cinematic " << cinematic;
  ASSERT_TRUE(Saturnus()) << "Saturnus is on the field";
  EXPECT_TRUE(cinematic) << "its cinematic played over the battle";
  EXPECT_TRUE(appearing) << "Saturnus comes in making its entrance";
  EXPECT_TRUE(finished) << "and finishes appearing";
  ASSERT_GE(bossStates.size(), 2u);
  EXPECT_EQ(bossStates[0], "Entrance");
  EXPECT_EQ(bossStates[1], "Landing") << "its way in waits for the landing";
  EXPECT_TRUE(shakesAfterLanding.count("Down_Jump")) << "its landing shakes the camera";
  app.StepSeconds(1.f);
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-boss-stage-saturnus.png");
}

}  // namespace
