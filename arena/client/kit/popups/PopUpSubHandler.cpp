/*
 * Turns requests for messages, errors, questions, loading waits and reconnect notices into calls
 * on the scene's pop-up windows. The message overloads pack their texts and button methods into a
 * Content and pass it to Ask, which queues it; an end-of-frame call opens the front entry, and the
 * message window's Closed event schedules the next. Loading, reconnect and quick pop-ups skip that
 * queue and go straight to their own windows. Initialise has to run first, since it claims the
 * shared instance, makes the windows if none is set and subscribes to Closed. A request whose
 * window is absent ends in a log line.
 */
#include "arena/client/kit/popups/PopUpSubHandler.h"

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/popups/PopUpScreens.h"
#include "arena/client/kit/ports/ShellPort.h"
#include "arena/data/LobbyContent.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/core/Callbacks.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace {
std::string Text(StringValueType key) { return GameStringPool::GetString(key); }
}  // namespace

// Only a handler with none of its four windows gets the standard set. One that has some of them
// keeps just those, and a request for a missing one is then logged instead of shown.
void PopUpSubHandler::Initialise() {
  s_instance.Claim(this);
  // A handler placed without its windows makes the standard ones, on a canvas of its own above the
  // scenes' canvases, so every message still reaches the player.
  if (!_popUpWindow && !_reconnectWindow && !_loadingPopUp && !_quickPopUp) {
    // Built in a scope of its own: each window starts once its buttons are set, or they answer nothing.
    platform::BuildScope scope;
    Canvas* canvas = DefaultControls::CreateCanvas("PopUpCanvas", kOwnCanvasOrder, Object());
    PopUpScreens::CreatePopUpWindows(canvas->Object(), *this);
  }
  HideOnLoad::Loading.Set(this, [this] { return IsLoading(); });
  // OnShown starts the waiting clock only when this flag is set; without it the loading pop-up
  // would neither move its dots nor time out.
  if (_loadingPopUp) _loadingPopUp->IsLoadScreen = true;
  CloseLoadingPopUp();
  ClosePopUpWindow();
  CloseReconnectWindow();
  if (_popUpWindow)
    _popUpWindow->Closed.Add(this, [this] {
      // Schedules instead of opening here, so the window finishes closing before it is filled
      // again.
      if (!_waiting.empty()) ScheduleOpening();
    });
  // Trophies the player store merged are shown as they came.
  PlayerData::TrophiesReceived.Add(this, [this](const std::vector<TrophyProgessData>& trophies) { ShowTrophies(trophies); });
}

// The stock button method that just closes the message window. It holds a Ref rather than a bare
// pointer because the button may be pressed after this handler is gone; the press then does
// nothing.
PopUpSubHandler::Method PopUpSubHandler::Close() {
  return [self = Ref<PopUpSubHandler>(this)] {
    if (self) self->ClosePopUpWindow();
  };
}

// --- message pop-ups ---

void PopUpSubHandler::ShowErrorPopUp(const std::string& msg) {
  Ask({WarningCategory::Error, msg, Text(StringValueType::OK), Close(), "", nullptr});
}

void PopUpSubHandler::ShowErrorPopUp(StringValueType key) { ShowErrorPopUp(Text(key)); }

void PopUpSubHandler::ShowPopUp(WarningCategory category, StringValueType key) {
  Content c{category, Text(key), Text(StringValueType::OK), Close(), "", nullptr};
  // Running short of gems adds a second button, but only when the shell has a window to send the
  // player to: the choice is then OK or GET_GEM, otherwise OK alone.
  if (key == StringValueType::FAILED_BUY_NOT_ENOUGH_GEMS && ShellPort::Get().HasGemWindow()) {
    c.secondText = Text(StringValueType::GET_GEM);
    c.second = [self = Ref<PopUpSubHandler>(this)] {
      if (self) self->GoToGemWindow();
    };
  }
  Ask(std::move(c));
}

void PopUpSubHandler::ShowPopUp(WarningCategory category, StringValueType description, StringValueType firstText,
                                Method firstMethod) {
  Ask({category, Text(description), Text(firstText), std::move(firstMethod), "", nullptr});
}

void PopUpSubHandler::ShowPopUp(WarningCategory category, StringValueType description, StringValueType firstText,
                                Method firstMethod, StringValueType secondText, Method secondMethod) {
  Ask({category, Text(description), Text(firstText), std::move(firstMethod), Text(secondText), std::move(secondMethod)});
}

void PopUpSubHandler::ShowPopUp(WarningCategory category, const std::string& description, const std::string& firstText,
                                Method firstMethod) {
  Ask({category, description, firstText, std::move(firstMethod), "", nullptr});
}

void PopUpSubHandler::ShowPopUp(WarningCategory category, const std::string& description, const std::string& firstText,
                                Method firstMethod, const std::string& secondText) {
  // SetButtons hides a button that has no method, so a second text given alone is paired with
  // plain closing.
  Ask({category, description, firstText, std::move(firstMethod), secondText, Close()});
}

void PopUpSubHandler::ShowPopUp(WarningCategory category, const std::string& description, const std::string& firstText,
                                Method firstMethod, const std::string& secondText, Method secondMethod) {
  Ask({category, description, firstText, std::move(firstMethod), secondText, std::move(secondMethod)});
}

void PopUpSubHandler::Ask(Content content) {
  const char* kind = content.category == WarningCategory::Error ? "error" : content.second ? "question" : "message";
  Log::Info(std::string("pop-up ") + kind + ": " + content.message);
  // Hidden before the window check, so the wait ends even when there is no message window to show
  // the text.
  HideLoadingPopUp();
  if (!_popUpWindow) {
    Log::Warning("pop-up not shown, the scene has no message window: " + content.message);
    return;
  }
  _waiting.push_back(std::move(content));
  ScheduleOpening();
}

// Owner-bound end of the frame, not the scheduler's: a scene switch cancels the scheduler's calls,
// and a message asked for just before one must still reach the player.
void PopUpSubHandler::ScheduleOpening() {
  // Requests made in the same frame share one call. Three messages asked together queue three
  // entries but schedule once: the first opens, and each closing schedules the next.
  if (_openingScheduled) return;
  _openingScheduled = true;
  Callbacks::AtEndOfFrame(this, [this] {
    // Cleared before OpenNext, because opening can fire Closed, whose listener must be able to
    // schedule again.
    _openingScheduled = false;
    OpenNext();
  });
}

void PopUpSubHandler::OpenNext() {
  PopUpWindow* window = _popUpWindow.Get();
  if (!window || _waiting.empty()) return;
  // The one on screen is read first; the next opens when it has closed.
  if (window->IsOpen()) return;
  // Taken off the queue before the window is touched: Open may fire Closed, whose listener checks
  // what is still waiting, and this message must no longer count.
  Content c = std::move(_waiting.front());
  _waiting.pop_front();
  if (PopUpIcon* icon = window->GetPopUpIcon()) icon->SetIcon(c.category);
  window->SetWindowMessage("", c.message);
  window->SetButtons(c.firstText, std::move(c.first), c.secondText, std::move(c.second));
  Open(*window);
}

// Shared last step of the message and reconnect windows. Texts and buttons must be set by now,
// since Select picks its target from the buttons that are active.
void PopUpSubHandler::Open(PopUpWindow& window) {
  // A window still active here is playing its closing animation, or is a reconnect window being
  // shown again. Deactivating it first makes Show a real activation, so the closing state and the
  // animator start afresh.
  if (window.Object()->ActiveSelf()) window.HideWindowObject();
  HideLoadingPopUp();
  // The last sibling is drawn on top of the others under the same parent.
  window.Object()->SetAsLastSibling();
  window.Select();
  window.Show();
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot("miss");
}

// --- closing ---

void PopUpSubHandler::ClosePopUpWindow() {
  if (_popUpWindow) _popUpWindow->Hide();
}

void PopUpSubHandler::CloseReconnectWindow() {
  if (_reconnectWindow) _reconnectWindow->Hide();
}

void PopUpSubHandler::CloseLoadingPopUp() {
  if (_loadingPopUp) _loadingPopUp->Hide();
}

void PopUpSubHandler::HideLoadingPopUp() {
  if (!_loadingPopUp) {
    Log::Debug("no loading pop-up to hide");
    return;
  }
  _loadingPopUp->Hide();
}

void PopUpSubHandler::HideReconnect() {
  // Deactivates the window at once, whereas CloseReconnectWindow lets a closing animation play.
  if (_reconnectWindow && _reconnectWindow->Object()->ActiveSelf()) _reconnectWindow->HideWindowObject();
}

void PopUpSubHandler::GoToGemWindow() {
  // Asked again at the press, since the gem window may have gone after the button was offered.
  if (!ShellPort::Get().HasGemWindow()) return;
  ShellPort::Get().OpenGemWindow();
  ClosePopUpWindow();
}

void PopUpSubHandler::PromptQuit() {
  // Takes the message queue like other questions: asked while a message is up, it appears once
  // that one has closed.
  ShowPopUp(WarningCategory::Warning, StringValueType::QUIT_GAME, StringValueType::YES,
            [] { ShellPort::Get().TryDisconnectAndQuit(true); },
            StringValueType::CANCEL, Close());
}

void PopUpSubHandler::LoadingTimedOut(StringValueType failedMessage) {
  // Reached from the loading window's Tick after that window has hidden itself and stopped
  // waiting.
  Log::Warning("loading timed out: " + Text(failedMessage));
  // Without a shell nothing can be disconnected; the player is still told.
  const bool quit = !ShellPort::IsLent() || ShellPort::Get().TryDisconnectAndQuit(false);
  // The failure text is shown only if the port answered true, or if no shell is lent, in which
  // case the port is not called at all.
  if (quit)
    ShowPopUp(WarningCategory::Error, Text(failedMessage), Text(StringValueType::CANCEL), Close());
}

// --- state ---

bool PopUpSubHandler::IsPopUpOn() const {
  // The quick pop-up is left out, so a passing notice does not count as a pop-up being on.
  for (const Ref<PopUpWindow>& w : {_reconnectWindow, _popUpWindow, _loadingPopUp})
    if (w && w->Object()->ActiveSelf()) return true;
  return false;
}

bool PopUpSubHandler::IsLoading() const { return _loadingPopUp && _loadingPopUp->IsLoading(); }

bool PopUpSubHandler::IsLoadscreenOn() const { return IsLoading(); }

void PopUpSubHandler::EscPressed() {
  // Escape closes the message window only; loading and reconnect windows stay. Neither button's
  // method runs, so a question closed this way goes unanswered.
  if (_popUpWindow && _popUpWindow->Object()->ActiveSelf() && _popUpWindow->Enabled()) ClosePopUpWindow();
}

// --- loading, reconnect and quick pop-ups ---

void PopUpSubHandler::ShowLoadingPopUp(float seconds, bool hasQuote) {
  // The default wait: LOADING as the text, and SERVER_TIMEOUT as the message if the seconds run
  // out.
  ShowLoadingPopUp(StringValueType::LOADING, StringValueType::SERVER_TIMEOUT, seconds, hasQuote);
}

void PopUpSubHandler::ShowLoadingPopUp(StringValueType description, StringValueType failMessage, float failTimer, bool) {
  ShowLoadingPopUpAdmin(Text(description), failMessage, failTimer);
}

void PopUpSubHandler::ShowLoadingPopUpAdmin(const std::string& loadingMessage, StringValueType failMessage,
                                            float failTimer) {
  if (!_loadingPopUp) {
    Log::Warning("loading pop-up not shown, the scene has none: " + loadingMessage);
    return;
  }
  _loadingPopUp->ShowLoadingWindowAdmin(loadingMessage, failMessage, failTimer);
}

void PopUpSubHandler::ShowReconnectWindow(WarningCategory category, const std::string& description,
                                          const std::string& firstText, Method firstMethod) {
  // A reconnect notice takes the place of the loading and message pop-ups without queueing.
  // Messages still waiting stay in the queue.
  HideLoadingPopUp();
  ClosePopUpWindow();
  PopUpWindow* window = _reconnectWindow.Get();
  if (!window) {
    Log::Warning("reconnect window not shown, the scene has none: " + description);
    return;
  }
  if (PopUpIcon* icon = window->GetPopUpIcon()) icon->SetIcon(category);
  window->SetWindowMessage("", description);
  // No text and no method for the second button hides it.
  window->SetButtons(firstText, std::move(firstMethod), "", nullptr);
  Open(*window);
}

void PopUpSubHandler::ShowReconnectWindowForPlayers(const std::vector<std::vector<std::string>>& players) {
  ShowReconnectWindow(WarningCategory::Warning, "", "", nullptr);
  // Has to follow ShowReconnectWindow, which sets the same label to an empty text and would wipe
  // the player list.
  if (_reconnectWindow) _reconnectWindow->UpdateWaitingForPlayers(&players);
}

void PopUpSubHandler::ShowQuickPopUp(const std::string& message) {
  if (!_quickPopUp) {
    Log::Info("quick pop-up (none in the scene): " + message);
    return;
  }
  _quickPopUp->Object()->SetAsLastSibling();
  _quickPopUp->Show(message);
}

namespace {
QuickUIAnimationManager* AnimationsOf(PopUpSubHandler& handler) {
  // A manager set beforehand wins; otherwise the scene's one is looked up at first need and kept
  // in the field. With neither, the result is null and the callers only log.
  if (!handler._quickUIAnimationManager) {
    if (QuickUIAnimationManager* found = QuickUIAnimationManager::Instance()) handler._quickUIAnimationManager = found;
  }
  return handler._quickUIAnimationManager.Get();
}
}  // namespace

void PopUpSubHandler::ShowQuickUIAnimation(platform::SpritePtr sprite, const std::string& txt,
                                           QuickUIAnimation::QuickUIAnimationType quickUIAnimationType, bool isNew) {
  if (QuickUIAnimationManager* animations = AnimationsOf(*this))
    animations->ShowAnimation(std::move(sprite), txt, quickUIAnimationType, isNew);
  else
    Log::Debug("no quick animations to show: " + txt);
}

void PopUpSubHandler::ShowTrophies(const std::vector<TrophyProgessData>& trophies) {
  if (QuickUIAnimationManager* animations = AnimationsOf(*this)) animations->ShowTrophyAnimation(trophies);
  else Log::Debug("no quick animations to show the trophies");
}

void PopUpSubHandler::ShowIngredientLearned(const std::string& itemId, bool isNew) {
  const auto* catalog = LobbyContent::CatalogExpanded();
  // The lookup is skipped without a catalogue or with an empty id, which then ends like an unknown
  // item: a log line and no animation.
  const CatalogItemExpanded::Ptr* entry = catalog && !itemId.empty() ? catalog->Find(itemId) : nullptr;
  if (!entry || !*entry) {
    Log::Debug("Could not show ingredient animation for: " + itemId);
    return;
  }
  if (QuickUIAnimationManager* animations = AnimationsOf(*this))
    animations->ShowIngredientLearned((*entry)->SpriteId().value_or(""), (*entry)->DisplayName(), isNew);
  else
    Log::Debug("no quick animations to show the ingredient: " + itemId);
}
