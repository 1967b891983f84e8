#pragma once
// Registers the hub menu room's templates (fighters, shared widgets, scenery) with ArenaScreens.
#include <string>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

class PageNavigator;

void RegisterHubMenuScreens();

// A page navigator of `slots` page buttons between its arrows, centred at `at` of `parent`.
PageNavigator* CreatePageNavigator(platform::SceneObject* parent, const std::string& name, int slots,
                                   platform::Vector2 at);
// The hub's currency bar at the top right of `parent`: the player's gold and gems, each kept up to
// date by its mediator.
platform::SceneObject* BuildCurrencyBar(platform::SceneObject* parent);
