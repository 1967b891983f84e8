#pragma once
// Pointer, touch and keys as the game sees them in one frame. Screen positions are in pixels with
// the origin at the bottom-left. The Android back key arrives as Escape.
#include <string>
#include <vector>

#include "platform/base/Math.h"

union SDL_Event;

namespace platform {

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab, Delete, Left, Right, Up, Down, LeftShift, RightShift,
  LeftControl, RightControl, Home, End, PageUp, PageDown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Minus, Equals,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Button 0 is the primary pointer (left mouse button or the first finger).
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MousePosition();
  static Vector2 MouseScrollDelta();
  static int TouchCount();
  static Touch GetTouch(int index);
  static bool GetKeyDown(KeyCode key);
  // Whether the key went down this frame, and if so takes the press: later readers this frame see none,
  // so one press never acts on two screens.
  static bool UseKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKeyDown();
  // Text typed this frame (UTF-8).
  static const std::string& InputString();

  // Driven by the frame loop.
  static void BeginFrame();
  static void SetScreenSize(int width, int height);
  static void HandleEvent(const SDL_Event& event);

  // The same events, injected by tests and scripted runs (screen pixels, origin bottom-left).
  static void InjectPointerDown(Vector2 position, int button = 0);
  static void InjectPointerMove(Vector2 position);
  static void InjectPointerUp(Vector2 position, int button = 0);
  static void InjectKeyDown(KeyCode key);
  static void InjectKeyUp(KeyCode key);
  static void InjectText(const std::string& text);
  static void InjectScroll(Vector2 delta);

  static void Reset();
};

// A scripted run: lines of "<seconds> tap <x> <y>", "<seconds> drag <x1> <y1> <x2> <y2> <duration>",
// "<seconds> key <Name>" and "<seconds> text <words>"; '#' starts a comment.
class InputScript {
 public:
  static bool Parse(const std::string& text, InputScript& out, std::string& error);
  // Injects what falls due by `seconds` (real time since the run started).
  void Apply(float seconds);
  bool Finished() const { return _next >= _events.size(); }

 private:
  struct Step {
    float at;
    enum Kind { Down, Move, Up, KeyDown, KeyUp, Text } kind;
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;
  };
  std::vector<Step> _events;
  size_t _next = 0;
};

KeyCode KeyFromName(const std::string& name);

}  // namespace platform
