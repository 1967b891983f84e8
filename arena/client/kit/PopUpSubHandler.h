/*
 * Gives the client a single access point for pop-ups through Instance(), with overloads that take
 * either a string key or a finished text. The loading state is one flag, set by the loading
 * requests and read by the query methods. While the handler is set up it also answers HideOnLoad's
 * question whether loading is going on.
 */
#pragma once
// The arena client's one pop-up service: message, error, loading, reconnect and quick pop-ups.
// Until the pop-up windows exist on screen, each request writes its text to the log so that no
// message is lost silently.
#include <functional>
#include <string>
#include <vector>

#include "foundation/HideOnLoad.h"
#include "platform/core/SceneObject.h"

// Declared with its underlying type, so the enum can be passed by value here without including its
// full list of values.
enum class StringValueType : int32_t;

enum class WarningCategory : int32_t { Warning = 1, Error = 2, Success = 3 };

// A scene component that claims the single instance when it initialises and releases it when
// destroyed.
class PopUpSubHandler : public platform::Component {
 public:
  using Method = std::function<void()>;

  // Can be null when no handler holds the instance, so callers check it first, as
  // LoadingScreen::Show does.
  static PopUpSubHandler* Instance() { return s_instance.Get(); }

  void ShowErrorPopUp(const std::string& msg);
  void ShowErrorPopUp(StringValueType stringValueType);
  // Key and text overloads cannot be mixed up, because a scoped enum does not convert from a
  // number or a string.
  void ShowPopUp(WarningCategory category, StringValueType stringValueType);
  void ShowPopUp(WarningCategory category, StringValueType description, StringValueType firstText, Method firstMethod);
  void ShowPopUp(WarningCategory category, StringValueType description, StringValueType firstText, Method firstMethod,
                 StringValueType secondText, Method secondMethod);
  void ShowPopUp(WarningCategory category, const std::string& description, const std::string& firstText,
                 Method firstMethod);
  // The second button only has a caption here; the next overload gives it a method as well.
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

  void ClosePopUpWindow();
  void CloseReconnectWindow();
  void CloseLoadingPopUp();
  void HideLoadingPopUp();
  void HideReconnect();

  // True while the loading pop-up is shown.
  bool IsLoading() const { return _loading; }
  // This and IsPopUpOn read the same flag as IsLoading, so the three answers always agree.
  bool IsLoadscreenOn() const { return _loading; }
  bool IsPopUpOn() const { return _loading; }
  // Sets the flag directly, without a loading request and its texts.
  void SetLoading(bool loading) { _loading = loading; }

  void EscPressed() {}
  void EnterPressed() {}
  void Init() {}

 protected:
  void Initialise() override {
    s_instance.Claim(this);
    // Registered with this as owner and reading the flag on each call, so HideOnLoad gets the
    // current state rather than a copy taken at set-up.
    HideOnLoad::Loading.Set(this, [this] { return IsLoading(); });
  }
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  // The only state the handler keeps between requests.
  bool _loading = false;
  static inline platform::SingleInstance<PopUpSubHandler> s_instance;
};
