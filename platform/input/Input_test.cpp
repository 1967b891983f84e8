#include "platform/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Input, InjectedEventsShowForOneFrame) {
  Input::Reset();
  Input::InjectPointerDown({10, 20});
  Input::InjectKeyDown(KeyCode::Escape);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  Input::InjectPointerUp({12, 20});
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, AUsedKeyPressIsGoneForTheRestOfTheFrameOnly) {
  Input::Reset();
  Input::InjectKeyDown(KeyCode::Escape);
  Input::BeginFrame();
  EXPECT_TRUE(Input::UseKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::UseKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "the key is still held";
  Input::InjectKeyUp(KeyCode::Escape);
  Input::InjectKeyDown(KeyCode::Escape);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the next press comes through";
}

TEST(InputScript, ParsesTapsDragsKeysAndReportsBadLines) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(InputScript::Parse("# comment\n0.5 tap 100 200\n1 drag 0 0 100 0 0.5\n2 key Back\n", s, error)) << error;
  Input::Reset();
  s.Apply(0.5f);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), Vector2(100, 200));
  s.Apply(1.26f);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_NEAR(Input::MousePosition().x, 50, 1e-3);
  s.Apply(2.f);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));  // the back key arrives as Escape
  // Each mistake is refused with the line it is on.
  const struct {
    const char* text;
    const char* says;
  } bad[] = {
      {"1 jump 3", "line 1: unknown action 'jump'"},
      {"1 tap 3", "line 1: tap needs x y"},
      {"1 key Nope", "line 1: unknown key 'Nope'"},
      {"1 key F13", "line 1: unknown key 'F13'"},
      {"1 key F0", "line 1: unknown key 'F0'"},
      {"1", "line 1: missing action"},
      {"# heading\n\nsoon tap 1 2", "line 3: the time 'soon' is not a number"},
      {"1.5s tap 1 2", "the time '1.5s'"},
      {"-1 tap 1 2", "the time '-1'"},
      {"1 tap 1 2 3", "line 1: unexpected '3' after the tap"},
      {"0 tap 1 2\n1 key Back now", "line 2: unexpected 'now' after the key"},
      {"1 drag 0 0 1 1 0.5 fast", "unexpected 'fast' after the drag"},
  };
  for (const auto& c : bad) {
    InputScript t;
    error.clear();
    EXPECT_FALSE(InputScript::Parse(c.text, t, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
  }
  EXPECT_TRUE(InputScript::Parse("1 tap 1 2  # trailing comment\n2 text two words\n", s, error)) << error;
  // The function keys and the zoom keys of the developer tools.
  for (const char* key : {"F1", "F12", "Minus", "Equals"}) {
    InputScript t;
    EXPECT_TRUE(InputScript::Parse(std::string("1 key ") + key, t, error)) << key << ": " << error;
  }
}

}  // namespace

namespace {

TEST(Input, FingersMapOntoTheWholeWindowWithTheOriginBottomLeft) {
  Input::Reset();
  Input::SetScreenSize(1000, 500);
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 3;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.2f;
  Input::HandleEvent(e);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(500, 400));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::SetScreenSize(1280, 720);
  Input::Reset();
}

}  // namespace
