/*
 * Turns requests from other screens into camera moves and menu openings. GoTo wraps what should
 * open in a callback, which is stored in the view's OnStopMthd; OpenAtOnce then calls the view's
 * OnReached directly, while GlideThenOpen starts a move first. SwitchToWorldCamera, driven by the
 * tile world's events, lends the camera out and takes it back. Most calls do nothing, or give a
 * plain default, when there is no view.
 */
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <string>

#include "arena/client/kit/menu/Menu.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/ports/SceneContextSeams.h"
#include "arena/client/kit/ports/ShellSeams.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/client/kit/ports/WorldSeams.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "arena/client/kit/ports/HubPort.h"

using kit::Menu;
using platform::Log;

namespace {

// Looks only in the current menu and gives the first page of that type; null without a menu or
// such a page.
SubMenu* PageOfType(SubMenu::SubMenuType type) {
  Menu* menu = ShellPort::Get().CurrentMenu();
  if (!menu) return nullptr;
  for (const auto& page : menu->SubMenuList())
    if (page && page->_SubMenuType == type) return page.Get();
  return nullptr;
}

void OpenPage(SubMenu::SubMenuType type, int32_t tab) {
  SubMenu* page = PageOfType(type);
  if (!page) {
    Log::Debug("The current menu has no page " + EnumToString(type));
    return;
  }
  if (Menu* menu = page->ParentMenu()) {
    // The menu may be inactive while its page is wanted, so it is switched on before it is sent to
    // the page.
    if (!menu->Object()->ActiveSelf()) menu->Object()->SetActive(true);
    menu->GoToSubMenu(page);
  }
  // Tab 0 means that the page has no tab to choose, as for the shop.
  if (tab > 0) HubPort::Get().SelectCharacterTab(page, tab);
}

// What each menu place opens once the camera is there (at once: these places do not move it).
void SwitchToCharacter() {
  Log::Debug("Switching to Character");
  OpenPage(SubMenu::SubMenuType::Character, 1);
}
// The forge and the spells are tabs 2 and 3 of the Character page, not pages of their own.
void SwitchToForge() { OpenPage(SubMenu::SubMenuType::Character, 2); }
void SwitchToSpells() { OpenPage(SubMenu::SubMenuType::Character, 3); }
void SwitchToShop() { OpenPage(SubMenu::SubMenuType::Shop, 0); }
void SwitchToLeaders() { ShellPort::Get().GoToMenuOfType(Menu::TypeOfMenu::Leaderboards); }
void SwitchToOnline() { ShellPort::Get().GoToMenuOfType(Menu::TypeOfMenu::OnlineArena); }
void SwitchToWorld() { ShellPort::Get().GoToMenuOfType(Menu::TypeOfMenu::WorldArena); }
void SwitchToSurvival() { ShellPort::Get().GoToMenuOfType(Menu::TypeOfMenu::SurvivalMode); }

}  // namespace

void CameraMediator::OnRegister() {
  s_instance.Claim(this);
  if (CameraView* view = GetView()) view->Init();
  SceneContextSeams::ClearCameraInstance.Add(this, [this] { ClearInstance(); });
  // The tile world takes the screen from the hub's camera and gives it back.
  WorldSeams::EnteredTileWorld.Add(this, [] { SwitchToWorldCamera(true); });
  // These two handlers capture nothing: the static method looks up the current mediator when the
  // event comes.
  WorldSeams::LeftTileWorld.Add(this, [] { SwitchToWorldCamera(false); });
  Log::Debug("<color=lime>Register camera mediator</color>");
}

void CameraMediator::OnDestroyed() {
  Log::Debug("Destroying Camera Mediator " + Object()->Name());
  s_instance.Release(this);
  MediatorOf::OnDestroyed();
}

void CameraMediator::JumpTo(BackgroundTarget target) {
  if (CameraView* view = GetView()) view->JumpTo(target, true);
}

void CameraMediator::MoveTo(BackgroundTarget target) {
  Log::Debug("Moving CameraMediator to: " + EnumToString(target));
  if (CameraView* view = GetView()) view->MoveTo(target);
}

BackgroundTarget CameraMediator::CurrentBackgroundTarget() const {
  CameraView* view = GetView();
  return view ? view->CurrentBackgroundTarget() : BackgroundTarget::Sky;
}

void CameraMediator::OpenAtOnce(const char* line, CameraView::OnStopMethod callback) {
  if (line) Log::Info(line);
  CameraView* view = GetView();
  // Without a view there is nothing to wait for, so the destination opens directly.
  if (!view) return callback();
  // OnReached takes no argument and finds the callback in this field, so the field has to be set
  // first.
  view->OnStopMthd = std::move(callback);
  view->OnReached();
}

void CameraMediator::GlideThenOpen(CameraView::OnStopMethod callback) {
  CameraView* view = GetView();
  if (!view) return callback();
  // There is one slot for the callback: a new request replaces one still waiting.
  view->OnStopMthd = std::move(callback);
  // Already at the tile world's place, the camera skips the glide and the fade.
  if (view->CurrentBackgroundTarget() == BackgroundTarget::RoamWorld) return view->OnReached();
  // World and survival share this glide towards Online; which menu opens is decided by the
  // callback alone.
  view->MoveTo(BackgroundTarget::Online);
  view->SetCurrentSpeed(view->shop_speed);
  view->InitDim_Black(-1);
}

void CameraMediator::GoTo(WorldPort::Destination where, std::function<void()> onArrived) {
  using D = WorldPort::Destination;
  // Captures by value because a glide can run it after GoTo has returned. A given onArrived
  // replaces the destination's own page instead of running before it.
  auto open = [where, onArrived = std::move(onArrived)] {
    if (onArrived) return onArrived();
    switch (where) {
      case D::Character: return SwitchToCharacter();
      case D::Forge: return SwitchToForge();
      case D::Spells: return SwitchToSpells();
      case D::Shop: return SwitchToShop();
      case D::Leaderboards: return SwitchToLeaders();
      case D::Online: return SwitchToOnline();
      case D::World: return SwitchToWorld();
      case D::Survival: return SwitchToSurvival();
    }
  };
  switch (where) {
    case D::Character: Log::Debug("GOING to Go To Character"); return OpenAtOnce("Going to character...", open);
    case D::Forge: return OpenAtOnce("Going to forge...", open);
    case D::Spells: return OpenAtOnce("Going to spells...", open);
    case D::Shop: return OpenAtOnce("Going to shop...", open);
    case D::Leaderboards: return OpenAtOnce("Going to GoToLeaderboards...", open);
    case D::Online: return OpenAtOnce(nullptr, open);
    // Only these two destinations glide; the others open without moving the camera.
    case D::World:
    case D::Survival: return GlideThenOpen(open);
  }
}

void CameraMediator::MoveToMainBase() {
  if (CameraView* view = GetView()) view->MoveTo(BackgroundTarget::MainBase);
}
void CameraMediator::ReturnToLobby() {
  if (CameraView* view = GetView()) view->GoToLobbyScreen(BackgroundTarget::MainBase);
}
void CameraMediator::ReturnToSky() {
  if (CameraView* view = GetView()) view->GoToLobbyScreen(BackgroundTarget::Sky);
}

void CameraMediator::OpenArenaMap() {
  CameraView* view = GetView();
  if (!view) return;
  // The raw pointer is to the same view that stores the callback.
  view->OnStopMthd = [view] { view->SwitchToArenaSelection(); };
  view->OnReached();
}

bool CameraMediator::IsArenaButtonVisible(int32_t id) const {
  CameraView* view = GetView();
  return view && view->IsArenaButtonVisible(id);
}
bool CameraMediator::MoveToNextArena() {
  CameraView* view = GetView();
  return view && view->MoveToNextArena();
}
bool CameraMediator::MoveToPreviousArena() {
  CameraView* view = GetView();
  return view && view->MoveToPreviousArena();
}
int CameraMediator::MoveToArenaIndex(int32_t index) {
  CameraView* view = GetView();
  // 1 is the value of BackgroundParallax::kNotInChapterSelect, so a missing view reads as not
  // being on the chapter map.
  return view ? view->MoveToArena(index) : 1;
}
int CameraMediator::JumpToArena(int32_t index) {
  CameraView* view = GetView();
  return view ? view->JumpToArena(index) : 1;
}

// Calls with on and off must alternate. Going on stores the hub camera's size, say 5, and sets 8;
// going off puts 5 back. A second on in a row would store 8 and lose the hub's size.
void CameraMediator::SwitchToWorldCamera(bool on) {
  Log::Info(std::string("SwitchToWorldCamera ") + (on ? "True" : "False"));
  CameraMediator* self = Instance();
  // Done before the checks below, so the backgrounds follow the switch even without a mediator or
  // a view.
  HubPort::Get().SetBackgroundsVisible(!on);
  if (!self) return;
  CameraView* view = self->GetView();
  if (!view) return;
  BackgroundTarget target;
  if (on) {
    self->cachedCamSize = view->Camera ? view->Camera->OrthographicSize() : 0;
    if (view->Camera) view->Camera->SetOrthographicSize(kWorldCameraSize);
    target = BackgroundTarget::RoamWorld;
  } else {
    if (view->Camera) view->Camera->SetOrthographicSize(self->cachedCamSize);
    target = BackgroundTarget::MainBase;
  }
  view->MoveTo(target);
  // View and mediator are both disabled while the tile world has the screen, and enabled again on
  // return.
  view->SetEnabled(!on);
  self->SetEnabled(!on);
}

// Gives up the shared instance while the object itself lives on.
void CameraMediator::ClearInstance() {
  Log::Debug("Clearing Instance of:" + Object()->Name());
  s_instance.Release(this);
}
