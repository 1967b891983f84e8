#pragma once
// Dice on screen: a die tumbles through its toss clip and settles on a face the caller already
// knows; a panel throws one die per record and shows their sum. The level-up panel replays the
// run's stat-point roll, the quest panel throws one six-sided die of its own.
#include <functional>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "zorv/run/ZorvGameData.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class ZorvDicePanel;
class ZorvLevelUpPanel;

class ZorvDiceRoll : public platform::Component, public platform::AnimationEventReceiver {
 public:
  static constexpr const char* Controller = "ZorvDice";
  static constexpr const char* FaceSheet = "Sprites/Zorv/Hub/Dice";

  std::vector<platform::SpritePtr> _dice;
  platform::Ref<platform::Image> _diceImg;
  int32_t MaxSize = 0;
  int32_t FinalValue = 0;
  platform::Ref<ZorvDicePanel> Panel;
  bool IsAnimating = false;
  // The face on show, 0-based; -1 before the first.
  int32_t ShownFace = -1;

  void Throw(ZorvDicePanel* panel, const DiceData& record, float delay);
  void Activate();
  void Hit();
  void FinalHit();
  void SetRandomFace(int32_t face);

 protected:
  void Initialise() override;
};

class ZorvDicePanel : public platform::Component {
 public:
  static constexpr float Stagger = 0.15f;

  platform::Ref<platform::Label> _sumText;
  std::vector<platform::Ref<ZorvDiceRoll>> Dice;
  std::vector<platform::Ref<ZorvDiceRoll>> ThrownDice;
  int32_t FinalSum = 0;
  platform::Ref<ZorvLevelUpPanel> LevelUpPanel;
  // Completions so far, for tests and scripted runs.
  int32_t Completions = 0;

  void Init(ZorvLevelUpPanel* panel) { LevelUpPanel = panel; }
  virtual void ThrowDice();
  virtual void OnFinished(ZorvDiceRoll* die);
  virtual void OnComplete();

 protected:
  void Initialise() override;
  void OnShown() override { ThrowDice(); }
  void ThrowRecords(const std::vector<DiceData>& records);
};

class ZorvDicePanelQuest : public ZorvDicePanel {
 public:
  using Method = std::function<void()>;
  void SetDelegate(Method handler) { OnCompletedMethod = std::move(handler); }
  void ThrowDice() override;
  void OnComplete() override;

 private:
  Method OnCompletedMethod;
};

class ZorvLevelUpPanel : public platform::Component {
 public:
  static constexpr float MainPanelDelay = 1.2f;
  platform::Ref<platform::SceneObject> _mainPanel;
  platform::Ref<ZorvDicePanel> _dicePanel;

  void ShowDicePanel();
  void ShowMainPanel();
  void OnDiceRollCompleted();

 protected:
  void OnFirstFrame() override;
  void OnHidden() override;
};

// A die object under `parent`: an image with the face sheet and the toss clip.
ZorvDiceRoll* CreateDie(platform::SceneObject* parent, const std::string& name, platform::Vector2 size);
