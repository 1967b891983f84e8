/*
 * Runs a menu and its pages. Init collects the child pages and shows the first one, and the
 * GoToSubMenu family then swaps the visible page and reports each change through OnSubMenuChanged.
 * Moves between whole menus are passed to ShellPort, and the SubMenu methods at the end forward to
 * the parent menu, so a page keeps no navigation state beyond its id and that parent. Init has to
 * run first, because it fills the page list that navigation searches.
 */
#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <exception>
#include <string>

#include "arena/client/kit/ports/LobbySeams.h"
#include "arena/client/kit/ports/WorldPort.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"

namespace kit {

// Judged by the first page's own active flag, not by _currentSubMenu; an empty reference in first
// place gives false.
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
  for (SubMenu* sub : Object()->GetComponentsInChildren<SubMenu>(true)) {
    // Position 0 alone is switched on, so with three pages, 1 and 2 start hidden, in step with
    // _currentSubMenu below.
    sub->Object()->SetActive(position == 0);
    sub->Init(position, this);
    _subMenuList.emplace_back(sub);
    ++position;
  }
  _currentSubMenu = _subMenuList.empty() ? platform::Ref<SubMenu>() : _subMenuList.front();
}

void Menu::SetIsOpen(bool value) {
  _isOpen = value;
  if (_canvasGroup) {
    _canvasGroup->SetInteractable(value);
    // The open animation ends fully shown; a menu without one shows at once.
    if (value) _canvasGroup->SetAlpha(1);
  }
  Object()->SetAsLastSibling();
  // Opening activates the object before the animator gets its flag and closing deactivates it
  // after, so the flag is set on an active object both ways.
  if (value) Object()->SetActive(true);
  if (_animator) _animator->SetBool("isOpen", value);
  if (!value) Object()->SetActive(false);
}

// Menu types not listed leave the camera where it is. An exception from the world port is logged
// and goes no further, so the menu still shows.
void Menu::OnShown() {
  try {
    switch (_menuType) {
      case TypeOfMenu::TouchScreen:
      case TypeOfMenu::Login:
      case TypeOfMenu::CharacterSelection: WorldPort::Get().MoveCamera(WorldPort::kSky); break;
      case TypeOfMenu::Lobby: WorldPort::Get().MoveCamera(WorldPort::kMainBase); break;
      default: break;
    }
  } catch (const std::exception& e) {
    platform::Log::Debug(std::string("Exception caught: ") + e.what());
  }
}

void Menu::OnSubMenuChanged() {
  SubMenu* current = CurrentSubMenu();
  if (current) {
    platform::Log::Debug(std::string("Current Sub menu : ") + std::string(EnumToString(current->_SubMenuType)));
    SubMenuShown.Invoke(*this, *current);
  }
  ShellPort::Get().SetCurrencyVisibility(current ? current->_displaysCurrency : _displaysCurrency);
}

// Takes a plain number because Menu.h only forward-declares SubMenu; the template there casts the
// enum.
void Menu::GoToSubMenuOfKind(int32_t kind) {
  if (!Object()->ActiveSelf()) Object()->SetActive(true);
  for (const platform::Ref<SubMenu>& sub : _subMenuList)
    if (sub && static_cast<int32_t>(sub->_SubMenuType) == kind) {
      GoToSubMenu(sub.Get());
      return;
    }
}

void Menu::CloseMenu() { Object()->SetActive(false); }

void Menu::GoToSubMenu(int position) {
  if (position < 0 || static_cast<size_t>(position) >= _subMenuList.size()) return;
  GoToSubMenu(_subMenuList[static_cast<size_t>(position)].Get());
}

void Menu::GoToSubMenu(SubMenu* subMenu) {
  if (!subMenu) return;
  platform::Log::Debug("Going to subMenu: " + subMenu->Object()->Name());
  // Asking for the current page only makes sure it is visible: no event is raised and the currency
  // bar is left alone.
  if (subMenu == CurrentSubMenu()) {
    platform::Log::Debug("CurrentSubMenu same...");
    subMenu->Object()->SetActive(true);
    return;
  }
  if (SubMenu* current = CurrentSubMenu()) current->Object()->SetActive(false);
  subMenu->Object()->SetActive(true);
  // Must be set before OnSubMenuChanged, which reads the current page back; code run by the
  // SetActive calls above still sees the old page.
  _currentSubMenu = subMenu;
  OnSubMenuChanged();
}

void Menu::GoToMenu(Menu* menu) {
  if (menu) platform::Log::Debug("Go to menu: " + menu->Object()->Name());
  ShellPort::Get().GoToMenu(menu);
}

void Menu::GoToPreviousMenu() { ShellPort::Get().GoToPreviousMenu(); }

}  // namespace kit

void SubMenu::Init(int32_t id, kit::Menu* parent) {
  _parentMenu = parent;
  SubMenuName = id;
  _id = id;
}

void SubMenu::GoToSubMenu(int32_t id) {
  if (kit::Menu* parent = ParentMenu()) parent->GoToSubMenu(id);
}

void SubMenu::GoToSubMenu(SubMenu* subMenu) {
  kit::Menu* parent = ParentMenu();
  if (!parent || !subMenu) return;
  // The parent menu is made current before its page changes.
  parent->GoToMenu(parent);
  parent->GoToSubMenu(subMenu);
}

void SubMenu::GoToPreviousMenu() {
  if (kit::Menu* parent = ParentMenu()) parent->GoToPreviousMenu();
}

void SubMenu::GoToMenu(kit::Menu* menu) {
  if (kit::Menu* parent = ParentMenu()) parent->GoToMenu(menu);
}
