#pragma once
// What the shell's commands, the client manager and the lobby entry ask of screens that live in
// the features and the menu shell. Each is installed by the screen that owns the answer while it
// exists; unset, a call does nothing (or answers false).
#include <cstdint>
#include <string>

#include "platform/base/Event.h"

struct ShellSeams {
  // The menu shell (menu codes: 1 touch screen, 5 character selection).
  static inline platform::Provider<void(int32_t /*menuCode*/)> GoToMenu;
  // The lobby's entry menu: character creation, character selection or the lobby.
  static inline platform::Provider<void()> EnterLobbyMenu;
  static constexpr int32_t kTouchScreen = 1;
  static constexpr int32_t kCharacterSelection = 5;

  // The cinematic viewer: closes at once / plays a cutscene (false when it did not start).
  static inline platform::Provider<void()> ForceCloseCinematic;
  static inline platform::Provider<bool(int32_t /*cutscene*/, bool /*autoSkip*/)> TryPlayCutscene;
  // The quick animation over the screen: picture of the item id, text, kind (0 purchased, 1 spell
  // learned), new.
  static inline platform::Provider<void(const std::string& /*itemId*/, const std::string& /*text*/, int32_t /*kind*/,
                                        bool /*isNew*/)>
      ShowQuickUIAnimation;
  // The hub's currency displays refresh.
  static inline platform::Event<> UpdateCurrencies;
  // The authoring tool's mediator takes the lobby entry; false when the tool is not open.
  static inline platform::Provider<bool()> AssetMakerEnterLobby;
  // The frame-rate probe starts with its sampling time.
  static inline platform::Provider<void(float /*sampleSeconds*/)> StartPerformanceAdjuster;
  // The application ends (the foundation's quitter on a phone).
  static inline platform::Provider<void()> QuitApplication;
  // The notification manager takes pushed data (false: failed).
  static inline platform::Provider<bool()> ServerNotificationUpdate;
};
