#pragma once
// Every window of the Zorv game: one class-wide list of the open windows, a close button, placement
// among its siblings by priority when it opens, and hiding the current screen's overlay while open.
// A window is open while its object is active.
#include <climits>
#include <cstdint>
#include <vector>

#include "foundation/TextUpdater.h"  // FollowLanguage, for the windows' controls
#include "platform/core/SceneObject.h"

class ZorvWindow : public platform::Component {
 public:
  // Windows of this priority are skipped when a new overlay looks for its place.
  static constexpr int MaxPriority = INT_MAX;

  platform::Ref<platform::SceneObject> _returnBtn;
  bool _hidesPreviousUI = false;
  int _priority = 0;
  int Priority() const { return _priority; }

  // The open windows in opening order.
  static std::vector<ZorvWindow*> WindowsOpen();
  static bool HasWindowOpen();
  static void RegisterWindow(ZorvWindow* window);
  static void PlaceByPriority(ZorvWindow* window);
  static void UnregisterWindow(ZorvWindow* window);
  static void CloseLast();
  static void CloseAllWindows();
  static int GetFirstWindowIndex();
  static void SetCurrentUIVisible(bool visible);

  virtual void CloseWindow();

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;
};

// A plain window shown during waits.
class ZorvLoadWindow : public ZorvWindow {};
