/*
 * Runs the interface widgets in a headless app: the queue of sequential windows, grid fitting, the
 * held button, arrow scrolling and several small components. The fixture builds a scene with an
 * Updater and a SequentialObjectManager for each test, and the tests add their own objects to it.
 * Time moves in two ways: app.Step and app.StepSeconds run the whole app, while a direct call to a
 * component's Step feeds it a chosen frame length. Windows report being shown through the
 * file-wide g_shown, which SetUp clears so that nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/client/kit/widgets/ButtonToggle.h"
#include "arena/client/kit/widgets/GridContentOptimizer.h"
#include "arena/client/kit/widgets/HideAtStart.h"
#include "arena/client/kit/body/ImageAnimator.h"
#include "arena/client/kit/ports/InterfaceStateHooks.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "arena/client/kit/widgets/HoldButton.h"
#include "arena/client/kit/widgets/ScrollViewController.h"
#include "arena/client/kit/cinematics/SequentialObjectManager.h"
#include "foundation/core/Updater.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace {

// Names of the windows in the order they were shown; one list for all of them, so a test can check
// that nothing was shown at all.
std::vector<std::string> g_shown;

// The least a window needs to be queued: it stores what it is told and passes Register and
// Unregister straight on, so the order and timing seen in the test come from the manager alone.
class Window : public Component, public ISequentialObject {
 public:
  int32_t priority = 0;
  bool registered = false;
  bool shown = false;
  int32_t Priority() const override { return priority; }
  void SetPriority(int32_t value) override { priority = value; }
  bool IsRegistered() const override { return registered; }
  void SetIsRegistered(bool value) override { registered = value; }
  bool Register() override { return SequentialObjectManager::RegisterWithManager(this); }
  bool Unregister() override { return SequentialObjectManager::UnregisterFromManager(this); }
  bool ActivateSequence(bool value) override {
    shown = value;
    // Only showing is recorded; hiding just clears the flag, so the list does not shrink during a
    // test.
    if (value) g_shown.push_back(Object()->Name());
    return true;
  }
};

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_shown.clear();
    app.BuildScene([](Scene&) {
      SceneObject::Create("Updater")->AddComponent<Updater>();
      SceneObject::Create("Sequence")->AddComponent<SequentialObjectManager>();
    });
    // The scene gets a frame before the test body, which uses SequentialObjectManager::Instance()
    // without a null check.
    app.Step();
  }
  // The window comes back unregistered with its priority already set, so each test chooses when
  // and in what order windows join the queue.
  Window* AddWindow(const std::string& name, int32_t priority) {
    Window* w = SceneObject::Create(name)->AddComponent<Window>();
    w->priority = priority;
    return w;
  }
  platform::testing::HeadlessApp app{{.width = 1920, .height = 1080}};
};

TEST_F(KitTest, SequentialWindowsShowOneAtATimeByPriorityAfterATenthOfASecond) {
  Window* low = AddWindow("low", 1);
  Window* first = AddWindow("first five", 5);
  Window* second = AddWindow("second five", 5);
  // The lowest priority registers first, so the expected order 5, 5, 1 cannot come from
  // registration order alone. The two fives keep the order in which they registered.
  for (Window* w : {low, first, second}) EXPECT_TRUE(w->Register());
  first->Register();  // twice: one entry, and still a refresh
  // A reference to the live list, so the size check further down sees later removals. It must not
  // be read once the manager is destroyed.
  auto& list = SequentialObjectManager::Instance()->SequentialObjects;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].window, first);
  EXPECT_EQ(list[1].window, second);
  EXPECT_EQ(list[2].window, low);
  EXPECT_TRUE(g_shown.empty());  // not before 0.1 s
  app.StepSeconds(0.12f);
  EXPECT_TRUE(first->shown);
  EXPECT_FALSE(second->shown);
  EXPECT_FALSE(low->shown);
  // The shown window goes: the next one shows after 0.1 s.
  first->Unregister();
  EXPECT_FALSE(first->registered);
  app.StepSeconds(0.12f);
  EXPECT_TRUE(second->shown);
  // A window destroyed without unregistering is dropped, never called.
  SceneObject::Destroy(second->Object());
  app.Step();
  // This window is still queued, so registering again adds no entry and acts only as the refresh
  // that lets the next window show.
  low->Register();
  app.StepSeconds(0.12f);
  EXPECT_TRUE(low->shown);
  // One of the three entries is left: the first unregistered itself and the second was dropped
  // after its destruction.
  EXPECT_EQ(list.size(), 1u);
  // Without a manager a window's registration only logs.
  SceneObject::Destroy(SequentialObjectManager::Instance()->Object());
  app.Step();
  Window* late = AddWindow("late", 9);
  EXPECT_FALSE(late->Register());
  EXPECT_FALSE(late->registered);
}

TEST_F(KitTest, AGridOfThreeColumnsGetsItsPaddingSpacingAndCellsFromItsWidth) {
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  SceneObject* grid = SceneObject::Create("Grid", canvas->Object());
  RectTransform::Get(grid)->SetSizeDelta({900, 600});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
  layout->SetCellSize({200, 150});
  for (const char* name : {"Template", "A", "B", "TEMPLATE", "C", "D"}) {
    SceneObject* cell = SceneObject::Create(name, grid);
    SceneObject::Create("Entry", cell);
  }
  auto* optimizer = grid->AddComponent<GridContentOptimizer>();
  optimizer->AdjustPadding = 0.1f;
  optimizer->AdjustSpacing = 0.05f;
  app.Step(2);
  EXPECT_EQ(optimizer->ChildCount, 4);  // "Template" in any case is neither counted nor hidden
  EXPECT_EQ(optimizer->hideableEntries.size(), 4u);
  EXPECT_EQ(optimizer->Columns, 3);
  // Four counted cells over three columns need a second row.
  EXPECT_EQ(optimizer->Rows, 2);
  // The numbers fit together: 900 * 0.1 / 3 = 30 of padding, 900 * 0.05 / 3 = 15 of spacing, and
  // (900 - 2 * 30 - 2 * 15) / 3 = 270 for a cell. The height keeps the 150 it was given.
  EXPECT_FLOAT_EQ(layout->Padding().left, 30);
  EXPECT_FLOAT_EQ(layout->Spacing().x, 15);
  EXPECT_FLOAT_EQ(layout->CellSize().x, 270);
  EXPECT_FLOAT_EQ(layout->CellSize().y, 150);
  // A narrow grid keeps cells at least 100 wide.
  RectTransform::Get(grid)->SetSizeDelta({240, 600});
  // By the same sums a width of 240 gives 8 of padding, 4 of spacing and cells of only 72, so the
  // expected 100 shows the lower limit at work.
  optimizer->ResetSize();
  app.Step();
  EXPECT_FLOAT_EQ(layout->CellSize().x, 100);
  // Entries outside the reference rectangle are hidden, those inside shown.
  RectTransform::Get(grid)->SetSizeDelta({900, 600});
  // Equal, definite sizes leave the position as the only thing that decides which entries are
  // hidden.
  for (const auto& entry : optimizer->hideableEntries) RectTransform::Get(entry.Get())->SetSizeDelta({100, 100});
  // 2000 units up is far beyond a grid 600 high, while the first entry stays where it was and must
  // remain shown.
  RectTransform::Get(optimizer->hideableEntries[3].Get())->SetAnchoredPosition({0, 2000});
  app.Step();
  optimizer->Optimize();
  EXPECT_TRUE(optimizer->hideableEntries[0]->ActiveSelf());
  EXPECT_FALSE(optimizer->hideableEntries[3]->ActiveSelf());
  // An entry that went meanwhile: the children are walked again.
  SceneObject::Destroy(grid->FindChild("A"));
  app.Step();
  optimizer->Optimize();
  EXPECT_EQ(optimizer->ChildCount, 3);
}

TEST_F(KitTest, AHeldButtonWaitsItsHoldTimeThenRepeatsAtMostOnceAFrame) {
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  Button* button = DefaultControls::CreateButton(canvas->Object(), "Plus", "+");
  auto* hold = button->Object()->AddComponent<HoldButton>();
  int clicks = 0;
  button->onClick.Add(hold, [&] { ++clicks; });
  app.Step();
  PointerEventData data;
  hold->OnPointerDown(data);
  // No app frame runs from here on, so the hold time is exactly the sum of the steps passed in.
  for (int i = 0; i < 3; ++i) hold->Step(0.06f);  // 0.18 s
  EXPECT_EQ(clicks, 0);
  hold->Step(0.06f);
  hold->Step(0.06f);
  // The steps end at 0.24 s and 0.30 s. At 50 repeats a second a 0.06 s frame has room for three,
  // so a total of 2 also proves the limit of one a frame.
  EXPECT_EQ(clicks, 2);  // the first repeat on the first frame past 0.2 s, then one a frame at 50 a second
  hold->OnPointerUp(data);
  hold->Step(1.f / 60);
  EXPECT_EQ(clicks, 2);
  button->SetInteractable(false);
  hold->OnPointerDown(data);
  // Half a second is well past the hold time, so the count stays at 2 because the button is not
  // interactable, not because the hold was too short.
  for (int i = 0; i < 30; ++i) hold->Step(1.f / 60);
  EXPECT_EQ(clicks, 2);
}

TEST_F(KitTest, ScrollingStopsExactlyAtEitherEnd) {
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  ScrollRect* scroll = DefaultControls::CreateScrollView(canvas->Object(), "List", {400, 300});
  RectTransform::Get(scroll->Content()->Object())->SetSizeDelta({400, 3000});
  auto* controller = scroll->Object()->AddComponent<ScrollViewController>();
  app.Step();
  // The controller sets 48 when it initialises, and Move divides it by 12, which gives the
  // velocity of 4 checked below.
  EXPECT_FLOAT_EQ(scroll->ScrollSensitivity(), 48);
  scroll->SetVerticalNormalizedPosition(0.5f);
  controller->Move(ScrollViewController::ButtonType::DownArrow);
  EXPECT_FLOAT_EQ(controller->velocity, 4);
  // Each step moves 0.05 * 4 = 0.2, so the position goes 0.5, 0.3, 0.1 and then past the end,
  // where it is set to 0. The limit of 20 steps keeps the test from hanging if the controller
  // never stops.
  for (int i = 0; i < 20 && controller->State != ScrollViewController::ScrollState::Stopped; ++i) controller->Step(0.05f);
  EXPECT_EQ(controller->State, ScrollViewController::ScrollState::Stopped);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  controller->Move(ScrollViewController::ButtonType::UpArrow);
  // The whole range at 0.2 a step takes about five steps, so 40 is ample.
  for (int i = 0; i < 40 && controller->State != ScrollViewController::ScrollState::Stopped; ++i) controller->Step(0.05f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

}  // namespace

namespace {

TEST_F(KitTest, SmallPiecesAnimateSwapOverlaysHideAtStartAndFireTheirStateTriggers) {
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  // A frame animation walks its sprites in turn.
  Image* image = DefaultControls::CreateImage(canvas->Object(), "Anim", {50, 50});
  auto* animator = image->Object()->AddComponent<ImageAnimator>();
  for (const char* name : {"Sprites/A", "Sprites/B", "Sprites/C"}) animator->sprites.push_back(Sprite::Load(name));
  animator->speed = 0.1f;
  app.Step();
  // The expected indexes are 1, 2, 0, 1: the third step must wrap to the first sprite and the
  // fourth must carry on from there. Each step lasts exactly one sprite's time.
  for (int frame = 1; frame <= 4; ++frame) {
    animator->Step(0.1f);
    EXPECT_EQ(image->Sprite(), animator->sprites[static_cast<size_t>(frame % 3)]) << frame;
  }
  // A disabled button shows its inactive overlay.
  Button* button = DefaultControls::CreateButton(canvas->Object(), "Arrow", ">");
  auto* toggle = button->Object()->AddComponent<ButtonToggle>();
  Image* on = DefaultControls::CreateImage(button->Object(), "On", {10, 10});
  Image* off = DefaultControls::CreateImage(button->Object(), "Off", {10, 10});
  toggle->activeImages.emplace_back(on);
  toggle->inactiveImages.emplace_back(off);
  // One call drives the button's interactable state and both image lists; the test goes off and
  // then on again to show that neither list keeps its earlier state.
  toggle->SetActive(false);
  EXPECT_FALSE(button->Interactable());
  EXPECT_FALSE(on->Enabled());
  EXPECT_TRUE(off->Enabled());
  toggle->SetActive(true);
  EXPECT_TRUE(button->Interactable());
  EXPECT_TRUE(on->Enabled());
  EXPECT_FALSE(off->Enabled());
  // Hidden when the scene starts.
  SceneObject* hint = SceneObject::Create("Hint", canvas->Object());
  hint->AddComponent<HideAtStart>();
  app.Step();
  EXPECT_FALSE(hint->ActiveSelf());
  // The trophy animation's state fires "Medal" or "Trophy" by the quick animation's flag, and
  // nothing for an object without one.
  SceneObject* trophy = SceneObject::Create("Trophy");
  auto* anim = trophy->AddComponent<Animator>();
  anim->SetController(AnimatorController::Parse(
      R"({"parameters": [{"name": "Medal", "type": "Trigger"}, {"name": "Trophy", "type": "Trigger"}],
          "defaultState": "Show", "states": [{"name": "Show"}]})",
      "TrophyTest"));
  // The hook is called by hand instead of by entering the state, so the result depends only on the
  // components of the object that holds the animator.
  OnTrophy hook;
  hook.OnStateEnter(*anim, {});
  EXPECT_FALSE(anim->GetBool("Medal") || anim->GetBool("Trophy"));
  trophy->AddComponent<QuickUIAnimation>()->IsMedal = true;
  hook.OnStateEnter(*anim, {});
  EXPECT_TRUE(anim->GetBool("Medal"));
  EXPECT_FALSE(anim->GetBool("Trophy"));
}

}  // namespace
