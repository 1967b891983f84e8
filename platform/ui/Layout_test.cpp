/*
 * Lays out real interface objects and compares the resulting rectangles with positions worked out
 * by hand. Most tests build a group with a known top-left corner, fill it with children, call
 * Step() to run the layout and check each child with ExpectRect(). Rectangles are given by their
 * bottom-left corner and size in screen pixels, so an expected y is usually the group's top, 1000,
 * less the padding, the earlier rows and the child's own height. The later tests measure labels
 * and compare the draw order of canvases with a plain walk over the scenes.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiTestSupport.h"

namespace platform::uitest {
namespace {

using ::testing::ElementsAreArray;

// Group() makes a new canvas at each call and leaves it in `canvas`; tests that need no group
// create their own and leave the member null.
class Layout : public UiFixture {
 protected:
  // A group object of `size` with its top-left corner at (100, 1000) on screen.
  template <class G>
  G* Group(Vector2 size) {
    canvas = DefaultControls::CreateCanvas("Canvas");
    SceneObject* o = SceneObject::Create("Group", canvas->Object());
    auto* rt = RectTransform::Get(o);
    // With both anchors at the canvas's bottom-left and the pivot at the group's own top-left, the
    // anchored position is the top-left corner itself.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition({100, 1000});
    return o->AddComponent<G>();
  }
  RectTransform* Child(Component* group, Vector2 size) {
    Image* i = DefaultControls::CreateImage(group->Object(), "Child", size);
    return i->GetRectTransform();
  }
  Canvas* canvas = nullptr;
};

// ScreenRect() lays out the object and its parents before answering, so this checks where the
// object belongs now, not where the last pass left it. The tolerance absorbs float rounding.
void ExpectRect(RectTransform* rt, Rect expected) {
  Rect r = rt->ScreenRect();
  EXPECT_NEAR(r.x, expected.x, 0.01f);
  EXPECT_NEAR(r.y, expected.y, 0.01f);
  EXPECT_NEAR(r.width, expected.width, 0.01f);
  EXPECT_NEAR(r.height, expected.height, 0.01f);
}

TEST_F(Layout, RectTransformCornersFromAnchorsPivotAndOffsets) {
  Canvas* c = DefaultControls::CreateCanvas("Canvas");
  SceneObject* panel = SceneObject::Create("Panel", c->Object());
  auto* p = RectTransform::Get(panel);
  p->Stretch();
  p->SetOffsetMin({100, 50});
  p->SetOffsetMax({-100, -50});
  SceneObject* box = SceneObject::Create("Box", panel);
  auto* b = RectTransform::Get(box);
  b->SetAnchors({1, 1}, {1, 1});
  b->SetPivot({1, 1});
  b->SetSizeDelta({200, 100});
  b->SetAnchoredPosition({-10, -20});
  Step();
  // Offsets of 100 and 50 on every side of a 1920 × 1080 canvas leave 1720 × 980. The panel's
  // top-right corner is then (1820, 1030), and the box's pivot, 10 left and 20 below it, is at
  // (1810, 1010).
  ExpectRect(p, {100, 50, 1720, 980});
  auto corners = b->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 1610, 0.01f);  // bottom-left
  EXPECT_NEAR(corners[0].y, 910, 0.01f);
  EXPECT_NEAR(corners[2].x, 1810, 0.01f);  // top-right
  EXPECT_NEAR(corners[2].y, 1010, 0.01f);
  // Moving the object directly moves its anchored position with it.
  box->SetLocalPosition({box->LocalPosition().x - 90, box->LocalPosition().y, 0});
  // This read also fixes the move into the anchored position while the panel still has its old
  // width. Read first after the panel grew, the same local position would be measured from the new
  // right edge and give -150.
  EXPECT_NEAR(b->AnchoredPosition().x, -100, 0.01f);
  // Stretched children follow a parent that grows.
  p->SetOffsetMax({0, 0});
  EXPECT_NEAR(b->GetWorldCorners()[2].x, 1820, 0.01f);  // 1720 + the 100 the parent grew
}

// Offsets are the lower-left and upper-right corners' distances from their anchors: setting one
// keeps the other corner where it is, whatever the pivot, the anchors, or a layout pass before,
// between or not at all.
TEST_F(Layout, SettingOneOffsetKeepsTheOtherCorner) {
  Canvas* c = DefaultControls::CreateCanvas("Canvas");
  struct Case {
    Vector2 parentPivot, pivot, anchorMin, anchorMax;
  };
  // The cases mix stretched, partly stretched and point anchors with different pivots. With the
  // point anchors the offsets 12 and -20 give a width of -32, so the offset arithmetic has to hold
  // for negative sizes too.
  const Case cases[] = {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}},        {{0, 1}, {0, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}},
                        {{1, 0}, {0.25f, 0.75f}, {0, 1}, {1, 1}},            {{0.5f, 0.5f}, {1, 0}, {0.2f, 0.1f}, {0.7f, 0.9f}},
                        {{0, 1}, {0.5f, 0.5f}, {0, 0}, {1, 1}}};
  // Says where a layout pass falls relative to the two offset setters; Between also resizes the
  // parent, so the second setter works against a rect the first never saw.
  enum class Pass { None, Before, Between };
  for (const Case& k : cases)
    for (Pass pass : {Pass::None, Pass::Before, Pass::Between}) {
      SCOPED_TRACE(::testing::Message() << "pivot " << k.pivot.x << "," << k.pivot.y << " anchors " << k.anchorMin.x << ","
                                        << k.anchorMin.y << ".." << k.anchorMax.x << "," << k.anchorMax.y << " pass "
                                        << static_cast<int>(pass));
      SceneObject* parent = SceneObject::Create("Parent", c->Object());
      auto* p = RectTransform::Get(parent);
      p->SetPivot(k.parentPivot);
      p->SetSizeDelta({600, 400});
      p->SetAnchoredPosition({30, -20});
      auto* rt = RectTransform::Get(SceneObject::Create("Box", parent));
      rt->SetAnchors(k.anchorMin, k.anchorMax);
      rt->SetPivot(k.pivot);
      if (pass == Pass::Before) Step();
      rt->SetOffsetMin({12, 7});
      if (pass == Pass::Between) {
        Step();
        p->SetSizeDelta({700, 300});  // the anchors move; the offsets stay
      }
      rt->SetOffsetMax({-20, -9});
      EXPECT_NEAR(rt->OffsetMin().x, 12, 0.01f);
      EXPECT_NEAR(rt->OffsetMin().y, 7, 0.01f);
      EXPECT_NEAR(rt->OffsetMax().x, -20, 0.01f);
      EXPECT_NEAR(rt->OffsetMax().y, -9, 0.01f);
      Step();
      const Rect pr = p->ScreenRect();
      // Expected corners come straight from the definition: the anchor's point in the parent's
      // final rect plus the offset. For anchors 0.2 to 0.7 in a 700 wide parent that is 140 + 12
      // and 490 - 20 from its left edge.
      const Vector2 lo{pr.x + k.anchorMin.x * pr.width + 12, pr.y + k.anchorMin.y * pr.height + 7};
      const Vector2 hi{pr.x + k.anchorMax.x * pr.width - 20, pr.y + k.anchorMax.y * pr.height - 9};
      // The raw corners are compared because ScreenRect() takes minimum and maximum, which would
      // swap the two corners of a rectangle with negative size.
      const auto corners = rt->GetWorldCorners();
      EXPECT_NEAR(corners[0].x, lo.x, 0.01f);  // bottom-left
      EXPECT_NEAR(corners[0].y, lo.y, 0.01f);
      EXPECT_NEAR(corners[2].x, hi.x, 0.01f);  // top-right
      EXPECT_NEAR(corners[2].y, hi.y, 0.01f);
      SceneObject::Destroy(parent);
      Step();
    }
}

TEST_F(Layout, CanvasScalesTheReferenceResolutionToTheScreen) {
  struct Case {
    int w, h;
    float match;
    float scale;
  };
  // The scale is measured against 1920 × 1080. At 1920 × 1440 the width asks for 1 and the height
  // for 4/3: match 0 takes the first, match 1 the second, and 0.5 their geometric mean, the square
  // root of 4/3.
  const Case cases[] = {{1280, 720, 0.5f, 2.f / 3.f}, {3840, 2160, 0, 2}, {1920, 1440, 0, 1}, {1920, 1440, 1, 4.f / 3.f},
                        {1920, 1440, 0.5f, std::sqrt(4.f / 3.f)}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
    // The fixture is closed and reopened at the case's screen size before its canvas is made.
    // GoogleTest still calls TearDown() once after the body, which closes the last one opened.
    TearDown();
    Open(k.w, k.h);
    Canvas* c = DefaultControls::CreateCanvas("Canvas");
    c->SetMatchWidthOrHeight(k.match);
    Image* corner = DefaultControls::CreateImage(c->Object(), "TopRight", {100, 100});
    corner->GetRectTransform()->SetAnchors({1, 1}, {1, 1});
    corner->GetRectTransform()->SetPivot({1, 1});
    Step();
    EXPECT_NEAR(c->ScaleFactor(), k.scale, 1e-4f);
    Rect r = corner->GetRectTransform()->ScreenRect();
    // An image pinned to the canvas's top-right corner must end exactly at the screen's edge,
    // which shows that canvas size times scale covers the whole screen, also when the aspect ratio
    // differs from the reference.
    EXPECT_NEAR(r.x + r.width, static_cast<float>(k.w), 0.05f);
    EXPECT_NEAR(r.y + r.height, static_cast<float>(k.h), 0.05f);
    EXPECT_NEAR(r.width, 100 * k.scale, 0.05f);
  }
}

TEST_F(Layout, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
  auto* g = Group<HorizontalLayoutGroup>({600, 200});
  // The padding order is left, right, top, bottom: 600 - 10 - 20 leaves the 570 and 200 - 30 - 40
  // the 130 used below.
  g->SetPadding({10, 20, 30, 40});
  g->SetSpacing(5);
  g->SetChildControlSize(false, false);
  g->SetChildForceExpand(false, false);
  g->SetChildAlignment(TextAnchor::MiddleCenter);
  RectTransform* a = Child(g, {100, 50});
  RectTransform* b = Child(g, {200, 80});
  Step();
  // Content 305 wide centred in 570 (from x 110); rows centred in 130 (from y 970 down).
  float x0 = 100 + 10 + (570 - 305) / 2.f;
  // x0 is 100 + 10 + 132.5 = 242.5. The middle of the padded height is 970 - 65 = 905, so the 50
  // high child starts at 880 and the 80 high one at 865.
  ExpectRect(a, {x0, 1000 - 30 - (130 + 50) / 2.f, 100, 50});
  ExpectRect(b, {x0 + 105, 1000 - 30 - (130 + 80) / 2.f, 200, 80});
}

TEST_F(Layout, RadialGroupSpreadsTheShownChildrenOnACircleFromItsStartAngle) {
  auto* g = Group<RadialLayoutGroup>({400, 400});  // centre (300, 800)
  g->SetDistance(100);
  // Over a full turn the step is 360 divided by the number of shown children, here 4, so the last
  // child does not land on the first.
  g->SetAngleRange(0, 360);
  g->SetStartAngle(90);
  RectTransform* up = Child(g, {20, 20});
  RectTransform* left = Child(g, {20, 20});
  RectTransform* hidden = Child(g, {20, 20});
  RectTransform* down = Child(g, {20, 20});
  RectTransform* right = Child(g, {20, 20});
  hidden->Object()->SetActive(false);
  Step();
  // Angles run counter-clockwise from the start angle: 90 puts the first child's centre at (300,
  // 900), 180 the next at (200, 800). The hidden child takes no place, otherwise the step would be
  // 72 degrees.
  ExpectRect(up, {290, 890, 20, 20});
  ExpectRect(left, {190, 790, 20, 20});
  ExpectRect(down, {290, 690, 20, 20});
  ExpectRect(right, {390, 790, 20, 20});
  // The preferred size is the circle's diameter, 2 × 100; the children's own 20 is not added.
  EXPECT_NEAR(g->PreferredSize(0), 200, 0.01f);
}

TEST_F(Layout, VerticalGroupControllingSizesSharesTheSpace) {
  auto* g = Group<VerticalLayoutGroup>({300, 400});
  g->SetSpacing(10);
  g->SetChildControlSize(true, true);
  // Expanding is on for the width only, which gives every row the full 300. Height left over goes
  // by the flexible values instead, so only the third child grows.
  g->SetChildForceExpand(true, false);
  RectTransform* a = Child(g, {0, 0});
  RectTransform* b = Child(g, {0, 0});
  RectTransform* c = Child(g, {0, 0});
  a->Object()->AddComponent<LayoutElement>()->SetPreferredSize(-1, 50);
  b->Object()->AddComponent<LayoutElement>()->SetPreferredSize(-1, 100);
  auto* flex = c->Object()->AddComponent<LayoutElement>();
  flex->SetPreferredSize(-1, 20);
  flex->SetFlexible(-1, 1);
  Step();
  ExpectRect(a, {100, 950, 300, 50});
  ExpectRect(b, {100, 840, 300, 100});
  // The flexible child takes what is left: 400 - 50 - 100 - 2 × 10.
  ExpectRect(c, {100, 600, 300, 230});
  // The preferred height counts the third child at its preferred 20, not at the 230 it was given:
  // 190 in all, with two gaps of 10.
  EXPECT_NEAR(g->PreferredSize(1), 50 + 100 + 20 + 20, 0.01f);
}

TEST_F(Layout, GridFillsRowsFromTheStartCorner) {
  auto* g = Group<GridLayoutGroup>({400, 400});
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 20});
  g->SetPadding({5, 0, 7, 0});
  g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
  std::vector<RectTransform*> cells;
  // The children's own 10 × 10 has no effect, because the grid gives each one the cell size.
  for (int i = 0; i < 5; ++i) cells.push_back(Child(g, {10, 10}));
  Step();
  // Columns are 100 + 10 apart and rows 50 + 20. Cell 3 is the first of the second row, so its
  // bottom is 7 + 70 + 50 = 127 below the group's top.
  ExpectRect(cells[0], {105, 1000 - 7 - 50, 100, 50});
  ExpectRect(cells[2], {105 + 220, 1000 - 7 - 50, 100, 50});
  ExpectRect(cells[3], {105, 1000 - 7 - 120, 100, 50});
  ExpectRect(cells[4], {105 + 110, 1000 - 7 - 120, 100, 50});
  EXPECT_NEAR(g->PreferredSize(1), 7 + 50 + 20 + 50, 0.01f);

  g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  Step();
  // Only the filling order is mirrored. The block of three columns stays at the left padding, so
  // the first cell moves to the third column at x 325, not to the group's right edge.
  ExpectRect(cells[0], {105 + 220, 1000 - 7 - 50, 100, 50});

  // Flexible: as many columns as fit the width (400 - 5 + 10) / 110 = 3.
  g->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
  g->SetConstraint(GridLayoutGroup::Constraint::Flexible);
  Step();
  ExpectRect(cells[3], {105, 1000 - 7 - 120, 100, 50});
}

TEST_F(Layout, ContentSizeFitterGrowsWithItsGroup) {
  auto* g = Group<VerticalLayoutGroup>({300, 10});
  // The group sets widths but leaves heights alone, so each child's own 60 counts towards the
  // fitted height: 240 plus three gaps of 4 is 252.
  g->SetChildControlSize(true, false);
  g->SetSpacing(4);
  g->Object()->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                           ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i) Child(g, {0, 60});
  Step();
  EXPECT_NEAR(RectTransform::Get(g->Object())->Size().y, 4 * 60 + 3 * 4, 0.01f);
  // A child that ignores layout must add neither its height nor a gap; counted, it would raise the
  // result to 316.
  Child(g, {0, 60})->Object()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  Step();
  EXPECT_NEAR(RectTransform::Get(g->Object())->Size().y, 4 * 60 + 3 * 4, 0.01f);
}

// One layout pass hands each object its parent's rect as it is after the parent's own fitter and
// group: asking up the parents afterwards moves nothing.
TEST_F(Layout, OnePassPlacesEachObjectInItsParentsFinalRect) {
  auto* g = Group<VerticalLayoutGroup>({300, 10});
  // Grows upwards from its bottom edge, so its rows move with its height.
  RectTransform::Get(g->Object())->SetPivot({0, 0});
  g->SetChildControlSize(true, false);
  g->Object()->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                           ContentSizeFitter::FitMode::PreferredSize);
  std::vector<RectTransform*> all{RectTransform::Get(g->Object())};
  for (int i = 0; i < 3; ++i) {
    RectTransform* row = Child(g, {0, 60});
    all.push_back(row);
    // A corner badge of the row (follows the row's width) and a strip along the badge's bottom.
    RectTransform* badge = RectTransform::Get(SceneObject::Create("Badge", row->Object()));
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({20, 20});
    RectTransform* strip = RectTransform::Get(SceneObject::Create("Strip", badge->Object()));
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetPivot({0.5f, 0});
    strip->SetSizeDelta({0, 4});
    all.push_back(badge);
    all.push_back(strip);
  }
  // The layout pass is run directly, and nothing may ask for corners before the loop below: such a
  // query lays out the parents itself and would hide a wrong pass.
  UiSystem::UpdateLayout();
  for (RectTransform* rt : all) {
    // ApplyLayout() finds the parent's rect by asking upwards. The comparison is exact, so a pass
    // that handed down a rect from before the fitter or group ran shows up as a changed position.
    Vector3 laid = rt->Object()->LocalPosition();
    rt->ApplyLayout();
    EXPECT_EQ(rt->Object()->LocalPosition(), laid) << rt->Object()->Name();
  }
  ExpectRect(RectTransform::Get(g->Object()), {100, 1000, 300, 180});
  // The list holds the group and then row, badge and strip for each row, so index 2 is the badge
  // of the first row. That row is the top one and ends at y 1180.
  ExpectRect(all[2], {100 + 300 - 20, 1000 + 180 - 20, 20, 20});
}

}  // namespace
}  // namespace platform::uitest

namespace platform::uitest {
namespace {

TEST_F(Layout, LabelAutoSizeFitsItsRectangleAndPreferredSizeFollowsTheText) {
  Canvas* c = DefaultControls::CreateCanvas("Canvas");
  Label* l = DefaultControls::CreateLabel(c->Object(), "L", "Привет, мир", 32, {200, 60});
  l->SetWordWrap(false);
  l->SetAutoSize(true, 8, 100);
  float small = l->ShownFontSize();
  Vector2 fitted = l->TextSize();
  EXPECT_LE(fitted.x, 200.5f);
  EXPECT_LE(fitted.y, 60.5f);
  // A size strictly between the limits shows that the rectangle decided it; at 8 or 100 the limit
  // would have.
  EXPECT_GT(small, 8);
  EXPECT_LT(small, 100);
  l->GetRectTransform()->SetSizeDelta({600, 200});
  EXPECT_GT(l->ShownFontSize(), small);

  // With auto size off the font size no longer follows the rectangle, so the preferred sizes below
  // depend only on text and wrapping.
  l->SetAutoSize(false);
  Vector2 one = l->PreferredSize();
  l->SetText("Привет, мир, привет, мир");
  EXPECT_GT(l->PreferredSize().x, one.x * 1.8f);
  l->SetWordWrap(true);
  // The width holds one copy of the phrase but not two, which forces the wrap.
  l->GetRectTransform()->SetSizeDelta({one.x * 1.2f, 60});
  EXPECT_GT(l->PreferredSize().y, one.y * 1.8f);  // wraps onto a second line
}

// The layers as a walk of every object of the loaded scenes meets them, sorted as they draw.
std::vector<Canvas*> LayersByWalk() {
  // This is the reference answer: it keeps no state between calls, so it cannot go stale when the
  // hierarchy changes.
  std::vector<Canvas*> out;
  for (Scene* scene : World::Get().Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (SceneObject* root : scene->RootObjects())
      root->VisitDown(false, [&](const SceneObject* o) {
        // One object may carry several canvases, and each can be a layer. A nested canvas counts
        // only when it overrides sorting.
        for (Canvas* c : o->GetComponents<Canvas>())
          if (c->Enabled() && !c->IsDestroying() && (c->IsRootCanvas() || c->OverrideSorting())) out.push_back(c);
        return true;
      });
  }
  // The sort must be stable: canvases of equal order stay in walk order, which puts a parent
  // before its nested layers. World-space canvases come first, whatever their order.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    if (a->IsWorldSpace() != b->IsWorldSpace()) return a->IsWorldSpace();
    return a->SortingOrder() < b->SortingOrder();
  });
  return out;
}

TEST_F(Layout, DrawLayersComeInTheOrderOfAWalkOfTheScenesAsTheHierarchyChanges) {
  Scene* second = World::Get().CreateScene("Second", 1);
  auto canvasOn = [](SceneObject* o, int order, bool override = false, bool world = false) {
    auto* c = o->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    c->SetOverrideSorting(override);
    if (world) c->SetRenderMode(RenderMode::WorldSpace);
    return c;
  };
  SceneObject* a = SceneObject::CreateIn(scene, "A");
  SceneObject* b = SceneObject::CreateIn(second, "B");
  SceneObject* c = SceneObject::CreateIn(scene, "C");
  // Other components first: the canvas's place among them must not be taken for a child's.
  a->AddComponent<CanvasGroup>();
  RectTransform::Get(a);
  canvasOn(a, 0);
  canvasOn(b, 0);
  canvasOn(c, 0);
  // Nested: one drawn as its own layer at the same order (after its parent), one not a layer.
  SceneObject* nested = SceneObject::Create("Nested", a);
  canvasOn(nested, 0, true);
  canvasOn(SceneObject::Create("Inner", a), 0);
  // Two canvases on one object, and one standing in the world.
  SceneObject* pair = SceneObject::Create("Pair", c);
  canvasOn(pair, 3, true);
  canvasOn(pair, 3, true);
  canvasOn(SceneObject::CreateIn(second, "World"), 9, false, true);
  canvasOn(SceneObject::Create("Deep", SceneObject::Create("Mid", nested)), -1, true);
  EXPECT_THAT(Canvas::DrawLayers(), ElementsAreArray(LayersByWalk()));
  // The eight are A, B, C, World, Nested, Deep and the two on Pair. Inner is nested without
  // overriding, so it is left out. The count also keeps two equally short lists from passing.
  ASSERT_EQ(Canvas::DrawLayers().size(), 8u);

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  SceneObject* disabled = nullptr;
  // The changes build on each other, so their order matters. The destroyed canvas is checked once
  // while it is still being destroyed and again after the frame's end, and C stays hidden until
  // the last step.
  const Change changes[] = {
      {"a child moved first", [&] { nested->SetAsLastSibling(); }},
      {"roots reordered", [&] { c->SetSiblingIndex(0); }},
      {"a layer moved under another root", [&] { nested->SetParent(c); }},
      {"a nested canvas now a root", [&] { pair->SetParent(nullptr); }},
      {"a parent hidden", [&] { c->SetActive(false); }},
      {"a canvas disabled", [&] { (disabled = a)->GetComponent<Canvas>()->SetEnabled(false); }},
      {"a canvas destroyed", [&] { SceneObject::Destroy(b->GetComponent<Canvas>()); }},
      {"the frame's end", [&] { World::Get().RunEndOfFrame(); }},
      {"a scene unloaded", [&] { World::Get().UnloadScene(second); }},
      {"a parent shown again", [&] { c->SetActive(true); }},
  };
  for (const Change& change : changes) {
    change.apply();
    // No Step() runs between the change and the question, so DrawLayers() has to be right
    // immediately after each single change.
    EXPECT_THAT(Canvas::DrawLayers(), ElementsAreArray(LayersByWalk())) << change.what;
  }
  EXPECT_FALSE(Canvas::DrawLayers().empty());
}

}  // namespace
}  // namespace platform::uitest
