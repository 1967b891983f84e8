#pragma once
// Registers the templates of the authoring screens and lists them with ArenaScreens.
#include "platform/binding/BindingPackage.h"
#include "platform/binding/ContextView.h"

void RegisterArenaAuthoringScreens();

// Every editor's view to its mediator: the catalog editors, the story and the cinematic editor.
// The tool's scene and its own context both bind through this, so no editor is left unbound.
void BindAuthoringEditors(platform::MediationBinder& mediations);

// The tool's template: "Prefabs/AssetMaker/AssetMaker" (its views register with the scene's context).
inline constexpr const char* kAssetMakerTemplate = "Prefabs/AssetMaker/AssetMaker";

// A context of its own for the tool outside its scene (the screen tour, tests): binds the shell's
// view to its mediator.
class AuthoringContextView : public platform::ContextView {
 protected:
  void Initialise() override;
};
class AuthoringPackage : public platform::BindingPackage {
 protected:
  void MapBindings(platform::CommandBinder& commands, platform::InjectionBinder& injections,
                   platform::MediationBinder& mediations) override;
};
