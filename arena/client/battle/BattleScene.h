#pragma once
// The battle scene's pieces as the scene sets them up: the bindings its context needs, the unit
// registry with its two teams of six places, the interface view with its panels, and the unit
// figures by kind.
namespace platform {
class CommandBinder;
class MediationBinder;
class SceneObject;
}  // namespace platform

// The battle's rows of the scene's package: the six battle commands and the view's mediator.
void BindBattleScene(platform::CommandBinder& commands, platform::MediationBinder& mediation);
// Builds the battle's objects under `root` (the scene's context root).
void BuildBattleScene(platform::SceneObject& root);
// A figure template for every unit kind under the unit template folder (stand-ins until the
// unit actors have their own).
void RegisterBattleUnitTemplates();
// The heads-up pieces and end screens on the battle's interface canvas.
void BuildBattleHud(platform::SceneObject& canvas);
