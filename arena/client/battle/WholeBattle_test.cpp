// A whole seeded battle on the battle screen: a fresh player signs in, enters the first stage of the
// first arena, and a player at the screen chooses abilities and targets through the view and the
// action builder until the end of the battle; the saved player shows the result.
#include <gtest/gtest.h>

#include <algorithm>

#include "arena/client/battle/BattleTestSupport.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Random.h"
#include "foundation/Option.h"

namespace battle_test {
namespace {

// Reasonable attacks and falls back when refused; DefendOnly picks the defend ability on every
// turn.
enum class Style { Reasonable, DefendOnly };

// Stands in for the person at the screen. Play is polled and acts only while abilities are
// offered, and SawSnapshot tells it that the server has moved on, so that a refused choice can be
// told from a new turn.
class AutoPlayer {
 public:
  explicit AutoPlayer(Style style) : _style(style) {}

  // Plays the turn offered on screen, if any.
  void Play() {
    BattleMediator* mediator = BattleMediator::Instance();
    // Polling starts before the scene has run, so there may be no mediator yet.
    if (!mediator || mediator->IsGameOver || mediator->UIState() != BattleMediator::BattleUIState::AbilitySelection)
      return;
    Unit* acting = mediator->CurrentUnit.Get();
    ASSERT_NE(acting, nullptr);
    EXPECT_TRUE(mediator->IsOurUnit(acting)) << "ability selection is offered for the player's own units only";
    // The same unit offered again straight away: the last choice was refused.
    _streak = acting->CharacterId == _lastActing && _lastSnapshot == _snapshot ? _streak + 1 : 0;
    // Stored after the streak is worked out, because that comparison needs the values of the
    // previous offer.
    _lastActing = acting->CharacterId;
    _lastSnapshot = _snapshot;
    CatalogItemExpanded::Ptr choice = Choose(mediator->View()->OfferedSpells);
    ASSERT_NE(choice, nullptr) << "the bar offers an ability";
    // Counts choices made, so a refused choice followed by another counts as two.
    ++turns;
    ASSERT_TRUE(mediator->SetActionEvent(choice, 0, nullptr));
    // An ability that needs no target is already confirmed by SetActionEvent; going on would
    // confirm a second time.
    if (mediator->UIState() != BattleMediator::BattleUIState::TargetSelection) return;  // confirmed at once
    const auto target = static_cast<SpellTarget>(choice->CustomCatalogSpellData->target);
    if (target == SpellTarget::Enemy) {
      // The weakest enemy standing, tapped as a player would.
      std::optional<std::vector<Unit*>> enemies = VisualBattleManager::Instance()->GetAllEnemies();
      ASSERT_TRUE(enemies && !enemies->empty());
      // A unit without Stats counts as 0. On a tie min_element returns the first one, so the pick
      // does not vary between runs.
      Unit* weakest = *std::min_element(enemies->begin(), enemies->end(), [](Unit* a, Unit* b) {
        return (a->Stats ? a->Stats->H : 0) < (b->Stats ? b->Stats->H : 0);
      });
      VisualBattleManager::Instance()->TryToSelectTarget(weakest);
      EXPECT_EQ(weakest->Mark, Selector::SelectorType::Target);
      // The tap must have put exactly this one id in the builder, since the confirmation below
      // acts on what is selected there.
      ASSERT_EQ(mediator->BattleActionBuilder->TargetIds, std::vector<std::string>{weakest->CharacterId});
    }
    mediator->View()->TargetSelection->SilentConfirm();
  }

  void SawSnapshot() { ++_snapshot; }
  int32_t turns = 0;

 private:
  // Sorts the offer in one pass. The first ability aimed at an enemy becomes the attack, while for
  // Defend and Recover the last one offered is kept. The result is null if the fallback was not
  // offered, which Play reports as a failure.
  CatalogItemExpanded::Ptr Choose(const std::vector<BattleSpellData>& offered) const {
    CatalogItemExpanded::Ptr attack, recover, defend;
    for (const BattleSpellData& spell : offered) {
      CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(spell.ID);
      if (!entry || !entry->CustomCatalogSpellData || !spell.A) continue;
      const auto action = static_cast<ActionEventName>(entry->CustomCatalogSpellData->actionName);
      if (action == ActionEventName::Defend) defend = entry;
      else if (action == ActionEventName::Recover) recover = entry;
      else if (!attack && static_cast<SpellTarget>(entry->CustomCatalogSpellData->target) == SpellTarget::Enemy)
        attack = entry;
    }
    // Refusals step down a ladder: streak 0 attacks, streak 1 recovers, and from streak 2 on the
    // player defends, so it does not repeat a refused attack forever.
    if (_style == Style::DefendOnly || _streak >= 2) return defend;
    if (_streak == 1 || !attack) return recover ? recover : defend;
    return attack;
  }

  Style _style;
  std::string _lastActing;
  // The streak grows when the same unit is offered again with no snapshot between: 0 at the first
  // offer, 1 after one refusal, 2 after two. Starting _lastSnapshot at -1 keeps the first offer
  // from matching snapshot count 0.
  int32_t _streak = 0, _snapshot = 0, _lastSnapshot = -1;
};

// Play runs a battle from sign-in to the hub and gathers what happened in an Outcome; the tests
// then differ only in the style played and the result expected.
class WholeBattleTest : public BattleFixture {
 protected:
  struct Outcome {
    bool ended = false;
    // Stays empty if the view was given no end record.
    std::optional<EndGameData> end;
    int32_t turns = 0, snapshots = 0, confirmations = 0;
    bool nextStageOpen = false;
    // What the end screen showed once its count was done, and whether its button led to the hub.
    std::string title, gold, experience;
    bool gameOverScreen = false, backToHub = false;
  };

  Outcome Play(Style style, uint64_t seed) {
    Outcome out;
    // Seeded before sign-in, so that draws from platform::Random during the sign-in and the battle
    // repeat from run to run.
    platform::Random::Seed(seed);
    SignIn();
    LocalServerManager::EnterArena(0, 0);
    if (!LocalServerManager::BattleInstance()) {
      // ADD_FAILURE with a return is used because ASSERT macros work only in functions that return
      // void.
      ADD_FAILURE() << "the first stage of the first arena opens for a new player";
      return out;
    }
    EXPECT_EQ(replies.scenes.back(), SceneCode::Battle) << "the server loads the battle scene";
    AutoPlayer player(style);
    platform::Lifetimed counter;
    // Subscribed before BuildBattle so that the first snapshot is counted too. The handler refers
    // to locals of this function, and counter is declared after them, so it is destroyed before
    // them.
    arena::server::BattleInstance::OnBattleUpdate.Add(&counter, [&](const BattleMessage&) {
      ++out.snapshots;
      player.SawSnapshot();
    });
    BuildBattle();
    // The condition does the playing as well: each time it is evaluated it makes a choice if one
    // is offered, then asks whether the game is over. The limit turns a battle that does not end
    // into ended == false.
    out.ended = app->StepUntil(
        [&] {
          player.Play();
          return BattleMediator::Instance() && BattleMediator::Instance()->IsGameOver;
        },
        60000);
    out.turns = player.turns;
    out.end = View().ShownEndGameData;
    // Every unit stands on a place of the grid, on the team its record named.
    for (const auto& [id, held] : Visuals().Units) {
      EXPECT_TRUE(UnitPositionManager::InGrid(held->TeamId, held->PositionId));
      EXPECT_EQ(held->CharacterId, id);
    }
    EXPECT_FALSE(View().Shown(View().BattleAbilityPanel)) << "the end hides the ability bar";
    EXPECT_FALSE(View().Shown(View().TargetSelection));
    EXPECT_FALSE(View().Shown(View()._quit_Button));
    // Has to come before the reset below, while the battle's screens and the session behind their
    // buttons still exist.
    ReadEndScreens(out);
    // Signed in again from what the device holds.
    LocalServerManager::Reset();
    LocalServerManager::OnLoginResult(platform::BackendLoginResult{});
    // The battle was stage 0 of arena 0, so stage 1 tells whether the win was saved. Without a
    // player after the new login, nextStageOpen stays false.
    if (arena::server::PlayerInstance* again = LocalServerManager::PlayerInstance())
      out.nextStageOpen = again->PlayerProgressManager->TryJoinArenaStage(0, 1);
    return out;
  }

  // Counts the rewards to the end (or waits for the game-over screen) and presses the button.
  void ReadEndScreens(Outcome& out) {
    // Returns void so that ASSERT macros can be used. A failed one leaves the remaining fields at
    // their defaults, so backToHub stays false and the calling test fails on it too.
    BattleView& view = View();
    ASSERT_TRUE(view._endGameScreen && view._gameOverScreen);
    if (view.Shown(view.EndGameScreen)) {
      EndGameScreen& screen = *view._endGameScreen;
      // The texts are read only after the count, as before that they may show part of the amount.
      ASSERT_TRUE(app->StepUntil([&] { return !screen.Counting(); }, 400)) << "the rows are counted in seconds";
      out.title = screen._title->Text();
      out.gold = screen.GoldAmountTxt->Text();
      out.experience = screen.ExpAmountTxt->Text();
      ASSERT_TRUE(screen._btn_quit->Object()->ActiveSelf()) << "the button comes after the count";
      screen._btn_quit->onClick.Invoke();
    } else {
      // Waits a little longer than the one second the screen takes to appear.
      app->StepSeconds(1.2f);
      out.gameOverScreen = view.Shown(view.GameOverScreen);
      ASSERT_TRUE(out.gameOverScreen) << "a run that ended shows the game-over screen a second later";
      view._gameOverScreen->_btn_quit->onClick.Invoke();
    }
    app->Step(2);
    // Judged by the last scene the server asked for; the battle scene asked for earlier is in the
    // same list.
    out.backToHub = !replies.scenes.empty() && replies.scenes.back() == SceneCode::Main;
  }
};

TEST_F(WholeBattleTest, AReasonablePlayerWinsTheFirstStageAndTheSaveShowsIt) {
  const Outcome o = Play(Style::Reasonable, 2);
  ASSERT_TRUE(o.ended) << "after " << o.turns << " turns and " << o.snapshots << " snapshots";
  ASSERT_TRUE(o.end);
  EXPECT_EQ(o.end->GameEndType, static_cast<int32_t>(GameResult::Win));
  EXPECT_GT(o.end->GoldEarned, 0);
  EXPECT_EQ(o.title, GameStringPool::GetString(StringValueType::VICTORY));
  // The screen shows formatted text, so the record's number is passed through the same formatter
  // before comparing.
  EXPECT_EQ(o.gold, Option::Count(o.end->GoldEarned)) << "the counted gold is the record's, grouped";
  EXPECT_EQ(o.experience, Option::Count(o.end->ExperienceGained));
  EXPECT_TRUE(o.backToHub);
  EXPECT_GT(o.turns, 1);
  EXPECT_TRUE(o.nextStageOpen) << "the won stage is saved: the next one opens";
}

TEST_F(WholeBattleTest, APlayerWhoOnlyDefendsLosesAndTheSaveShowsNoProgress) {
  const Outcome o = Play(Style::DefendOnly, 2);
  ASSERT_TRUE(o.ended) << "after " << o.turns << " turns and " << o.snapshots << " snapshots";
  ASSERT_TRUE(o.end);
  EXPECT_EQ(o.end->GameEndType, static_cast<int32_t>(GameResult::Loss));
  // A loss may end on either screen. On the game-over path the title is not read and stays empty,
  // so it is compared only on the other path.
  if (!o.gameOverScreen) {
    EXPECT_EQ(o.title, GameStringPool::GetString(StringValueType::DEFEAT));
  }
  EXPECT_TRUE(o.backToHub);
  EXPECT_GT(o.turns, 1);
  EXPECT_FALSE(o.nextStageOpen) << "a lost stage opens nothing";
}

}  // namespace
}  // namespace battle_test
