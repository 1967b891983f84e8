#pragma once
// A full-screen menu of the arena client (login, fighter selection, the lobby, ...): a code, its
// pages (sub-menus), one of which shows at a time, and an open flag the menu shell sets. Switching
// between menus is the shell's; a menu reaches it through MenuShell.
#include <type_traits>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
class CanvasGroup;
}  // namespace platform

class SubMenu;

namespace kit {

class Menu : public platform::Component {
 public:
#define MENU_TYPE_OF_MENU(X)                                                                                     \
  X(Other, 0) X(TouchScreen, 1) X(Login, 2) X(Register, 3) X(CharacterCreation, 4) X(CharacterSelection, 5)       \
      X(Lobby, 6) X(Battle, 7) X(SpellSelect, 8) X(InventorySelect, 9) X(TrophyRoom, 10) X(Leaderboards, 11)      \
          X(PlayerViewer, 12) X(About, 13) X(OnlineArena, 14) X(SurvivalMode, 15) X(WorldArena, 16)               \
              X(GameSlotSelect, 17)
  NAMED_MEMBER_ENUM(TypeOfMenu, int32_t, MENU_TYPE_OF_MENU)

  // The page that became current, for the effects of its kind (music, camera, badges) that the
  // features add.
  static inline platform::Event<Menu&, SubMenu&> SubMenuShown;

  TypeOfMenu _menuType = TypeOfMenu::Other;
  bool _showsToLeftButtons = false;  // the top bar of notification buttons shows with this menu
  bool _displaysCurrency = false;    // the currency bar, when no page says otherwise

  TypeOfMenu MenuType() const { return _menuType; }
  bool ShowsToLeftButtons() const { return _showsToLeftButtons; }
  SubMenu* CurrentSubMenu() const { return _currentSubMenu.Get(); }
  const std::vector<platform::Ref<SubMenu>>& SubMenuList() const { return _subMenuList; }
  // True without pages, or while the first page is current.
  bool IsOnMainSubMenu() const;

  // Once, by the menu shell: the animator, a transparent canvas group, the pages in scene order
  // (only the first shown).
  void Init();
  bool IsOpen() const { return _isOpen; }
  void SetIsOpen(bool value);

  // The effects of the page that became current: the currency bar follows the page (or the menu
  // without one); a feature's menu adds the effects of the page's kind.
  virtual void OnSubMenuChanged();
  // Out of range: nothing.
  void GoToSubMenu(int position);
  void GoToSubMenu(SubMenu* subMenu);
  // By a page's kind (SubMenu::SubMenuType): shows the menu's object, then the first page of that
  // kind (none of that kind: nothing more).
  template <class Kind>
    requires std::is_enum_v<Kind>
  void GoToSubMenu(Kind kind) {
    GoToSubMenuOfKind(static_cast<int32_t>(kind));
  }
  void GoToSubMenuOfKind(int32_t kind);
  void CloseMenu();
  void GoToMenu(Menu* menu);
  void GoToPreviousMenu();

 protected:
  // The hub camera looks at the sky behind the title, the login and the fighter selection, and at
  // the main base behind the lobby.
  void OnShown() override;

 private:
  platform::Ref<platform::Animator> _animator;
  platform::Ref<platform::CanvasGroup> _canvasGroup;
  std::vector<platform::Ref<SubMenu>> _subMenuList;
  platform::Ref<SubMenu> _currentSubMenu;
  bool _isOpen = false;
};

}  // namespace kit
