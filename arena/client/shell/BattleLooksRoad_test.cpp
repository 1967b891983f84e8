// The first battle as a player sees it, by taps through the real scenes: the fighter made in the
// hub fights with the same body, looks and gear (gear put on in the hub's inventory too), in the
// field and in its column, under its own name; the bar shows each ability's own picture; a held ability is described and letting go
// does not choose it; and over fifteen rounds no damage number outlives its fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "arena/client/battle/hud/BattleAbilityBar.h"
#include "arena/client/battle/hud/BattleAbilityDescription.h"
#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/camera/BattleCameraView.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/BattleView.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/battle/hud/TargetSelection.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/hud/UnitPortrait.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/effects/FloatingTexts.h"
#include "arena/client/shell/BattleByTapsFixture.h"
#include "arena/client/shell/RoadFixture.h"
#include "platform/base/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {

// What a layered body shows: each visible layer's picture by layer.
using Looks = std::map<CharacterBodyPartType, std::string>;

Looks LooksOf(const CharacterBodyManager* body) {
  Looks looks;
  if (!body) return looks;
  for (CharacterBodyPart* part : body->BodyParts)
    if (part && part->Object()->ActiveSelf() && !part->Sprites.empty() && part->Sprites.front())
      looks[part->type] = part->Sprites.front()->Name();
  return looks;
}

class BattleLooksRoadTest : public road_testing::TitleRoadTest {
 protected:
  static bool CinematicPlaying() {
    CinematicViewer* viewer = CinematicViewer::Instance();
    return viewer && viewer->isPlaying && viewer->Object()->ActiveInHierarchy();
  }
  static std::vector<BattleAbilitySlot*> ShownSlots() {
    std::vector<BattleAbilitySlot*> shown;
    for (auto& held : BattleMediator::Instance()->View()->_abilityPanel->AbilitySlots)
      if (held && held->Object()->ActiveInHierarchy()) shown.push_back(held.Get());
    return shown;
  }
  // One step of a turn: the first available attack, the confirm button; cinematics tapped through.
  void PlayTurn() {
    BattleMediator* mediator = BattleMediator::Instance();
    if (!mediator || mediator->IsGameOver) return;
    if (CinematicPlaying()) return app.Tap({960, 540});
    if (mediator->UIState() == BattleMediator::BattleUIState::AbilitySelection) {
      // The first available slot whose spell (null when it has none) is wanted, tapped.
      const auto tapFirst = [&](bool (*wanted)(const CustomCatalogSpellData*)) {
        for (BattleAbilitySlot* slot : ShownSlots()) {
          const CustomCatalogSpellData* spell = slot->CatalogItemExpanded && slot->CatalogItemExpanded->CustomCatalogSpellData
                                                    ? &*slot->CatalogItemExpanded->CustomCatalogSpellData
                                                    : nullptr;
          if (slot->IsAvailable && wanted(spell)) {
            TapOn(slot->_button->Object());
            ++turns;
            return true;
          }
        }
        return false;
      };
      // The first rounds held off by defending, so that fifteen pass before the enemies fall.
      if (turns < kDefendingRounds &&
          tapFirst([](const CustomCatalogSpellData* s) { return s && static_cast<ActionEventName>(s->actionName) == ActionEventName::Defend; }))
        return;
      if (tapFirst([](const CustomCatalogSpellData* s) { return s && static_cast<SpellTarget>(s->target) == SpellTarget::Enemy; }))
        return;
      if (tapFirst([](const CustomCatalogSpellData*) { return true; })) return;
    }
    if (mediator->UIState() == BattleMediator::BattleUIState::TargetSelection)
      return TapOn(mediator->View()->TargetSelection->_confirmBtn->Object());
    app.Step();
  }
  // Each floating text's seconds on screen since it was last shown; the longest seen is kept.
  void WatchTexts() {
    kit::FloatingTextManager* texts = kit::FloatingTextManager::Instance();
    if (!texts) return;
    for (kit::FloatingText* text : texts->Object()->GetComponentsInChildren<kit::FloatingText>(true)) {
      float& shown = _shownFor[text];
      shown = text->IsActive() && text->Object()->ActiveInHierarchy() ? shown + Time::DeltaTime() : 0.f;
      longestText = std::max(longestText, shown);
    }
  }

  // Every shown body the loaded scenes hold with a face drawn (hair), by its looks.
  static std::set<Looks> ShownBodies() {
    std::set<Looks> shown;
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
      for (SceneObject* root : SceneManager::GetSceneAt(i)->RootObjects())
        for (CharacterBodyManager* body : root->GetComponentsInChildren<CharacterBodyManager>(false))
          if (Looks looks = LooksOf(body); looks.count(CharacterBodyPartType::Hair)) shown.insert(looks);
    return shown;
  }
  // From the lobby: its fighter button, then the character page's Inventory button.
  void TapIntoInventory() {
    ASSERT_NO_FATAL_FAILURE(road_testing::TapIntoInventory(app));
  }
  // A bag item of that kind dragged onto its worn slot; its catalog id, empty when the bag has none.
  std::string WearFromTheBag(ItemType kind, ItemLocation location) {
    InventoryView* view = InventoryMediator::Instance() ? InventoryMediator::Instance()->View.Get() : nullptr;
    if (!view) return {};
    ItemSlot* worn = nullptr;
    ItemSlot* item = nullptr;
    for (const auto& panel : view->SlotPanelArray) {
      if (panel->Location() == location) worn = panel->ItemSlotArray.at(0).Get();
      if (panel->Location() == ItemLocation::Inventory)
        for (const auto& slot : panel->ItemSlotArray)
          if (!slot->IsEmpty && slot->InventoryItem && slot->InventoryItem->ItemType() == kind && !item) item = slot.Get();
    }
    if (!worn || !item) return {};
    const std::string id = item->InventoryItem->ItemId();
    app.Drag(RectTransform::Get(item->Object())->ScreenRect().Center(), RectTransform::Get(worn->Object())->ScreenRect().Center(), 20);
    app.Step(10);
    return !worn->IsEmpty && worn->InventoryItem && worn->InventoryItem->ItemId() == id ? id : std::string{};
  }
  void EnterTheFirstStage() {
    ASSERT_NO_FATAL_FAILURE(road_testing::EnterFirstStageByTaps(app));
    ASSERT_TRUE(app.StepUntil(
        [] {
          BattleMediator* m = BattleMediator::Instance();
          return m && m->UIState() == BattleMediator::BattleUIState::AbilitySelection && !ShownSlots().empty();
        },
        60 * 60))
        << "the player's first turn";
  }

  static constexpr int kDefendingRounds = 9;
  int turns = 0;
  float longestText = 0;
  bool _midShot = false;

 private:
  std::map<kit::FloatingText*, float> _shownFor;
};

TEST_F(BattleLooksRoadTest, TheFighterFightsAsMadeTheBarShowsItsAbilitiesAndNoNumberOutlivesItsFade) {
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("looks@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Rookie"));
  CloseLobbyGreetings();
  const CharacterDataExpanded* made = PlayerData::Instance()->Character();
  ASSERT_TRUE(made);
  const std::string fighterId = made->CombinedData.CharacterId;
  // The hub's figures of the fighter: every shown body the hub has.
  const std::set<Looks> hubLooks = ShownBodies();
  ASSERT_FALSE(hubLooks.empty()) << "the hub shows the fighter";

  ASSERT_NO_FATAL_FAILURE(EnterTheFirstStage());

  // The fighter on the field and in its column, as the hub drew it, under its own name.
  ::Unit* me = VisualBattleManager::Instance()->GetUnit(fighterId);
  ASSERT_TRUE(me);
  const Looks field = LooksOf(me->Object()->GetComponentInChildren<CharacterBodyManager>(true));
  EXPECT_TRUE(hubLooks.count(field)) << "the field's figure has the hub's body, looks and gear";
  EXPECT_TRUE(field.count(CharacterBodyPartType::Hair));
  InGameStatus* column = nullptr;
  for (auto& bar : me->StatusBars)
    if (bar && bar->UnitPortrait) column = bar.Get();
  ASSERT_TRUE(column) << "the fighter has its column";
  ASSERT_TRUE(column->UnitPortrait->CharacterBodyManager);
  EXPECT_EQ(LooksOf(column->UnitPortrait->CharacterBodyManager.Get()), field) << "the column's portrait too";
  EXPECT_NE(me->UnitDisplayName().find("Rookie"), std::string::npos) << me->UnitDisplayName();

  // Each ability its own picture.
  std::set<const void*> pictures;
  const std::vector<BattleAbilitySlot*> slots = ShownSlots();
  for (BattleAbilitySlot* slot : slots) pictures.insert(slot->_abilityImage->Sprite().get());
  ASSERT_GE(slots.size(), 4u);
  EXPECT_EQ(pictures.size(), slots.size()) << "no two abilities share a picture";

  // A hold describes, letting go does not choose.
  BattleAbilitySlot* held = slots.front();
  const Vector2 at = RectTransform::Get(held->Object())->ScreenRect().Center();
  app.Press(at);
  app.StepSeconds(0.5f);
  EXPECT_TRUE(held->Panel->_battleAbilityDescription->IsShown());
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-battle-held-card.png");
  app.Release(at);
  app.Step(3);
  EXPECT_EQ(BattleMediator::Instance()->UIState(), BattleMediator::BattleUIState::AbilitySelection)
      << "letting go of a hold chose nothing";

  // Fifteen rounds: each number fades within its clip's 1.5 s (a frame's slack).
  ASSERT_TRUE(app.StepUntil(
      [&] {
        PlayTurn();
        WatchTexts();
        if (turns == 8 && !_midShot) _midShot = app.Screenshot(platform::testing::OutputDir() + "/arena-road-battle-mid.png");
        return turns >= 15 || BattleMediator::Instance()->IsGameOver || HasFatalFailure();
      },
      60 * 60 * 10))
      << turns << " turns";
  app.StepSeconds(2.f);
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-battle-late.png");
  EXPECT_GE(turns, 15) << "fifteen rounds were played";
  EXPECT_LE(longestText, 1.6f + 1.f / 20) << "a floating text stayed past its fade";
}

// Gear put on in the hub by dragging it from the bag is what the fighter wears in the battle: the
// hub's figure after the change and the field's and column's figures share every layer.
TEST_F(BattleLooksRoadTest, GearWornInTheHubIsWornInTheBattle) {
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("gear@example.com", "secret-word"));
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Rookie"));
  CloseLobbyGreetings();
  const std::string fighterId = PlayerData::Instance()->Character()->CombinedData.CharacterId;
  // The fighter's sheet lessons have been seen: none plays over the inventory.
  PlayerData::Instance()->EditGameProgress([](PlayerGameProgress& p) { p.TutSeen_LvlUp = p.TutSeen_Char = true; });
  ASSERT_NO_FATAL_FAILURE(TapIntoInventory());
  const std::string sword = WearFromTheBag(ItemType::Weapon, ItemLocation::Weapon);
  ASSERT_FALSE(sword.empty()) << "a new warrior's bag holds a sword it can wear";
  WearFromTheBag(ItemType::Armor, ItemLocation::Armor);
  const std::set<Looks> inventoryLooks = ShownBodies();
  ASSERT_FALSE(inventoryLooks.empty());
  for (const Looks& looks : inventoryLooks) EXPECT_TRUE(looks.count(CharacterBodyPartType::Sword)) << "the hub draws the sword";
  // Back to the lobby's front page by the back key.
  const auto adventureShown = [] {
    kit::Menu* lobby = Current() == Code::Lobby ? ShellPort::Get().CurrentMenu() : nullptr;
    if (lobby)
      for (Button* b : lobby->Object()->GetComponentsInChildren<Button>(false))
        if (b->Object()->Name() == "Button Adventure") return true;
    return false;
  };
  for (int i = 0; i < 4 && !adventureShown(); ++i) {
    app.Key(platform::KeyCode::Escape);
    app.StepSeconds(1.f);
  }
  ASSERT_TRUE(adventureShown()) << "the back key leads to the lobby";
  app.Step(30);
  std::set<Looks> hubLooks = ShownBodies();
  hubLooks.insert(inventoryLooks.begin(), inventoryLooks.end());

  ASSERT_NO_FATAL_FAILURE(EnterTheFirstStage());
  ::Unit* me = VisualBattleManager::Instance()->GetUnit(fighterId);
  ASSERT_TRUE(me);
  const Looks field = LooksOf(me->Object()->GetComponentInChildren<CharacterBodyManager>(true));
  EXPECT_TRUE(field.count(CharacterBodyPartType::Sword)) << "the sword is drawn in the battle";
  EXPECT_TRUE(hubLooks.count(field)) << "the field's figure has the hub's body, looks and gear";
  for (auto& bar : me->StatusBars)
    if (bar && bar->UnitPortrait && bar->UnitPortrait->CharacterBodyManager)
      EXPECT_EQ(LooksOf(bar->UnitPortrait->CharacterBodyManager.Get()), field) << "the column's portrait too";
  app.StepSeconds(2.f);
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-battle-gear.png");
}

}  // namespace
