/*
 * Drives the event system with simulated presses, moves and releases, and checks who receives what
 * and in which order. Recorder components write to one log shared by the fixture, so a test can
 * compare the order of events across widgets. Tests with real buttons count clicks instead.
 * Positions are chosen against the widget rectangles and the default drag threshold of 10 pixels.
 */
#include "platform/ui/EventSystem.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTestSupport.h"

namespace platform::uitest {
namespace {

using ::testing::ElementsAre;

// Drops the fraction of the coordinates, so expected strings can use whole numbers.
std::string At(const char* what, Vector2 p) {
  return std::string(what) + "@" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

// Writes down every pointer event it gets, with where the pointer was.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
 public:
  // Must be set before the first event arrives, since Put writes through it unchecked; Box does so
  // right after adding the component.
  std::vector<std::string>* log = nullptr;
  std::string name;
  void Put(const char* what, Vector2 p) { log->push_back(name + ":" + At(what, p)); }
  void OnPointerEnter(PointerEventData& d) override { Put("enter", d.position); }
  void OnPointerExit(PointerEventData& d) override { Put("exit", d.position); }
  void OnPointerDown(PointerEventData& d) override { Put("down", d.position); }
  void OnPointerUp(PointerEventData& d) override { Put("up", d.position); }
  void OnPointerClick(PointerEventData& d) override { Put("click", d.position); }
  void OnBeginDrag(PointerEventData& d) override { Put("begin", d.position); }
  void OnDrag(PointerEventData& d) override { Put("drag", d.position); }
  void OnEndDrag(PointerEventData& d) override { Put("end", d.position); }
  void OnDrop(PointerEventData& d) override { Put("drop", d.position); }
};

class EventRouting : public UiFixture {
 protected:
  // Makes an image with a Recorder on the same object, so the graphic that is hit and the handler
  // share one object. The default size of 200 reaches 100 to each side of the centre.
  Recorder* Box(SceneObject* parent, const std::string& name, Vector2 centre, Vector2 size = {200, 200}) {
    Image* img = DefaultControls::CreateImage(parent, name, size);
    Place(img, centre, size);
    auto* r = img->Object()->AddComponent<Recorder>();
    r->log = &log;
    r->name = name;
    return r;
  }
  std::vector<std::string> log;
};

// Two widgets overlap at (500, 500); the later sibling draws on top.
TEST_F(EventRouting, ClickGoesToTopmostAndPassesThroughWhatCannotTakeIt) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*spoil)(SceneObject* top);  // what is done to the top widget
    const char* expected;             // who gets the click
  };
  const Case cases[] = {
      {"plain", [](SceneObject*) {}, "top"},
      {"not a raycast target", [](SceneObject* t) { t->GetComponent<Image>()->SetRaycastTarget(false); }, "bottom"},
      {"inactive", [](SceneObject* t) { t->SetActive(false); }, "bottom"},
      {"image disabled", [](SceneObject* t) { t->GetComponent<Image>()->SetEnabled(false); }, "bottom"},
      {"group lets raycasts through", [](SceneObject* t) { t->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "bottom"},
      {"button not interactable",
       [](SceneObject* t) { t->AddComponent<Button>()->SetInteractable(false); }, "bottom"},
      {"group not interactable",
       [](SceneObject* t) {
         // The pointer check asks a Selectable whether it can be used, so the group's setting
         // needs a button here to take effect.
         t->AddComponent<Button>();
         t->AddComponent<CanvasGroup>()->SetInteractable(false);
       },
       "bottom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh world, and the event system and log are cleared too, so hover or
    // press state from the previous case cannot leak into the next.
    World::Get().Reset();
    scene = World::Get().CreateScene("Test", 0);
    World::Get().SetActiveScene(scene);
    EventSystem::Reset();
    log.clear();
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    // Bottom covers 400 to 600 on both axes and top covers 450 to 650, so the tap at (520, 520)
    // lies inside both.
    Recorder* bottom = Box(canvas->Object(), "bottom", {500, 500});
    Recorder* top = Box(canvas->Object(), "top", {550, 550});
    (void)bottom;
    c.spoil(top->Object());
    Step();
    Tap({520, 520});
    // Keeps just the names of clicked widgets: "top:click@520,520" becomes "top". ElementsAre then
    // also demands exactly one click, so a click reaching both widgets would fail.
    std::vector<std::string> clicks;
    for (auto& l : log)
      if (l.find(":click@") != std::string::npos) clicks.push_back(l.substr(0, l.find(':')));
    EXPECT_THAT(clicks, ElementsAre(c.expected));
  }
}

TEST_F(EventRouting, HigherCanvasSortOrderIsOnTopWhateverTheHierarchy) {
  // The canvas with the higher order is created first, so a test by creation order alone would
  // pick the other one.
  Canvas* upper = DefaultControls::CreateCanvas("Upper", 5);
  Canvas* lower = DefaultControls::CreateCanvas("Lower", 0);
  Box(upper->Object(), "upper", {500, 500});
  Box(lower->Object(), "lower", {500, 500});
  Step();
  Tap({500, 500});
  // The full log is compared, which also proves that the lower box got no event at all. Enter
  // comes before down because hover is updated before the press is handled.
  EXPECT_THAT(log, ElementsAre("upper:enter@500,500", "upper:down@500,500", "upper:up@500,500", "upper:click@500,500"));
}

TEST_F(EventRouting, EventsBubbleToTheFirstParentThatHandlesThem) {
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  Button* button = DefaultControls::CreateButton(canvas->Object(), "Button", "Go");
  Place(button, {300, 300}, {300, 100});
  int clicks = 0;
  button->onClick.Add(button, [&] { ++clicks; });
  Step();
  // The label child is hit first only if it is a raycast target; make it one to show the bubbling.
  button->Object()->FindChild("Text")->GetComponent<Label>()->SetRaycastTarget(true);
  Tap({300, 300});
  // The click reached the button although the raycast below finds its text child on top, so it
  // must have travelled up to the parent.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(EventSystem::Raycast({300, 300})->Object()->Name(), "Text");
}

TEST_F(EventRouting, DragRunsBeginDragEndWithPositionsAndDropsOnWhatIsUnder) {
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  // Target spans 800 to 1000 in x and source 200 to 400, so the pointer crosses a gap at 600 that
  // belongs to neither.
  Box(canvas->Object(), "target", {900, 300});
  Box(canvas->Object(), "source", {300, 300});
  Step();
  Press({300, 300});
  Move({305, 300});  // under the threshold: no drag yet
  Move({320, 300});
  Move({600, 300});
  Move({900, 310});
  Release({900, 310});
  // The move to 305 leaves no entry, and at 320 begin and drag arrive together. Source keeps
  // getting drags after the pointer has left it. At 900 target's enter precedes source's drag,
  // since hover is handled first. The release adds no drag because the pointer did not move, and
  // no click because the object under it is not the pressed one.
  EXPECT_THAT(log, ElementsAre("source:enter@300,300", "source:down@300,300",
                               "source:begin@320,300", "source:drag@320,300",
                               "source:exit@600,300", "source:drag@600,300",
                               "target:enter@900,310", "source:drag@900,310",
                               "source:up@900,310", "target:drop@900,310", "source:end@900,310"));
}

TEST_F(EventRouting, DraggingAParentCancelsTheChildsPress) {
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  // The button lies inside the area and does not take drags itself, so the press belongs to the
  // button and the drag to the area.
  Recorder* area = Box(canvas->Object(), "area", {500, 500}, {600, 600});
  Button* button = DefaultControls::CreateButton(area->Object(), "Button", "Go", {200, 80});
  int clicks = 0;
  button->onClick.Add(button, [&] { ++clicks; });
  Step();
  Press({500, 500});
  EXPECT_TRUE(button->IsPressed());
  // A move of 40 pixels passes the threshold; the area begins its drag and the button gets its up
  // early, which ends its pressed state without a click.
  Move({500, 540});
  Release({500, 540});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_NE(std::find(log.begin(), log.end(), "area:begin@500,540"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "area:end@500,540"), log.end());
}

TEST_F(EventRouting, ReleaseOutsideThePressedWidgetIsNoClick) {
  Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
  Button* button = DefaultControls::CreateButton(canvas->Object(), "Button", "Go");
  Place(button, {300, 300}, {300, 100});
  int clicks = 0;
  button->onClick.Add(button, [&] { ++clicks; });
  Step();
  Press({300, 300});
  // The button covers 150 to 450 by 250 to 350, so this release is far outside and finds a
  // different click target or none.
  Release({1200, 900});
  EXPECT_EQ(clicks, 0);
  Press({300, 300});
  // This moves about 11.2 pixels, more than the drag threshold, but no drag of another object
  // cancels the press, so the click still counts.
  Release({310, 305});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::uitest
