#pragma once
// The cinematic editor's screen inside the authoring tool: the cinematic lists and their buttons,
// the speaker and line lists with their slot templates, and the preview player.
namespace platform {
class MediationBinder;
class SceneObject;
}  // namespace platform
class AssetMakerData;

// Registers the slot templates and the tour's stops of the editor.
void RegisterCinematicEditorScreens();
// The editor's view to its mediator, for the tool's context.
void BindCinematicEditor(platform::MediationBinder& mediations);
// Builds the editor (hidden) under the shell's view object; its button opens it.
platform::SceneObject* BuildCinematicEditor(platform::SceneObject* shell, AssetMakerData* data);
