#pragma once
// The contexts of the arena's scenes and the context views on their roots. A context view makes
// its scene's context over itself; the context collects the binding packages on the root and
// beneath it and, once started, ends its launch with the scene's start signal.
//
//   context view           context            started
//   MainContextView        MainContext        when created (the manager scene)
//   LogoContextView        LogoContext        when created
//   AssetMakerContextView  AssetMakerContext  when created
//   LobbyContextView       LobbyContext       at its first frame, after ClearPreviousInstances
//   BattleContextView      LobbyContext       at its first frame
#include <memory>

#include "platform/binding/BindingPackage.h"
#include "platform/binding/Command.h"
#include "platform/binding/Context.h"
#include "platform/binding/ContextView.h"
#include "platform/binding/Signal.h"

// The base of the arena's binding packages: MapBindings, PostBindings and Launch, in that order.
class ContextPackage : public platform::BindingPackage {};

// The start commands lead each scene into its first menu; until the scene flow gives them their
// steps they only mark the start.
class StartGameCommand : public platform::Command {
 public:
  void Execute() override;
};
class StartLobbyCommand : public platform::Command {
 public:
  void Execute() override;
};
class StartLogoCommand : public platform::Command {
 public:
  void Execute() override;
};
class StartAssetMakerCommand : public platform::Command {
 public:
  void Execute() override;
};

// Each start signal carries a new instance of its own command, which the command never reads.
class StartGameSignal : public platform::Signal<std::shared_ptr<StartGameCommand>> {};
class StartLobbySignal : public platform::Signal<std::shared_ptr<StartLobbyCommand>> {};
class StartLogoSignal : public platform::Signal<std::shared_ptr<StartLogoCommand>> {};
class StartAssetMakerSignal : public platform::Signal<std::shared_ptr<StartAssetMakerCommand>> {};

class MainContext : public platform::SignalContext<StartGameSignal, StartGameCommand> {
 public:
  explicit MainContext(platform::ContextView& root) : SignalContext(root), MainCtx(&root) {}
  platform::ContextView* MainCtx;
};
class LogoContext : public platform::SignalContext<StartLogoSignal, StartLogoCommand> {
 public:
  explicit LogoContext(platform::ContextView& root) : SignalContext(root), MainCtx(&root) {}
  platform::ContextView* MainCtx;
};
class AssetMakerContext : public platform::SignalContext<StartAssetMakerSignal, StartAssetMakerCommand> {
 public:
  explicit AssetMakerContext(platform::ContextView& root) : SignalContext(root), MainCtx(&root) {}
  platform::ContextView* MainCtx;
};
class LobbyContextView;
class BattleContextView;
// The hub's and the battle's context, over a LobbyContextView or a BattleContextView.
class LobbyContext : public platform::SignalContext<StartLobbySignal, StartLobbyCommand> {
 public:
  explicit LobbyContext(LobbyContextView& root);
  explicit LobbyContext(BattleContextView& root);
  platform::ContextView* MainCtx;
};

class MainContextView : public platform::ContextView {
 public:
  // Not called by code: a control of the manager scene loads the boxing mini-game.
  void loadBoxing();

 protected:
  void Initialise() override;
};

class LogoContextView : public platform::ContextView {
 protected:
  void Initialise() override;
};

class AssetMakerContextView : public platform::ContextView {
 protected:
  void Initialise() override;
};

class LobbyContextView : public platform::ContextView {
 public:
  // The menu shell and the camera mediator left registered by the previous scene give up their
  // instances (also while that scene is still loaded).
  void ClearPreviousInstances();

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
};

class BattleContextView : public platform::ContextView {
 protected:
  void Initialise() override;
  void OnFirstFrame() override;
};
