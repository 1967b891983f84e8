#include "arena/client/kit/menu/TopIconManager.h"

#include "arena/client/data/PlayerData.h"

#include "platform/base/Log.h"

void TopIconManager::Initialise() {
  s_instance.Claim(this);
  TopIcons.clear();
  for (TopIcon* icon : Object()->GetComponentsInChildren<TopIcon>(true)) TopIcons.emplace_back(icon);
  OnLoginUpdate();
}

void TopIconManager::OnLoginUpdate() {
  const PlayerData* store = PlayerData::Instance();
  if (!store) {
    // Without a player store there is nothing to tell the icons; they stay as they are.
    platform::Log::Debug("top icons: no player store, icons left as they are");
    return;
  }
  // A player is signed in once the store holds user data.
  const bool signedIn = store->UserDefaultData() != nullptr;
  for (const auto& ref : TopIcons) {
    TopIcon* icon = ref.Get();
    if (!icon) continue;
    switch (icon->Type()) {
      case TopIcon::TopIconType::Option: icon->Object()->SetActive(true); break;
      case TopIcon::TopIconType::Leaders: icon->Object()->SetActive(signedIn); break;
      default: break;
    }
  }
}
