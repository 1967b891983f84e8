#pragma once
// The authoring tool's shell: the data set holder, the view with its console and one output line,
// its mediator (loading, saving and the batch actions of the data set), the back-button register,
// the switchable quick menus and the self-hiding note. The tool opens only in a developer run.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "arena/client/kit/ports/AuthoringPort.h"
#include "arena/data/AuthoringDataSet.h"
#include "arena/data/LocalisationManager.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Event.h"
#include "platform/binding/Command.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/Signal.h"
#include "platform/binding/View.h"
#include "platform/ui/UiForward.h"
#include "foundation/records/MessageRecords.h"

// The data set every editor of the tool edits.
class AssetMakerData : public platform::Component, public AuthoringDataSet {};

class AssetMakerMediator;

class AssetMakerView : public platform::View {
 public:
  struct AssetMakerStringCommands {
    static constexpr std::string_view Help = "help";
    static constexpr std::string_view GenerateStatData = "GenerateStatData";
    static constexpr std::string_view Save = "save";
    static constexpr std::string_view LoadAlpha = "load alpha";
    static constexpr std::string_view LoadBeta = "load";
    static constexpr std::string_view LoadLocal = "load local";
    static constexpr std::string_view UpdateServer = "update server catalogs";
    static constexpr std::string_view Generate_Item_Data = "create items";
    static constexpr std::string_view Generate_Names = "create names";
    static constexpr std::string_view Generate_Creature_Stats = "create creature stats";
    static constexpr std::string_view Merge_Tovan_Data = "merge tovan";
  };

  platform::Ref<platform::InputField> _catalogLocation;
  platform::Ref<platform::InputField> _console;
  platform::Ref<platform::Label> _output;
  std::vector<platform::Ref<platform::SceneObject>> _catalogButtons;
  platform::Ref<::AssetMakerData> AssetMakerData;
  platform::Ref<::AssetMakerMediator> AssetMakerMediator;
  std::vector<platform::Ref<platform::SceneObject>> _destroyOnCreate;

  void UpdateOutput(const std::string& text);
  const std::string& OutputText() const;
  void ShowCatalogButton(bool show);
  void Save();
  // Runs the console on the field's text (end of an edit).
  void UpdateInput();
  void ShowHelp();
  static std::string HelpText();
  // Wires the fields once the view's objects are made (hidden ones too): the builder calls it.
  void Create();

 protected:
  void Initialise() override { RegisterWithContext(); }

 private:
  std::string _outputText;
};

class AssetMakerMediator : public platform::MediatorOf<AssetMakerView>, public AuthoringPort {
 public:
  static AssetMakerMediator* Instance() { return s_instance.Get(); }
  bool IsOpen() override { return true; }
  bool EnterLobby() override {
    OnEnterLobby();
    return true;
  }
  bool TakesBackKey() override { return TryPressBackButton(); }
  platform::Ref<platform::Button> CurrentBackButton;

  ::AssetMakerData* Data() const;
  void OnEnterLobby();
  bool TryPressBackButton();
  void RegisterBackButton(platform::Button* button);
  void UnRegisterBackButton(platform::Button* button);

  void LoadAlpha();
  void LoadBeta();
  void LoadLocalData();
  void Save();
  void MergeTovan();
  void Generate_Creature_Stats();
  void GenerateVarrinNames();
  void GenerateNewVarrinNames();
  // The catalogue changed: every editor's browser rebuilds.
  void OnCatalogUpdated();
  // Text export and import of the data set and the string table.
  void ExportTexts();
  void ImportTexts();
  // Rebuilds the English column of the string table from the built-in texts, after a question.
  void TryCreateStringData();
  void CreateNewStrings();

  // The menus of the tool (2 sign-in, 6 lobby): its own quick menus, else the shell's menu manager.
  static void GoToMenu(int32_t menuCode);
  // Told after each load, for the editors' browsers.
  static inline platform::Event<> CatalogUpdated;

 protected:
  void OnRegister() override;
  void OnRemove() override;
  void Tick() override;

 private:
  void Show(const AuthoringOutcome& outcome);
  platform::Lease _portLease;
  static inline platform::SingleInstance<AssetMakerMediator> s_instance;
};

// Registers its own button as the one the back key clicks while it is enabled.
class AssetMakerBackButton : public platform::Component {
 public:
  platform::Ref<platform::Button> Button;

 protected:
  void Initialise() override;
  void OnShown() override;
  void OnHidden() override;
};

// One of the tool's switchable menus.
class QuickMenu : public platform::Component {
 public:
  void Show();
  void Hide();
};

// Shows one quick menu among its direct children at a time.
class MenuCanvas : public platform::Component {
 public:
  static MenuCanvas* Instance() { return s_instance.Get(); }
  void ShowMenu(QuickMenu* quickMenu);
  // The quick menu of the child with that name (nothing when there is none).
  QuickMenu* MenuNamed(const std::string& name) const;

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnFirstFrame() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  bool _chosen = false;  // a menu was asked for before the first frame
  static inline platform::SingleInstance<MenuCanvas> s_instance;
};

// The tool's self-hiding note: its first child, shown for a time of the game clock. Zero seconds
// (or less) shows it until a later call's time runs out.
class QuickPopUp : public platform::Component {
 public:
  static QuickPopUp* Instance() { return s_instance.Get(); }
  platform::Ref<platform::Label> _message;
  float timer = 0;
  void ShowPopUp(const std::string& message, float seconds);

 protected:
  void Initialise() override { s_instance.Claim(this); }
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override { s_instance.Release(this); }

 private:
  platform::SceneObject* Note() const;
  static inline platform::SingleInstance<QuickPopUp> s_instance;
};

class EnterAssetMakerLobbyCommand : public platform::Command {
 public:
  void Execute() override;
};
class ReturnToMainCommand : public platform::Command {
 public:
  void Execute() override;
};
class EnterAssetMakerLobbySignal : public platform::Signal<> {};
class ReturnToMainSignal : public platform::Signal<> {};

// A message no part of the game sends or reads.
struct CatalogBetaMessage : MessageBase {
  bool operator==(const CatalogBetaMessage&) const = default;
};
