#pragma once
// The heads-up display around play (bars, counters, level, effects and artifacts, shown or hidden
// per screen), the main canvas that sets up the shared interface pieces in order, the rolling
// number of the game-over figures, and the run's small widgets: the hourly gold offer, the holder
// of the ad managers, the player's head, the best-score label, the glass cracks of the fight and
// the spell-choice window.
#include <functional>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Texture.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/MiniGameType.h"
#include "zorv/run/records/ZorvEffectInformation.h"
#include "zorv/run/records/ZorvItemData.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
namespace platform {
class AudioClip;
}
class MiniGame;
class ZorvBar;
class ZorvCurrency;
class ZorvEffectManager;

class ZorvArtifactSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _image;
  bool IsFresh = false;
  void Init(const ZorvItemData& item);
};

class ZorvStats : public platform::Component {
 public:
  std::vector<platform::Ref<ZorvBar>> Bars;
  platform::Ref<ZorvCurrency> CurrencyGold, CurrencyGems;
  platform::Ref<platform::SceneObject> _main, _effectsPanel, _artifactsPanel;
  platform::Ref<platform::Label> _level;
  // The bag of the main panel, for use of items outside a fight.
  platform::Ref<platform::SceneObject> _inventoryButton;
  static inline std::vector<platform::Ref<ZorvArtifactSlot>> Artifacts;

  static ZorvStats* Instance() { return s_instance.Get(); }
  // Whether a screen type shows the display, and whether its panels show with it.
  static bool ShowsDisplay(MiniGameType type);
  static bool ShowsPanels(MiniGameType type);
  static bool ShowsInventoryButton(MiniGameType type);

  void Init();
  static void SetVisible(bool visible);
  static void RefreshBars(bool animated);
  static void RefreshCurrency(bool animated);
  static void RefreshArtifacts();
  static void RefreshAll();
  static void OnAttributesReset();
  static void OnReset();
  static void BringToFront();
  static void ShowCurrency();
  static void OnNewMiniGame(MiniGame* screen);
  static void OnNewMiniGameFinished(MiniGame*) { ShowCurrency(); }
  // The effect panel's manager, once found below the display.
  static ::ZorvEffectManager* EffectManager() { return s_effects.Get(); }
  static void RefreshEffects();
  // Shows the player's buff timers as they stand in the player's records.
  static void ShowEffectTimers();

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  static void SetPanels(bool on);
  static void FindEffectManager();
  void Subscribe();
  static inline platform::SingleInstance<ZorvStats> s_instance;
  static inline platform::Ref<::ZorvEffectManager> s_effects;
  // The records the effect slots show (buffs, then passives); the slots write their timers here
  // and the timers are copied back to the player after each tick.
  static inline std::vector<ZorvEffectInformation> s_effectList;
  static inline bool s_refreshingEffects = false;
};

// The holder of the ad managers in the scene: the current instance, and the second network's
// manager object.
class ZorvAdManager : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> _secondNetworkManager;
  static ZorvAdManager* Instance() { return s_instance.Get(); }

 protected:
  void OnFirstFrame() override { s_instance.Claim(this); }
  void OnDestroyed() override {
    s_instance.Release(this);
  }

 private:
  static inline platform::SingleInstance<ZorvAdManager> s_instance;
};

// The player's head by damage stage (0 at full health to 3), with the bandana, glasses and hat the
// player owns drawn over it.
class ZorvPlayerHead : public platform::Component {
 public:
  static constexpr int Stages = 4;
  // Each indexed by damage stage.
  std::vector<platform::SpritePtr> _head, _bandana, _glasses, _hat;
  platform::Ref<platform::Image> _headRenderer, _bandanaRenderer, _glassesRenderer, _hatRenderer;

  // 0 above 80 % health, 1 above 60 %, 2 above 30 %, else 3 (0 without a run).
  static int DamageStage();
  void Refresh();

 protected:
  void OnFirstFrame() override { Refresh(); }
};

// The window in which the player picks a spell: it greets with one of its clips, and the general
// request to close windows leaves it open.
class ZorvSpellSelection : public ZorvWindow {
 public:
  std::vector<std::shared_ptr<platform::AudioClip>> _clips;
  void CloseWindow() override {}

 protected:
  void OnShown() override;
};

// The main canvas: when made, it sets up what lives below it in a fixed order (the screen
// blurrer, the dimmer, the confirmation pop-up, the display, the window manager, the notifications).
class ZorvMainCanvas : public platform::Component {
 public:
  static ZorvMainCanvas* Instance() { return s_instance.Get(); }
  void ShowBuyItemPopUp() { Object()->SetActive(true); }

 protected:
  void Initialise() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<ZorvMainCanvas> s_instance;
};

class ZorvTextValueRoll : public platform::Component {
 public:
  enum class ZorvTextValueRollType : int32_t { Null = 0, Score = 1, Gold = 2, Gem = 3, HitRate = 4, Hits_Received = 5 };
  using Method = std::function<void()>;
  ZorvTextValueRollType _type = ZorvTextValueRollType::Null;
  platform::Ref<platform::Label> _text;
  Method OnFinished;
  int targetValue = 0;
  float value = 0;
  float speed = 1;
  float timer = 0;
  bool isRunning = false;
  float lastClick = -1;

  ZorvTextValueRollType Type() const { return _type; }
  int CurrentValue() const { return _currentValue; }
  void SetCurrentValue(int v);
  void SetValue(int target, Method onFinished);
  void SetMethod(Method onFinished);
  void SetTimer(float seconds) { timer = seconds; }
  void SetString(const std::string& text);
  static float SpeedFor(int target);
  void Step(float dt);

 protected:
  void Tick() override;

 private:
  void End();
  int _currentValue = 0;
};

class ZorvAdButton : public platform::Component {
 public:
  static constexpr float RecheckTime = 21;
  bool initialised = false;
  float timer = 0;
  platform::Ref<platform::SceneObject> _button;

  void Refresh();
  void OnPress() { Prompt(); }
  static void Prompt() { Confirm(); }
  static void Confirm();
  static void OnPurchaseAdsReward();
  // Whether an hour has passed since the last payout (or there was none).
  static bool OfferDue();

 protected:
  void OnFirstFrame() override;
  void OnShown() override;
  void Tick() override;
};

class ZorvScoreLabel : public platform::Component {
 public:
  platform::Ref<platform::Label> _label;

 protected:
  void OnShown() override;
};

#define ZORV_GLASS_DIRECTION_MEMBERS(X) X(Center, 0) X(Up, 1) X(Down, 2) X(Left, 3) X(Right, 4)
NAMED_ENUM(ZorvGlassDirection, int32_t, ZORV_GLASS_DIRECTION_MEMBERS)

class ZorvScreenGlass : public platform::Component {
 public:
  float timer = 0;
  float fade = 1;
  platform::Ref<platform::Image> _image;

  // The area of the screen (as local offsets from its centre) a crack of one side may take.
  static platform::Rect Area(ZorvGlassDirection direction, float w, float h);
  void Place(ZorvGlassDirection direction, float time, float scale);
  void Step(float dt);

 protected:
  void Tick() override;
};

// Shows or hides the display for each screen the manager loads.
class ZorvStatsFollower : public platform::Component {
 protected:
  void Initialise() override;
  void LateTick() override;
};

// The look of the system cursor: the arrow, the aiming cross, the red aiming cross.
class CursorManager : public platform::Component {
 public:
  enum class CursorType : int32_t { Default = 0, Aim = 1, AimRed = 2 };
  platform::SpritePtr _cursor, _cursor_aim, _cursor_aim_red;
  bool isCursorOverriden = false;

  static CursorManager* Instance() { return s_instance.Get(); }
  CursorType Type() const { return _type; }
  void SetType(CursorType type);
  static void SetCursorType(CursorType type);
  static CursorType GetCursorType();
  static void HasEnoughStamina(bool enough);
  static void OnNewMiniGame(MiniGame* miniGame);

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  CursorType _type = CursorType::Default;
  static inline platform::SingleInstance<CursorManager> s_instance;
};

// The heads-up display under a canvas: bars, counters, level, the effect and the artifact panels.
// Without `init` the canvas's own set-up (ZorvMainCanvas) initialises it.
ZorvStats* CreateZorvHud(platform::SceneObject* canvas, bool init = true);
// The player's head (layers of images) under an interface object.
ZorvPlayerHead* CreateZorvPlayerHead(platform::SceneObject* parent, platform::Vector2 at, float size);
