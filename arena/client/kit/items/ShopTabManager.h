#pragma once
// The shop's category tabs: the position of a tab decides its category, and the first tab is
// pressed every time the tabs become active.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace kit {
class Tab;
}

class ShopTabManager : public platform::Component {
 public:
  enum class ShopTabType : int32_t {
    Null = 0, All = 1, Weapons = 2, Armor = 3, Consumables = 4, Misc = 5, Gems = 6, RealMoney = 7
  };
  // The shop view's category change: (category id, forced); the shop ignores a repeat of its
  // current category unless forced.
  using TabSelected = std::function<void(int32_t id, bool force)>;

  platform::Ref<platform::Component> ShopView;
  TabSelected ShopViewTabSelected;
  platform::SceneObject* _tabParent = nullptr;
  std::vector<kit::Tab*> tabs;

  void Init(platform::Component* shopView, TabSelected onTabSelected);
  void ClickTab(kit::Tab& tab);
  void OnTabSelected(int32_t id);

 protected:
  void OnShown() override;
};
