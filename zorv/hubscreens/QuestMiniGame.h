#pragma once
// The quest node: one of four short text events, a six-sided die against the event's minimum,
// an outcome on HP, experience, gold or haste, then the hero walks back to the map. The screen
// completes its node itself and hands nothing to the finish road.
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"
#include "zorv/run/records/ZorvAttribute.h"

namespace platform {
class Label;
class SpriteRenderer;
class CanvasGroup;
}  // namespace platform
class ZorvDicePanelQuest;

struct ZorvQuestData {
  std::string QuestDescription;
  int32_t DiceRollMin = -1;
  std::optional<std::string> Option_A;
  MiniGameEffectType Option_A_Success_Effect = MiniGameEffectType::Null;
  std::optional<ZorvAttributeData> Option_A_Success;
  MiniGameEffectType Option_A_Fail_Effect = MiniGameEffectType::Null;
  std::optional<ZorvAttributeData> Option_A_Fail;
  std::optional<std::string> Option_B;
  std::optional<ZorvAttributeData> Option_B_Cost;

  // Event `draw` (0..3) with size step `step` (0 or 1).
  static ZorvQuestData Make(int32_t draw, int32_t step);
};

class ZorvQuestMiniGame : public MiniGame {
 public:
  std::vector<platform::SpritePtr> bg_level_0, bg_level_1, bg_level_2;
  platform::Ref<platform::SpriteRenderer> _background;
  platform::Ref<platform::SceneObject> _snowParticles, _lavaParticles;

  void FinishGame() override {}
  void RefreshEndResults() override {}
  void SetEndGameData(std::vector<MiniGameEndData> data) { EndGameData = std::move(data); }

 protected:
  void Initialise() override;
};

class ZorvQuestMiniGameUI : public MiniGameUI {
 public:
  static constexpr float WalkAwayDelay = 1;
  static constexpr float LobbyDelay = 0.2f;

  platform::Ref<platform::Label> _text;
  platform::Ref<platform::SceneObject> _buttonA, _buttonB;
  std::shared_ptr<platform::AudioClip> _win, _fail;

  platform::Ref<ZorvDicePanelQuest> DicePanel;
  platform::Ref<platform::CanvasGroup> DiceCG;
  std::optional<ZorvQuestData> Quest;
  // The last roll's outcome, for tests and scripted runs.
  std::optional<bool> Succeeded;

  void InitQuest();
  std::string LoadDescription();
  void LoadQuest() {
    InitQuest();
    LoadDescription();
  }
  void HideButtons();
  void OnOptionAPressed();
  void OnOptionBPressed();
  void OnDiceRolled();
  static void AddToEndGameData(const std::optional<ZorvAttributeData>& outcome);
  void WalkAway();
  static void MakeStepSound();

 protected:
  void Initialise() override;
};
