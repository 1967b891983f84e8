#pragma once
// Flip-book "video": clips of pictures at their own speed, timed or played once, looping or not,
// with an optional sound that carries on across clips sharing it, and a small watermark drawn over
// every clip that is not noise.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace platform {
class Image;
}
class ZorvVideoAnimator;

struct ZorvVideoClipData {
  std::vector<platform::SpritePtr> _sprites;
  float _speed = 1;
  float _clipTime = 0;  // 0 or less: the frames play once
  bool loops = false;
  std::shared_ptr<platform::AudioClip> _clip;
  float _volume = 1;
  bool _hidesWatermark = false;

  float timer = 0;
  int32_t index = 0;
  float clipTime = 0;

  ZorvVideoAnimator* GetAnimator() const { return _animator; }
  bool IsNoise() const;
  void StartClip(ZorvVideoAnimator* animator);
  void Update(float dt);
  void FinishClip();

 private:
  ZorvVideoAnimator* _animator = nullptr;
};

class ZorvVideoAnimator : public platform::Component {
 public:
  std::vector<ZorvVideoClipData> _clips;
  std::vector<platform::SpritePtr> _zorvMast;
  float _mastTimer = 0;
  float _mastRefresh = 0.2f;

  ZorvVideoClipData* CurrentClip = nullptr;
  int32_t index = 0;
  bool isActive = false;

  platform::SpriteRenderer* ZorvMastSP() const { return _mastSP.Get(); }
  platform::SpriteRenderer* Sprite() const { return _sprite.Get(); }
  platform::Image* GetImage() const { return _image.Get(); }
  platform::AudioSource* GetAudioSource() const { return _audio.Get(); }
  platform::AudioSource* EnsureAudioSource();
  int32_t MastIndex() const { return mastIndex; }
  void SetMastIndex(int32_t value);

  void PlayClip(int32_t id);
  void Skip() { GoToNextClip(); }
  void GoToClip_6() { PlayClip(6); }
  void GoToNextClip();
  void InitNextClip();
  void OnFinishedClip();
  void OnFinishedVideo();
  void UpdateClipSprite(const platform::SpritePtr& picture);
  // The clip after the current sequenced one plays the same sound.
  bool NextSharesSound(const std::shared_ptr<platform::AudioClip>& clip) const;
  // One frame's work (Tick runs it with the frame time).
  void Step(float dt);

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void Start();
  bool _started = false;
  platform::Ref<platform::SpriteRenderer> _sprite, _mastSP;
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::AudioSource> _audio;
  int32_t mastIndex = -1;
};
