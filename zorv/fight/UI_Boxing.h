#pragma once
// The fight's heads-up display: stamina, opponent and armour bars, the opponent's title and buff
// slots, the combo display, block indicators, incoming-punch arrows, glass cracks, the report lines
// and the four block buttons; also the crowd members and the fist trails.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/EventSystem.h"
#include "zorv/boxing/BoxingFight.h"
#include "zorv/run/MiniGameUI.h"

namespace platform {
class AudioSource;
class Animator;
class TrailRenderer;
class CanvasGroup;
class Label;
class Image;
}  // namespace platform
class Boxing_MiniGame;
class BoxingSpellSlot;
struct ZorvItemData;

// Kinds of thrown objects and of the display's report lines.
#define SPECTATO_OBJECT_TYPE_MEMBERS(X)                                                                     \
  X(Null, -1) X(Coin, 0) X(SP, 1) X(HP, 2) X(DMG_TAKEN, 3) X(HP_HEALED, 4) X(ARM_TAKEN, 5) X(YOU_DEAL_DAMAGE, 6) \
  X(MISS, 7) X(OUT_OF_STAMINA, 8) X(YOU_DEAL_DAMAGE_CRITICAL, 9) X(BLOCK, 10) X(GEM, 11) X(ARMOR, 12)
NAMED_ENUM(SpectatoObjectType, int32_t, SPECTATO_OBJECT_TYPE_MEMBERS)

// One report line: text, shown for 2 s, fading during its last second.
class ItemCaughtSlot : public platform::Component {
 public:
  platform::Label* text = nullptr;
  // The line's icon; its parent shows only with a picture.
  platform::Image* _image = nullptr;
  // Icons by the kind's number; a missing entry shows none.
  std::vector<platform::SpritePtr> icons;
  float timer = 0;
  // A hidden line under `parent`: dark strip, icon holder at the left, rich-text label.
  static ItemCaughtSlot* Build(platform::SceneObject* parent, const std::vector<platform::SpritePtr>& icons);
  static std::string TextFor(int32_t amount, SpectatoObjectType kind);
  void SetString(int32_t amount, SpectatoObjectType kind);
  void SetString(const std::string& value) { SetString(value, platform::SpritePtr{}); }
  void SetString(const std::string& value, platform::SpritePtr sprite);
  void RefreshIcon(platform::SpritePtr sprite);
  void Show();

 protected:
  void Tick() override;
};

// A fist's trail, emitting for a while; its per-frame work runs only while it emits.
class ZorvTrail : public platform::Component {
 public:
  platform::TrailRenderer* TrailRenderer = nullptr;
  float Timer = 0;
  bool Emitting() const { return Timer > 0; }
  void EmitFor(float time);
  void Close();

 protected:
  void Initialise() override;
  void Tick() override;
};

// One member of the crowd: cheers for a while, then settles; cheers on for good after a win.
class ZorvSpectator : public platform::Component {
 public:
  static constexpr const char* CHEER = "cheerId";
  float timer = 0;
  bool isWin = false;
  int32_t cheerId = 0;
  // The member's own animation speed and phase, so the crowd never moves in step.
  float speed = 1, offset = 0;
  void Cheer(float time);
  void OnWin();
  void SetCheerState(int32_t id, float time, float speed);
  void ChangeState();

 protected:
  void OnFirstFrame() override;
  void Tick() override;
};

// One of the four block buttons of touch screens.
class BoxingButton : public platform::Component,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler,
                     public platform::IPointerEnterHandler,
                     public platform::IPointerExitHandler {
 public:
#define BOXING_BUTTON_STATE_MEMBERS(X) X(Null, 0) X(Default, 1) X(On, 2)
  NAMED_MEMBER_ENUM(ButtonState, int32_t, BOXING_BUTTON_STATE_MEMBERS)
  Direction _direction = Direction::Up;
  // [0] released, [1] pressed.
  platform::SpritePtr _sprites[2];
  platform::Image* _image = nullptr;
  platform::CanvasGroup* _cg = nullptr;
  // Set when the held button is let go, cleared when read.
  static inline bool ButtonJustReleased = false;
  ButtonState State() const { return _state; }
  void SetState(ButtonState value);
  static BoxingButton* ButtonDown() { return _buttonDown.Get(); }
  static void SetButtonDown(BoxingButton* button);
  static bool WasButtonJustReleased();
  void OnPointerDown(platform::PointerEventData&) override;
  void OnPointerUp(platform::PointerEventData&) override { Release(); }
  void OnPointerEnter(platform::PointerEventData&) override;
  void OnPointerExit(platform::PointerEventData&) override;
  void Release();

 protected:
  void OnShown() override { SetState(ButtonState::Default); }
  // Inactive: no state, and the look stays as it was.
  void OnHidden() override { _state = ButtonState::Null; }
  void OnDestroyed() override;

 private:
  ButtonState _state = ButtonState::Null;
  static inline platform::Ref<BoxingButton> _buttonDown;
};

class UI_Boxing : public MiniGameUI, public IBoxingHud {
 public:
  platform::SceneObject* _inventoryButton = nullptr;
  platform::Animator* _staminaAnimator = nullptr;
  platform::Image* _staminaBar = nullptr;
  platform::Label* _staminaBarText = nullptr;
  platform::SceneObject* _staminaBox = nullptr;
  platform::Image* _opponentBar = nullptr;
  platform::SceneObject* _opponentBarParent = nullptr;
  platform::Label* _oppTitleText = nullptr;
  platform::Image* _armorBar = nullptr;
  platform::SceneObject* _armorBarParent = nullptr;
  platform::Image* _grabbingBar = nullptr;
  platform::SceneObject* _grabBarParent = nullptr;
  // The grab bar's animation (its "Shake" when it appears), found on first use.
  platform::Animator* GrabbingBarAnimator = nullptr;
  // The combo display: its pop animation and its label, found under it at start.
  platform::SceneObject* _combo = nullptr;
  platform::Animator* ComboAnimator = nullptr;
  platform::Label* ComboText = nullptr;
  std::vector<platform::SceneObject*> _blockDisplay;      // Left, Right, Up, Down
  std::vector<platform::SceneObject*> _incomingHitArrow;  // Up, Left, Down, Right
  // Clip paths: armour hits, armour breaking, glass cracks, an incoming-punch arrow.
  std::vector<std::string> _metalSounds{"Audio/Sounds/metal_hit_0", "Audio/Sounds/metal_hit_1"};
  std::string _breakingArmor = "Audio/Sounds/armor_break";
  std::vector<std::string> _glassBreaking{"Audio/Sounds/glass_crack_0", "Audio/Sounds/glass_crack_1"};
  std::string _arrowPopSound = "Audio/Sounds/arrow_pop";
  std::vector<platform::SceneObject*> GlassEffects;
  std::vector<ItemCaughtSlot*> ItemCaughtSlots;
  std::vector<BoxingButton*> BoxingButtons;
  platform::SceneObject* _buttonsParent = nullptr;
  ZorvEffectManager* _opponentEffects = nullptr;
  // The spell buttons that got a spell place, and the channelling bar with its looped sound.
  std::vector<BoxingSpellSlot*> Spells;
  platform::Image* _channelingBar = nullptr;
  platform::SceneObject* _channelingBarParent = nullptr;
  platform::AudioSource* _channelingSound = nullptr;
  float audioVolume = 1;
  float arrowTimer = 0;
  bool staminaColorRed = false;

  static UI_Boxing* Current() { return s_instance.Get(); }

  void OnComboUpdated(int32_t value, const std::string& word);
  static void PlaceGlassEffect(Direction d, float time, float scale);
  // A crack on one side for 2 s (for animation events and buttons).
  void PunchLeft() { PlaceGlassEffect(Direction::Left, 2, 1); }
  void PunchRight() { PlaceGlassEffect(Direction::Right, 2, 1); }
  void PunchTop() { PlaceGlassEffect(Direction::Up, 2, 1); }
  void PunchBot() { PlaceGlassEffect(Direction::Down, 2, 1); }
  void InitSpells();
  void InterruptSpells();
  void OnChanneling(float current, float total);
  void OnChannelFinish();
  void OnMiniGameStarted() override;
  static void UpdateGrabbingBar(float ratio);
  void UpdateStamina(float ratio);
  void UpdateArmorBar(bool hasSound);
  void OnBlock(Direction d);
  void NotEnoughStamina(const std::string& text);
  void OnPunchComingFrom(Direction d, float seconds);
  static void OnItemCaught(SpectatoObjectType kind, int32_t amount);
  static void OnItemCaught(const std::string& text);
  static void OnItemCaught(const std::string& text, const std::string& spritePath);
  // An item used from the inventory during the fight.
  static void OnItemCaught(const ZorvItemData& item);
  void ShowReport(SpectatoObjectType kind, int32_t amount) { OnItemCaught(kind, amount); }
  void ShowReport(const std::string& text) { OnItemCaught(text); }
  void OnGameMiniGameFinished() override;

  // IBoxingHud.
  ZorvEffectManager* OpponentEffectManager() override;
  void OnItemCaught(OpponentNotice notice, int32_t amount) override;
  void UpdateOpponentBar(int32_t hp, int32_t hpMax) override;
  void SetOpponentTitle(const std::string& title) override;
  void PlayMetalSound() override;
  void PlayMetalBreaking() override;

 protected:
  void Initialise() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  ItemCaughtSlot* NextSlot();
  void PlayClip(const std::string& path, float volume);
  void PlayRandomClip(const std::vector<std::string>& paths, float volume);
  void ShakeGrabbingBar();
  platform::Vector2 _grabBarHome{0, 0};
  static inline platform::SingleInstance<UI_Boxing> s_instance;
};
