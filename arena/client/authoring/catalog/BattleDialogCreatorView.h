#pragma once
// The battle quote editor: the English lines a unit kind says in one situation, one per row. A
// save replaces only the English lines of that unit and situation; the other languages stay.
#include <cstdint>
#include <string>
#include <vector>

#include "arena/client/authoring/AssetMaker.h"
#include "platform/base/CurrentInstance.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/ui/UiForward.h"

class BattleDialogPanel;
class BattleDialogSlot;

class BattleDialogCreatorView : public platform::View {
 public:
  // The quote situations offered, by number.
  static const std::vector<std::string>& ContextNames();

  platform::Ref<platform::Dropdown> _unitName, _quoteContext;
  platform::Ref<platform::Button> _btn_Save;
  platform::Ref<::BattleDialogPanel> BattleDialogPanel;
  platform::Ref<::AssetMakerData> AssetMakerData;

  void Init();
  void RefreshCurrentView();
  int GetUnitName() const;
  int GetContextType() const;
  void SetUnitName(int value);
  void SetQuoteContext(int value);
  void LoadQuote(int unit, int context, const QuoteStrings& quotes);
  BattleQuote GetBattleQuote() const;
  void Save();

 protected:
  void Initialise() override { RegisterWithContext(); }
  void OnFirstFrame() override;

 private:
  bool _initialised = false;
};

class BattleDialogCreatorMediator : public platform::MediatorOf<BattleDialogCreatorView> {
 public:
  static BattleDialogCreatorMediator* Instance() { return s_instance.Get(); }
  platform::Ref<::AssetMakerData> AssetMakerData;
  platform::Ref<BattleDialogSlot> CurrentSelectedSlot;

  void LoadBattleQuote(int unit, int context);
  // Saves the rows as the English lines of the pair the dropdowns show.
  void Save();
  void OnSlotSelected(BattleDialogSlot* row);
  void DestroySlot(BattleDialogSlot* row);
  // The pair whose lines the rows hold, and whether the rows differ from what was loaded.
  int ShownUnit() const { return _shownUnit; }
  int ShownContext() const { return _shownContext; }
  bool RowsChanged() const;

 protected:
  void OnRegister() override;
  void OnRemove() override { s_instance.Release(this); }

 private:
  friend class BattleDialogCreatorView;
  void SavePair(int unit, int context);
  int _shownUnit = -1;
  int _shownContext = -1;
  std::vector<std::string> _loadedLines;
  static inline platform::SingleInstance<BattleDialogCreatorMediator> s_instance;
};

class BattleDialogPanel : public platform::Component {
 public:
  // Longest line a row takes (characters).
  static constexpr int kLineLimit = 300;

  platform::Ref<platform::Button> _btn_MoveDialogUp, _btn_MoveDialogDown, _btn_Add_Dialog;
  platform::Ref<platform::SceneObject> Content;
  std::string SlotPrefab;

  void Init();
  BattleDialogSlot* AddDialog(const std::string& text);
  void AddEmptyDialog();
  void SetQuotes(const QuoteStrings& quotes);
  QuoteStrings GetQuotes() const;
  void DeselectAll();
  void DeleteAll();
  void OnMoveUp();
  void OnMoveDown();
  // A row was selected: the move buttons show while one is.
  void OnSlotSelected();
  std::vector<BattleDialogSlot*> Rows() const;

 protected:
  void Tick() override;

 private:
  void Move(int by);
};

class BattleDialogSlot : public platform::Component {
 public:
  platform::Ref<platform::InputField> InputField;
  platform::Ref<platform::Button> SelectedButton;
  platform::Ref<platform::Label> Text;

  void Init();
  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value);
  const std::string& StringValue() const { return stringValue; }
  void SetStringValue(const std::string& value);
  void OnInputfieldUpdated(const std::string& text);
  void SelectSlot();

 private:
  bool isSelected = true;
  std::string stringValue;
};
