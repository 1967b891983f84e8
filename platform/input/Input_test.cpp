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
  for (const char* bad : {"1 jump 3", "1 tap 3", "1 key Nope", "1"}) {
    InputScript t;
    EXPECT_FALSE(InputScript::Parse(bad, t, error)) << bad;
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
