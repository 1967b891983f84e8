#pragma once
// The frame every catalog entry editor of the authoring tool stands on: name and description
// fields in nine languages, the picture, the prices, the stat and effect lists, New, Save and
// Delete with their questions, arrow-key stepping between entries of one kind and the hand-out of
// new item ids through the catalog's index entry. Every change ends in the shell's one Save.
// Also here: the stat list and its rows, and the editors' mediators.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/kit/popups/PopUpWindow.h"
#include "foundation/records/CatalogRecords.h"
#include "foundation/records/TitleRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Log.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/ui/UiForward.h"

class CatalogDisplayView;
class EffectsCreatorPanel;
class ItemImageBrowser;
class StatsCreatorPanel;

// A copy of the English field under the same parent, named after its language, in its place, size
// and text look.
platform::InputField* CopyLanguageField(platform::InputField& english, int language);

class CatalogCreatorView : public platform::View {
 public:
  static constexpr const char* INDEX_ITEM = "IndexItem";
  static constexpr int kLanguages = 9;
  // Longest name and description a field takes (characters).
  static constexpr int kNameLimit = 120;
  static constexpr int kDescriptionLimit = 2000;
  // Prices take nine digits: every such number fits the catalog's 32-bit price.
  static constexpr int kPriceDigits = 9;

  platform::Ref<platform::Image> _itemImage;
  platform::Ref<platform::Label> _itemIdText;
  platform::Ref<platform::SceneObject> _nameHolder, _descriptionHolder;
  platform::Ref<platform::Label> _levelText;
  platform::Ref<platform::Dropdown> _languageDropDown;
  platform::Ref<platform::InputField> _costGold, _costGem, _costRealMoneys;
  platform::Ref<platform::Button> _newItemButton, _saveButton, _deleteButton;
  platform::Ref<ItemImageBrowser> _itemImageBrowser;

  platform::Ref<::CatalogDisplayView> CatalogDisplayView;
  platform::Ref<::AssetMakerData> AssetMakerData;
  std::array<platform::Ref<platform::InputField>, kLanguages> DisplayNameInputField;
  std::array<platform::Ref<platform::InputField>, kLanguages> DescriptionInputField;
  int32_t LanguageType = 0;
  // The entry being edited (a copy: a loaded entry goes back into the catalog by its id on save).
  ::CatalogItem CatalogItem;
  platform::Ref<::StatsCreatorPanel> StatsCreatorPanel;
  platform::Ref<::EffectsCreatorPanel> EffectsCreatorPanel;
  TitleCatalogItem _customLocalData;
  int32_t creatorUpdateCount = 0;

  // The creation step: the builder calls it once the view's objects are made.
  virtual void Create();
  virtual void LoadItem(const ::CatalogItem* catalogItem);
  virtual bool SaveItem();
  virtual void ClearItem();
  virtual void TryDelete();
  virtual void DeleteItem();
  virtual void OnCatalogUpdated(bool save);
  virtual void Init();
  virtual void ToggleLanguage(platform::Dropdown* dropDown);
  virtual void UpdateImage(platform::Image* image);

  int32_t GoldCost() const;
  std::optional<::Stats> Stats() const;
  std::optional<::ItemEffects> Effects() const;
  // Whether the edited entry is an entry of the catalog (not a new one).
  bool IsLoadedEntry() const { return _inCatalog; }
  // The picture's sprite id as it will be saved.
  const std::string& SpriteId() const { return _spriteId; }
  void SetSpriteId(const std::string& spriteId) { _spriteId = spriteId; }

  // The catalog's entry of an id (never the index entry), and the index entry.
  AuthoringCatalogItem* FindInCatalog(const std::string& itemId) const;
  AuthoringCatalogItem* IndexEntry() const;

  // The next or previous entry of the edited entry's kind (wrapping); nothing for a new entry.
  void StepEntry(int direction);

 protected:
  // Registers once the builder has set every field (its mediator then runs Init).
  void Initialise() override { RegisterWithContext(); }
  void OnFirstFrame() override;
  void Tick() override;
  // The per-frame step: keys, then the periodic refresh.
  virtual void UpdateCreator();

  // The texts of the fields, by language code, for every language whose field is not empty.
  platform::Dictionary<std::string, std::string> FieldTexts(bool names) const;
  void FillFields(const platform::Dictionary<std::string, std::string>& texts, bool names);
  void ClearFields();
  // Shows a pop-up: with "Ok" only, or with a second button.
  static void ShowMessage(WarningCategory category, const std::string& text);
  static void ShowQuestion(const std::string& text, const std::string& yes, std::function<void()> onYes);
  // The concrete editors write their class and custom data into the entry here, before the one
  // write of the set.
  virtual void WriteCustomData(::CatalogItem&) {}
  // Refuses a save whose rows name no value (a message, nothing written); true when all name one.
  bool RowsNameValues() const;

  // Loads a record of a title set into the editor: nothing while a load runs (`loading`); a
  // missing record only clears the editor. `show` puts up the record's own fields, then its names
  // and descriptions follow and it may be deleted.
  template <class Record, class Show>
  void LoadRecord(bool& loading, const Record* record, Record& edited, Show&& show) {
    if (loading) {
      platform::Log::Debug("Is Loading......");
      return;
    }
    std::optional<Record> given = record ? std::optional<Record>(*record) : std::nullopt;
    loading = true;
    ClearItem();
    if (!given) {
      platform::Log::Debug("Effect Data is null...");
      loading = false;
      return;
    }
    edited = *given;
    show();
    FillFields(edited.DisplayNames, true);
    FillFields(edited.Descriptions, false);
    ShowDeleteButton(true);
    loading = false;
  }
  void ShowDeleteButton(bool shown);

  bool _inCatalog = false;
  bool _initialised = false;
  std::string _spriteId;
};

// The stat list: one row per stat entry; the template row is its first StatSlot child, rows live
// under _content.
class StatSlot;
class StatsCreatorPanel : public platform::Component {
 public:
  platform::Ref<platform::Button> _addButton;
  platform::Ref<platform::SceneObject> _content;
  // The template the rows are made from.
  std::string _rowTemplate;

  void Create();
  StatSlot* CreateStat(const Stat* stat);
  std::optional<Stat> GetStatSlot(int statName) const;
  ::Stats Stats() const;
  void Clear();
  void AddStats(const ::Stats* stats);
  std::vector<StatSlot*> Rows() const;
};

class StatSlot : public platform::Component {
 public:
  platform::Ref<platform::Dropdown> _statName, _statType;
  platform::Ref<platform::InputField> _value;
  int64_t id = 0;

  ::Stat Stat() const;
  void SetStat(const ::Stat* stat);
  void Delete();
  void PopulateDropdown();
  int OptionValue_To_StatNameId(int optionId) const;
  int StatNameId_To_OptionID(int statId) const;
  // The stat number of the chosen name, or -1 when the option names no stat.
  int ChosenStatNumber() const;
};

// Mediators: each keeps its registered instance and initialises its view.
template <class V>
class CatalogCreatorMediatorOf : public platform::MediatorOf<V> {
 public:
  V* View() const { return this->GetView(); }

 protected:
  void OnRegister() override {
    if (V* view = this->GetView()) view->Init();
  }
};

class EffectCreatorView;
class TrophyCreatorView;

class EffectCreatorMediator : public CatalogCreatorMediatorOf<EffectCreatorView> {
 public:
  static EffectCreatorMediator* Instance() { return s_instance.Get(); }

 protected:
  void OnRegister() override;
  void OnRemove() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<EffectCreatorMediator> s_instance;
};

class TrophyCreatorMediator : public CatalogCreatorMediatorOf<TrophyCreatorView> {
 public:
  static TrophyCreatorMediator* Instance() { return s_instance.Get(); }

 protected:
  void OnRegister() override;
  void OnRemove() override { s_instance.Release(this); }

 private:
  static inline platform::SingleInstance<TrophyCreatorMediator> s_instance;
};

// The item frame's mediator while the item editor proper is not placed: the frame itself edits
// the item catalog.
class CatalogFrameMediator : public CatalogCreatorMediatorOf<CatalogCreatorView> {};

// Bound to no view; opening an item by id does nothing.
class CatalogItemCreatorMediator : public platform::Mediator {
 public:
  void OpenItem(const std::string&) {}
};
