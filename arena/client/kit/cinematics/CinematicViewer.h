#pragma once
// The one player of the arena's cutscenes: an overlay next to the menus that queues requested
// cinematics, brings in each speaker entry's portrait or scene, shows its lines on one of four text
// displays, advances by tap or by reading time, and when done reports the cinematic as watched (hub
// only), brings the menus back, runs a one-shot finish callback and lets a waiting battle go on.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "arena/client/kit/cinematics/ICinematicAnimator.h"
#include "foundation/records/CinematicRecords.h"
#include "platform/anim/Animator.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class Button;
}
class CinematicTextDisplay;
class CinematicNarrationViewer;
class CinematicRollingNarrationViewer;

// Marks the parent of the portraits.
class CinematicCharacterViewer : public platform::Component {};

class CinematicViewer : public platform::Component, public platform::AnimationEventReceiver {
 public:
  using Method = std::function<void()>;
  static constexpr const char* TemplatePath = "Prefabs/UI_Prefabs/CinematicViewer";
  static constexpr const char* CharactersFolder = "Prefabs/CinematicCharacters";
  // Cinematic ids of the tutorials, shown over the lighter dim.
  static constexpr int32_t FirstTutorial = 2100, LastTutorial = 2199;
  // The longest wait for a portrait's or a scene's animation event, and for the closing animation.
  static constexpr float AppearWatchdogSeconds = 4, MovieWatchdogSeconds = 60, HideWatchdogSeconds = 3;

  static CinematicViewer* Instance() { return s_instance.Get(); }
  // A cinematic is on screen, closing included (the hub's taps and its talk wait meanwhile).
  static bool Showing();

  // Calls up, installed by their owners. The menu shell: its menus come back, then the current
  // menu asks for the player's next cinematic. The battle screen: paused around a cinematic, and
  // its pending event goes on once the cinematic is done (no listener: no battle is shown).
  static inline platform::Event<> RevealMenus;
  static inline platform::Event<> CheckForNextCinematic;
  static inline platform::Event<> BattleCinematicStart;
  static inline platform::Event<> BattleCinematicFinish;
  static inline platform::Event<> BattleSubEventCompleted;

  platform::Ref<platform::Button> _btn_Skip;
  platform::Ref<platform::SceneObject> _special_BG;
  platform::Ref<platform::SceneObject> _bgDim, _tutorialDim;
  platform::Ref<platform::SceneObject> _movie_parent;
  platform::Ref<::CinematicCharacterViewer> CinematicCharacterViewer;
  platform::Ref<CinematicTextDisplay> LeftTextBubble, RightTextBubble;
  platform::Ref<::CinematicNarrationViewer> CinematicNarrationViewer;
  platform::Ref<::CinematicRollingNarrationViewer> CinematicRollingNarrationViewer;
  ::CinematicData CinematicData;
  std::deque<int32_t> CinematicList;
  bool isInitialized = false;
  ::CinematicSpeaker CurrentSpeaker;
  std::vector<std::string> CurrentDialog;
  Method OnFinishMethod;
  platform::Ref<platform::Button> _instaClose;
  bool isPlaying = false;
  // The loaded portrait and scene templates (kept inactive), each with its template path.
  struct CharacterPrefab {
    std::string path;
    platform::Ref<platform::SceneObject> object;
    int32_t speakerId = 0;
  };
  std::vector<CharacterPrefab> CharacterPrefabs;
  int32_t CinematicID = 0;
  bool AutoSkip = false;
  float StartTime = 0;
  bool IsAnimating = false;
  float TimeToSkip = 0;
  bool IsSkipDisabled = false;

  int32_t Index() const { return index; }
  void SetIndex(int32_t value);
  int32_t DialogIndex() const { return dialogIndex; }
  void SetDialogIndex(int32_t value);
  // The current speaker's animator; none once it is gone, even mid-entry.
  ICinematicAnimator* CurrentAnimator() const;
  // The special backdrop of a *_Blk entry shows (the record itself is never changed).
  bool SpecialBackdropShown() const;
  // Neither playing nor closing: a request now starts at once.
  bool IsIdle() const { return !isPlaying && _closingSince < 0; }

  void Init();
  bool TryPlayCutscene(int32_t cinematicName, bool autoSkip);
  bool TryPlayCutscenes(const std::vector<int32_t>& cinematicNames, bool autoSkip);
  void AddOnFinishMethod(Method method) { OnFinishMethod = std::move(method); }
  void ForceClose() { Close(); }
  bool PlayCinematic(const ::CinematicData& record, bool autoSkip);
  platform::SpritePtr GetSprite(int32_t speakerId) const;

  // From the animations.
  void StartPlayingCinematic();
  void Hide();
  void OnCharacterFinishedAppearing();
  void OnMovieCompleted();
  void Skip();
  void DisableSkip();
  void EnableSkip();
  void HideBackgrounds();
  void RevealBackgrounds();
  // From the text displays.
  void OnLineCompleted();
  // The quick-close button's action, and the end of the last entry.
  void OnCinematicCompleted();

  // Seconds of auto-advance for a raw line, by its length in characters.
  static float ReadingTime(const std::string& rawLine);
  static bool IsTutorial(int32_t id) { return id >= FirstTutorial && id <= LastTutorial; }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void Tick() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  bool TryPlayNextCutscene();
  bool PlayCutscene(int32_t id);
  void LoadCharacters();
  void InstantiateCharacter(int32_t id);
  void LoadCurrentSpeaker();
  void LoadCurrentDialog();
  void OnCharacterChanged();
  ICinematicAnimator* FindSpeakerById(int32_t id) const;
  void OnIndexUpdated();
  void OnDialogIndexUpdated();
  void Close();
  void ClearAll();
  void HideAllDisplays();
  void SetSkipButton(bool shown);
  void RestartController();

  int32_t index = 0;
  int32_t dialogIndex = -1;
  platform::Ref<platform::Component> _currentAnimator;
  platform::Ref<platform::Animator> _animator;
  bool _specialBackdrop = false;
  // Whoever asked for the one playing was told it started (a battle waits on it).
  bool _startAnswered = false;
  float _waitingSince = -1;  // game time an animation event has been awaited since
  float _closingSince = -1;
  static inline platform::SingleInstance<CinematicViewer> s_instance;
};
