#pragma once
// The story editor's screen inside the authoring tool: the arena row, the stage, group and enemy
// lists, the summary and the three edit windows, with their slot templates.
namespace platform {
class MediationBinder;
class SceneObject;
}  // namespace platform
class AssetMakerData;

// Registers the slot templates and the tour's stops of the story editor.
void RegisterAuthoringStoryScreens();
// The story editor's view to its mediator, for the tool's contexts.
void BindAuthoringStoryEditor(platform::MediationBinder& mediations);
// Builds the editor (hidden) under the shell's view object.
platform::SceneObject* BuildStoryEditor(platform::SceneObject* shell, AssetMakerData* data);
