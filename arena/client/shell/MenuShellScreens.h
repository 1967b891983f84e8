#pragma once
// The menu shell as a scene holds it: the menu manager with the features' menus (the title, the
// login menu) and one stand-in menu (its name, a back button and its music) per menu code not built
// yet. "Prefabs/Menus/MenuShell" carries a context of its own with the shell's bindings.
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

// The menu manager with a menu for every code, under `parent`.
platform::SceneObject* BuildMenuShell(platform::SceneObject& parent);
void RegisterArenaMenuShellScreens();
