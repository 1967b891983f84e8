#pragma once
// The arena client's one pop-up service: message, error, loading, reconnect and quick pop-ups, on
// the four windows of its scene. Message pop-ups open at the end of the frame they are asked in; one
// asked while another is up waits for it to close, so no message is lost.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/kit/popups/QuickUIAnimation.h"
#include "foundation/HideOnLoad.h"
#include "platform/base/Event.h"
#include "platform/core/SceneObject.h"

enum class StringValueType : int32_t;

class PopUpSubHandler : public platform::Component {
 public:
  using Method = std::function<void()>;

  static PopUpSubHandler* Instance() { return s_instance.Get(); }
  // The sorting order of the canvas a handler without windows makes for them.
  static constexpr int kOwnCanvasOrder = 900;


  platform::Ref<PopUpWindow> _popUpWindow, _reconnectWindow, _loadingPopUp;
  platform::Ref<QuickPopUpWindow> _quickPopUp;
  // The quick interface animations; with none set, the scene's manager (if any).
  platform::Ref<QuickUIAnimationManager> _quickUIAnimationManager;

  PopUpWindow* GetPopUpWindow() const { return _popUpWindow.Get(); }
  PopUpWindow* ReconnectWindow() const { return _reconnectWindow.Get(); }
  PopUpWindow* LoadingWindow() const { return _loadingPopUp.Get(); }
  QuickPopUpWindow* GetQuickPopUpWindow() const { return _quickPopUp.Get(); }

  void ShowErrorPopUp(const std::string& msg);
  void ShowErrorPopUp(StringValueType stringValueType);
  void ShowPopUp(WarningCategory category, StringValueType stringValueType);
  void ShowPopUp(WarningCategory category, StringValueType description, StringValueType firstText, Method firstMethod);
  void ShowPopUp(WarningCategory category, StringValueType description, StringValueType firstText, Method firstMethod,
                 StringValueType secondText, Method secondMethod);
  void ShowPopUp(WarningCategory category, const std::string& description, const std::string& firstText,
                 Method firstMethod);
  void ShowPopUp(WarningCategory category, const std::string& description, const std::string& firstText,
                 Method firstMethod, const std::string& secondText);
  void ShowPopUp(WarningCategory category, const std::string& description, const std::string& firstText,
                 Method firstMethod, const std::string& secondText, Method secondMethod);

  void ShowLoadingPopUp(float seconds, bool hasQuote);
  void ShowLoadingPopUp(StringValueType description, StringValueType failMessage, float failTimer, bool hasQuote);
  void ShowLoadingPopUpAdmin(const std::string& loadingMessage, StringValueType failMessage, float failTimer);
  void ShowReconnectWindow(WarningCategory category, const std::string& description, const std::string& firstText,
                           Method firstMethod);
  void ShowReconnectWindowForPlayers(const std::vector<std::vector<std::string>>& players);
  void ShowQuickPopUp(const std::string& message);
  void ShowIngredientLearned(const std::string& itemId, bool isNew);
  void ShowQuickUIAnimation(platform::SpritePtr sprite, const std::string& txt,
                            QuickUIAnimation::QuickUIAnimationType quickUIAnimationType, bool isNew);
  void ShowTrophies(const std::vector<TrophyProgessData>& trophies);

  void ClosePopUpWindow();
  void CloseReconnectWindow();
  void CloseLoadingPopUp();
  void HideLoadingPopUp();
  void HideReconnect();
  // The shell's gem window, when it has one (the not-enough-gems pop-up then offers it).
  void GoToGemWindow();
  // The quit question of a window's quit button.
  void PromptQuit();
  // The loading pop-up waited past its time-out.
  void LoadingTimedOut(StringValueType failedMessage);

  // A window still playing its closing animation counts as on.
  bool IsPopUpOn() const;
  // While the loading pop-up waits; it stops as soon as the pop-up starts closing.
  bool IsLoading() const;
  bool IsLoadscreenOn() const;
  // Message pop-ups asked for and not shown yet.
  size_t WaitingCount() const { return _waiting.size(); }

  void EscPressed();
  void EnterPressed() {}
  void Init() {}

 protected:
  void Initialise() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  struct Content {
    WarningCategory category{};
    std::string message;
    std::string firstText;
    Method first;
    std::string secondText;
    Method second;
  };
  void Ask(Content content);
  void ScheduleOpening();
  void OpenNext();
  void Open(PopUpWindow& window);
  Method Close();

  std::deque<Content> _waiting;
  bool _openingScheduled = false;
  static inline platform::SingleInstance<PopUpSubHandler> s_instance;
};
