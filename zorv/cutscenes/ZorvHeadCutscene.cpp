/*
 * Drives mouths from the loudness of a voice clip, and runs blinks alongside. A clip is turned
 * into mono samples at one fixed rate, then into a table of block means; on each late tick the
 * source's play time picks a cell, and the mouth pose moves toward that level. The table and the
 * playing clip must therefore belong together, so a new clip needs a new table. The body builds
 * its own table when it plays a clip, while a head is handed its samples and reads a source bound
 * in Init.
 */
#include "zorv/cutscenes/ZorvHeadCutscene.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "foundation/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/store/DataDirectory.h"

using namespace platform;

namespace {
constexpr float kTableRate = 48000;  // the rate the loudness tables were tuned at
}

// The mouths follow a 48 kHz view of the clip, whatever rate the clip keeps.
ClipSamples ClipSamples::Of(const AudioClip* clip) {
  ClipSamples out;
  if (!clip || clip->Length() <= 0) return out;
  const auto& raw = clip->Samples();
  const auto channels = static_cast<size_t>(clip->Channels());
  const size_t frames = raw.size() / channels;
  if (frames == 0) return out;
  const double step = static_cast<double>(clip->Rate()) / kTableRate;
  const auto count = static_cast<size_t>(std::llround(static_cast<double>(frames) / step));
  out.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * step;
    // Both indices are held to the last frame, because the final positions can lie past it; there
    // the last value is repeated instead of reading beyond the buffer.
    const size_t f0 = std::min(static_cast<size_t>(at), frames - 1), f1 = std::min(f0 + 1, frames - 1);
    const auto t = static_cast<float>(at - static_cast<double>(f0));
    const float a = raw[f0 * channels], b = raw[f1 * channels];
    out.samples[i] = (a + (b - a) * t) / 32768.f;
  }
  out.rate = kTableRate;
  return out;
}

// Gives the rate of the resampled data, not the clip's own rate. It has to agree with Of, or play
// times would land on the wrong table cells.
float ClipSamples::RateOf(const AudioClip* clip) { return clip && clip->Length() > 0 ? kTableRate : 0; }

// Loudness ----------------------------------------------------------------------------------------

void LoudnessTable::OnNewClip(const std::vector<float>& samples) {
  const size_t block = compressionSize > 0 ? static_cast<size_t>(compressionSize) : 0;
  AudioData.assign(block ? samples.size() / block : 0, 0.f);
  Max = std::numeric_limits<float>::lowest();
  double total = 0, sum = 0;
  size_t inBlock = 0, cell = 0;
  for (float s : samples) {
    const float a = std::fabs(s);
    total += a;
    if (!block) continue;
    sum += a;
    if (++inBlock == block) {
      const float mean = static_cast<float>(sum / static_cast<double>(block));
      AudioData[cell++] = mean;
      Max = std::max(Max, mean);
      sum = 0;
      inBlock = 0;
    }
  }
  Ave = samples.empty() ? 0.f : static_cast<float>(total / static_cast<double>(samples.size()));
  compressionInverse = block ? 1.f / static_cast<float>(block) : 0.f;
  // A silent or empty clip has no loudest block: its level stays 0 instead of 0 × infinity.
  maxInverse = Max > 0 ? 1.f / Max : 0.f;
}

// Turns a play time into a cell: 0.251 s at 48000 Hz is sample 12048, which with blocks of 100 is
// position 120.48, so cell 120. The result is relative to the clip's loudest block, so quiet and
// loud recordings open the mouth equally far.
float LoudnessTable::LevelAt(float seconds, float sampleRate) const {
  if (compressionInverse <= 0 || maxInverse <= 0 || seconds < 0) return 0;
  const double position = static_cast<double>(seconds) * sampleRate * compressionInverse;
  // Written as a negated comparison so that a NaN position also returns 0 before the cast to an
  // index.
  if (!(position < static_cast<double>(AudioData.size()))) return 0;
  const float level = std::fabs(AudioData[static_cast<size_t>(position)]) * maxInverse;
  return std::clamp(level, 0.f, 1.f);
}

// At the default speed of 20, a frame of 0.01 s opens the mouth by at most 0.2 and closes it by at
// most 0.12. The min and max stop the pose at the target, so a long frame can't overshoot.
void LoudnessTable::RefreshMouth(float dt, float seconds, float sampleRate) {
  mouth_target = LevelAt(seconds, sampleRate);
  const float diff = std::fabs(mouth_current - mouth_target);
  const float scale = std::max(std::fabs(mouth_current), std::fabs(mouth_target));
  if (diff < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8)) return;
  if (mouth_current < mouth_target)
    mouth_current = std::min(mouth_target, mouth_current + dt * mouth_speed);
  else
    mouth_current = std::max(mouth_target, mouth_current - 0.6f * dt * mouth_speed);
}

// Head --------------------------------------------------------------------------------------------

namespace {
// Seconds until the next blink. With 60 and 1.5 this is 2 to about 2.7 s; with 60 and 1 it is 3 to
// 4 s.
float BlinkInterval(float numerator, float factor) { return numerator / (Random::Range(15.f, 20.f) * factor); }
}  // namespace

void ZorvHeadCutscene::Init(platform::AudioSource* source) {
  _animator = Object()->GetComponentInChildren<Animator>(true);
  _audio = source;
  _head = Object()->GetComponent<SpriteRenderer>();
  // The mouth is looked up on the first child only. Its scale is stored before ApplyPose first
  // changes it, since every later pose is computed from this full height.
  if (SceneObject* first = Object()->GetChild(0)) {
    _mouth = first->GetComponent<SpriteRenderer>();
    _mouthScale = first->LocalScale();
  }
  mouthInitial = _mouthDefault ? _mouthDefault : (_mouth ? _mouth->GetSprite() : nullptr);
  headInitial = _headDefault ? _headDefault : (_head ? _head->GetSprite() : nullptr);
  if (_isBlinking) {
    blinkTimer = BlinkInterval(60, 1.5f);
    StartBlink();
  }
  ApplyPose();
  Log::Debug("InitHead: " + (source ? source->Object()->Name() : std::string("none")));
}

void ZorvHeadCutscene::OnNewClip(const std::vector<float>& samples) {
  Lip.OnNewClip(samples);
  UpdateTextFile();
}

// In the remaining states Refresh leaves the mouth at the closed pose that SetState applied.
bool ZorvHeadCutscene::FollowsAudio() const {
  return _state == ZorvHeadState::Talk || _state == ZorvHeadState::TalkAngry || _state == ZorvHeadState::Laugh;
}

// Idle, Laugh and Null keep whatever sprites are showing. The state's name doubles as the animator
// trigger, so renaming an enumerator also changes the trigger it fires. Setting the current state
// again is not skipped: it fires the trigger once more and closes the mouth.
void ZorvHeadCutscene::SetState(ZorvHeadState state) {
  auto show = [](const Ref<SpriteRenderer>& r, const SpritePtr& s) {
    if (r) r->SetSprite(s);
  };
  if (state == ZorvHeadState::Talk) {
    show(_mouth, mouthInitial);
    show(_head, headInitial);
  } else if (state == ZorvHeadState::TalkAngry || state == ZorvHeadState::TalkSad) {
    show(_mouth, _mouthAngry ? _mouthAngry : mouthInitial);
    show(_head, _headAngry ? _headAngry : headInitial);
  }
  _state = state;
  Log::Debug(Object()->Name() + " Zorv Head State: " + EnumToString(state));
  if (_animator) _animator->SetTrigger(EnumToString(state));
  Lip.mouth_current = 0;
  if (_animator) _animator->SetFloat(MOTION_TIME, 0);
  ApplyPose();
}

// An index outside 0 to 2 counts as 0. The stored index starts at -1, so the first call always
// gets past the equality check.
void ZorvHeadCutscene::SetBlinkIndex(int32_t index) {
  if (index == blinkIndex) return;
  if (index < 0 || index > 2) index = 0;
  blinkIndex = index;
  if (_head && static_cast<size_t>(index) < _blinkSprites.size() && _blinkSprites[index])
    _head->SetSprite(_blinkSprites[index]);
}

void ZorvHeadCutscene::StartBlink() {
  blinkAnimationTimer = 0;
  blinkAnimating = true;
}

void ZorvHeadCutscene::Blink() {
  blinkTimer = BlinkInterval(60, 1.5f);
  StartBlink();
}

// Does nothing unless both side sprites are set. Left shows them as drawn and Right mirrors them;
// other directions bring back the sprites captured in Init.
void ZorvHeadCutscene::LookInDirection(Direction direction) {
  if (!_headSide || !_mouthSide) return;
  if (direction == Direction::Left || direction == Direction::Right) {
    const bool mirror = direction == Direction::Right;
    if (_head) {
      _head->SetSprite(_headSide);
      _head->SetFlipX(mirror);
    }
    if (_mouth) {
      _mouth->SetSprite(_mouthSide);
      _mouth->SetFlipX(mirror);
    }
    Log::Debug("Looking to dir: " + EnumToString(direction));
    return;
  }
  if (_head) _head->SetSprite(headInitial);
  if (_mouth) _mouth->SetSprite(mouthInitial);
}

void ZorvHeadCutscene::SetHeadAlternate(int32_t id) {
  if (!_headAlternate_0 || !_headAlternate_1) return;
  if (id != 0 && id != 1) return;
  _headAlternate_0->SetActive(id == 0);
  _headAlternate_1->SetActive(id == 1);
}

void ZorvHeadCutscene::UpdateTextFile() {
  if (!Log::IsDebugBuild() || _text.empty()) return;
  // Only a plain file name: the scene's value must not lead out of the data folder.
  if (_text.find_first_of("/\\") != std::string::npos || _text.find("..") != std::string::npos) {
    Log::Warning("The lip-sync dump name is not a plain file name: " + _text);
    return;
  }
  const std::string path = DataDirectory() + "/" + _text + ".txt";
  // Truncating means the file holds only the latest clip's table.
  std::ofstream out(path, std::ios::trunc);
  for (float v : Lip.AudioData) out << v << "\n";
  if (!out) {
    Log::Warning("The lip-sync table could not be written to " + path);
    return;
  }
  Log::Debug("Float array has been written to: " + path);
}

// Scales from the stored rest height rather than the current one, so repeated calls don't
// accumulate. A pose of 0.5 gives 0.675 of the full height.
void ZorvHeadCutscene::ApplyPose() {
  if (!_mouth) return;
  // Closed mouth keeps a third of its height; open, its full height.
  const float y = _mouthScale.y * (0.35f + 0.65f * Lip.mouth_current);
  _mouth->Object()->SetLocalScale({_mouthScale.x, y});
}

void ZorvHeadCutscene::Refresh(float dt) {
  if (FollowsAudio() && _audio && _audio->clip) {
    const float rate = ClipSamples::RateOf(_audio->clip.get());
    Lip.RefreshMouth(dt, _audio->Time(), rate);
    if (_animator) _animator->SetFloat(MOTION_TIME, Lip.mouth_current);
    ApplyPose();
  }
  if (!_isBlinking) return;
  // The countdown runs only from a positive value, so it has to be armed again on expiry for
  // blinking to go on.
  if (blinkTimer > 0) {
    blinkTimer -= dt;
    if (blinkTimer <= 0) {
      blinkTimer = BlinkInterval(60, 1.5f);
      StartBlink();
    }
  }
  if (blinkAnimating) {
    // The factor of 3 makes each closing or opening step last about 0.033 s and the whole blink
    // about 0.1 s. A longer frame goes straight to the open eyes.
    blinkAnimationTimer += 3 * dt;
    if (blinkAnimationTimer < 0.1f) SetBlinkIndex(1);
    else if (blinkAnimationTimer < 0.2f) SetBlinkIndex(2);
    else if (blinkAnimationTimer < 0.3f) SetBlinkIndex(1);
    else {
      SetBlinkIndex(0);
      blinkAnimating = false;
    }
  }
}

void ZorvHeadCutscene::LateTick() { Refresh(Time::DeltaTime()); }

// Body --------------------------------------------------------------------------------------------

void BulkhartZorv_Body::OnFirstFrame() {
  blinkTimer = BlinkInterval(60, 1);
  SetMouthState(MouthStateType::Idle);
  if (_jaw) _jawRest = _jaw->LocalPosition();
}

void BulkhartZorv_Body::SetMouthState(MouthStateType state) {
  if (state == _mouthState) return;
  _mouthState = state;
  if (_jawAnim) _jawAnim->SetBool(SPEAK, state == MouthStateType::Speaking);
}

void BulkhartZorv_Body::RefreshBlink() { blinkTimer = BlinkInterval(60, 1); }

void BulkhartZorv_Body::Blink() {
  if (_headAnim) _headAnim->SetTrigger("Blink");
  Log::Debug("Blink");
  RefreshBlink();
}

// Without a source or clip, the current line and its table stay untouched. Otherwise the table is
// rebuilt from the same clip that was just started, which keeps jaw and voice in step.
void BulkhartZorv_Body::PlayClip(const std::shared_ptr<AudioClip>& clip) {
  if (!_soundSource || !clip) return;
  _soundSource->Stop();
  SoundPlayer::PlayClipFromSource(_soundSource.Get(), clip, false, 1);
  const ClipSamples data = ClipSamples::Of(clip.get());
  Lip.OnNewClip(data.samples);
  Log::Debug("Clip Average: " + std::to_string(Lip.Ave) + " Max: " + std::to_string(Lip.Max));
  SetMouthState(MouthStateType::Speaking);
}

void BulkhartZorv_Body::Tick() {
  if (blinkTimer > 0) {
    blinkTimer -= Time::DeltaTime();
    if (blinkTimer <= 0) Blink();
  }
}

void BulkhartZorv_Body::Refresh(float dt) {
  if (_mouthState != MouthStateType::Speaking || !_soundSource || !_soundSource->clip) return;
  Lip.RefreshMouth(dt, _soundSource->Time(), ClipSamples::RateOf(_soundSource->clip.get()));
  if (_jawAnim) _jawAnim->SetFloat(MOTION_TIME, Lip.mouth_current);
  // The offset is taken from the rest position stored on the first frame, so the jaw can't drift.
  // A pose of 0.5 lowers it by 0.175.
  if (_jaw) _jaw->SetLocalPosition({_jawRest.x, _jawRest.y - 0.35f * Lip.mouth_current, _jawRest.z});
}

void BulkhartZorv_Body::LateTick() { Refresh(Time::DeltaTime()); }
