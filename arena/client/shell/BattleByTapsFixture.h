#pragma once
// Test use only: a battle played as a player plays it, by taps alone. Each step takes one action of
// a turn: the first attack the bar offers (else any ability shown), the weakest enemy a tap reaches
// when the ability asks for a target, the confirm button; a cinematic over the battle is tapped
// through. Another road's fixture holds one and calls Step until the battle is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "arena/client/battle/hud/BattleAbilityBar.h"
#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/camera/BattleCameraView.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/BattleView.h"
#include "arena/client/battle/hud/TargetSelection.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/units/UnitFloatingUI.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/shell/RoadFixture.h"
#include "arena/client/world/story/ChapterSelectionManager.h"
#include "platform/render/Camera.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace road_testing {

// The abilities the bar offers now, as a player would try them: attacks on an enemy first, then the rest.
inline std::vector<BattleAbilitySlot*> OfferedAttacksFirst(BattleMediator& mediator) {
  std::vector<BattleAbilitySlot*> attacks, others;
  for (auto& held : mediator.View()->_abilityPanel->AbilitySlots) {
    BattleAbilitySlot* slot = held.Get();
    if (!slot || !slot->Object()->ActiveInHierarchy() || !slot->IsAvailable || !slot->CatalogItemExpanded ||
        !slot->CatalogItemExpanded->CustomCatalogSpellData)
      continue;
    const CustomCatalogSpellData& spell = *slot->CatalogItemExpanded->CustomCatalogSpellData;
    const bool attack = static_cast<SpellTarget>(spell.target) == SpellTarget::Enemy &&
                        static_cast<ActionEventName>(spell.actionName) != ActionEventName::Defend;
    (attack ? attacks : others).push_back(slot);
  }
  attacks.insert(attacks.end(), others.begin(), others.end());
  return attacks;
}

// From the lobby by taps: the chapter page, its first stage, until that stage's battle is up.
inline void EnterFirstStageByTaps(platform::testing::HeadlessApp& app) {
  ChapterSelectionManager* page = nullptr;
  ASSERT_NO_FATAL_FAILURE(page = OpenChapterPageByTaps(app));
  ASSERT_NO_FATAL_FAILURE(TapFirstStage(app, page));
  ASSERT_TRUE(app.StepUntil([] { return InBattle() && BattleMediator::Instance(); }, 600))
      << "the first stage's battle loads";
}

// A tap on a unit's floating button through the battle camera; false when another unit's button
// stands over it there.
inline bool TapUnitButton(platform::testing::HeadlessApp& app, ::Unit* unit) {
  if (!unit || !unit->FloatingUI || !unit->FloatingUI->UnitButton) return false;
  platform::SceneObject* button = unit->FloatingUI->UnitButton->Object();
  const auto corners = platform::RectTransform::Get(button)->GetWorldCorners();
  const platform::Vector3 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
  platform::Camera* camera = BattleCameraMediator::Instance()->View()->_camera.Get();
  if (!camera) return false;
  const platform::Vector3 at = camera->WorldToScreenPoint(middle);
  platform::Graphic* hit = platform::EventSystem::Raycast({at.x, at.y});
  if (!hit || hit->Object() != button) return false;
  app.Tap({at.x, at.y});
  app.Step();
  return true;
}

// Once the stage's battle has its units on the field: every enemy is a demonling, and there is one.
inline void ExpectOnlyDemonlingsAgainstThePlayer(platform::testing::HeadlessApp& app) {
  ASSERT_TRUE(app.StepUntil([] { return VisualBattleManager::Instance() && VisualBattleManager::Instance()->Units.Count() > 1; }, 900));
  const std::optional<std::vector<::Unit*>> units = VisualBattleManager::Instance()->GetAllUnits();
  ASSERT_TRUE(units);
  int demonlings = 0;
  for (::Unit* unit : *units) {
    if (unit->UnitType == UnitNameType::Player) continue;
    EXPECT_EQ(unit->UnitType, UnitNameType::Demonling) << static_cast<int32_t>(unit->UnitType);
    demonlings += unit->UnitType == UnitNameType::Demonling;
  }
  EXPECT_GT(demonlings, 0);
}

class BattleByTaps {
 public:
  explicit BattleByTaps(platform::testing::HeadlessApp& app) : _app(app) {}

  static bool CinematicPlaying() {
    CinematicViewer* viewer = CinematicViewer::Instance();
    return viewer && viewer->isPlaying && viewer->Object()->ActiveInHierarchy();
  }
  static bool Over() { return !BattleMediator::Instance() || BattleMediator::Instance()->IsGameOver; }

  // One action of the player's turn, or a frame while the battle plays on its own.
  void Step() {
    BattleMediator* mediator = BattleMediator::Instance();
    if (!mediator || mediator->IsGameOver) return _app.Step();
    if (CinematicPlaying()) return _app.Tap({platform::Screen::Width() / 2.f, platform::Screen::Height() / 2.f});
    if (mediator->UIState() == BattleMediator::BattleUIState::AbilitySelection) return ChooseAbility(*mediator);
    if (mediator->UIState() == BattleMediator::BattleUIState::TargetSelection) return ChooseTarget(*mediator);
    _lastTurnTapped = false;
    _app.Step();
  }

  // Steps until the battle is over (or the frames run out); false when it did not end.
  bool PlayToTheEnd(int frames = 60 * 60 * 10) { return PlayUntil(Over, frames); }
  // Steps until done holds; false when the battle ended first or the frames ran out.
  template <class Done>
  bool PlayUntil(Done done, int frames = 60 * 60 * 10) {
    bool reached = false;
    _app.StepUntil(
        [&] {
          Step();
          reached = done();
          return reached || Over() || ::testing::Test::HasFatalFailure();
        },
        frames);
    return reached;
  }

  int abilitiesTapped = 0, targetsTapped = 0;

 private:
  void TapMiddle(platform::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->ActiveInHierarchy()) << o->Name();
    _app.Tap(platform::RectTransform::Get(o)->ScreenRect().Center());
    _app.Step(2);
  }

  void ChooseAbility(BattleMediator& mediator) {
    std::vector<BattleAbilitySlot*> attacks = OfferedAttacksFirst(mediator);
    // The same unit offered its bar again after a tap: that choice was refused; the next one.
    _refused = mediator.CurrentUnit.Get() == _lastActor && _lastTurnTapped ? _refused + 1 : 0;
    _lastActor = mediator.CurrentUnit.Get();
    ASSERT_FALSE(attacks.empty()) << "the bar offers an ability";
    TapMiddle(attacks[static_cast<size_t>(_refused) % attacks.size()]->_button->Object());
    ++abilitiesTapped;
    _lastTurnTapped = true;
  }

  void ChooseTarget(BattleMediator& mediator) {
    std::optional<std::vector<::Unit*>> enemies = VisualBattleManager::Instance()->GetAllEnemies();
    const auto target = static_cast<SpellTarget>(mediator.GetCatalogItemExpanded()->CustomCatalogSpellData->target);
    if (target == SpellTarget::Enemy && enemies && enemies->size() > 1) {
      std::sort(enemies->begin(), enemies->end(),
                [](::Unit* a, ::Unit* b) { return (a->Stats ? a->Stats->H : 0) < (b->Stats ? b->Stats->H : 0); });
      for (::Unit* enemy : *enemies)
        if (TapUnit(enemy)) {
          ++targetsTapped;
          break;
        }
    }
    TapMiddle(mediator.View()->TargetSelection->_confirmBtn->Object());
  }

  bool TapUnit(::Unit* unit) { return TapUnitButton(_app, unit); }

  platform::testing::HeadlessApp& _app;
  ::Unit* _lastActor = nullptr;
  bool _lastTurnTapped = false;
  int _refused = 0;
};

// The battle when it waits on the player: none once it is over, and none on a frame whose tap goes
// to a cinematic playing over it.
inline BattleMediator* BattleAwaitingThePlayer(platform::testing::HeadlessApp& app) {
  BattleMediator* mediator = BattleMediator::Instance();
  if (!mediator || mediator->IsGameOver) return nullptr;
  if (BattleByTaps::CinematicPlaying()) {
    app.Tap({960, 540});
    return nullptr;
  }
  return mediator;
}

// Running away may fail (the battle goes on): the player taps the way out and confirms on each of
// its turns until the battle ends, up to twenty tries.
template <class Tap, class Turn>
void RunAwayByTaps(platform::testing::HeadlessApp& app, Tap tap, Turn playersTurn) {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  int tries = 0;
  while (!BattleByTaps::Over() && tries < 20) {
    ++tries;
    tap(BattleMediator::Instance()->View()->_quit_Button.Get());
    ASSERT_TRUE(app.StepUntil([&] { return popUps->IsPopUpOn(); }, 60));
    tap(popUps->GetPopUpWindow()->YesButton()->Object());
    ASSERT_TRUE(app.StepUntil([&] { return BattleByTaps::Over() || playersTurn(); }, 60 * 60)) << tries;
  }
  ASSERT_TRUE(BattleByTaps::Over()) << "the fighter got away in " << tries << " tries";
}

}  // namespace road_testing
