/*
 * Settles the object's visibility once, on its first frame; a later mode change is not picked up
 * here.
 */
#include "zorv/run/DebugObject.h"

#include "platform/base/Log.h"
#include "zorv/run/ZorvGameManager.h"

void DebugObject::OnFirstFrame() {
  ZorvGameManager* manager = ZorvGameManager::Instance();
  if (manager && manager->IsDebugMode())
    Object()->SetActive(false);
  else
    Object()->SetActive(platform::Log::IsDebugBuild());
}
