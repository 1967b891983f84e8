#pragma once
// The text displays of a cutscene: two bubbles beside the portraits and a narration box type their
// line out with a key click every few characters, and tell the player once the line is complete.
#include <cstdint>
#include <string>

#include "foundation/core/Typewriter.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Label;
}
class CinematicViewer;

class CinematicTextDisplay : public platform::Component {
 public:
  // The marker of a line that shows no bubble and completes at once.
  static constexpr const char* EmptyMarker = "##";

  float SpeedPerChar = 0.025f;
  platform::Ref<platform::Label> Text;
  std::string CurrentTextValue;
  float Timer = 0;
  bool IsAnimating = false;
  bool IsBlinking = false;
  float BlinkTimer = 0;
  float BlinkRate = 0.5f;
  bool isEmpty = false;
  platform::Ref<CinematicViewer> Viewer;
  int32_t key_sound_counter = 3;
  float speedAdjust = 0.5f;

  const std::string& TargetValue() const { return _typer.Text(); }
  void SetTargetValue(const std::string& raw);
  int32_t CharactersDisplayed() const { return static_cast<int32_t>(_typer.ShownChars()); }
  bool IsBlinkOn() const { return isblinkOn; }
  void SetIsBlinkOn(bool on);
  // Key-click steps so far (one per shown character and one per reset); never reset.
  int32_t KeySoundCounter() const { return _typer.ClickSteps(); }
  // Clicks actually played (tests read it).
  int32_t KeyClicks() const { return _clicks; }

  virtual void Init(CinematicViewer* viewer);
  virtual void ShowText(const std::string& line);
  // Shows the rest of the line at once (the screen tour's still pictures).
  void FinishTyping();
  // Kept for the displays' callers; the speed is the display's own.
  void AdjustSpeed(const std::string&) {}
  void SetIsActive(bool active);

 protected:
  void Tick() override;
  void OnHidden() override;
  // The shown text followed by the cursor ("_"/"." while blinking) or a space without one.
  void ShowWithCursor();
  void OnLineCompleted();
  void ShowBaseText(const std::string& line);
  bool isblinkOn = false;

 private:
  void OnCharactersDisplayedChanged(const Typewriter::Step& step);
  void OnBlinkChanaged() { ShowWithCursor(); }
  Typewriter _typer;
  int32_t _clicks = 0;
};

// The narrator's box: faster typing and a blinking cursor.
class CinematicNarrationViewer : public CinematicTextDisplay {
 public:
  void Init(CinematicViewer* viewer) override;
};
