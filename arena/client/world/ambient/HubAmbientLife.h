#pragma once
// The hub's ambient life as the hub holds it on its lobby backdrop: the chicken yard and its giant,
// the birds, the street's two crowds, the low and the high sky of flyers and the daily chests; and
// the templates they are made from ("Prefabs/Passers/", "Prefabs/PasserBys/", "Prefabs/Hub/").
#include "platform/core/SceneObject.h"

namespace world {

// Registers the templates once (a second call finds them).
void RegisterHubAmbientTemplates();
// Builds the ambient life under the lobby backdrop; returns its root.
platform::SceneObject* BuildHubAmbientLife(platform::SceneObject& lobby);

}  // namespace world
