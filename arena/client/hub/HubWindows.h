#pragma once
// Five small windows of the hub: the recruit offer, the day banner, the quote label, the rating
// window and the stamina alert.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/records/PlayerRecords.h"
#include "foundation/records/StringValueType.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

// A translated text; a missing one is logged and the English text stands in.
std::string HubText(StringValueType key, std::string_view english);

// Offers a generated fighter to a player with fewer than three.
class NewVarrinWindow : public platform::Component {
 public:
  using Method = std::function<void()>;
  static constexpr int32_t FULL_ROSTER = 3;

  static NewVarrinWindow* instance() { return s_instance.Get(); }

  platform::Label* _titleTMP = nullptr;
  platform::Label* _descriptionTMP = nullptr;
  platform::Button* _yesBtn = nullptr;
  platform::Button* _noBtn = nullptr;
  platform::Image* _classImg = nullptr;
  Method OnCloseMethod;
  std::shared_ptr<const ::CharacterData> CharacterData;

  // Offers a recruit, or runs onClose at once (a full roster, no window, no server player).
  static void OnNewVarrin(Method onClose);
  void OnYes();
  void OnNo() { Close(); }
  // Fills the panel with that recruit and shows it.
  void ShowRecruit(std::shared_ptr<const ::CharacterData> recruit, const CharacterAppearanceData& appearance);

 protected:
  void Initialise() override;
  void Tick() override;
  void OnHidden() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  void Offer(Method onClose);
  void Close();
  bool _offered = false;  // shown or waiting for the screen to clear, until answered
  platform::SceneObject* Panel() const { return Object()->GetChild(0); }
  static inline platform::SingleInstance<NewVarrinWindow> s_instance;
};

// Announces a new day for two seconds.
class DayCounter : public platform::Component {
 public:
  using DelegateMethod = std::function<void()>;
  static constexpr float SHOW_SECONDS = 2;

  static DayCounter* Instance() { return s_instance.Get(); }

  platform::SceneObject* Child = nullptr;
  platform::Label* Tmp = nullptr;
  DelegateMethod OnFinishMethod;

  static void UpdateDay(DelegateMethod method);
  void TryShow(DelegateMethod method);
  void Hide();
  // Shows the banner for that day and hides it two seconds later.
  void ShowDay(int32_t day);

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  void WriteDay();

  uint64_t _showing = 0;  // a delayed hide belongs to the showing that scheduled it
  int32_t _day = 0;
  static inline platform::SingleInstance<DayCounter> s_instance;
};

// A loading-screen quote that changes with the time of day.
class QuoteManager : public platform::Component {
 public:
  std::string currentQuote;
  int32_t previousQuoteIndex = -1;
  // minute x hour x day of the month of the local time now.
  static int32_t QuoteIndexNow();

 protected:
  void Initialise() override;
  void OnShown() override;
};

// Asks the player to rate the game in the platform's store.
class RateWindow : public platform::Component {
 public:
  static constexpr int32_t LATER_STEP = 3;
  static constexpr int32_t RATE_CINEMATIC = 2104;  // CinematicName.Tutorial_Rate

  platform::Label* _description = nullptr;
  platform::Button* _okBtn = nullptr;
  platform::Button* _laterBtn = nullptr;
  platform::Button* _neverBtn = nullptr;

  void RateGame();
  void RateLater();
  void RateNever();

 protected:
  void OnFirstFrame() override;

 private:
  void Close();
 public:
  // The thanks after the store page opened: the rating is recorded and its cutscene plays.
  static void RatedCutscene();
};

// A notice that a control hides.
class StaminaAlert : public platform::Component {
 public:
  void Hide() { Object()->SetActive(false); }
};
