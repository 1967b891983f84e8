#pragma once
// On-device diagnostics: a text that any part of the program appends lines to, an overlay with the
// last login and the arena client's connection (refreshed every sixth frame, never the password),
// a one-line status, and a keep-alive holder of which only the first survives.
#include <string>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Label;
}

class DebugText : public platform::Component {
 public:
  static DebugText* Instance() { return s_instance.Get(); }
  static inline platform::SingleInstance<DebugText> s_instance;
  platform::Ref<platform::Label> TMP;

  static bool IsAvailable() { return Instance() != nullptr; }
  static void DisplayString(const std::string& str);

 protected:
  void Initialise() override;
  void OnDestroyed() override;
};

class Debugger : public platform::Component {
 public:
  static constexpr const char* STATUS_PREF = "DebuggerStatus";

  static Debugger* Instance() { return s_instance.Get(); }
  // The name of the game client's connection state, installed by the client while it exists.
  static inline platform::Provider<std::string()> ConnectionState;
  static platform::Label* Text() { return s_text.Get(); }
  std::string ClientStatus;
  int32_t counter = 0;
  bool isVisible = false;

  void Toggle();
  bool SavedStatus() const;
  void SetSavedStatus(bool visible);
  void UpdateText();
  // The overlay's text for a login (or none) and a connection state name.
  static std::string Format(const struct LoginMessage* login, const std::string& connectionState);

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<Debugger> s_instance;
  static inline platform::Ref<platform::Label> s_text;
};

class GameStatusDebugger : public platform::Component {
 protected:
  void Tick() override;
};

class DDOL : public platform::Component {
 public:
  static inline platform::Ref<platform::SceneObject> Instance;

 protected:
  void Initialise() override;
};
