#pragma once
// The owner of the shared windows of the Zorv game: each is created from its template the first
// time it is asked for, under the manager, and reused. It is the run's window host while it lives.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/CurrentInstance.h"
#include "platform/base/Event.h"
#include "platform/core/SceneObject.h"
#include "zorv/run/ZorvWindows.h"
#include "zorv/screens/ZorvWindow.h"

// Only passed along here; the keys themselves are in foundation/records/StringValueType.h.
enum class StringValueType : int32_t;

namespace platform {
class Label;
}
class ZorvNotificationLayer;
class ZorvPurchaseWindow;
class PurchaseManager;
class ZorvInventory;
class ZorvLootWindow;
class ZorvItemReceivedWindow;
class ZorvSpellWindow;
class ZorvSpellDescription;
class ZorvTipWindow;
class ZorvItemDescriptionWindow;
struct ZorvItemData;

// The confirmation pop-up: a text and up to two buttons; a button closes it, then runs its action.
// Backing out (return key, closing the last window) answers no when there is a no button, and runs
// the only button's action when there is none.
class ZorvConfirmationPopUp : public ZorvWindow {
 public:
  void CloseWindow() override;
  // Hides the pop-up without answering.
  void Close();
  platform::Ref<platform::Label> _text;
  std::vector<platform::Ref<platform::SceneObject>> _buttons;
  void ShowPopUp(const std::string& text, std::vector<ZorvPopUpButton> buttons);
  const std::string& Text() const { return _shownText; }
  // Presses a button by index (tests and scripted runs); false when there is none.
  bool Press(size_t index);

 private:
  std::string _shownText;
  std::vector<ZorvPopUpButton> _actions;
};

class ZorvQuitScreen : public ZorvWindow {
 public:
  static ZorvQuitScreen* Instance() { return s_instance.Get(); }
  void Resume();
  void Quit();

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroyed() override;

 private:
  static inline platform::SingleInstance<ZorvQuitScreen> s_instance;
};

// The story warning: blinks, and no close removes it.
class ZorvWarning : public ZorvWindow {
 public:
  platform::Ref<platform::Label> _text;
  // clang-format off
  std::string textToType = "WARNING: ALL CHARACTERS AND EVENTS IN THIS STORY, EVEN THOSE BASED ON REAL PEOPLE, ARE ENTIRELY FICTIONAL. ALL VOICES ARE TAKEN OUT OF CONTEXT FOR COMEDIC AND PARODIC PURPOSES";
  // clang-format on
  std::vector<std::string> textToTypeArray;
  int count = 0;
  bool _mustBeDestroyed = false;
  static inline float StartTime = -1;
  void Display();
  void Kill();
  void CloseWindow() override {}

 protected:
  void OnFirstFrame() override;
  void Tick() override;
};

class ZorvWindowManager : public platform::Component, public ZorvWindowHost {
 public:
  static ZorvWindowManager* Instance() { return s_instance.Get(); }
  static inline platform::SingleInstance<ZorvWindowManager> s_instance;
  static constexpr const char* QuitScreenTemplate = "ZorvWindows/QuitScreen";
  static constexpr const char* LoadWindowTemplate = "ZorvWindows/LoadWindow";
  static constexpr const char* OptionsTemplate = "ZorvWindows/Options";
  static constexpr const char* PopUpTemplate = "ZorvWindows/PopUp";
  static constexpr const char* PurchaseWindowTemplate = "ZorvWindows/PurchaseWindow";
  static constexpr const char* InventoryTemplate = "ZorvWindows/Inventory";
  static constexpr const char* LootWindowTemplate = "ZorvWindows/LootWindow";
  static constexpr const char* ItemReceivedTemplate = "ZorvWindows/ItemReceived";
  static constexpr const char* SpellWindowTemplate = "ZorvWindows/SpellBook";
  static constexpr const char* SpellDescriptionTemplate = "ZorvWindows/SpellDescription";
  static constexpr const char* TipTemplate = "ZorvWindows/Tip";
  static constexpr const char* ItemDescriptionTemplate = "ZorvWindows/ItemDescription";

  platform::Ref<ZorvConfirmationPopUp> _popUp;
  platform::Ref<ZorvQuitScreen> _quitScreen;
  platform::Ref<ZorvWindow> _loadWindow;
  platform::Ref<ZorvWindow> Options;
  platform::Ref<ZorvNotificationLayer> _notifications;
  platform::Ref<ZorvPurchaseWindow> _purchaseWindow;
  platform::Ref<ZorvInventory> _inventory;
  platform::Ref<ZorvLootWindow> _lootWindow;
  platform::Ref<ZorvItemReceivedWindow> _itemReceived;
  platform::Ref<ZorvSpellWindow> _spellWindow;
  platform::Ref<ZorvSpellDescription> _spellDescription;
  platform::Ref<ZorvTipWindow> _tip;
  platform::Ref<ZorvItemDescriptionWindow> _itemDescription;
  // The gold store's link to the purchase service, for as long as this manager lives.
  std::shared_ptr<PurchaseManager> _purchases;

  void Init();
  ZorvConfirmationPopUp* PopUp();
  ZorvQuitScreen* QuitScreen();
  ZorvWindow* LoadWindow();
  static void ShowQuitScreen();
  static void OpenOptions();
  static void CloseLastWindow();
  static void OpenPurchaseWindow();
  // Tells the player which items the loot brought: the loot window, for a loot of at least one item.
  void ShowLoot(const std::vector<ZorvItemData>& items);
  static void ShowLootWindow(const std::vector<ZorvItemData>& items);
  static void ShowItemReceived();
  static void OpenInventory();
  // Gives `transform` the place the heads-up display holds among its siblings, so the display stays
  // in front of it. Only a sibling of the display can stand behind it: elsewhere its place stays.
  static void PlaceBehindStats(platform::SceneObject* transform);
  // The heads-up display's object; the display installs it.
  static inline platform::Provider<platform::SceneObject*()> StatsObject;
  static void ShowSpellWindow();
  static ZorvSpellDescription* ShowSpellDescription();
  static void OpenTip(const std::string& text);
  static ZorvItemDescriptionWindow* ShowItemDescription(const ZorvItemData& item);

  // The pop-up forms: by text keys or by texts; a no button shows only when it has a caption.
  using Method = std::function<void()>;
  void ShowPopUp(StringValueType text, StringValueType yes, Method yesHandler, StringValueType no);
  void ShowPopUp(StringValueType text, StringValueType yes, Method yesHandler);
  void ShowPopUp(const std::string& text, const std::string& yes, Method yesHandler, const std::string& no);
  void ShowPopUp(const std::string& text, const std::string& yes, Method yesHandler);
  void ShowPopUp(const std::string& text, const std::string& ok);
  void ShowPopUp(const std::string& text, const std::string& yes, Method yesHandler, const std::string& no,
                 Method noHandler);

  // ZorvWindowHost.
  void ShowPopUp(const std::string& text, std::vector<ZorvPopUpButton> buttons) override;
  void CloseLast() override { CloseLastWindow(); }
  void CloseAll() override { ZorvWindow::CloseAllWindows(); }
  void SetLoadScreen(bool visible) override;

 protected:
  void Initialise() override;
  void OnDestroyed() override;

 private:
  platform::SceneObject* Create(const char* path);
};

// The window templates, built as a scene editor would have laid them out.
void RegisterZorvWindowTemplates();
