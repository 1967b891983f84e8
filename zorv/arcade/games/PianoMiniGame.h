#pragma once
// The piano: the game plays a tune, the player repeats it; each correct repetition scores and adds
// a note. Ten points win; a wrong key or the countdown ends the game. Gold is paid either way.
#include <map>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/render/WorldText.h"
#include "zorv/arcade/games/ArcadeKit.h"

class PianoMiniGame;

// A volume envelope over a share 0..1, linear between its points.
struct VolumeCurve {
  std::vector<std::pair<float, float>> Keys{{0.f, 0.f}, {0.01f, 1.f}, {0.25f, 0.55f}, {1.f, 0.f}};
  float Evaluate(float t) const;
};

class PianoNote : public platform::Component {
 public:
  struct PianoNodeData {
    std::string NodeName;
    std::shared_ptr<platform::AudioClip> Clip;
  };
  static constexpr float SampleRate = 44100;
  static constexpr float Duration = 3.0f;
  static constexpr float FadeOutDuration = 0.4f;
  static constexpr float F[6] = {87.31f, 174.61f, 349.23f, 698.46f, 1396.91f, 2793.83f};
  static constexpr float G[6] = {97.99f, 196.00f, 392.00f, 783.99f, 1567.98f, 3135.96f};
  static constexpr float A[6] = {110.f, 220.f, 440.f, 880.f, 1760.f, 3520.f};
  static constexpr float B[6] = {123.47f, 246.94f, 493.88f, 987.77f, 1975.53f, 3951.07f};

  PianoMiniGame* MiniGame = nullptr;
  int32_t Id = 0;
  float Frequency = 349.23f;
  platform::AudioSource* AudioSource = nullptr;
  platform::SpriteRenderer* Key = nullptr;
  platform::WorldText* Label = nullptr;
  bool IsPressed = false;
  bool Ok = true;
  bool IsSpeaking = false;
  VolumeCurve volumeCurve;
  PianoNodeData NoteData;
  platform::Vector2 Size{1.6f, 5.6f};

  void Init(int32_t id, PianoMiniGame* game, PianoNodeData data, bool speaking);
  void PlayNote(float seconds);
  // Lets the key go after `seconds`.
  void ReleaseNote(float seconds) { _releaseIn = seconds; }
  void OnPointerDown();
  void OnPointerUp();
  void OnNoteReleased();
  void SetError();
  bool Contains(platform::Vector2 world) const;
  // The tone of this key at a sound volume, synthesised once per volume.
  std::shared_ptr<platform::AudioClip> ToneFor(float volume);
  size_t CachedTones() const { return _tones.size(); }
  // sin(phase) x volume x 0.65 x curve over 3 s at 44.1 kHz.
  static std::vector<float> Synthesise(float frequency, float volume, const VolumeCurve& curve);
  static float FrequencyFor(int32_t id);
  static const char* LetterFor(int32_t id);

 protected:
  void Tick() override;

 private:
  void StopRoutines();
  void FadeOutAfterDuration(float delay, float fade);
  void RefreshLook();
  std::map<float, std::shared_ptr<platform::AudioClip>> _tones;
  float _releaseIn = -1;
  float _fadeDelay = -1, _fadeTime = 0, _fadeElapsed = 0, _fadeStart = 1;
  bool _fading = false;
};

class PianoMiniGame : public MiniGame {
 public:
  enum class PianoState { Null = 0, Idle = 1, Playing = 2, Paused = 3, Finished = 4 };
  struct NoteData {
    float LifeTime = 0.7f;
    float CurrentLife = 0;
    int32_t Id = 0;
    int32_t NoteId = 0;
    bool IsNew = true;
    float Timer = 0;
  };
  static constexpr int32_t initial_note_count = 3;
  static constexpr const char* CoinTemplateName = "ArcadePieces/PianoCoin";

  std::vector<PianoNote*> _notes;
  std::vector<PianoNote::PianoNodeData> Notes;
  std::vector<NoteData> NotesList;
  std::vector<platform::SceneObject*> Coins;
  platform::SceneObject* CoinTemplate = nullptr;
  bool IsZorv = false;
  std::vector<int32_t> PlayerNotes;
  int32_t CurrentNote = -1;  // index in NotesList, -1 for none

  int32_t Score() const { return _score; }
  void SetScore(int32_t score);
  PianoState State() const { return _state; }
  void SetState(PianoState state);

  void OnGameStart() override;
  void OnDrag(platform::Vector2 position) override;
  void OnPointerDown(platform::Vector2 position) override;
  void OnPointerUp(platform::Vector2 position) override;
  void OnLoss() override;
  void RefreshEndResults() override;

  void AddNotes(int32_t count, bool clearPrevious);
  NoteData GenerateNewNode(int32_t id) const;
  void StartPiano(float delay);
  void PlayNextNode();
  void TryPlayNode(PianoNote* key);
  bool CompareNotes() const;
  void ClearNotes();
  void CreateCoins();
  void RefreshCoins();
  static int32_t GetGoldPerScore(int32_t score) { return std::max(0, 10 * score - 5); }
  static int32_t GoldFor(int32_t score);
  // Seconds the player has to repeat a tune of n notes.
  static float CountdownFor(size_t notes);

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  int32_t _score = -1;
  PianoState _state = PianoState::Null;
};

void RegisterPianoScreen();
