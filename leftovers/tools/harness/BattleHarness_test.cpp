/*
 * Builds the harness scene in a headless app and checks its rules from outside, through the
 * components' public fields and the log. The fixture gives each test a new app and scene, stepped
 * far enough for the panels to be filled and the single instances to be found. The tests then
 * press buttons, turn pages, report completions to the controller or change its mode, and step a
 * frame where a per-frame hook applies the result.
 */
#include "leftovers/tools/harness/BattleHarness.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace leftovers::harness {
namespace {

class HarnessTest : public ::testing::Test {
 protected:
  // The template is registered before it is instantiated, and two frames are stepped so that
  // first-frame work, such as filling the effect panel, is done. The debug flag is static, so
  // TearDown puts it back to false for later tests.
  void SetUp() override {
    RegisterHarnessScreens();
    app.BuildScene([this](Scene&) {
      Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
      root = Templates::Instantiate(HarnessTemplate, canvas->Object());
    });
    app.Step(2);
    Log::SetDebugBuild(true);
  }
  void TearDown() override { Log::SetDebugBuild(false); }

  // Searches inactive buttons too, because those on pages not shown must be found as well. Null
  // when no button has the caption.
  template <class T>
  T* Button(const std::string& caption) {
    for (T* b : root->GetComponentsInChildren<T>(true))
      if (Label* text = b->Object()->template GetComponentInChildren<Label>(true); text && text->Text() == caption) return b;
    return nullptr;
  }

  platform::testing::HeadlessApp app{[] {
    platform::testing::HeadlessOptions o;
    o.drawEveryFrame = false;  // thousands of buttons; the rules are what is looked at
    return o;
  }()};
  SceneObject* root = nullptr;
};

TEST_F(HarnessTest, PanelsHoldAButtonPerActionAndEffectNamedOrNumbered) {
  // Every button is made at once (beside the hidden template); a page of them is shown.
  EXPECT_EQ(root->GetComponentsInChildren<MovementButton>(true).size(), 2202u);
  EXPECT_EQ(root->GetComponentsInChildren<EffectButton>(true).size(), 1755u);
  ButtonPager* actionPages = root->FindChild("MovementButtonPanelFrame/MovementButtonPanel")->GetComponent<ButtonPager>();
  ASSERT_NE(actionPages, nullptr);
  EXPECT_EQ(root->GetComponentsInChildren<MovementButton>().size(), static_cast<size_t>(actionPages->PerPage));
  // Rounds up: at 48 a page, (2201 + 47) / 48 gives 46 pages, and the last holds 41 buttons ending
  // with action 2200.
  EXPECT_EQ(actionPages->PageCount(), (2201 + actionPages->PerPage - 1) / actionPages->PerPage);
  actionPages->Turn(-1);
  // The step lets the pager's late tick put the new page on show before the active buttons are
  // read.
  app.Step();
  EXPECT_EQ(actionPages->Page, actionPages->PageCount() - 1) << "turning back from the first page wraps";
  EXPECT_EQ(root->GetComponentsInChildren<MovementButton>().back()->ActionName, static_cast<ActionEventName>(2200));
  MovementButton* unnamed = Button<MovementButton>("57");
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->ActionName, static_cast<ActionEventName>(57));
  ASSERT_NE(Button<MovementButton>("Attack"), nullptr);
  EXPECT_EQ(Button<MovementButton>("Attack")->ActionName, ActionEventName::Attack);

  // A press only logs, and only in a developer run.
  for (bool developer : {true, false}) {
    Log::SetDebugBuild(developer);
    LogCapture log;
    Button<MovementButton>("Attack")->GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_EQ(log.Contains("EMPTY EMPTY EMPTY Doing action: Attack"), developer);
  }
}

TEST_F(HarnessTest, TheQueueReplaysItsHeadUntilItsOwnCompletionComesBack) {
  DummyBattleServer* server = DummyBattleServer::Instance();
  ASSERT_NE(server, nullptr);
  UnitController* controller = UnitController::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(server->TestPlayer.Get(), controller);
  ASSERT_TRUE(controller->Player);
  EXPECT_TRUE(controller->Target);

  const ActionSubEvent first = static_cast<ActionSubEvent>(2), second = static_cast<ActionSubEvent>(3);
  // Filled directly, so the contents are known: [2, 3] is unchanged by a completion of 3, becomes
  // [3] on 2 and is empty after 3.
  server->SubEvents = {first, second};
  // Not the head: nothing leaves the queue and the head is played again.
  controller->RequestNextActionSubEvent(second);
  EXPECT_EQ(server->SubEvents, (std::deque<ActionSubEvent>{first, second}));
  // The head's completion: the next one plays and stays queued.
  controller->RequestNextActionSubEvent(first);
  EXPECT_EQ(server->SubEvents, (std::deque<ActionSubEvent>{second}));
  LogCapture log;
  controller->RequestNextActionSubEvent(second);
  EXPECT_TRUE(server->SubEvents.empty());
  EXPECT_TRUE(log.Contains("Action Completed: Nothing!"));
  // Cleared so that the line found next can come only from the request on the empty queue.
  log.Clear();
  controller->RequestNextActionSubEvent(second);
  EXPECT_TRUE(log.Contains("Action Completed: Nothing!")) << "an empty queue removes nothing";
}

TEST_F(HarnessTest, TheSelectorIsToldOnlyWhenTheModeChanges) {
  UnitController* controller = UnitController::Instance();
  // The calls are counted from here, since the frames stepped in SetUp may already have told the
  // selector.
  const int32_t before = controller->SelectorCalls;
  controller->SelectionType = Selector::SelectorType::Target;
  app.Step();
  EXPECT_EQ(controller->SelectorCalls, before + 1);
  EXPECT_EQ(controller->Player->Mark, Selector::SelectorType::Target);
  controller->SelectionType = Selector::SelectorType::Target;
  app.Step(3);
  EXPECT_EQ(controller->SelectorCalls, before + 1);
}

}  // namespace
}  // namespace leftovers::harness
