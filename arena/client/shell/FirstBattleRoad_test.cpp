// A new player's first story battle by input alone, through the real scenes and menus: the title,
// a new account, a warrior made by taps, the lobby's Adventure button and the first stage; the
// battle played by taps on the ability bar, on an enemy and on the confirm button; the end screen's
// count and its button; the hub showing the winnings and the trophy the battle earned, its tutorial
// holding the hub's taps; then a restart on the same stores keeps them.
#include <gtest/gtest.h>
#include "arena/client/kit/ports/ShellPort.h"

#include <algorithm>

#include "arena/client/accounts/online/GameTypeDisplay.h"
#include "arena/client/accounts/online/WorldArenaManager.h"
#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/camera/BattleCameraView.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/BattleView.h"
#include "arena/client/battle/hud/EndGameScreens.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/units/UnitFloatingUI.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/hub/characters/CharacterLobbyManager.h"
#include "arena/client/hub/menu/Menu.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/shell/BattleByTapsFixture.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/shell/RoadLookFixture.h"
#include "arena/client/shell/ShellFixture.h"
#include "arena/server/battle/UnitInstance.h"
#include "arena/server/facade/BattleServer.h"
#include "arena/data/LobbyContent.h"
#include "foundation/GameStringPool.h"
#include "foundation/SceneLoaderView.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "arena/client/world/cameras/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using namespace shell_testing;
using Code = kit::Menu::TypeOfMenu;

namespace {

class FirstBattleRoadTest : public road_testing::InLanguage<road_testing::TitleRoadTest> {
 protected:
  // A tap on a unit's floating button, seen through the battle camera; false when another unit's
  // button stands over it there (nothing is tapped then).
  bool TapUnit(::Unit* unit) { return road_testing::TapUnitButton(app, unit); }
  // Taps through a cinematic playing over the battle.
  bool CinematicPlaying() {
    CinematicViewer* viewer = CinematicViewer::Instance();
    return viewer && viewer->isPlaying && viewer->Object()->ActiveInHierarchy();
  }

  // Turn after turn until the battle ends, which it must with the player's win on the end screen.
  void PlayToAWin() {
    ASSERT_TRUE(app.StepUntil(
        [&] {
          PlayTurn();
          return BattleMediator::Instance()->IsGameOver || HasFatalFailure();
        },
        60 * 60 * 10))
        << abilitiesTapped << " abilities tapped";
    ASSERT_FALSE(HasFatalFailure());
    BattleView& view = *BattleMediator::Instance()->View();
    ASSERT_TRUE(view.ShownEndGameData);
    ASSERT_EQ(view.ShownEndGameData->GameEndType, static_cast<int32_t>(GameResult::Win));
  }

  // One turn as a player takes it: the first attack the bar offers (else any ability shown), then,
  // if it asks for a target, the weakest enemy and the confirm button.
  void PlayTurn() {
    BattleMediator* mediator = road_testing::BattleAwaitingThePlayer(app);
    if (!mediator) return;
    if (mediator->UIState() == BattleMediator::BattleUIState::AbilitySelection) {
      // Attacks first, then the rest the bar offers.
      const std::vector<BattleAbilitySlot*> attacks = road_testing::OfferedAttacksFirst(*mediator);
      // The same unit offered its bar again after a tap: that choice was refused; the next one.
      _refused = mediator->CurrentUnit.Get() == _lastActor && _lastTurnTapped ? _refused + 1 : 0;
      _lastActor = mediator->CurrentUnit.Get();
      BattleAbilitySlot* chosen = attacks.empty() ? nullptr : attacks[static_cast<size_t>(_refused) % attacks.size()];
      ASSERT_NE(chosen, nullptr) << "the bar offers an ability";
      TapOn(chosen->_button->Object());
      ++abilitiesTapped;
      _lastTurnTapped = true;
      return;
    }
    if (mediator->UIState() == BattleMediator::BattleUIState::TargetSelection) {
      std::optional<std::vector<::Unit*>> enemies = VisualBattleManager::Instance()->GetAllEnemies();
      const auto target = static_cast<SpellTarget>(mediator->GetCatalogItemExpanded()->CustomCatalogSpellData->target);
      if (target == SpellTarget::Enemy && enemies && enemies->size() > 1) {
        // The weakest enemy a tap can reach.
        std::sort(enemies->begin(), enemies->end(), [](::Unit* a, ::Unit* b) {
          return (a->Stats ? a->Stats->H : 0) < (b->Stats ? b->Stats->H : 0);
        });
        for (::Unit* enemy : *enemies)
          if (TapUnit(enemy)) {
            EXPECT_EQ(enemy->Mark, Selector::SelectorType::Target) << "the tapped enemy is marked";
            ++targetsTapped;
            break;
          }
      }
      TapOn(mediator->View()->TargetSelection->_confirmBtn->Object());
      return;
    }
    _lastTurnTapped = false;
    app.Step();
  }

  // A point of the screen where a tap lands on the player's fighter on the base, through the hub's
  // camera (no chicken or passer-by in front of it there); none when there is no such point.
  static std::optional<Vector2> FighterOnScreen() {
    if (!CharacterLobbyManager::BodyManagers) return std::nullopt;
    Camera* camera = CameraMediator::Instance()->View()->Camera.Get();
    for (const auto& spot : *CharacterLobbyManager::BodyManagers) {
      if (!spot || !spot->Player || !spot->Player->ActiveInHierarchy()) continue;
      Collider2D* body = spot->Object()->GetComponentInChildren<Collider2D>();
      if (!body) continue;
      const Bounds2D box = body->Bounds();
      for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j) {
          const Vector2 p{box.min.x + (box.max.x - box.min.x) * i / 8, box.min.y + (box.max.y - box.min.y) * j / 8};
          if (p.y < CameraView::kTapMinY || p.y > CameraView::kTapMaxY || Physics2D::OverlapPoint(p) != body) continue;
          const Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
          if (s.x < 1 || s.y < 1 || s.x > 1919 || s.y > 1079) continue;
          return Vector2{s.x, s.y};
        }
    }
    return std::nullopt;
  }
  static SubMenu::SubMenuType LobbyPage() {
    auto* lobby = dynamic_cast<hub::Menu*>(Menus().CurrentMenu());
    return lobby && lobby->CurrentSubMenu() ? lobby->CurrentSubMenu()->_SubMenuType : SubMenu::SubMenuType::Unknown;
  }

  // The quick animation window on show, if any.
  static QuickUIAnimation* ShownQuickAnimation() {
    QuickUIAnimationManager* manager = QuickUIAnimationManager::Instance();
    if (manager)
      for (QuickUIAnimation* animation : manager->Animations)
        if (animation && animation->Object()->ActiveInHierarchy()) return animation;
    return nullptr;
  }

  static int32_t StoreGold() {
    const auto* currencies = PlayerData::Instance() ? PlayerData::Instance()->Currencies() : nullptr;
    const int32_t* gold = currencies ? currencies->Find(std::string(CurrencyInfo::Gold)) : nullptr;
    return gold ? *gold : 0;
  }
  static int32_t FighterExperience() {
    const CharacterDataExpanded* fighter = PlayerData::Instance()->Character();
    return fighter ? fighter->CombinedData.Exp : -1;
  }
  static std::vector<std::string> Loot() {
    std::vector<std::string> ids;
    if (!PlayerData::Instance()->InventoryItems) return ids;
    for (const auto& [id, item] : *PlayerData::Instance()->InventoryItems)
      if (item.Location() == static_cast<int32_t>(ItemLocation::Loot)) ids.push_back(item.ItemId());
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  int abilitiesTapped = 0, targetsTapped = 0;

 private:
  ::Unit* _lastActor = nullptr;
  bool _lastTurnTapped = false;
  int _refused = 0;
};

TEST_P(FirstBattleRoadTest, ANewPlayerWinsTheFirstStageByTapsAndARestartKeepsTheWinnings) {
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("rookie@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Rookie"));
  CloseLobbyGreetings();
  const int32_t goldBefore = StoreGold();
  const int32_t experienceBefore = FighterExperience();

  ASSERT_NO_FATAL_FAILURE(road_testing::EnterFirstStageByTaps(app));
  // The field on the player's first turn, its creatures named over it.
  ASSERT_TRUE(app.StepUntil(
      [] {
        BattleMediator* m = BattleMediator::Instance();
        return m && m->UIState() == BattleMediator::BattleUIState::AbilitySelection;
      },
      60 * 60))
      << "the player's first turn";
  app.StepSeconds(0.5f);  // the fighters have stepped onto the field
  // Nothing of the waiting screen darkens this first look.
  if (WaitingScreen* waiting = BattleMediator::Instance()->View()->_waitingScreen.Get())
    EXPECT_LT(platform::CanvasGroup::AlphaOf(waiting->Object()), 0.05f);
  road_testing::LookAt(app, "first-battle");
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-first-battle-" + Option::CurrentLanguage() + ".png");

  ASSERT_NO_FATAL_FAILURE(PlayToAWin());
  BattleView& view = *BattleMediator::Instance()->View();
  const EndGameData won = *view.ShownEndGameData;
  EXPECT_GT(won.GoldEarned, 0);
  EXPECT_GT(won.ExperienceGained, 0);

  // The end screen counts the winnings up, then offers its button.
  EndGameScreen& screen = *view._endGameScreen;
  ASSERT_TRUE(app.StepUntil([&] { return view.Shown(view.EndGameScreen) && !screen.Counting() &&
                                         screen._btn_quit->Object()->ActiveInHierarchy(); },
                            900));
  EXPECT_EQ(screen.GoldAmountTxt->Text(), std::to_string(won.GoldEarned));
  EXPECT_EQ(screen.ExpAmountTxt->Text(), std::to_string(won.ExperienceGained));
  road_testing::LookAt(app, "end-screen");
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-end-screen-" + Option::CurrentLanguage() + ".png");
  TapOn(screen._btn_quit->Object());

  // Back in the hub: the lobby with the winnings.
  ASSERT_TRUE(app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Main &&
                                        MenuManagerMediator::Instance() && Current() == Code::Lobby; },
                            900));
  // The first battle earned the first trophy: the lobby's entry asked for it and its window is on
  // top, over the tutorial that waits behind it.
  QuickUIAnimation* trophy = nullptr;
  ASSERT_TRUE(app.StepUntil([&] { return (trophy = ShownQuickAnimation()) != nullptr; }, 120)) << "a trophy window shows";
  EXPECT_EQ(trophy->AnimationType(), QuickUIAnimation::QuickUIAnimationType::TrophyEarned);
  if (InEnglish()) EXPECT_EQ(trophy->_text->Text(), "Veteran 1");
  SceneObject* heading = trophy->Object()->FindChild("Heading");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->GetComponent<Label>()->Text(),
            InEnglish() ? "Trophy earned!" : kit::MenuText("HUB_QUICK_TITLE_TROPHY"));
  // Once the loading screen has gone nothing covers it.
  const Vector2 middle = RectTransform::Get(trophy->Object())->ScreenRect().Center();
  EXPECT_TRUE(app.StepUntil([&] {
    Graphic* top = EventSystem::Raycast(middle);
    return top && (top->Object() == trophy->Object() || top->Object()->IsChildOf(trophy->Object()));
  }, 300)) << "the trophy window is on top";
  road_testing::LookAt(app, "trophy");
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-trophy-" + Option::CurrentLanguage() + ".png");
  app.StepSeconds(1);
  TapOn(trophy->Object());
  EXPECT_EQ(ShownQuickAnimation(), nullptr) << "a tap closes it";
  // The hub's tutorial for the first return plays; a tap on the fighter on the base meanwhile
  // leaves the lobby where it is.
  ASSERT_TRUE(app.StepUntil([&] { return CinematicPlaying(); }, 300)) << "the first return's tutorial";
  std::optional<Vector2> fighter = FighterOnScreen();
  ASSERT_TRUE(fighter) << "the fighter stands on the base";
  for (int i = 0; i < 3 && CinematicPlaying(); ++i) {
    app.Tap(*fighter);
    app.Step(2);
    EXPECT_EQ(LobbyPage(), SubMenu::SubMenuType::LandingLobby) << "tap " << i << " during the cinematic";
  }
  // The tutorial is tapped through.
  for (int frame = 0; frame < 1200 && CinematicPlaying(); ++frame) app.Tap({960, 540});
  ASSERT_TRUE(app.StepUntil([] { return CinematicViewer::Instance()->IsIdle() && !CinematicViewer::Instance()->Object()->ActiveSelf(); }, 300))
      << "the cinematic closed";
  app.Step(30);
  CloseLobbyGreetings();
  EXPECT_EQ(StoreGold(), goldBefore + won.GoldEarned + won.CrowdBonusEarned);
  const int32_t experience = FighterExperience();
  EXPECT_NE(experience, experienceBefore) << "the fighter's experience moved";
  const std::vector<std::string> loot = Loot();
  road_testing::LookAt(app, "hub-after-win");
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-hub-after-win-" + Option::CurrentLanguage() + ".png");
  const auto progress = PlayerData::GetArenaProgress(0);
  ASSERT_TRUE(progress.has_value());
  // With the cinematic over the same tap on the fighter opens the character page.
  ASSERT_EQ(LobbyPage(), SubMenu::SubMenuType::LandingLobby);
  ASSERT_TRUE(fighter = FighterOnScreen());
  Graphic* over = EventSystem::Raycast(*fighter);
  ASSERT_TRUE(!over || !over->Object()->GetComponentInParent<Button>()) << "a button lies over the fighter: " << over->Object()->Name();
  app.Tap(*fighter);
  app.Step(3);
  EXPECT_EQ(LobbyPage(), SubMenu::SubMenuType::Character);

  // A restart on the same stores: the title's tap signs in again by the ticket.
  ASSERT_NO_FATAL_FAILURE(RestartTheGame());
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
  EXPECT_EQ(StoreGold(), goldBefore + won.GoldEarned + won.CrowdBonusEarned);
  EXPECT_EQ(FighterExperience(), experience);
  EXPECT_EQ(Loot(), loot);
}

// A player who walks away from the first battle: the end panel says the loss and counts what the
// battle still gave, each row coming up with its amount, the experience named in the language.
TEST_P(FirstBattleRoadTest, AFighterWhoRunsFromTheFirstBattleSeesTheLossCountedInItsLanguage) {
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("rookie@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Rookie"));
  CloseLobbyGreetings();
  ASSERT_NO_FATAL_FAILURE(road_testing::EnterFirstStageByTaps(app));
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  ASSERT_NE(popUps, nullptr);
  // A cinematic over the battle is tapped through, as a player would.
  const auto playersTurn = [&] {
    BattleMediator* m = road_testing::BattleAwaitingThePlayer(app);
    return m && m->UIState() == BattleMediator::BattleUIState::AbilitySelection && m->View()->_quit_Button &&
           m->View()->_quit_Button->ActiveInHierarchy() && !popUps->IsPopUpOn();
  };
  ASSERT_TRUE(app.StepUntil(playersTurn, 60 * 60)) << "the player's first turn offers the way out";
  // The turn's first frame: the way out takes the tap, nothing over the field catches it.
  ASSERT_NO_FATAL_FAILURE(road_testing::RunAwayByTaps(app, [&](platform::SceneObject* o) { TapOn(o); }, playersTurn));
  BattleView& view = *BattleMediator::Instance()->View();
  ASSERT_TRUE(view.ShownEndGameData);
  const EndGameData lost = *view.ShownEndGameData;
  ASSERT_EQ(lost.GameEndType, static_cast<int32_t>(GameResult::RanAway));

  EndGameScreen& end = *view._endGameScreen;
  ASSERT_TRUE(app.StepUntil([&] { return view.Shown(view.EndGameScreen); }, 300));
  EXPECT_EQ(end._title->Text(), GameStringPool::GetString(StringValueType::DEFEAT));
  // Frame by frame through the count: a row on show is never without its amount.
  bool halfway = false;
  for (int frame = 0; frame < 900 && (end.Counting() || !end._btn_quit->Object()->ActiveInHierarchy()); ++frame) {
    app.Step();
    for (SceneObject* row : {end._goldParent.Get(), end._bonusParent.Get(), end._expParent.Get(), end._gemParent.Get()})
      if (row && row->ActiveInHierarchy())
        EXPECT_FALSE(row->GetChild(1)->GetComponent<Label>()->Text().empty()) << row->Name() << " stands empty at frame " << frame;
    if (!halfway && end.bonusGoldAnimStarted) {
      halfway = true;
      road_testing::LookAt(app, "lost-end-screen-counting");
    }
  }
  ASSERT_TRUE(end._btn_quit->Object()->ActiveInHierarchy()) << "the count ends with the button";
  // The experience row: the amount earned, named by the language's own word.
  ASSERT_TRUE(end._expParent->ActiveInHierarchy());
  EXPECT_EQ(end.ExpAmountTxt->Text(), Option::Count(std::max(lost.ExperienceGained, 0)));
  std::string word = GameStringPool::GetString(StringValueType::EXPERIENCE);
  ASSERT_FALSE(word.empty());
  for (char& c : word)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  EXPECT_EQ(end.ExpTitleTxt->Text(), word);
  if (!InEnglish())
    for (const char* english : {"exp", "experience"}) EXPECT_NE(end.ExpTitleTxt->Text(), english);
  road_testing::LookAt(app, "lost-end-screen");
  TapOn(end._btn_quit->Object());
  EXPECT_TRUE(app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Main && MenuManagerMediator::Instance() &&
                                        MenuManagerMediator::Instance()->CurrentMenu(); },
                            900))
      << "back to the hub";
}

}  // namespace

namespace {

// After the story a player opens the world arena; offline its other fighters are the game's own
// stand-ins. The 1-against-1 arena is won by taps and its reward is kept across a restart.
TEST_P(FirstBattleRoadTest, TheWorldArenaIsWonAgainstAFoundFighterAndItsRewardIsSaved) {
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("rookie@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Rookie"));
  ASSERT_EQ(Current(), Code::Lobby);
  arena::server::PlayerInstance* player = arena::server::LocalServerManager::PlayerInstance();
  ASSERT_NE(player, nullptr);
  player->PlayerProgressManager->PlayerGameProgress.HasWorldArena = true;
  const PlayerCombinedPayLoad payLoad = player->CreatePayLoad();
  PlayerData::Instance()->UpdatePlayerData(&payLoad);
  ShellPort::Get().GoToMenuOfType(Code::Lobby);
  app.Step(30);
  const int32_t goldBefore = StoreGold();

  SceneObject* worldArena = nullptr;
  for (Button* b : Menus().CurrentMenu()->Object()->GetComponentsInChildren<Button>(true))
    if (b->Object()->Name() == "Button World_Arena") worldArena = b->Object();
  TapOn(worldArena);
  ASSERT_TRUE(WaitFor(Code::WorldArena));
  app.Step(30);
  WorldArenaManager* screen = WorldArenaManager::Instance();
  ASSERT_NE(screen, nullptr);
  // The sign under the page's title describes the chosen kind, and keeps it while no search runs.
  GameTypeDisplay* sign = screen->GameTypeDisplay_.Get();
  ASSERT_NE(sign, nullptr);
  app.StepSeconds(1.2f);
  const std::string described = sign->_tap_play_Text->Text();
  EXPECT_EQ(described, GameTypeDisplay::DescriptionOf(screen->TypeOfGame));
  EXPECT_GT(described.size(), 10u) << "\"" << described << "\"";
  road_testing::LookAt(app, "world-arena");
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-world-arena-" + Option::CurrentLanguage() + ".png");
  // The simple Play picks one of the three sizes: the seed that picks the 1-against-1.
  uint64_t seed = 1;
  for (;; ++seed) {
    Random::Seed(seed);
    if (Random::Range(0, 3) == 0) break;
  }
  Random::Seed(seed);
  TapOn(screen->_onPlayBtn2->Object());
  ASSERT_EQ(screen->LastArena(), ArenaName::World_1);
  ASSERT_TRUE(app.StepUntil([] { return road_testing::InBattle() && BattleMediator::Instance(); }, 600))
      << "the world arena's battle loads against the found fighter";
  arena::server::BattleRoom* room = arena::server::LocalServerManager::BattleInstance();
  ASSERT_NE(room, nullptr);
  int32_t others = 0;
  for (arena::server::UnitInstance* unit : static_cast<arena::server::BattleServerRoom*>(room)->Room().Units())
    if (unit->TeamId() != 0) {
      ++others;
      EXPECT_EQ(unit->UnitNameType, UnitNameType::PlayerAI) << "another player's fighter, played by the computer";
      // A found fighter of the player's level wins about half its fights, and the course moves with
      // every draw the presentation makes: this road is about the reward, so the fight is made short.
      unit->ChangeHP(nullptr, 1.f - unit->HP(), DamageType::Normal, false, SoundType::None);
    }
  EXPECT_EQ(others, 1);
  app.Step(90);
  road_testing::LookAt(app, "world-arena-battle");
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-world-arena-battle-" + Option::CurrentLanguage() + ".png");
  ASSERT_NO_FATAL_FAILURE(PlayToAWin());
  BattleView& view = *BattleMediator::Instance()->View();
  const EndGameData won = *view.ShownEndGameData;
  EXPECT_GT(won.GoldEarned + won.CrowdBonusEarned, 0);
  EndGameScreen& end = *view._endGameScreen;
  ASSERT_TRUE(app.StepUntil([&] { return view.Shown(view.EndGameScreen) && !end.Counting() &&
                                         end._btn_quit->Object()->ActiveInHierarchy(); },
                            900));
  TapOn(end._btn_quit->Object());
  ASSERT_TRUE(app.StepUntil([] { return SceneLoaderMediator::CurrentScene() == SceneCode::Main && MenuManagerMediator::Instance() &&
                                        MenuManagerMediator::Instance()->CurrentMenu(); },
                            900));
  for (int frame = 0; frame < 1200 && CinematicPlaying(); ++frame) app.Tap({960, 540});
  app.Step(30);
  const int32_t goldAfter = goldBefore + won.GoldEarned + won.CrowdBonusEarned;
  EXPECT_EQ(StoreGold(), goldAfter);

  ASSERT_NO_FATAL_FAILURE(RestartTheGame());
  TapAt("EnterButton");
  ASSERT_TRUE(WaitFor(Code::Lobby)) << EnumToString(Current());
  EXPECT_EQ(StoreGold(), goldAfter) << "the reward was saved";
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstBattleRoadTest, road_testing::kRoadLanguages, road_testing::LanguageCaseName);

}  // namespace
