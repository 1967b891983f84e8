#pragma once
// What every accounts screen under test looks for in its scene: the settings' object with the
// options and the string table, and the updater.
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/core/SceneObject.h"

namespace accounts_testing {

// Inside a scene being built; the settings' object, for a test that adds to it.
inline platform::SceneObject* CreateSettingsAndUpdater() {
  platform::SceneObject* settings = platform::SceneObject::Create("Settings");
  settings->AddComponent<Option>();
  settings->AddComponent<GameStringPool>();
  platform::SceneObject::Create("Updater")->AddComponent<Updater>();
  return settings;
}

}  // namespace accounts_testing
