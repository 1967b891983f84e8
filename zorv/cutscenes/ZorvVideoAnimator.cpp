/*
 * Plays a list of picture clips one after another on a SpriteRenderer, an Image or both. Step
 * starts a clip when none is current and passes the frame time to its Update, which turns the
 * pictures and calls FinishClip at the end; that returns through OnFinishedClip to GoToNextClip,
 * which moves index on. Running past the last clip clears isActive, and Step then idles until
 * OnShown or PlayClip sets it again. CurrentClip points into _clips, so that vector must not be
 * resized during playback.
 */
#include "zorv/cutscenes/ZorvVideoAnimator.h"

#include <algorithm>

#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/ui/Graphic.h"

using namespace platform;

// Clip --------------------------------------------------------------------------------------------

bool ZorvVideoClipData::IsNoise() const {
  if (_hidesWatermark) return true;
  return !_sprites.empty() && _sprites[0] && _sprites[0]->Name().find("noise") != std::string::npos;
}

// Rewinds the clip and shows its first picture. Null pictures are erased here, so Update can index
// _sprites without testing the entries.
void ZorvVideoClipData::StartClip(ZorvVideoAnimator* animator) {
  timer = 0;
  index = 0;
  clipTime = 0;
  std::erase_if(_sprites, [](const SpritePtr& s) { return !s; });
  _animator = animator;
  if (!_animator) return;
  if (!_sprites.empty()) {
    Log::Debug("Starting clip: " + _sprites[0]->Name());
    _animator->UpdateClipSprite(_sprites[0]);
  }
  AudioSource* source = _animator->EnsureAudioSource();
  const bool sound = SoundPlayer::SoundOn();
  source->SetEnabled(sound);
  if (!sound) return;
  if (!_clip) {
    source->Stop();
    return;
  }
  // Sound and volume are set only when the sound differs, so a looping clip, or a neighbour with
  // the same sound, leaves the playing source undisturbed.
  if (source->clip != _clip) {
    source->clip = _clip;
    source->volume = _volume * SoundPlayer::SoundVolumeSetting();
  }
  if (!source->IsPlaying()) source->Play();
  source->loop = loops;
}

// _speed counts pictures per second: at 10 with a dt of 0.05, timer gains 0.5, so every second
// call turns a picture. One call turns at most one, and the surplus stays in timer.
void ZorvVideoClipData::Update(float dt) {
  timer += _speed * dt;
  clipTime += dt;
  if (timer < 1) return;
  timer -= 1;
  index += 1;
  const int32_t count = static_cast<int32_t>(_sprites.size());
  if (count == 0) {
    // A clip without frames has nothing to show: it ends at its first step.
    FinishClip();
    return;
  }
  // A timed clip wraps its pictures and checks its time only when a picture turns. With _speed 2
  // and _clipTime 1.2 they turn at 0.5, 1.0 and 1.5 seconds, so the clip ends at 1.5.
  if (_clipTime > 0) {
    if (index >= count) index = 0;
    if (_animator) _animator->UpdateClipSprite(_sprites[index]);
    if (clipTime > _clipTime) FinishClip();
    return;
  }
  if (index < count) {
    if (_animator) _animator->UpdateClipSprite(_sprites[index]);
    return;
  }
  FinishClip();
}

void ZorvVideoClipData::FinishClip() {
  if (!_animator) return;
  // A looping clip restarts itself without reporting an end, so something else, such as Skip, has
  // to move the sequence on.
  if (loops && !_sprites.empty()) {
    StartClip(_animator);
    return;
  }
  // The next clip in sequence that shares this sound carries it on instead of restarting it.
  if (!_animator->NextSharesSound(_clip))
    if (AudioSource* source = _animator->GetAudioSource()) source->Stop();
  _animator->OnFinishedClip();
}

// Animator ----------------------------------------------------------------------------------------

void ZorvVideoAnimator::Initialise() {}

void ZorvVideoAnimator::OnShown() {
  CurrentClip = nullptr;
  isActive = true;
  index = 0;
  Log::Debug("On Enable");
}

void ZorvVideoAnimator::OnFirstFrame() { Start(); }

// Runs once, from whichever of OnFirstFrame, Step or PlayClip comes first, because clips can't be
// shown before the component references are fetched.
void ZorvVideoAnimator::Start() {
  if (_started) return;
  _started = true;
  _sprite = Object()->GetComponent<SpriteRenderer>();
  _image = Object()->GetComponent<Image>();
  _audio = Object()->GetComponent<AudioSource>();
  if (!_zorvMast.empty()) {
    SceneObject* mast = SceneObject::Create("Zorv_Mast", Object());
    mast->SetLocalPosition({0, 0, 0});
    mast->SetLocalScale({1, 1});
    auto* r = mast->AddComponent<SpriteRenderer>();
    if (_sprite) r->SetSortingOrder(_sprite->SortingOrder() + 2);
    _mastSP = r;
    mast->SetActive(false);
  }
}

AudioSource* ZorvVideoAnimator::EnsureAudioSource() {
  if (!_audio) _audio = Object()->GetOrAddComponent<AudioSource>();
  return _audio.Get();
}

void ZorvVideoAnimator::SetMastIndex(int32_t value) {
  if (value == mastIndex) return;
  mastIndex = value;
  if (_mastSP && !_zorvMast.empty()) {
    const size_t n = _zorvMast.size();
    // The double remainder also wraps negative values: with three pictures, -1 becomes (-1 + 3) %
    // 3 = 2.
    _mastSP->SetSprite(_zorvMast[static_cast<size_t>(((value % static_cast<int32_t>(n)) + n) % n)]);
  }
}

void ZorvVideoAnimator::Step(float dt) {
  if (!isActive) return;
  Start();
  if (!_zorvMast.empty()) {
    _mastTimer += dt;
    if (_mastTimer >= _mastRefresh) {
      SetMastIndex(mastIndex + 1);
      _mastTimer -= _mastRefresh;
    }
  }
  if (!CurrentClip) GoToNextClip();
  // GoToNextClip may just have ended the video, so isActive is tested again.
  if (isActive && CurrentClip) CurrentClip->Update(dt);
}

void ZorvVideoAnimator::Tick() { Step(Time::DeltaTime()); }

void ZorvVideoAnimator::GoToNextClip() {
  // Without a current clip index stays put, which lets the first call after OnShown begin at clip
  // 0.
  if (CurrentClip) {
    index += 1;
    if (index >= static_cast<int32_t>(_clips.size())) {
      OnFinishedVideo();
      return;
    }
  }
  InitNextClip();
}

void ZorvVideoAnimator::InitNextClip() {
  if (index < 0 || index >= static_cast<int32_t>(_clips.size())) {
    // A video without clips has nothing to play.
    OnFinishedVideo();
    return;
  }
  CurrentClip = &_clips[static_cast<size_t>(index)];
  CurrentClip->StartClip(this);
  if (CurrentClip->_sprites.empty()) {
    // A clip without a single picture is passed over rather than shown as nothing.
    Log::Warning("Video clip " + std::to_string(index) + " has no frames; skipped");
    GoToNextClip();
    return;
  }
  if (_mastSP) _mastSP->Object()->SetActive(!CurrentClip->IsNoise());
}

// Holds only for a clip playing at its own place in the sequence. A clip that PlayClip started
// elsewhere doesn't match index, so its sound is stopped at the end.
bool ZorvVideoAnimator::NextSharesSound(const std::shared_ptr<AudioClip>& clip) const {
  if (index < 0 || index >= static_cast<int32_t>(_clips.size())) return false;
  const size_t next = static_cast<size_t>(index) + 1;
  return clip && CurrentClip == &_clips[static_cast<size_t>(index)] && next < _clips.size() && _clips[next]._clip == clip;
}

void ZorvVideoAnimator::OnFinishedVideo() {
  isActive = false;
  Log::Debug("On VIDEO Finished...");
}

// Plays a clip out of order without moving index: with index at 2, a non-looping clip 6 is
// followed by clip 3. A bad id or a clip without pictures leaves the current playback running.
void ZorvVideoAnimator::PlayClip(int32_t id) {
  if (id < 0 || id >= static_cast<int32_t>(_clips.size())) return;
  Start();
  std::erase_if(_clips[static_cast<size_t>(id)]._sprites, [](const SpritePtr& s) { return !s; });
  if (_clips[static_cast<size_t>(id)]._sprites.empty()) {
    Log::Warning("Video clip " + std::to_string(id) + " has no frames; not played");
    return;
  }
  CurrentClip = &_clips[static_cast<size_t>(id)];
  CurrentClip->StartClip(this);
  isActive = true;
  Log::Debug("Play clip: " + std::to_string(id));
}

void ZorvVideoAnimator::OnFinishedClip() {
  Log::Debug("On Clip Finished...");
  GoToNextClip();
}

void ZorvVideoAnimator::UpdateClipSprite(const SpritePtr& picture) {
  if (_sprite) _sprite->SetSprite(picture);
  if (_image) _image->SetSprite(picture);
}
