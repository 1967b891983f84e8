#pragma once
// The hub's ambient life as the hub holds it on its lobby backdrop: the chicken yard and its giant,
// the birds, the street's two crowds, the low and the high sky of flyers and the daily chests; and
// the templates they are made from ("Prefabs/Passers/", "Prefabs/PasserBys/", "Prefabs/Hub/").
#include "platform/core/SceneObject.h"

namespace world {

// A copy made under `parent` draws on the parent's layer, as the objects built with it do.
void TakeLayerOf(platform::SceneObject* copy, const platform::SceneObject* parent);
// Registers the templates once (a second call finds them).
void RegisterHubAmbientTemplates();
// Builds the ambient life under the lobby backdrop; returns its root.
platform::SceneObject* BuildHubAmbientLife(platform::SceneObject& lobby);
// For a look at the hub in full life: a few frames after it starts, the ambient life under `world`
// shows two daily chests (one hopping), the golden chicken, the giant's burst, two figures chatting
// and a flyer falling.
void AddHubLifePreview(platform::SceneObject& on, platform::SceneObject* world);

}  // namespace world
