#pragma once
// A page of a menu. The menu finds its pages when it is initialised and shows one at a time; a page
// navigates through its menu and the menu shell.
#include "arena/client/kit/menu/Menu.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

// A page that holds pages of its own: the back key steps one of them back before it leaves the menu.
class IPageContainer {
 public:
  virtual ~IPageContainer() = default;
  virtual int32_t CurrentPageIndex() const = 0;  // 0 is the first page
  virtual void SetCurrentPageIndex(int32_t value) = 0;
};

class SubMenu : public platform::Component {
 public:
#define SUB_MENU_TYPE(X)                                                                                           \
  X(Unknown, 0) X(LandingLobby, 1) X(Shop, 2) X(Character, 3) X(GameSelection, 4) X(ArenaSelection, 5)             \
      X(Leaderboards, 6) X(TrophyRoom, 7) X(PlayerViewer, 8) X(About, 9) X(AssetCreator, 10) X(MiniGame, 11)
  NAMED_MEMBER_ENUM(SubMenuType, int32_t, SUB_MENU_TYPE)

  int32_t SubMenuName = 0;
  bool _displaysCurrency = false;
  SubMenuType _SubMenuType = SubMenuType::Unknown;

  // By the menu, with the page's position in it.
  void Init(int32_t id, kit::Menu* parent);
  int32_t Id() const { return _id; }
  void SetId(int32_t id) { _id = id; }
  kit::Menu* ParentMenu() const { return _parentMenu.Get(); }
  void SetParentMenu(kit::Menu* menu) { _parentMenu = menu; }

  void GoToSubMenu(int32_t id);
  // Makes the page's menu current first, then shows the page.
  void GoToSubMenu(SubMenu* subMenu);
  void GoToPreviousMenu();
  void GoToMenu(kit::Menu* menu);

 private:
  int32_t _id = 0;
  platform::Ref<kit::Menu> _parentMenu;
};
