#pragma once
// The interface of a story screen: a skip button that shows after its delay (or follows the
// dialog), the Escape key, timed captions and an optional end timer. ZorvDialog types the fixed
// lines three characters at a time; a "SKIP" entry ends a segment and hands back to the scene's
// animation. ZorvTextRoll is the opening poem: music, narration, then speech that fades the music.
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Typewriter.h"
#include "platform/audio/Audio.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/MiniGameUI.h"

namespace platform {
class Button;
class Label;
class WorldText;
}  // namespace platform
class ZorvDialog;

class UI_Cutscene : public MiniGameUI {
 public:
  platform::Ref<platform::Button> _skipButton;  // the overlay's return button
  bool hasSkip = false;
  float skipTime = 2;
  float skipTimer = 0;
  float cutscene_timer = 0;
  platform::Ref<platform::Label> _cc;
  float ccTimer = 0;

  platform::Event<>& OnSkipEvent() { return *_onSkip; }
  ZorvDialog* GetDialog() const { return _dialog.Get(); }
  bool SkipAllowed() const { return skipTimer <= 0; }

  void OnReturn() { Skip(); }
  void Skip();
  void ShowSkipButton();
  void HideSkip();
  void ShowNextDialog();
  void ShowCC(const std::string& text, float seconds);
  // One frame's work (Tick runs it with the frame time and the Escape key).
  void Step(float dt, bool escapeDown);

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  std::unique_ptr<platform::Event<>> _onSkip = std::make_unique<platform::Event<>>();
  platform::Ref<ZorvDialog> _dialog;
};

class ZorvDialog : public platform::Component {
 public:
  platform::Ref<platform::Label> _text;
  float _speed = 0.02f;
  std::vector<std::string> Dialog;
  int32_t dialogIndex = -1;
  std::string textToType;
  platform::Ref<UI_Cutscene> Ui;

  // The eight lines in the English original; other languages come from the story texts.
  static std::vector<std::string> DefaultLines();
  static constexpr const char* SkipEntry = "SKIP";

  void ShowDialog();
  bool UpdateDialog();
  bool OnSkip() { return UpdateDialog(); }
  bool IsTyping() const { return _typing; }
  // Number of clicks the typing has played (tests read it).
  int32_t Clicks() const { return _clicks; }
  void Prepare();

 protected:
  void Initialise() override;
  void Tick() override;
  void OnHidden() override { _typing = false; }

 private:
  void ShowTyped();
  // Three characters a step; the first group shows at once, each later one after its pause and click.
  Typewriter _typer;
  bool _typing = false;
  bool _prepared = false;
  int32_t _clicks = 0;
};

class ZorvTextRoll : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _rectTransform;  // the rising text's rectangle
  float _speed = 40;
  std::shared_ptr<platform::AudioClip> _music, _speech, _naration;
  platform::Ref<platform::AudioSource> _musicSrc, _audioSrc;
  platform::Ref<platform::SceneObject> _gate;
  platform::Ref<platform::Label> text3D;
  std::string textRoll;
  bool speechOn = false;
  float speechTime = 0;
  static inline float Timer = 0;

  // The poem in the English original; other languages come from the story texts.
  static std::string DefaultPoem();
  void Step(float dt);

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void OnHidden() override;

 private:
  bool _left = false;
};
