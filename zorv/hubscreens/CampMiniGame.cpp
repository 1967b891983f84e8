/*
 * Drives the camp from two independent halves. The game half loops the fire sound, plays the
 * snores on its own clock and turns drags into a shift of the world. The interface half picks a
 * quote, starts the music and shows the return button after delays, and animates the row of z
 * letters each frame. A drag has to begin through OnBeginDrag, which sets the point that OnDrag
 * measures from.
 */
#include "zorv/hubscreens/CampMiniGame.h"

#include <algorithm>
#include <cmath>

#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/ui/Label.h"
#include "zorv/hubscreens/HubText.h"

using namespace platform;

void MiniGame_Sleep::OnGameStart() {
  MiniGame::OnGameStart();
  // The camp's music plays once to its end.
  if (AudioSource* music = SoundPlayer::GetMusicAudioSource()) music->loop = false;
  if (SoundPlayer::SoundOn() && SoundPlayer::SoundVolumeSetting() >= 0 && _fireBurning) {
    AudioSource* fire = Object()->AddComponent<AudioSource>();
    fire->clip = _fireBurning;
    fire->loop = true;
    fire->volume = SoundPlayer::SoundVolumeSetting();
    fire->Play();
  }
}

void MiniGame_Sleep::Tick() {
  MiniGame::Tick();
  _clock += Time::DeltaTime();
  // The interval is multiplied by 0 before the first snore, so that one plays as soon as the clock
  // runs; the second follows after more than 0.7 s. A missing clip still counts.
  if (count < 2 && _clock - lastSnore > SnoreInterval * static_cast<float>(count > 0)) {
    if (_snore) SoundPlayer::PlayClip(_snore, SoundPlayer::SoundVolumeSetting());
    lastSnore = _clock;
    ++count;
  }
}

void MiniGame_Sleep::OnBeginDrag(Vector2 position) {
  MiniGame::OnBeginDrag(position);
  previous = position;
}

void MiniGame_Sleep::OnDrag(Vector2 position) {
  const Vector2 delta{position.x - previous.x, position.y - previous.y};
  previous = position;
  UpdateCamera(delta.x, delta.y);
}

void MiniGame_Sleep::UpdateCamera(float dx, float dy) {
  // Turns add up and stop at the limits: at sensitivity 5, two drags of 1 give 5 and then 7, not
  // 10. At 7 degrees the world has moved 0.42 units.
  totalRotationX = std::clamp(totalRotationX + dy * sensitivity, -maxRotationX, maxRotationX);
  totalRotationY = std::clamp(totalRotationY - dx * sensitivity, -maxRotationY, maxRotationY);
  // Scenes are flat: a turn about the vertical axis slides the world sideways, a tilt up and down.
  if (!_view) return;
  // The resting place is stored on the first drag and each shift is measured from it, so moves do
  // not pile up.
  if (!_viewKnown) {
    const Vector3 p = _view->LocalPosition();
    _viewHome = {p.x, p.y};
    _viewKnown = true;
  }
  const float z = _view->LocalPosition().z;
  _view->SetLocalPosition({_viewHome.x + totalRotationY * ShiftPerDegree, _viewHome.y - totalRotationX * ShiftPerDegree, z});
}

void SleepUI::Initialise() { MiniGameUI::Initialise(); }

void SleepUI::OnFirstFrame() {
  Quotes = HubText::LoadQuotes();
  Updater::InvokeOnDelay([this] { PlayJapanese(); }, MusicDelay, this);
  if (_sleepAnimation) {
    // The upper bound is exclusive, so the id is 1 to 4.
    if (auto* a = _sleepAnimation->GetComponent<Animator>()) a->SetInteger("SleepId", Random::Range(1, 5));
    _sleepAnimation->SetActive(false);
  }
  if (_returnButton) _returnButton->SetActive(false);
  // An empty file leaves the quote blank rather than reading past the list.
  if (_quote) _quote->SetText(Quotes.empty() ? std::string() : Quotes[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(Quotes.size())))]);
  Updater::InvokeOnDelay([this] { RevealSkip(); }, SkipDelay, this);
}

void SleepUI::PlayJapanese() {
  if (!SoundPlayer::SoundOn()) return;
  // A clip of zero length must stop here, since the start time below is a remainder by that
  // length.
  if (!_music || _music->Length() <= 0) {
    Log::Error("Oops: the camp has no music clip");
    return;
  }
  AudioSource* source = Object()->GetOrAddComponent<AudioSource>();
  source->SetEnabled(true);
  source->clip = _music;
  source->loop = true;
  source->volume = SoundPlayer::SoundVolumeSetting() * 0.35f;
  source->pitch = 1.25f;
  source->Play();
  // Joins the loop partway, wrapping the sum into the clip: 130 s in a 60 s clip starts at 10 s.
  source->SetTime(std::fmod(ZorvGameManager::RandomStartTime + Time::GameTime(), _music->Length()));
}

void SleepUI::RevealSkip() {
  if (_returnButton) _returnButton->SetActive(true);
}

void SleepUI::Tick() {
  MiniGameUI::Tick();
  zTimer += Time::DeltaTime();
  if (zTimer < ZInterval) return;
  // Subtracting keeps the time left over, so the rhythm does not drift with the frame rate. The
  // text runs through one, two, three and no letters, 0.8 s a round.
  zTimer -= ZInterval;
  zCounter = (zCounter + 1) % 4;
  if (_zzz) _zzz->SetText(std::string(static_cast<size_t>(zCounter), 'z'));
}

void SleepUI::OnReturn() {
  // The node is completed before the return is handled.
  ZorvGameManager::OnGameCompleted();
  ZorvGameManager::OnReturnButtonPressed(_type);
}
