#pragma once
// The developer's screen that records where the cameras stand: frame a place at the window's shape,
// press Save, and the table of camera positions is written again (and used at once).
#include <cstdint>
#include <string>
#include <vector>

#include "arena/client/world/cameras/BackgroundTarget.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Event.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class CameraResolutionRecorder;
struct CameraRatioObjects;

// One row: a place with its Save and Go To buttons.
class CameraResolutionSlot : public platform::Component {
 public:
  BackgroundTarget Target = BackgroundTarget::MainBase;
  platform::Ref<platform::Button> _btn_Save, _btn_GoTo;
  platform::Ref<platform::Label> _title;
  platform::Ref<CameraResolutionRecorder> Recorder;

  void Set(BackgroundTarget target, CameraResolutionRecorder* recorder);
  void Save();
  void GoTo();
};

// A single button of the scene that saves one place.
class CameraRecorderButton : public platform::Component {
 public:
#define CAMERA_RECORDER_BUTTON_TYPE(X) X(Save, 0) X(GoTo, 1) X(Size, 2)
  NAMED_MEMBER_ENUM(CameraRecorderButtonType, int32_t, CAMERA_RECORDER_BUTTON_TYPE)
  BackgroundTarget Target = BackgroundTarget::MainBase;
  CameraRecorderButtonType ButtonType = CameraRecorderButtonType::Save;
  void ClickButton();

 protected:
  void OnFirstFrame() override;
};

class CameraResolutionRecorder : public platform::Component {
 public:
  static CameraResolutionRecorder* Instance() { return s_instance.Get(); }
  // Where the table is written, below the authored-data root.
  static constexpr const char* OutputPath = "Setup/CameraRatios.json";
  // Writes a setup file under the authored-data root; false, with the reason, when it could not.
  // Installed by the owner of the authored files; unset, nothing is written and the screen says so.
  static inline platform::Provider<bool(const std::string& /*setupPath*/, const std::string& /*text*/,
                                        std::string& /*error*/)>
      WriteSetupFile;
  // The hub's menus, hidden while the recorder is shown.
  static inline platform::Provider<void(bool)> SetMenusVisible;

  // The row template: a CameraResolutionSlot with its children "Title", "Save" and "GoTo".
  static constexpr const char* RowTemplate = "Prefabs/World/CameraRecorderRow";
  // The recorder's panel, opened over the hub from the developer list.
  static constexpr const char* ScreenTemplate = "Prefabs/World/CameraRecorder";

  bool _isBattle = false;
  platform::Ref<platform::SceneObject> _rows;  // where the rows go (the recorder's own object when unset)
  platform::Ref<platform::Label> _label;
  BackgroundTarget _currentTarget = BackgroundTarget::BattleInitial;
  std::vector<platform::Ref<CameraResolutionSlot>> Slots;
  std::string _lastError;

  void SavePosition(BackgroundTarget target);
  void GoTo(BackgroundTarget target);
  // True when the table was written.
  bool Save();
  void RefreshLabel();
  // The places this recorder lists, in row order.
  std::vector<BackgroundTarget> Places() const;

 protected:
  void Initialise() override;
  void OnShown() override { SetMenusVisible(false); }
  // The menus come back when the recorder goes.
  void OnHidden() override { SetMenusVisible(true); }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<CameraResolutionRecorder> s_instance;
};
