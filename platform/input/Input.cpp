#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "platform/base/AppState.h"

namespace platform {
namespace {

constexpr int kButtons = 3;
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct Pending {
  enum Kind { Down, Move, Up, KeyDown, KeyUp, Text, Scroll } kind;
  Vector2 position;
  int button = 0;
  KeyCode key = KeyCode::None;
  std::string text;
};

struct State {
  std::array<bool, kButtons> held{}, down{}, up{};
  std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{};
  Vector2 mouse;
  Vector2 scroll;
  std::string text;
  int screenWidth = 1280;
  int screenHeight = 720;
  std::map<int, Touch> touches;
  std::vector<Pending> pending;
};

State& S() { return AppState<State>(); }

size_t K(KeyCode k) { return static_cast<size_t>(k); }

void Apply(const Pending& p) {
  State& s = S();
  switch (p.kind) {
    case Pending::Down:
      s.mouse = p.position;
      if (p.button >= 0 && p.button < kButtons) {
        if (!s.held[p.button]) s.down[p.button] = true;
        s.held[p.button] = true;
      }
      break;
    case Pending::Move: s.mouse = p.position; break;
    case Pending::Up:
      s.mouse = p.position;
      if (p.button >= 0 && p.button < kButtons) {
        if (s.held[p.button]) s.up[p.button] = true;
        s.held[p.button] = false;
      }
      break;
    case Pending::KeyDown:
      if (!s.keyHeld[K(p.key)]) s.keyDown[K(p.key)] = true;
      s.keyHeld[K(p.key)] = true;
      break;
    case Pending::KeyUp:
      if (s.keyHeld[K(p.key)]) s.keyUp[K(p.key)] = true;
      s.keyHeld[K(p.key)] = false;
      break;
    case Pending::Text: s.text += p.text; break;
    case Pending::Scroll: s.scroll += p.position; break;
  }
}

KeyCode FromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(K(KeyCode::A) + static_cast<size_t>(k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(K(KeyCode::Alpha0) + static_cast<size_t>(k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(K(KeyCode::F1) + static_cast<size_t>(k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // the Android back key
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return KeyCode::Equals;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    default: return KeyCode::None;
  }
}

}  // namespace

bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().down[b]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kButtons && S().held[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().up[b]; }
Vector2 Input::MousePosition() { return S().mouse; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  int i = 0;
  for (auto& [id, t] : S().touches)
    if (i++ == index) return t;
  return {};
}
bool Input::GetKeyDown(KeyCode k) { return S().keyDown[K(k)]; }
bool Input::UseKeyDown(KeyCode k) { return std::exchange(S().keyDown[K(k)], false); }
bool Input::GetKey(KeyCode k) { return S().keyHeld[K(k)]; }
bool Input::GetKeyUp(KeyCode k) { return S().keyUp[K(k)]; }
bool Input::AnyKeyDown() {
  for (bool d : S().keyDown)
    if (d) return true;
  for (bool d : S().down)
    if (d) return true;
  return false;
}
const std::string& Input::InputString() { return S().text; }

void Input::BeginFrame() {
  State& s = S();
  s.down.fill(false);
  s.up.fill(false);
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.text.clear();
  s.scroll = {};
  for (auto it = s.touches.begin(); it != s.touches.end();) {
    if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
      it = s.touches.erase(it);
    } else {
      it->second.phase = TouchPhase::Stationary;
      it->second.deltaPosition = {};
      ++it;
    }
  }
  auto pending = std::move(s.pending);
  s.pending.clear();
  for (auto& p : pending) Apply(p);
}

void Input::SetScreenSize(int width, int height) {
  S().screenWidth = width;
  S().screenHeight = height;
}

void Input::HandleEvent(const SDL_Event& e) {
  State& s = S();
  auto flip = [&](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(s.screenHeight - y)}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      Apply(Pending{e.type == SDL_MOUSEBUTTONDOWN ? Pending::Down : Pending::Up, flip(e.button.x, e.button.y), b});
      break;
    }
    case SDL_MOUSEMOTION: Apply(Pending{Pending::Move, flip(e.motion.x, e.motion.y)}); break;
    case SDL_MOUSEWHEEL:
      Apply(Pending{Pending::Scroll, Vector2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      KeyCode k = FromSdl(e.key.keysym.sym);
      if (k != KeyCode::None) Apply(Pending{e.type == SDL_KEYDOWN ? Pending::KeyDown : Pending::KeyUp, {}, 0, k});
      break;
    }
    case SDL_TEXTINPUT: Apply(Pending{Pending::Text, {}, 0, KeyCode::None, e.text.text}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are normalised to the window.
      int id = static_cast<int>(e.tfinger.fingerId);
      Vector2 pos{e.tfinger.x * static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight) * (1.f - e.tfinger.y)};
      Touch& t = s.touches[id];
      t.fingerId = id;
      t.deltaPosition = e.type == SDL_FINGERDOWN ? Vector2{} : pos - t.position;
      t.position = pos;
      t.phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                         : TouchPhase::Moved;
      break;
    }
    default: break;
  }
}

void Input::InjectPointerDown(Vector2 p, int button) { S().pending.push_back({Pending::Down, p, button}); }
void Input::InjectPointerMove(Vector2 p) { S().pending.push_back({Pending::Move, p}); }
void Input::InjectPointerUp(Vector2 p, int button) { S().pending.push_back({Pending::Up, p, button}); }
void Input::InjectKeyDown(KeyCode k) { S().pending.push_back({Pending::KeyDown, {}, 0, k}); }
void Input::InjectKeyUp(KeyCode k) { S().pending.push_back({Pending::KeyUp, {}, 0, k}); }
void Input::InjectText(const std::string& t) { S().pending.push_back({Pending::Text, {}, 0, KeyCode::None, t}); }
void Input::InjectScroll(Vector2 d) { S().pending.push_back({Pending::Scroll, d}); }

void Input::Reset() {
  int w = S().screenWidth, h = S().screenHeight;
  S() = State{};
  S().screenWidth = w;
  S().screenHeight = h;
}

KeyCode KeyFromName(const std::string& name) {
  static const char* names[] = {"None", "Escape", "Return", "Space", "Backspace", "Tab", "Delete", "Left", "Right",
                                "Up", "Down", "LeftShift", "RightShift", "LeftControl", "RightControl", "Home",
                                "End", "PageUp", "PageDown"};
  for (size_t i = 0; i < std::size(names); ++i)
    if (name == names[i]) return static_cast<KeyCode>(i);
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(K(KeyCode::A) + static_cast<size_t>(name[0] - 'A'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(K(KeyCode::Alpha0) + static_cast<size_t>(name[0] - '0'));
  if (name == "Back") return KeyCode::Escape;
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && std::isdigit(static_cast<unsigned char>(name[1]))) {
    const int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 12) return static_cast<KeyCode>(K(KeyCode::F1) + static_cast<size_t>(n - 1));
  }
  if (name == "Minus") return KeyCode::Minus;
  if (name == "Equals") return KeyCode::Equals;
  return KeyCode::None;
}

namespace {

// Words left after an action's values are a mistake, not a comment.
bool AtEnd(std::istringstream& in, int number, const char* verb, std::string& error) {
  std::string extra;
  if (!(in >> extra)) return true;
  error = "line " + std::to_string(number) + ": unexpected '" + extra + "' after the " + verb;
  return false;
}

}  // namespace

bool InputScript::Parse(const std::string& text, InputScript& out, std::string& error) {
  out = InputScript{};
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream in(line);
    std::string first;
    if (!(in >> first)) continue;  // blank or comment line
    float at = 0;
    size_t used = 0;
    try {
      at = std::stof(first, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != first.size() || !std::isfinite(at) || at < 0) {
      error = "line " + std::to_string(number) + ": the time '" + first + "' is not a number of seconds";
      return false;
    }
    std::string verb;
    if (!(in >> verb)) {
      error = "line " + std::to_string(number) + ": missing action";
      return false;
    }
    if (verb == "tap") {
      float x, y;
      if (!(in >> x >> y)) {
        error = "line " + std::to_string(number) + ": tap needs x y";
        return false;
      }
      if (!AtEnd(in, number, "tap", error)) return false;
      // Press and release on separate frames, as a finger would.
      out._events.push_back({at, Step::Down, {x, y}});
      out._events.push_back({at + 0.05f, Step::Up, {x, y}});
    } else if (verb == "drag") {
      float x1, y1, x2, y2, d;
      if (!(in >> x1 >> y1 >> x2 >> y2 >> d) || d < 0) {
        error = "line " + std::to_string(number) + ": drag needs x1 y1 x2 y2 duration";
        return false;
      }
      if (!AtEnd(in, number, "drag", error)) return false;
      out._events.push_back({at, Step::Down, {x1, y1}});
      const int steps = 10;
      for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        out._events.push_back({at + d * t, Step::Move, {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t}});
      }
      out._events.push_back({at + d + 0.05f, Step::Up, {x2, y2}});
    } else if (verb == "key") {
      std::string name;
      in >> name;
      KeyCode k = KeyFromName(name);
      if (k == KeyCode::None) {
        error = "line " + std::to_string(number) + ": unknown key '" + name + "'";
        return false;
      }
      if (!AtEnd(in, number, "key", error)) return false;
      out._events.push_back({at, Step::KeyDown, {}, k});
      out._events.push_back({at + 0.05f, Step::KeyUp, {}, k});
    } else if (verb == "text") {
      std::string rest;
      std::getline(in >> std::ws, rest);
      out._events.push_back({at, Step::Text, {}, KeyCode::None, rest});
    } else {
      error = "line " + std::to_string(number) + ": unknown action '" + verb + "'";
      return false;
    }
  }
  std::stable_sort(out._events.begin(), out._events.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
  return true;
}

void InputScript::Apply(float seconds) {
  while (_next < _events.size() && _events[_next].at <= seconds) {
    const Step& s = _events[_next++];
    switch (s.kind) {
      case Step::Down: Input::InjectPointerDown(s.position); break;
      case Step::Move: Input::InjectPointerMove(s.position); break;
      case Step::Up: Input::InjectPointerUp(s.position); break;
      case Step::KeyDown: Input::InjectKeyDown(s.key); break;
      case Step::KeyUp: Input::InjectKeyUp(s.key); break;
      case Step::Text: Input::InjectText(s.text); break;
    }
  }
}

}  // namespace platform
