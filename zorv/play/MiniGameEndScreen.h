#pragma once
// The end screen of a finished screen: a title, the run's pending results counted up row by row
// with clicks, the pending loot, then the return button that leads back to the hub.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/MiniGameType.h"
#include "zorv/run/records/ZorvItemData.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
class MiniGame;
class MiniGame_EndScreen;

// One result row: icon, short label and a "+value" that ticks up.
class MiniGame_EndGameValue : public platform::Component {
 public:
  static constexpr float ClickInterval = 0.05f;

  ZorvAttribute _type = ZorvAttribute::Null;
  platform::Ref<platform::Image> _mainSprite;
  platform::Ref<platform::Label> _textMiniDescription;
  platform::Ref<platform::Label> _valueLabel;
  std::optional<MiniGameEndData> EndData;
  platform::Ref<MiniGame_EndScreen> EndScreen;
  int32_t testValue = 100;

  bool IsSet() const { return EndData.has_value(); }
  bool IsFresh() const { return _isFresh; }
  int32_t CurrentValue() const { return _currentValue; }
  int32_t TargetValue() const { return _targetValue; }
  float Speed() const { return _speed; }
  int Clicks() const { return _clicks; }
  // Count-up speed for a target: 30/s below 10, 150/s up to 100, else a third of a second in all.
  static float SpeedFor(int32_t target);

  void SetValue(const MiniGameEndData& result, MiniGame_EndScreen* endScreen);
  // Gives the result back, so the row can serve the next showing.
  void ClearValue();
  void Play();
  void SetNewValue(int32_t target);
  void SetCurrentValue(int32_t value);
  void OnButtonPressed() { SetNewValue(testValue); }

 protected:
  void Tick() override;

 private:
  void UpdateSprite();
  void OnValueChanged();
  void OnReached();
  bool _isFresh = false;
  int32_t _targetValue = 0, _currentValue = 0;
  float _timer = 0, _speed = 0;
  float _lastClick = -1;
  int _clicks = 0;
};

class EndGameLootSlot : public platform::Component {
 public:
  platform::Ref<platform::Image> _icon;
  void SetItem(const ZorvItemData& item);
};

class EndGameLoot : public platform::Component {
 public:
  std::vector<platform::Ref<EndGameLootSlot>> Slots;
  // Makes one more slot like the first under `parent`; the template sets it.
  std::function<EndGameLootSlot*(platform::SceneObject* parent)> MakeSlot;
  void RefreshLoot();

 private:
  bool _slotsKnown = false;
  platform::Ref<EndGameLootSlot> _template;
};

// Keeps its own object shown (the experience element of the end screen).
class EndScreenExperienceMarker : public platform::Component {
 protected:
  void OnFirstFrame() override { Object()->SetActive(true); }
};

class MiniGame_EndScreen : public platform::Component {
 public:
  static constexpr const char* VICTORY = "Victory!";
  static constexpr const char* LOSS = "Finished";
  static constexpr float FirstRowDelay = 0.15f;
  // The template path the tap screen creates the end screen from.
  static constexpr const char* TemplatePath = "ZorvScreens/MiniGame_EndScreen";

  std::shared_ptr<platform::AudioClip> _menuAppearWin, _menuAppearLoss;
  platform::Ref<MiniGame_EndGameValue> _value;
  std::vector<platform::Ref<MiniGame_EndGameValue>> Values;
  platform::Ref<platform::SceneObject> _returnButton;
  platform::Ref<platform::Image> _panelImage;
  platform::Ref<::EndGameLoot> EndGameLoot;
  platform::Ref<platform::Label> _title;
  // Makes one more row like `_value` under `parent`; the template sets it.
  std::function<MiniGame_EndGameValue*(platform::SceneObject* parent)> MakeRow;

  static MiniGame_EndScreen* Instance() { return s_instance.Get(); }

  void OnMiniGameFinished(MiniGame* screen);
  void PlayNext();
  MiniGame_EndGameValue* GetNext();
  void SetVisible(bool visible);
  void OnReturnButtonPressed();
  bool ReturnShown() const;

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<MiniGame_EndScreen> s_instance;
};

// The end screen's template under MiniGame_EndScreen::TemplatePath.
void RegisterEndScreenTemplate();
