/*
 * Keeps one shop tab in front and reports its id to the shop view. Init must come before OnShown,
 * which selects the first tab through the same path as a click.
 */
#include "arena/client/kit/items/ShopTabManager.h"

#include "arena/client/kit/widgets/Tab.h"

void ShopTabManager::Init(platform::Component* shopView, TabSelected onTabSelected) {
  ShopView = shopView;
  ShopViewTabSelected = std::move(onTabSelected);
  tabs = (_tabParent ? _tabParent : Object())->GetComponentsInChildren<kit::Tab>(true);
  for (size_t i = 0; i < tabs.size(); ++i) {
    tabs[i]->isPushedBack = false;
    // Ids start at 1, so the first tab reports 1 although its index is 0.
    tabs[i]->Init([this](kit::Tab& tab) { ClickTab(tab); }, static_cast<int32_t>(i + 1));
  }
}

void ShopTabManager::OnShown() {
  if (ShopView && !tabs.empty()) ClickTab(*tabs.front());
}

void ShopTabManager::ClickTab(kit::Tab& tab) {
  for (kit::Tab* other : tabs)
    if (other != &tab) other->PushToBack();
  tab.BringToFront();
  OnTabSelected(tab.Id);
}

void ShopTabManager::OnTabSelected(int32_t id) {
  if (ShopView && ShopViewTabSelected) ShopViewTabSelected(id, false);
}
