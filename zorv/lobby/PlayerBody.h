#pragma once
// The player's figure outside the fight: an arm that swaps to the padded-glove look while the
// gloves are owned, and the full-body rig of the avatar screen and the cutscenes (body, vest,
// neckband, fists and a head whose face follows the HP band, with bandana, glasses and hat).
#include <cstdint>
#include <map>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"

namespace platform {
class Animator;
class Image;
class SpriteRenderer;
}  // namespace platform
class BoxerBody;
class PlayerHead;

class PlayerArm : public platform::Component {
 public:
  platform::Ref<platform::SpriteRenderer> _renderer;
  // Shared by every arm: the current frame set and the map from each default frame to it.
  static inline std::vector<platform::SpritePtr> Sprites;
  static inline std::map<const platform::Sprite*, platform::SpritePtr> Dictionary;
  bool isActive = false;
  // The default frame an arm without a picture starts with, or -1.
  int DefaultFrame = -1;

  void Refresh();

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnShown() override;
  void LateTick() override;
};

// HP band: 0 above 0.8 of the maximum, 1 above 0.6, 2 above 0.3, else 3.
int32_t HpBand(float ratio);

class PlayerBody : public platform::Component {
 public:
  // The fists' two looks: bare (set 0) and padded gloves (set 1), index for index.
  struct FistPart {
    platform::Ref<platform::SpriteRenderer> Renderer;
    std::vector<platform::SpritePtr> Sets[2];
  };
  std::vector<FistPart> _fists;
  platform::Ref<platform::SpriteRenderer> _body, _vest, _neckbands;
  std::vector<platform::SpritePtr> _bodySprites, _vestSprites, _neckBandsSprites;
  std::map<const platform::Sprite*, platform::SpritePtr> Vests, NeckBands;
  bool hasVest = false, hasNeckband = false;
  platform::Ref<::PlayerHead> PlayerHead;
  platform::Ref<::BoxerBody> BoxerBody;
  int32_t AnimId = -1;
  int32_t FistSet = 0;

  static int32_t GetBodyDmgIndex();
  void Refresh();
  void UpdateAnimator();
  void SetColor(platform::Color colour);
  void SetBodyEnabled(int32_t value);
  void PlayClip(const std::string& clip);

 protected:
  void Initialise() override;
  void OnShown() override;
  void LateTick() override;
};

class PlayerHead : public platform::Component {
 public:
  // Four entries each, one per HP band.
  std::vector<platform::SpritePtr> _head, _glasses, _hat, _banana;
  platform::Ref<platform::SpriteRenderer> _headSpriteRendrerer, _glassesSpriteRendrerer, _hatSpriteRendrerer,
      _bananaSpriteRendrerer;
  platform::Ref<platform::Image> _headImage, _glassesImage, _hatImage, _bananaImage;

  void Refresh();

 protected:
  void OnFirstFrame() override;
};

// The player's figure for the avatar screen under `parent`, drawn from the generated sheets.
PlayerBody* BuildPlayerBody(platform::SceneObject* parent, int sortingOrder);
