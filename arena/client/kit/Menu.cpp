/*
 * Runs a menu and the sub-menus below it, with one sub-menu shown at a time. Init builds the list,
 * SetIsOpen shows or hides the whole menu, and GoToSubMenu swaps the current page and announces
 * it. Moves between menus are passed on to MenuShell, and a SubMenu reaches them through its
 * parent.
 */
#include "arena/client/kit/Menu.h"

#include "arena/client/kit/MenuShell.h"
#include "arena/client/kit/SubMenu.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"

namespace kit {

// A menu without sub-menus counts as being on its main page.
bool Menu::IsOnMainSubMenu() const {
  if (_subMenuList.empty()) return true;
  SubMenu* first = _subMenuList.front().Get();
  return first && first->Object()->ActiveSelf();
}

void Menu::Init() {
  _animator = GetComponent<platform::Animator>();
  _canvasGroup = Object()->GetOrAddComponent<platform::CanvasGroup>();
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(_isOpen);
  _subMenuList.clear();
  int32_t position = 0;
  // Each position doubles as the sub-menu's id and its index in the list: three sub-menus get 0, 1
  // and 2, and only 0 starts active.
  for (SubMenu* sub : Object()->GetComponentsInChildren<SubMenu>(true)) {
    sub->Object()->SetActive(position == 0);
    sub->Init(position, this);
    _subMenuList.emplace_back(sub);
    ++position;
  }
  _currentSubMenu = _subMenuList.empty() ? platform::Ref<SubMenu>() : _subMenuList.front();
}

// Opening activates the object before the animator gets its flag; closing deactivates it only
// afterwards. The group is missing until Init has run, hence the check.
void Menu::SetIsOpen(bool value) {
  _isOpen = value;
  if (_canvasGroup) {
    _canvasGroup->SetInteractable(value);
    // The open animation ends fully shown; a menu without one shows at once.
    if (value) _canvasGroup->SetAlpha(1);
  }
  Object()->SetAsLastSibling();
  if (value) Object()->SetActive(true);
  if (_animator) _animator->SetBool("isOpen", value);
  if (!value) Object()->SetActive(false);
}

// Without a current sub-menu the menu's own currency setting applies and no event is raised.
void Menu::OnSubMenuChanged() {
  SubMenu* current = CurrentSubMenu();
  MenuShell::SetCurrencyVisibility(current ? current->_displaysCurrency : _displaysCurrency);
  if (current) SubMenuShown.Invoke(*this, *current);
}

void Menu::GoToSubMenu(int position) {
  if (position < 0 || static_cast<size_t>(position) >= _subMenuList.size()) return;
  GoToSubMenu(_subMenuList[static_cast<size_t>(position)].Get());
}

// Choosing the current sub-menu again only makes sure it is active and raises no event. Otherwise
// _currentSubMenu must change before OnSubMenuChanged, which reads it.
void Menu::GoToSubMenu(SubMenu* subMenu) {
  if (!subMenu) return;
  if (subMenu == CurrentSubMenu()) {
    subMenu->Object()->SetActive(true);
    return;
  }
  if (SubMenu* current = CurrentSubMenu()) current->Object()->SetActive(false);
  subMenu->Object()->SetActive(true);
  _currentSubMenu = subMenu;
  OnSubMenuChanged();
}

void Menu::GoToMenu(Menu* menu) { MenuShell::GoToMenu(menu); }

void Menu::GoToPreviousMenu() { MenuShell::GoToPreviousMenu(); }

}  // namespace kit

void SubMenu::Init(int32_t id, kit::Menu* parent) {
  _parentMenu = parent;
  SubMenuName = id;
  _id = id;
}

void SubMenu::GoToSubMenu(int32_t id) {
  if (kit::Menu* parent = ParentMenu()) parent->GoToSubMenu(id);
}

// Asks for the parent menu first, then the page in it, unlike the overload taking an id, which
// only changes the page.
void SubMenu::GoToSubMenu(SubMenu* subMenu) {
  kit::Menu* parent = ParentMenu();
  if (!parent || !subMenu) return;
  parent->GoToMenu(parent);
  parent->GoToSubMenu(subMenu);
}

void SubMenu::GoToPreviousMenu() {
  if (kit::Menu* parent = ParentMenu()) parent->GoToPreviousMenu();
}

void SubMenu::GoToMenu(kit::Menu* menu) {
  if (kit::Menu* parent = ParentMenu()) parent->GoToMenu(menu);
}
