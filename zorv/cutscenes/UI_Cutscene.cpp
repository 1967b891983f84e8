/*
 * Runs a story screen: it counts down to the skip button, to the end of a caption and to an
 * optional end, and sends Escape, the button and the end timer through one Skip. When a dialog is
 * present, Skip first asks it to move on and hands the screen back only once the dialog declines.
 * The dialog types its lines and, at a marker entry, fires an event that a scene can listen to.
 * The poem roll stands apart, with its own clock and its own hand-back.
 */
#include "zorv/cutscenes/UI_Cutscene.h"

#include "foundation/Option.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/cutscenes/CutsceneMiniGame.h"
#include "zorv/cutscenes/CutsceneTexts.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

// Interface ---------------------------------------------------------------------------------------

void UI_Cutscene::Initialise() {
  if (_skipButton) _skipButton->onClick.Add(this, [this] { OnReturn(); });
  _dialog = Object()->GetComponentInChildren<ZorvDialog>(true);
  // With a dialog the countdown stays off: ShowDialog brings the button up and a marker hides it.
  if (_dialog) hasSkip = false;
  if (_skipButton) {
    Log::Debug("HIDE skip button! " + _skipButton->Object()->Name());
    _skipButton->Object()->SetActive(false);
  }
  if (hasSkip) skipTimer = skipTime;
  if (_cc) _cc->Object()->SetActive(false);
}

void UI_Cutscene::Tick() { Step(Time::DeltaTime(), Input::UseKeyDown(KeyCode::Escape)); }

// Escape is handled before the countdown moves, so without a dialog a press in the frame that ends
// it is still refused: with skipTimer 0.01 and dt 0.02 the button appears, and the next press
// works.
void UI_Cutscene::Step(float dt, bool escapeDown) {
  if (escapeDown) Skip();
  if (ccTimer > 0) {
    ccTimer -= dt;
    if (ccTimer <= 0 && _cc) _cc->Object()->SetActive(false);
  }
  if (skipTimer > 0) {
    skipTimer -= dt;
    if (skipTimer <= 0) {
      skipTimer = 0;
      ShowSkipButton();
    }
  }
  if (cutscene_timer > 0) {
    cutscene_timer -= dt;
    if (cutscene_timer <= 0) {
      cutscene_timer = 0;
      Skip();
    }
  }
}

void UI_Cutscene::Skip() {
  if (_dialog && _dialog->OnSkip()) return;
  if (skipTimer > 0) return;
  Log::Debug("SKIP");
  CutsceneMiniGame::HandBack(this);
}

void UI_Cutscene::ShowSkipButton() {
  if (_skipButton) {
    Log::Debug("Show skip button! " + _skipButton->Object()->Name());
    _skipButton->Object()->SetActive(true);
  }
  skipTimer = 0;
}

void UI_Cutscene::HideSkip() {
  if (_skipButton) _skipButton->Object()->SetActive(false);
  skipTimer = 0;
}

void UI_Cutscene::ShowNextDialog() {
  if (_dialog) _dialog->ShowDialog();
}

// Empty text leaves the present caption alone. A new caption replaces the old one and its time;
// with zero seconds Step does not count, so it stays until another caption takes over.
void UI_Cutscene::ShowCC(const std::string& text, float seconds) {
  if (text.empty() || !_cc) return;
  _cc->SetText(text);
  ccTimer = seconds;
  _cc->Object()->SetActive(true);
}

// Dialog ------------------------------------------------------------------------------------------

std::vector<std::string> ZorvDialog::DefaultLines() {
  return {"Scornel! Banished, yet here you stand!",
          "Time is of the essence, you must defeat the king!",
          "Allow me to be your visual guide",
          "SKIP",
          "This is not what I meant, Scornel!",
          "It will take more than your good looks to win me over.",
          "Let's go!",
          "SKIP"};
}

void ZorvDialog::Initialise() { Prepare(); }

// Does its work once, for whichever of Initialise, ShowDialog or UpdateDialog comes first, so a
// line can be requested before this component has initialised.
void ZorvDialog::Prepare() {
  if (_prepared) return;
  _prepared = true;
  _typer.charsPerStep = 3;
  _typer.clickEvery = 1;
  if (!_text) _text = Object()->GetComponentInChildren<Label>(true);
  if (_text) _text->SetText("");
  Dialog = DefaultLines();
  // The player's language, when the story texts carry the eight lines with the same markers.
  std::vector<std::string> local = CutsceneTexts::GetList("Dialog");
  // A list of another length, such as an empty one, leaves the English lines without a warning.
  // Markers must sit at indexes 3 and 7 as in the defaults, since they decide where a segment
  // ends.
  if (local.size() == Dialog.size()) {
    bool same = true;
    for (size_t i = 0; i < local.size(); ++i)
      if ((local[i] == SkipEntry) != (Dialog[i] == SkipEntry)) same = false;
    if (same) Dialog = std::move(local);
    else Log::Warning("The dialog lines of this language do not match the dialog's segments; English is shown");
  }
}

void ZorvDialog::ShowDialog() {
  Prepare();
  if (!Ui) {
    if (auto* ui = dynamic_cast<UI_Cutscene*>(MiniGameManager::MiniGameUI())) {
      Ui = ui;
      ui->ShowSkipButton();
    }
  }
  if (Ui) Ui->ShowSkipButton();
  UpdateDialog();
}

bool ZorvDialog::UpdateDialog() {
  Prepare();
  Log::Debug("Update Dialog....");
  dialogIndex += 1;
  _typing = false;
  if (_text) _text->SetText(" ");
  if (dialogIndex < 0 || dialogIndex >= static_cast<int32_t>(Dialog.size())) return false;
  textToType = Dialog[static_cast<size_t>(dialogIndex)];
  if (textToType == SkipEntry) {
    if (!Ui) return false;
    Ui->OnSkipEvent().Invoke();
    Ui->HideSkip();
    Log::Debug("OnSkipEvent Dialog: " + textToType);
    return true;
  }
  Log::Debug("On new Dialog: " + textToType);
  if (Object()->ActiveInHierarchy() && !textToType.empty()) {
    _typer.stepSeconds = _speed;
    _typer.Start(textToType);
    // Puts up the first group without a click. "Let's go!" has nine characters, so two more steps
    // follow; a line of up to three is complete here and Tick has nothing to do.
    _typer.Advance();
    _typing = !_typer.Complete();
    ShowTyped();
  }
  return true;
}

void ZorvDialog::Tick() {
  if (!_typing) return;
  Typewriter::Step step = _typer.Tick(Time::DeltaTime());
  if (!step.taken) return;
  ZorvSounds::PlayClick();
  _clicks += 1;
  _typing = !step.complete;
  ShowTyped();
}

void ZorvDialog::ShowTyped() {
  if (_text) _text->SetText(_typer.Shown());
}

// Text roll ---------------------------------------------------------------------------------------

std::string ZorvTextRoll::DefaultPoem() {
  return "\r\nOnce lived a king in a kingdom far far away,\r\nHis rule was unjust, greed and ego on full display.\r\n"
         "\r\nHe'd beg for riches, from all who crossed his path,\r\nAnd those who didn't comply, would face his "
         "interminable wrath.\r\n";
}

void ZorvTextRoll::OnFirstFrame() {
  if (_musicSrc) {
    _musicSrc->clip = _music;
    _musicSrc->pitch = 1;
    _musicSrc->loop = true;
    if (_music) _musicSrc->Play();
    _musicSrc->volume = 0.5f;
  }
  ZorvSounds::PlayZorvClip(_naration, 1);
  if (_audioSrc) _audioSrc->pitch = 1.08f;
  if (!text3D) text3D = Object()->GetComponentInChildren<Label>(true);
  const std::string local = CutsceneTexts::Get("Poem");
  textRoll = local.empty() ? DefaultPoem() : local;
  if (text3D) text3D->SetText(textRoll);
  // Timer is static and outlives the component, so without this a second showing would start
  // beyond 25 and leave at once.
  Timer = 0;
  if (_gate) _gate->SetActive(false);
}

void ZorvTextRoll::Tick() { Step(Time::DeltaTime()); }

void ZorvTextRoll::Step(float dt) {
  if (_left) return;
  Timer += dt;
  // The hidden gate doubles as the mark that the speech has not begun; opening it keeps this block
  // from running again.
  if (_gate && !_gate->ActiveSelf() && Timer >= 13.5f) {
    _gate->SetActive(true);
    speechOn = true;
    if (_audioSrc) {
      _audioSrc->clip = _speech;
      if (_speech) _audioSrc->Play();
    }
  }
  if (speechOn) {
    speechTime += dt;
    // The speech begins at 13.5 and the scene ends past 25, so s gets to about 0.77: speech volume
    // 0.38, music 0.23, grey 0.43. The text starts to darken only once s passes 0.2, three seconds
    // in.
    const float s = speechTime / 15.f;
    if (_audioSrc) _audioSrc->volume = 0.5f * s;
    if (_musicSrc) _musicSrc->volume = 1 - s;
    const float grey = std::min(1.2f - s, 1.f);
    if (text3D) text3D->SetColor({grey, grey, grey, 1});
  }
  if (_rectTransform) {
    if (RectTransform* rect = RectTransform::Get(_rectTransform.Get())) {
      Vector2 size = rect->SizeDelta();
      rect->SetSizeDelta({size.x, size.y + dt * _speed});
    }
  }
  if (Timer > 25) {
    _left = true;
    Object()->SetActive(false);
    CutsceneMiniGame::HandBack(this);
  }
}

void ZorvTextRoll::OnHidden() {
  if (_musicSrc) _musicSrc->Stop();
  if (_audioSrc) _audioSrc->Stop();
  if (auto& voice = ZorvSounds::VoiceSource)
    if (AudioSource* v = voice()) v->Stop();
}
