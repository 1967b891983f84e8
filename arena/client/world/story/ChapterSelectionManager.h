#pragma once
// The story mode's chapter page: the arena buttons of the chapter backdrop locked or open by the
// player's progress, previous and next buttons that glide the hub camera between them, and the
// stage page of the chosen arena.
#include <cstdint>
#include <vector>

#include "arena/client/kit/menu/SubMenu.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Animator;
class Button;
class Image;
}  // namespace platform
class ArenaButton;
class ArenaPanel;
class StageNodeMap;
struct PlayerGameProgress;

class ChapterSelectionManager : public platform::Component, public IPageContainer {
 public:
  static ChapterSelectionManager* Instance() { return s_instance.Get(); }
  static constexpr int32_t kSecondRow = 7;  // the first arena of the second row
  static constexpr int32_t kTopButtonArena = 5;

  platform::Ref<platform::Button> _roamBtn, _replayBtn, _leftBtn, _rightBtn, _topBtn;
  platform::Ref<platform::SceneObject> _leftBtnObj, _rightBtnObj, _topBtnObj;
  platform::Ref<platform::SceneObject> _arenaButtonParent;
  platform::Ref<::ArenaPanel> ArenaPanel;
  platform::Ref<platform::Animator> Animator;
  std::vector<platform::Ref<ArenaButton>> ArenaButtons;
  platform::Ref<platform::SceneObject> ArenaSelectUI, StageSelectUI;
  platform::Ref<platform::SceneObject> _nodeMap, _nodeMapUI;
  platform::Ref<StageNodeMap> NodeMap;
  platform::Ref<platform::Image> _stageArt;  // the chosen chapter's art behind the stage page
  float transition_time_seconds = 0.25f;
  bool IsDisabled = false;
  bool isInit = false;

  int32_t CurrentPageIndex() const override { return currentPage; }
  void SetCurrentPageIndex(int32_t value) override;

  void Init();
  void OnGameProgressUpdate();
  void Show();
  void OnArenaPressed(int32_t arenaID);
  void JumpToArena(int32_t index);
  void MoveToArena(int32_t index);
  void GoToNext();
  void GoToPrevious();
  void UpdateSpecialButtons();
  void HideLockedArenasButtons();
  void HideRoamingButton(float seconds);
  void OnReplay();
  void ConfirmReplay();

 protected:
  void Initialise() override { Init(); }
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  void OnPageUpdated();
  void LoadStages(int32_t arenaId);
  static void Show(platform::SceneObject* o, bool on);
  static void Show(platform::Button* button, bool on);
  int32_t currentPage = 0;
  int32_t _stageArena = 0;  // the arena whose stages the stage page shows
  static inline platform::SingleInstance<ChapterSelectionManager> s_instance;
};
