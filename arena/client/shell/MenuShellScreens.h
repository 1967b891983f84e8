#pragma once
// The menu shell as a scene holds it: the menu manager and one stand-in menu per menu code (its name,
// a back button and its music) until the features fill the real menus; the title stand-in lists
// every menu. "Prefabs/Menus/MenuShell" carries a context of its own with the shell's bindings.
#include "platform/binding/BindingPackage.h"
#include "platform/binding/ContextView.h"
#include "platform/core/SceneObject.h"

// The shell's bindings: the menu manager's view to its mediator.
class MenuShellPackage : public platform::BindingPackage {
 protected:
  void MapBindings(platform::CommandBinder& commands, platform::InjectionBinder& injections,
                   platform::MediationBinder& mediation) override;
};

// A context that starts at once, for a menu shell placed where no scene context holds it.
class MenuShellContextView : public platform::ContextView {
 protected:
  void Initialise() override;
};

// The menu manager with every stand-in menu, under `parent`.
platform::SceneObject* BuildMenuShell(platform::SceneObject& parent);
void RegisterArenaMenuShellScreens();
