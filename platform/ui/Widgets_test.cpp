/*
 * Drives the UI controls with injected pointer and keyboard input and checks what they report,
 * hold and draw. The tests build their controls under the canvas made in SetUp, give them a centre
 * and size with Place, and run a frame with Step before the first pointer input. Coordinates are
 * screen pixels with y growing upwards, so the expected numbers can be worked out from the placed
 * rectangles. Listeners append to local vectors captured by reference, which lets a test compare
 * the whole sequence of events and not just the final state.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTestSupport.h"

namespace platform::uitest {
namespace {

using ::testing::ElementsAre;

// The owner is created apart from the canvas, so a test can destroy it without losing the controls
// under test.
class Widgets : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = DefaultControls::CreateCanvas("Canvas");
    owner = SceneObject::Create("Owner");
    ownerComponent = owner->AddComponent<RectTransform>();
  }
  Canvas* canvas = nullptr;
  SceneObject* owner = nullptr;
  Component* ownerComponent = nullptr;
};

TEST_F(Widgets, ButtonListenersAreOwnerBoundRemovableAndInvokableFromCode) {
  Button* b = DefaultControls::CreateButton(canvas->Object(), "B", "Go");
  Place(b, {400, 400}, {300, 100});
  std::vector<std::string> calls;
  b->onClick.Add(ownerComponent, [&] { calls.push_back("owner"); });
  b->onClick.Add(b, [&] { calls.push_back("self"); });
  Step();
  Tap({400, 400});
  EXPECT_THAT(calls, ElementsAre("owner", "self"));

  // The first listener is bound to a component of this object. Once the object is destroyed and a
  // frame has run, invoking the event reaches only the listener bound to the button itself.
  SceneObject::Destroy(owner);
  Step();
  calls.clear();
  b->onClick.Invoke();
  EXPECT_THAT(calls, ElementsAre("self"));

  b->onClick.Clear();
  // The list is not cleared again before this tap, so the one "self" left from Invoke shows that
  // the tap added nothing.
  Tap({400, 400});
  EXPECT_EQ(b->onClick.Count(), 0u);
  EXPECT_THAT(calls, ElementsAre("self"));
}

// The link under a screen point is the one drawn there, whatever the label's alignment and place.
TEST_F(Widgets, ALabelAnswersTheLinkDrawnUnderAScreenPoint) {
  for (TextAnchor anchor : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
    Label* label = DefaultControls::CreateLabel(canvas->Object(), "Credits", "", 40, {900, 300});
    // The plain " and " between the links and the second line matter: the scan below must find a
    // gap without a link, and the text height must cover two lines.
    label->SetText("Made by <link=https://a.example/>Ana</link> and <link=https://b.example/>Bo</link>\nthanks");
    label->SetAlignment(anchor);
    label->SetColor(Color::White());
    Place(label, {700, 500}, {900, 300});
    Step();
    // Along the middle of the first line, each column: its link and whether glyphs are drawn there.
    const float height = label->TextSize().y;
    // The label spans y 350 to 650. Text of height h has its top at 650 when anchored high, at 500
    // + h/2 when centred and at 350 + h when anchored low. Two lines share h, so a quarter of h
    // below the top is the middle of the first line. With h = 96 the centred case gives top 548
    // and y 524.
    const float top = anchor == TextAnchor::UpperLeft ? 650 : anchor == TextAnchor::MiddleCenter ? 500 + height / 2 : 350 + height;
    const int y = static_cast<int>(top - height / 4);
    std::vector<std::string> order;
    std::map<std::string, bool> drawn;
    // The label covers x 250 to 1150, so the scan starts and ends outside it and the order has to
    // begin and end with an empty link.
    for (int x = 200; x < 1200; x += 3) {
      const std::string hit = label->LinkAtScreenPoint({static_cast<float>(x), static_cast<float>(y)});
      // Only a change of link is recorded, which folds hundreds of columns into five runs: none,
      // first link, none, second link, none.
      if (order.empty() || order.back() != hit) order.push_back(hit);
      // The text is white, so a high red value means a glyph. One row could pass between strokes,
      // so up to 25 rows around the middle are probed until a bright pixel turns up for that link.
      // Pixel rows count from the top while y counts from the bottom, hence the subtraction.
      if (!hit.empty())
        for (int dy = -12; dy <= 12 && !drawn[hit]; ++dy) drawn[hit] = Red(PixelAt(x, 1080 - (y + dy))) > 128;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"", "https://a.example/", "", "https://b.example/", ""}))
        << static_cast<int>(anchor);
    EXPECT_TRUE(drawn["https://a.example/"] && drawn["https://b.example/"]) << static_cast<int>(anchor);
    // With rich text off the tags are ordinary characters, so no point of the label answers a
    // link.
    label->SetRichText(false);
    EXPECT_EQ(label->LinkAtScreenPoint(label->GetRectTransform()->ScreenRect().Center()), "");
    // The label goes before the next anchor is tried, so its glyphs cannot be taken for those of
    // the next label.
    SceneObject::Destroy(label->Object());
    Step();
  }
}

TEST_F(Widgets, ButtonTintsItsGraphicWhilePressedAndWhenDisabled) {
  Button* b = DefaultControls::CreateButton(canvas->Object(), "B", "Go");
  Place(b, {400, 400}, {300, 100});
  Step();
  Graphic* g = b->TargetGraphic();
  EXPECT_EQ(g->Tint(), b->Colors().normal);
  Press({400, 400});
  EXPECT_EQ(g->Tint(), b->Colors().pressed);
  // The pointer is still over the button when it lifts, so the tint becomes highlighted and does
  // not fall back to normal.
  Release({400, 400});
  EXPECT_EQ(g->Tint(), b->Colors().highlighted);
  b->SetInteractable(false);
  EXPECT_EQ(g->Tint(), b->Colors().disabled);
}

TEST_F(Widgets, ToggleFiresOnChangesOnlyAndTheQuietSetterDoesNot) {
  Toggle* t = DefaultControls::CreateToggle(canvas->Object(), "T", "Sound");
  Place(t, {400, 400}, {320, 60});
  std::vector<bool> seen;
  t->onValueChanged.Add(t, [&](bool on) { seen.push_back(on); });
  // The toggle starts off, so the first call reports true and the second changes nothing. The
  // quiet setter then turns it off unreported, which is why the tap turns it on and adds the
  // second true.
  t->SetIsOn(true);
  t->SetIsOn(true);
  t->SetIsOnWithoutNotify(false);
  // The check mark follows the state even when the listeners are not told.
  EXPECT_FALSE(t->GetGraphic()->Enabled());
  Step();
  Tap({400, 400});
  EXPECT_THAT(seen, ElementsAre(true, true));
  EXPECT_TRUE(t->IsOn());
  EXPECT_TRUE(t->GetGraphic()->Enabled());
}

TEST_F(Widgets, ToggleGroupKeepsExactlyOneOn) {
  SceneObject* groupObj = SceneObject::Create("Group", canvas->Object());
  auto* group = groupObj->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    Toggle* t = DefaultControls::CreateToggle(canvas->Object(), "T" + std::to_string(i), "Option");
    Place(t, {400, 200.f + 100.f * static_cast<float>(i)}, {320, 60});
    t->SetGroup(group);
    t->onValueChanged.Add(t, [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  Step();  // the group's first frame turns the first toggle on
  EXPECT_TRUE(toggles[0]->IsOn());
  // Toggle i is centred at y 200 + 100 * i, so the taps at 300 and 400 hit toggles 1 and 2. In
  // each switch the old toggle reports going off before the new one reports coming on.
  Tap({400, 300});
  Tap({400, 400});
  EXPECT_THAT(log, ElementsAre("0+", "0-", "1+", "1-", "2+"));
  EXPECT_THAT(group->ActiveToggles(), ElementsAre(toggles[2]));
  // Pressing the one that is on does not leave the group empty.
  Tap({400, 400});
  EXPECT_TRUE(toggles[2]->IsOn());
  // Still the five entries from before: the refused switch-off reports nothing either.
  EXPECT_EQ(log.size(), 5u);
  // With switch-off allowed it may.
  group->SetAllowSwitchOff(true);
  Tap({400, 400});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Widgets, InputFieldLimitsCharactersNotBytesAndMasksPasswords) {
  InputField* f = DefaultControls::CreateInputField(canvas->Object(), "Name", "Name...");
  Place(f, {600, 600}, {400, 70});
  f->SetCharacterLimit(5);
  std::vector<std::string> changes, submits;
  f->onValueChanged.Add(f, [&](const std::string& s) { changes.push_back(s); });
  f->onSubmit.Add(f, [&](const std::string& s) { submits.push_back(s); });
  Step();
  Input::InjectText("x");
  Step();
  EXPECT_EQ(f->Text(), "") << "typing without focus does nothing";

  Tap({600, 600});
  EXPECT_TRUE(f->IsFocused());
  // These Cyrillic letters take two bytes each in UTF-8. A limit of 5 bytes would cut inside the
  // third letter, while 5 characters keep the first five letters, 10 bytes.
  Input::InjectText("Привет, мир");
  Step();
  EXPECT_EQ(f->Text(), "Приве");
  EXPECT_EQ(f->TextComponent()->Text(), "Приве");
  EXPECT_FALSE(f->Placeholder()->Enabled());
  Input::InjectKeyDown(KeyCode::Backspace);
  Step();
  Input::InjectKeyUp(KeyCode::Backspace);
  EXPECT_EQ(f->Text(), "Прив");
  // The caret counts characters as well: 4 here, although the text is 8 bytes long.
  EXPECT_EQ(f->CaretPosition(), 4);

  f->SetContentType(InputField::ContentType::Password);
  // The mask has one star per character and lives only in the displayed text; the field's own
  // value, and what it submits below, stay readable.
  EXPECT_EQ(f->TextComponent()->Text(), "****");
  EXPECT_EQ(f->Text(), "Прив");

  Input::InjectKeyDown(KeyCode::Return);
  Step();
  EXPECT_THAT(submits, ElementsAre("Прив"));
  EXPECT_FALSE(f->IsFocused());
  // Two entries only: the insertion arrives as one change, the deletion as another, and neither
  // the switch to a password nor the submit counts as a change.
  EXPECT_THAT(changes, ElementsAre("Приве", "Прив"));

  // Set from code: cut to the limit too.
  f->SetText("abcdefgh");
  EXPECT_EQ(f->Text(), "abcde");
}

TEST_F(Widgets, AnyFocusedFollowsTheFieldThatHasTheKeyboard) {
  InputField* a = DefaultControls::CreateInputField(canvas->Object(), "A", "");
  InputField* b = DefaultControls::CreateInputField(canvas->Object(), "B", "");
  Place(a, {400, 600}, {300, 70});
  Place(b, {1200, 600}, {300, 70});
  Step();
  EXPECT_FALSE(InputField::AnyFocused());
  Tap({400, 600});
  EXPECT_TRUE(InputField::AnyFocused());
  Tap({1200, 600});
  EXPECT_TRUE(b->IsFocused());
  EXPECT_FALSE(a->IsFocused());
  // The first field lost the focus in the same tap that gave it to the second, and that loss must
  // not make the shared answer false.
  EXPECT_TRUE(InputField::AnyFocused());
  Tap({800, 200});  // outside both
  EXPECT_FALSE(InputField::AnyFocused());
  // Focus can also be given from code, without a tap.
  b->ActivateInputField();
  b->Object()->SetActive(false);  // a hidden field ends its edit
  EXPECT_FALSE(InputField::AnyFocused());
}

TEST_F(Widgets, InputFieldContentTypesFilterWhatIsTyped) {
  struct Case {
    InputField::ContentType type;
    const char* typed;
    const char* kept;
  };
  // In the integer row the leading minus stays, while the letter, the second minus and the dot go.
  // The decimal row keeps its first dot and drops the second. The address row loses the space,
  // quote, brackets and accented letter but keeps the plus, at sign and dot.
  const Case cases[] = {
      {InputField::ContentType::IntegerNumber, "-12a-3.5", "-1235"},
      {InputField::ContentType::DecimalNumber, "3.1.4x", "3.14"},
      {InputField::ContentType::Pin, "12ab34", "1234"},
      {InputField::ContentType::Alphanumeric, "ab c_9", "abc9"},
      {InputField::ContentType::EmailAddress, "a b+1@x.ru\"(é)", "ab+1@x.ru"},
      {InputField::ContentType::Standard, "<b>hi</b>", "<b>hi</b>"},
  };
  InputField* f = DefaultControls::CreateInputField(canvas->Object(), "F", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // One field serves all the rows, so the type has to be set before the text for the text to
    // pass through the right filter.
    f->SetContentType(c.type);
    f->SetText(c.typed);
    EXPECT_EQ(f->Text(), c.kept);
  }
  // Typed tags stay text on screen.
  EXPECT_FALSE(f->TextComponent()->IsRichText());
}

TEST_F(Widgets, SliderFollowsThePointerAndReportsChanges) {
  Slider* s = DefaultControls::CreateSlider(canvas->Object(), "S", {440, 40});
  Place(s, {720, 500}, {440, 40});  // slide area 520..920 (handle half-width 20 kept off each end)
  s->SetRange(0, 10);
  s->SetWholeNumbers(true);
  std::vector<float> values;
  s->onValueChanged.Add(s, [&](float v) { values.push_back(v); });
  Step();
  Press({620, 500});
  EXPECT_EQ(s->Value(), 3);  // 100 of 400 pixels = 2.5, rounded
  // At 820 the pointer is 300 of 400 pixels along, 7.5, which rounds to 8. At 2000 it is far
  // beyond the end and the value stops at 10. The release at the same place reports nothing more,
  // which leaves 3, 8, 10.
  Move({820, 500});
  Move({2000, 500});
  Release({2000, 500});
  EXPECT_THAT(values, ElementsAre(3, 8, 10));
  EXPECT_FLOAT_EQ(s->FillRect()->AnchorMax().x, 1);
  s->SetValueWithoutNotify(5);
  // The quiet setter still moves the handle: 5 in a range of 0 to 10 puts its anchor at 0.5.
  EXPECT_FLOAT_EQ(s->HandleRect()->AnchorMin().x, 0.5f);
  EXPECT_EQ(values.size(), 3u);
}

TEST_F(Widgets, ScrollViewDragsItsContentWithinBounds) {
  ScrollRect* sv = DefaultControls::CreateScrollView(canvas->Object(), "List", {400, 300});
  Place(sv, {500, 500}, {400, 300});  // viewport 350..650 high
  sv->SetAxes(false, true);
  sv->SetInertia(false);
  RectTransform* content = sv->Content();
  // Content 900 high in a viewport 300 high leaves 600 pixels to scroll, the figure behind the
  // positions expected below.
  content->SetSizeDelta({0, 900});
  std::vector<Vector2> changes;
  sv->onValueChanged.Add(sv, [&](Vector2 p) { changes.push_back(p); });
  Step();
  EXPECT_FLOAT_EQ(sv->VerticalNormalizedPosition(), 1);  // top shown
  // Drag up by 300 pixels: a third of the way down the 600 pixels that can scroll.
  Press({500, 400});
  Move({500, 450});
  Move({500, 700});
  Release({500, 700});
  // The offset counts from the press at 400, the small first move included: 700 - 400 = 300. The
  // normalized position runs from 1 at the top to 0 at the bottom, so it is 1 - 300/600 = 0.5.
  EXPECT_NEAR(content->AnchoredPosition().y, 300, 0.01f);
  EXPECT_NEAR(sv->VerticalNormalizedPosition(), 0.5f, 0.001f);
  // Further than the end stops at the bottom.
  Press({500, 400});
  Move({500, 420});
  Move({500, 1000});
  Release({500, 1000});
  // This drag covers 600 pixels from an offset of 300, which would be 900, but the content stops
  // at 600.
  EXPECT_NEAR(sv->VerticalNormalizedPosition(), 0, 0.001f);
  EXPECT_NEAR(content->AnchoredPosition().y, 600, 0.01f);
  sv->SetVerticalNormalizedPosition(1);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);
  // Setting the position from code is reported too, so the last change recorded is the return to
  // the top.
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 1, 0.001f);
}

TEST_F(Widgets, ScrollViewGlidesAfterAFlickAndStopsAtTheEnd) {
  ScrollRect* sv = DefaultControls::CreateScrollView(canvas->Object(), "List", {400, 300});
  Place(sv, {500, 500}, {400, 300});
  sv->SetAxes(false, true);
  sv->Content()->SetSizeDelta({0, 3000});
  Step();
  Press({500, 400});
  // Four moves of 20 pixels, followed by a release without a pause, give the content a speed to
  // glide with. Inertia is left as the control was created, unlike in the dragging tests.
  for (int i = 1; i <= 4; ++i) Move({500, 400.f + 20.f * static_cast<float>(i)});
  Release({500, 480});
  float atRelease = sv->Content()->AnchoredPosition().y;
  EXPECT_GT(sv->Velocity().y, 0);
  Step(10);
  float later = sv->Content()->AnchoredPosition().y;
  EXPECT_GT(later, atRelease + 20) << "keeps moving after the finger lifts";
  Step(240);
  EXPECT_EQ(sv->Velocity().y, 0) << "slows to a stop";
  // The end lies at 3000 - 300 = 2700; the fraction allows for float rounding.
  EXPECT_LE(sv->Content()->AnchoredPosition().y, 2700.01f);
  float stopped = sv->Content()->AnchoredPosition().y;

  // A finger that stops before lifting leaves the content where it is.
  Press({500, 400});
  Move({500, 460});
  // Holding still for these steps lets the drag speed die away, so the release starts no glide.
  // The content stays 60 further on than before, or at 2700 if the first glide ended near the
  // bottom.
  Step(30);
  Release({500, 460});
  Step(10);
  EXPECT_NEAR(sv->Content()->AnchoredPosition().y, std::min(stopped + 60, 2700.f), 1);
}

TEST_F(Widgets, AnElasticScrollViewGoesPastItsEndWhileDraggedAndSpringsBack) {
  ScrollRect* sv = DefaultControls::CreateScrollView(canvas->Object(), "List", {400, 300});
  Place(sv, {500, 500}, {400, 300});
  sv->SetAxes(false, true);
  sv->SetInertia(false);
  sv->SetMovement(ScrollRect::MovementType::Elastic);
  sv->Content()->SetSizeDelta({0, 900});
  Step();
  Press({500, 400});
  Move({500, 420});
  Move({500, 1300});  // 900 pixels: 300 past the end
  const float dragged = sv->Content()->AnchoredPosition().y;
  EXPECT_GT(dragged, 600) << "past the end";
  EXPECT_LT(dragged, 600 + 300) << "but less than the finger went";
  // The position is not clamped during an elastic drag: an offset above 600 makes 1 - offset/600
  // negative.
  EXPECT_LT(sv->VerticalNormalizedPosition(), 0);
  Release({500, 1300});
  // Inertia is off, so the movement after the release is the spring's return to the end at 600.
  Step(60);
  EXPECT_NEAR(sv->Content()->AnchoredPosition().y, 600, 0.5f);
  EXPECT_NEAR(sv->VerticalNormalizedPosition(), 0, 0.001f);
}

TEST_F(Widgets, ScrollViewContentOutsideTheViewportIsNotHit) {
  ScrollRect* sv = DefaultControls::CreateScrollView(canvas->Object(), "List", {400, 300});
  Place(sv, {500, 500}, {400, 300});
  sv->Content()->SetSizeDelta({0, 900});
  Button* below = DefaultControls::CreateButton(sv->Content()->Object(), "Far", "Far", {300, 100});
  // Anchored to the top centre of the content, whose top edge starts at 650, so an offset of -500
  // puts the button's anchored position at y 150.
  RectTransform::Get(below->Object())->SetAnchors({0.5f, 1}, {0.5f, 1});
  RectTransform::Get(below->Object())->SetAnchoredPosition({0, -500});  // at y = 150 on screen: outside the viewport
  Step();
  Graphic* hit = EventSystem::Raycast({500, 150});
  EXPECT_EQ(hit, nullptr);
  sv->SetVerticalNormalizedPosition(0.5f);  // content up by 300: the button at 450
  Step();
  hit = EventSystem::Raycast({500, 450});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Object()->Name(), "Far");
}

TEST_F(Widgets, DropdownOpensChoosesAndCloses) {
  Dropdown* d = DefaultControls::CreateDropdown(canvas->Object(), "Lang", {"English", "Português", "Русский", "Español"});
  Place(d, {600, 800}, {320, 70});
  std::vector<int> values;
  d->onValueChanged.Add(d, [&](int v) { values.push_back(v); });
  Step();
  EXPECT_EQ(d->CaptionText()->Text(), "English");
  Tap({600, 800});
  ASSERT_TRUE(d->IsExpanded());
  // Rows hang under the control, one control height each: the third is centred at 800 - 35 - 4 - 2 - 70 * 2.5.
  Tap({600, 800 - 35 - 6 - 175});
  // The tap lands at y 584, inside the third row, and the listener gets the zero-based index 2.
  EXPECT_THAT(values, ElementsAre(2));
  EXPECT_EQ(d->CaptionText()->Text(), "Русский");
  EXPECT_FALSE(d->IsExpanded());
  // A press outside an open list only closes it.
  Tap({600, 800});
  ASSERT_TRUE(d->IsExpanded());
  Tap({1500, 200});
  EXPECT_FALSE(d->IsExpanded());
  EXPECT_EQ(values.size(), 1u);
  // An index beyond the four options is pulled back to the last one, 3.
  d->SetValue(9);
  EXPECT_EQ(d->Value(), 3);
}

TEST_F(Widgets, CanvasGroupAlphaAndInteractable) {
  SceneObject* panel = DefaultControls::CreatePanel(canvas->Object(), "Panel")->Object();
  auto* group = panel->AddComponent<CanvasGroup>();
  Button* b = DefaultControls::CreateButton(panel, "B", "Go");
  Place(b, {400, 400}, {300, 100});
  int clicks = 0;
  b->onClick.Add(b, [&] { ++clicks; });
  group->SetAlpha(0.25f);
  // The button has no group of its own; the alpha comes from the panel above it.
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(b->Object()), 0.25f);
  // Switching off the group disables the button beneath it: the tap is not counted and the tint is
  // the disabled one, though the button's own setting was never touched.
  group->SetInteractable(false);
  Step();
  Tap({400, 400});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b->TargetGraphic()->Tint(), b->Colors().disabled);
  group->SetInteractable(true);
  Tap({400, 400});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform::uitest
