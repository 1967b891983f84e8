#pragma once
// The story room's screens inside the authoring tool. The story editor: the arena row, the stage,
// group and enemy lists, the summary and the three edit windows, with their slot templates. The
// cinematic editor: the cinematic lists and their buttons, the speaker and line lists with their
// slot templates, and the preview player.
namespace platform {
class MediationBinder;
class SceneObject;
}  // namespace platform
class AssetMakerData;

// Register the slot templates and the tour's stops of each editor.
void RegisterAuthoringStoryScreens();
void RegisterCinematicEditorScreens();
// Each editor's view to its mediator, for the tool's contexts.
void BindAuthoringStoryEditor(platform::MediationBinder& mediations);
void BindCinematicEditor(platform::MediationBinder& mediations);
// Build each editor (hidden) under the shell's view object; its button opens it.
platform::SceneObject* BuildStoryEditor(platform::SceneObject* shell, AssetMakerData* data);
platform::SceneObject* BuildCinematicEditor(platform::SceneObject* shell, AssetMakerData* data);
