#pragma once
// What every arcade screen builds its play field and overlay from: sprites in world units, the
// level-bonus gauge an arcade screen fills, short sound and haptic calls, and the overlay base with
// its title, score and bonus bar.
#include <functional>
#include <string>

#include "foundation/SoundPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameUI.h"

namespace arcade {

// A picture of resources/Zorv/Arcade/<name>.
platform::SpritePtr Picture(const std::string& name);

// A child holding a sprite scaled to `size` world units (x or y 0 keeps the picture's aspect).
platform::SpriteRenderer* AddSprite(platform::SceneObject* parent, const std::string& name,
                                    const platform::SpritePtr& sprite, platform::Vector2 at,
                                    platform::Vector2 size, int order = 0,
                                    platform::Color color = platform::Color::White());
void SetSpriteSize(platform::SpriteRenderer* renderer, platform::Vector2 size);

// The text of a key of the arcade texts (resources/Setup/ArcadeTexts.json) in the current language,
// else in English.
inline constexpr const char* TextsPath = "Setup/ArcadeTexts";
std::string Text(const char* key);

// A one-shot clip of resources/Audio/Sounds/<name> (a generated tone when the file is missing).
std::shared_ptr<platform::AudioClip> GetClip(const std::string& name);

void OneShot(std::string_view sound, float volume = 1, SoundPlayer::PitchLevel pitch = SoundPlayer::PitchLevel::Normal);
void Pulse(platform::HapticStrength strength);

// The screen's countdown display: a label on its own overlay canvas, hidden until a countdown runs.
platform::SceneObject* AddTimerDisplay(platform::SceneObject* screen);

}  // namespace arcade

// The experience bar of an arcade screen: a fill share and the bonus it pays (shown by its overlay).
struct ArcadeLevelBonus {
  float Fill = 0;
  int32_t Value = 0;
  void Set(float fill, int32_t value) {
    Fill = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
    Value = value;
  }
};

// The overlay of an arcade screen: title, score line and the level-bonus bar, refreshed from the
// screen each frame. Each game's overlay adds its own controls.
class ArcadeUI : public MiniGameUI {
 public:
  platform::Label* Title = nullptr;
  platform::Label* ScoreLabel = nullptr;
  platform::Image* BonusFill = nullptr;
  platform::Label* BonusValue = nullptr;
  platform::Label* Hint = nullptr;

  // Builds the common parts on `root` (a full-screen rect).
  void Build(const std::string& title, const std::string& hint, bool withBonus);
  void SetBonus(const ArcadeLevelBonus& bonus);
  void SetScore(const std::string& text);
  void OnGameMiniGameFinished() override;
};

// Registers a screen and overlay template of a type.
void RegisterArcadeTemplate(MiniGameType type, std::function<void(platform::SceneObject&)> screen,
                            std::function<void(platform::SceneObject&)> overlay);
