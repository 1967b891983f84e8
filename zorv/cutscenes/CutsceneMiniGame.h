#pragma once
// The story screens: a cutscene screen (stops the music; the hot-lady scene refills the player),
// the credits with their rising text, and the gallery of watched story moments that replays one
// on demand and comes back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/base/Ref.h"
#include "platform/render/Texture.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

class CutsceneMiniGame : public MiniGame {
 public:
  void OnGameStart() override;
  // Every way out of a story screen ends here: the first one hands the screen back to the router,
  // later ones (a skip during the fade out, the animation's own finish) and those of a screen that
  // is no longer the current one are ignored. `from` is the component asking, when known.
  static void HandBack(const platform::Component* from = nullptr);

 protected:
  void Initialise() override;
};

class CreditsMiniGame : public MiniGame {
 public:
  std::shared_ptr<platform::AudioClip> _zorvCreditsAudio;
  // The music is turned down to this while the credits run; the stored setting is left alone.
  static constexpr float DuckedMusicVolume = 0.1f;
  void OnGameStart() override;

 protected:
  void OnDestroyed() override;

 private:
  bool _ducked = false;
};

class CreditsUI : public MiniGameUI {
 public:
  platform::Ref<platform::Label> _creditsText;
  float _speed = 60;
  platform::Vector2 _startFinish{-2000, 1000};
  platform::Ref<platform::SceneObject> _rect;
  platform::Ref<platform::Button> _returnButton;
  bool isMoving = true;

  void RefreshText();
  void ShowReturnButton();
  void CreditsFinished();
  void OnReturn();
  void Step(float dt);
  // The text's local height (its anchored height when it is an interface rectangle).
  float Height() const;

 protected:
  void Initialise() override;
  void Tick() override;

 private:
  void SetHeight(float y);
};

struct CutsceneData {
  CutsceneType _cutScene = CutsceneType::Null;
  platform::SpritePtr _thumbnailSprite;
};

class ZorvCutsceneSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _image, _lockedIcon;
  platform::Ref<platform::Button> _button;
  platform::Ref<platform::Label> _title;
  std::optional<CutsceneData> Data;
  bool isLocked = true;

  void InitCutsceneData(const CutsceneData* record);
  void OnPressed();
};

class ZorvCutsceneScreen : public MiniGame {
 public:
  std::shared_ptr<platform::AudioClip> _onEnter;
  void OnGameStart() override;
};

class ZorvCutsceenScreenUI : public MiniGameUI {
 public:
  std::vector<CutsceneData> Records;
  // The template every entry is built from.
  static constexpr const char* SlotTemplate = "ZorvCutscenes/GallerySlot";
  platform::Ref<platform::Button> _returnButton;
  const std::vector<platform::Ref<ZorvCutsceneSlot>>& Slots() const { return _slots; }
  const CutsceneData* GetCutsceneData(CutsceneType type) const;
  // The moments in gallery order.
  static std::vector<CutsceneType> Order();

 protected:
  void Initialise() override;

 private:
  std::vector<platform::Ref<ZorvCutsceneSlot>> _slots;
};
