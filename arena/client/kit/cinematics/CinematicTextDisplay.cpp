/*
 * Types a cutscene line into a label step by step and reports its end to the viewer. ShowText
 * trims the line, hands it to the typer and activates the object; each Tick then either advances
 * the typer or, once the line is done, blinks the cursor. Init has to run first, as it finds the
 * label and stores the viewer that the later steps use.
 */
#include "arena/client/kit/cinematics/CinematicTextDisplay.h"

#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/ui/Label.h"

using platform::Log;

namespace {
std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

void PlayKeyClick() {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("keystroke_0", 0.25f);
}
}  // namespace

void CinematicTextDisplay::Init(CinematicViewer* viewer) {
  Viewer = viewer;
  Text = Object()->GetComponentInChildren<platform::Label>(true);
  if (Text) Text->SetText("");
  Object()->SetActive(false);
  SpeedPerChar = 0.025f;
  BlinkRate = 0.5f;
  IsBlinking = false;
}

void CinematicNarrationViewer::Init(CinematicViewer* viewer) {
  CinematicTextDisplay::Init(viewer);
  // Set after the base Init, which puts the speed at 0.025 and turns blinking off.
  SpeedPerChar = 0.02f;
  IsBlinking = true;
}

void CinematicTextDisplay::SetTargetValue(const std::string& raw) {
  _typer.Start(GameStringPool::ConvertNameString(raw));
}

void CinematicTextDisplay::SetIsBlinkOn(bool on) {
  if (isblinkOn == on) return;
  isblinkOn = on;
  OnBlinkChanaged();
}

void CinematicTextDisplay::SetIsActive(bool active) {
  if (Object()->ActiveSelf() != active) Object()->SetActive(active);
}

void CinematicTextDisplay::ShowText(const std::string& line) { ShowBaseText(line); }

void CinematicTextDisplay::ShowBaseText(const std::string& line) {
  Log::Debug("Show TextL " + line);
  const std::string trimmed = Trim(line);
  IsAnimating = true;
  Timer = 0;
  // Read before SetTargetValue gives the typer the new line.
  const bool hadText = _typer.ShownChars() != 0;
  SetTargetValue(trimmed);
  // With the defaults this is 0.025 times 0.5, or 0.0125 seconds a step; the narration box gets
  // 0.02 times 0.5, or 0.01.
  _typer.stepSeconds = SpeedPerChar * speedAdjust;
  _typer.clickEvery = key_sound_counter;
  if (hadText) {
    // The reset of the shown text counts as a click step.
    CurrentTextValue.clear();
    if (_typer.CountClick() && key_sound_counter > 0) {
      ++_clicks;
      PlayKeyClick();
    }
    ShowWithCursor();
  }
  platform::SceneObject* graphic = Object()->GetChild(0);
  // Compared after trimming, so a marker with spaces around it also counts. The object itself
  // still goes active below; just its first child is hidden.
  if (trimmed == EmptyMarker) {
    isEmpty = true;
    CurrentTextValue.clear();
    if (Text) Text->SetText("");
    if (graphic) graphic->SetActive(false);
    OnLineCompleted();
  } else {
    if (graphic) graphic->SetActive(true);
    isEmpty = false;
  }
  SetIsActive(true);
}

void CinematicTextDisplay::Tick() {
  const float dt = platform::Time::DeltaTime();
  if (IsAnimating) {
    _typer.clickEvery = key_sound_counter;
    Timer += dt;
    Typewriter::Step step = _typer.Tick(dt);
    if (step.taken) {
      Timer = 0;
      OnCharactersDisplayedChanged(step);
    }
    return;
  }
  // Blinking redraws the label, which would put a cursor on the one cleared for an empty line.
  if (isEmpty || !IsBlinking) return;
  BlinkTimer += dt;
  if (BlinkTimer < BlinkRate) return;
  BlinkTimer = 0;
  SetIsBlinkOn(!isblinkOn);
}

void CinematicTextDisplay::OnCharactersDisplayedChanged(const Typewriter::Step& step) {
  CurrentTextValue = _typer.Shown();
  if (step.click) {
    ++_clicks;
    PlayKeyClick();
  }
  ShowWithCursor();
  if (step.complete) OnLineCompleted();
}

void CinematicTextDisplay::ShowWithCursor() {
  if (!Text) return;
  std::string cursor = " ";
  // An underscore for as long as the line types, then underscore and dot in turn.
  if (IsBlinking) cursor = (IsAnimating || isblinkOn) ? "_" : ".";
  Text->SetText(CurrentTextValue + cursor);
}

void CinematicTextDisplay::OnLineCompleted() {
  IsAnimating = false;
  if (CinematicViewer* viewer = Viewer.Get()) viewer->OnLineCompleted();
}

// The steps go through the same handler as timed ones, so the last one still tells the viewer that
// the line is complete.
void CinematicTextDisplay::FinishTyping() {
  while (IsAnimating && !isEmpty && !_typer.Complete()) OnCharactersDisplayedChanged(_typer.Advance());
}

void CinematicTextDisplay::OnHidden() {}
