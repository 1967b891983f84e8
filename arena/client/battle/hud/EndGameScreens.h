#pragma once
// The screens at the end of a battle, owned by the battle view: the result with its rewards counted
// up one row after the other (gold, crowd bonus, experience, gems) and a button back to the hub;
// the game-over screen when the player's run has ended; and the waiting screen that covers the
// battle until the first battle state arrives.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/LobbyRecords.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

// What a screen asked of the sound layer, in order (the sound layer may be absent).
struct PlayedSound {
  std::string name;
  float volume = 1;
};

class EndGameScreen : public platform::Component {
 public:
  // Builds the screen under `parent` (the battle canvas), inactive and set up.
  static EndGameScreen* Create(platform::SceneObject* parent);
  // The tick sound plays when the counted value is a multiple of this.
  static int32_t GetSoundIncrement(int32_t amount);

  platform::Ref<platform::Label> _title, GoldAmountTxt, ExpTitleTxt, ExpAmountTxt, BonusAmountTxt, GemsAmountTxt;
  platform::Ref<platform::SceneObject> _goldParent, _bonusParent, _expParent, _gemParent;
  platform::Ref<platform::SceneObject> DailyGoldBonus, DailyGemBonus, GemAnimator;
  platform::Ref<platform::Button> _btn_quit;
  float GoldPoints = 0, GoldBonusPoints = 0, ExperiencePoints = 0, GemPoints = 0;
  float InitialGoldPoints = 0, InitialGoldBonusPoints = 0, InitialExperiencePoints = 0, InitialGemPoints = 0;
  float gold_speed = 1, gold_bonus_speed = 1, experience_speed = 1, gem_speed = 1;
  float goldSoundIncrement = 1, goldBonusSoundIncrement = 1, expSoundIncrement = 1, gemSoundIncrement = 1;
  bool goldAnimStarted = false, bonusGoldAnimStarted = false, experienceAnimStarted = false, gemAnimStarted = false;
  std::optional<::EndGameData> EndGameData;
  int32_t GameResult = 0;
  bool isPlaying = false;
  // Sample data on every showing; for a designer's preview only, never in a battle.
  bool isTest = false;
  std::vector<PlayedSound> Sounds;
  int32_t GemPops = 0;

  void Init();
  void SetEndGameData(const ::EndGameData& data);
  // The screen's fade-in calls these; a scene without that animation calls them itself.
  // The screen's state machine shows the result: its "GameResult" is set to the record's.
  void StartAnimation();
  // Seconds left of the gem icon's pop after a counted gem.
  float GemPopLeft = 0;
  static constexpr float GEM_POP_SECONDS = 0.25f;
  void Activate() { isPlaying = true; }
  void ShowButton();
  void OnQuitPressed();
  bool Counting() const { return isPlaying; }

 protected:
  void OnShown() override;
  void OnHidden() override;
  void Tick() override;

 private:
  void Play(const std::string& name, float volume);
  // One frame of a row's count; false once the row is done.
  bool CountRow(bool& started, float& left, float& counted, float speed, int32_t target, float increment,
                platform::Label* text, const char* sound, const char* prefix);
  bool _initialised = false;
};

class GameOverScreen : public platform::Component {
 public:
  static GameOverScreen* Create(platform::SceneObject* parent);
  platform::Ref<platform::Button> _btn_quit;
  std::optional<::EndGameData> EndGameData;

  void SetEndGameData(const ::EndGameData& data);
  void Show();
  void OnQuitPressed();

 protected:
  void OnFirstFrame() override;

 private:
  bool _bound = false;
};

class WaitingScreen : public platform::Component {
 public:
  static WaitingScreen* Create(platform::SceneObject* parent);
  platform::Ref<platform::Label> _text;
  platform::Ref<platform::SceneObject> _screen;
  bool isVisible = true;
  float Timer = 0;
  bool IsActive = false;

  void Init();
  // Fades out and goes half a second later; only once.
  void MakeDisappear();
  void Hide();
  static constexpr float FADE_SECONDS = 0.5f;

 protected:
  void Tick() override;
};
