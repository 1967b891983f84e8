#include "arena/client/kit/TopIconManager.h"

#include "platform/base/Log.h"

void TopIconManager::Initialise() {
  s_instance.Claim(this);
  TopIcons.clear();
  for (TopIcon* icon : Object()->GetComponentsInChildren<TopIcon>(true)) TopIcons.emplace_back(icon);
  OnLoginUpdate();
}

void TopIconManager::OnLoginUpdate() {
  std::optional<bool> signedIn = PlayerSignedIn();
  if (!signedIn) {
    // Without a player store there is nothing to tell the icons; they stay as they are.
    platform::Log::Debug("top icons: no player store, icons left as they are");
    return;
  }
  for (const auto& ref : TopIcons) {
    TopIcon* icon = ref.Get();
    if (!icon) continue;
    switch (icon->Type()) {
      case TopIcon::TopIconType::Option: icon->Object()->SetActive(true); break;
      case TopIcon::TopIconType::Leaders: icon->Object()->SetActive(*signedIn); break;
      default: break;
    }
  }
}
