/*
 * Pairs item pictures with body pictures through three cooperating windows that share the
 * creator's working record. Init loads that record before the item rows are built, because each
 * row looks up its own pair while it is made. A click on a row goes through the creator to the
 * pairing window, which can open the picker; the picture chosen there travels back through the
 * creator and the window into the row, and then a save is asked for. The rows' pictures are the
 * live pairing, read back when the record is gathered. The image browser at the end stands apart
 * and shares only the folder loading.
 */
#include "arena/client/authoring/catalog/EquipmentSpriteCreator.h"

#include <cctype>

#include "arena/client/authoring/catalog/EffectCreatorView.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/data/SpritePool.h"
#include "arena/data/AuthoringDataSet.h"
#include "foundation/GameStringPool.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using platform::SceneObject;
using platform::SpritePtr;

namespace {

// Case is ignored on both sides, so "Helm_03" contains "helm". An empty part is found in every
// text.
bool Contains(const std::string& text, const std::string& part) { return LowerCase(text).find(LowerCase(part)) != std::string::npos; }

std::string NameOf(const SpritePtr& sprite) { return sprite ? sprite->Name() : std::string(); }

// Null covers both a picture table that is not loaded and a name the table does not hold; callers
// cannot tell the two apart.
SpritePtr EquipmentSpriteNamed(const std::string& name) {
  if (!SpritePool::EquipmentSprites) return nullptr;
  const SpritePtr* sprite = SpritePool::EquipmentSprites->Find(name);
  return sprite ? *sprite : nullptr;
}

}  // namespace

// A path that lists no .png names is tried as a single sheet instead, so callers pass either kind
// of path without saying which.
std::vector<SpritePtr> LoadFolderSprites(const std::string& folder) {
  std::vector<SpritePtr> sprites;
  const std::vector<std::string> names = platform::Resources::ListFolder(folder, ".png");
  if (names.empty()) {
    // A folder that is one sheet: its cells.
    for (auto& cell : platform::Sprite::TryLoadSheet(folder)) sprites.push_back(cell);
    return sprites;
  }
  // A picture that fails to load is left out, so the result can be shorter than the listing and
  // positions in the two need not match.
  for (const std::string& name : names)
    if (SpritePtr sprite = platform::Sprite::TryLoad(folder + "/" + name)) sprites.push_back(sprite);
  return sprites;
}

// ---- Creator ----

void EquipmentSpriteCreator::Initialise() {
  s_instance.Claim(this);
  // The data set's save asks the ready tool for its pairs.
  AuthoringDataSet::EquipmentSprites.Set(this, [this]() -> std::optional<EquipmentItemSpriteData> {
    // Before Init there are no rows to read, and a record built then would hold no pairs.
    // Returning nullopt keeps "not opened yet" apart from "opened, with nothing paired".
    if (!isInitialized) return std::nullopt;
    return GetEquipmentSpriteData();
  });
}

// The callback given to the data set captures this object, so it has to be withdrawn before the
// object is gone.
void EquipmentSpriteCreator::OnDestroyed() {
  AuthoringDataSet::EquipmentSprites.Clear(this);
  s_instance.Release(this);
}

void EquipmentSpriteCreator::Init() {
  Log::Debug("<color=aqua>INITIALIZING EquipSprite Creator</color>");
  // Set whether or not the stored record loads. A second Init would add another full set of rows
  // below the first, and OnShown relies on this flag to prevent that.
  isInitialized = true;
  EquipmentSpriteData = GameStringPool::LoadObjectFromSetup<EquipmentItemSpriteData>("EquipmentSpriteData");
  if (!EquipmentSpriteData) {
    Log::Debug("Could not load sprites");
    // An empty record stands in, so that pairs made in this session still have a place for their
    // entries.
    EquipmentSpriteData.emplace();
  }
  SpriteEquipmentBrowser = platform::Ref<::SpriteEquipmentBrowser>(Object()->GetComponentInChildren<::SpriteEquipmentBrowser>(true));
  EquipmentBrowser = platform::Ref<::EquipmentBrowser>(Object()->GetComponentInChildren<::EquipmentBrowser>(true));
  ItemEquipmentPairer = platform::Ref<::ItemEquipmentPairer>(Object()->GetComponentInChildren<::ItemEquipmentPairer>(true));
  // The rows are made in here and read EquipmentSpriteData as they start, so this has to come
  // after the record is loaded or replaced by an empty one.
  if (SpriteEquipmentBrowser) SpriteEquipmentBrowser->Init(this);
  if (EquipmentBrowser) EquipmentBrowser->Init(this);
  if (ItemEquipmentPairer) ItemEquipmentPairer->Init(this);
}

void EquipmentSpriteCreator::OnShown() {
  // Its hundreds of item pictures load when the screen is first opened, not with the tool.
  if (!isInitialized) Init();
  // Each opening starts from the item list, whatever window was open when the screen was last
  // left.
  if (SpriteEquipmentBrowser) SpriteEquipmentBrowser->Object()->SetActive(true);
  if (EquipmentBrowser) EquipmentBrowser->Object()->SetActive(false);
  if (ItemEquipmentPairer) ItemEquipmentPairer->Object()->SetActive(false);
}

EquipmentItemSpriteData EquipmentSpriteCreator::GetEquipmentSpriteData() {
  return SpriteEquipmentBrowser ? SpriteEquipmentBrowser->GetEquipmentSpriteData() : EquipmentItemSpriteData{};
}

// The item picture matters only for its name, from which the picker decides the kinds of equipment
// to list.
void EquipmentSpriteCreator::OpenEquipment(const SpritePtr& itemSprite) {
  if (!EquipmentBrowser) return;
  EquipmentBrowser->LoadSprites(itemSprite);
  EquipmentBrowser->Object()->SetActive(true);
}

// The order matters. The entry is added first because a row writes the hair flag only into an
// entry it can find. The pairing window then passes the picture to the row, and the save comes
// last because the pairs are gathered from what the rows show.
void EquipmentSpriteCreator::OnEquipmentSelected(const SpritePtr& sprite) {
  if (!EquipmentSpriteData) EquipmentSpriteData.emplace();
  const std::string name = NameOf(sprite);
  if (!name.empty() && !EquipmentSpriteData->EquipmentData.ContainsKey(name))
    EquipmentSpriteData->EquipmentData.Add(name, ::EquipmentData{name, false});
  if (EquipmentBrowser) EquipmentBrowser->Object()->SetActive(false);
  if (ItemEquipmentPairer) ItemEquipmentPairer->SetEquipmentSprite(sprite);
  if (AssetMakerMediator* shell = AssetMakerMediator::Instance()) shell->Save();
}

void EquipmentSpriteCreator::OnItemSelected(SpriteEquipmentSlot* slot) {
  if (ItemEquipmentPairer) ItemEquipmentPairer->LoadEquipmentSprite(slot);
}

// ---- Item sprite list ----

void SpriteEquipmentBrowser::Init(::EquipmentSpriteCreator* creator) {
  EquipmentSpriteCreator = platform::Ref<::EquipmentSpriteCreator>(creator);
  if (SearchField) SearchField->onValueChanged.Add(this, [this](const std::string& text) { OnSearch(text); });
  if (!Content) return;
  // Every item picture that loads gets a row, paired or not, so an unpaired item can be found and
  // given its picture.
  for (const SpritePtr& sprite : LoadFolderSprites("Sprites/Items")) {
    SceneObject* copy = platform::Templates::Instantiate(Slot, Content.Get());
    SpriteEquipmentSlot* row = copy ? copy->GetComponent<SpriteEquipmentSlot>() : nullptr;
    if (!row) continue;
    row->Init(sprite, creator);
    copy->SetActive(true);
  }
}

// Rows are looked up among the scene children on each call rather than kept in a list. Rows hidden
// by the search are included, which both the search and the saving need: a filtered list must
// still give all its pairs. Rows being destroyed are left out.
std::vector<SpriteEquipmentSlot*> SpriteEquipmentBrowser::Rows() const {
  std::vector<SpriteEquipmentSlot*> rows;
  if (!Content) return rows;
  for (SceneObject* child : Content->Children())
    if (auto* row = child->GetComponent<SpriteEquipmentSlot>(); row && !child->IsDestroying()) rows.push_back(row);
  return rows;
}

// The search only hides rows, so clearing the text brings them all back. A row without an item
// picture shows only while the text is empty.
void SpriteEquipmentBrowser::OnSearch(const std::string& text) {
  for (SpriteEquipmentSlot* row : Rows())
    row->Object()->SetActive(text.empty() || (row->ItemSprite() && Contains(row->ItemSprite()->Name(), text)));
}

// Builds the pair map anew from the rows, so a pair deleted in the window disappears simply by not
// being added. With one row showing a sword and its body picture and another showing a ring with
// none, the map gets one pair.
EquipmentItemSpriteData SpriteEquipmentBrowser::GetEquipmentSpriteData() {
  Log::Debug("<color=aqua>GETTING SPRITE DATA</color>");
  EquipmentItemSpriteData made;
  if (!EquipmentSpriteCreator) return made;
  if (!EquipmentSpriteCreator->EquipmentSpriteData) EquipmentSpriteCreator->EquipmentSpriteData.emplace();
  auto& stored = EquipmentSpriteCreator->EquipmentSpriteData->EquipmentData;
  for (SpriteEquipmentSlot* row : Rows()) {
    const std::string n = NameOf(row->EquipmentSprite());
    if (n.empty() || !row->ItemSprite()) continue;
    // Each paired name must have an entry in EquipmentData; one that lacks it gets an entry that
    // hides no hair.
    if (!stored.ContainsKey(n)) {
      stored.Add(n, ::EquipmentData{n, false});
      Log::Debug("<color=aqua>Added equp data</color>");
    }
    made.ItemToEquipmentSprites.Set(row->ItemSprite()->Name(), n);
  }
  // The whole entry table is copied, including entries no row uses at the moment, so a hair flag
  // outlives the removal of its pair.
  made.EquipmentData = stored;
  // The working record follows what is saved.
  EquipmentSpriteCreator->EquipmentSpriteData->ItemToEquipmentSprites = made.ItemToEquipmentSprites;
  return made;
}

// ---- Item sprite row ----

SpritePtr SpriteEquipmentSlot::ItemSprite() const { return _itemImage ? _itemImage->Sprite() : nullptr; }
// The picture on the image is the pairing itself, with no separate field behind it; null means the
// item is unpaired.
SpritePtr SpriteEquipmentSlot::EquipmentSprite() const { return _equipmentImage ? _equipmentImage->Sprite() : nullptr; }

// Fills a row from its item picture and restores the stored pair, looked up by the item picture's
// name. It may add an entry to the creator's record, so it works on that record through a pointer
// and not on a copy.
void SpriteEquipmentSlot::Init(const SpritePtr& sprite, ::EquipmentSpriteCreator* creator) {
  EquipmentSpriteCreator = platform::Ref<::EquipmentSpriteCreator>(creator);
  if (Button) Button->onClick.Add(this, [this] { OnSelect(); });
  if (_itemImage) _itemImage->SetSprite(sprite);
  // Clears whatever picture the template carries, which would otherwise count as a pair for this
  // item.
  if (_equipmentImage) _equipmentImage->SetSprite(nullptr);
  std::optional<EquipmentItemSpriteData>* stored = creator ? &creator->EquipmentSpriteData : nullptr;
  if (sprite && stored && *stored) {
    EquipmentItemSpriteData* record = &**stored;
    if (const std::string* paired = record->ItemToEquipmentSprites.Find(sprite->Name())) {
      if (!record->EquipmentData.ContainsKey(*paired)) {
        // A pairing without its entry keeps its pair: the entry is made, hiding no hair.
        Log::Warning("authoring: the equipment picture " + *paired + " had no entry; it is made hiding no hair");
        record->EquipmentData.Add(*paired, ::EquipmentData{*paired, false});
      }
      SpritePtr equipment = EquipmentSpriteNamed(*paired);
      if (!equipment) Log::Debug("<color=red>NOT FOUND: EquipmentData.TryGetValue </color>" + *paired);
      if (_equipmentImage) _equipmentImage->SetSprite(equipment);
    }
  }
  Refresh();
}

// The check mark has no state of its own, so this has to run after each change of the equipment
// picture.
void SpriteEquipmentSlot::Refresh() {
  if (_checkMarkGO) _checkMarkGO->SetActive(EquipmentSprite() != nullptr);
}

void SpriteEquipmentSlot::OnSelect() {
  if (EquipmentSpriteCreator) EquipmentSpriteCreator->OnItemSelected(this);
}

// The hair flag belongs to the body picture, not to the item: two items paired with the same
// picture share one flag, and changing it for one changes it for both. A null sprite unpairs the
// row and leaves the flags alone.
void SpriteEquipmentSlot::SetEquipmentSprite(const SpritePtr& sprite, bool hidesHair) {
  if (_equipmentImage) _equipmentImage->SetSprite(sprite);
  if (sprite && EquipmentSpriteCreator && EquipmentSpriteCreator->EquipmentSpriteData)
    if (::EquipmentData* data = EquipmentSpriteCreator->EquipmentSpriteData->EquipmentData.Find(sprite->Name()))
      data->HidesHair = hidesHair;
  Refresh();
}

// ---- Pairing window ----

void ItemEquipmentPairer::Init(::EquipmentSpriteCreator* creator) {
  EquipmentSpriteCreator = platform::Ref<::EquipmentSpriteCreator>(creator);
  if (_selectEquipmentBtn) _selectEquipmentBtn->onClick.Add(this, [this] { OnSelectEquipment(); });
  if (_selectItemBtn) _selectItemBtn->onClick.Add(this, [this] { OnSelectItem(); });
  if (_deleteEquipmentmBtn) _deleteEquipmentmBtn->onClick.Add(this, [this] { DeleteEquipment(); });
  // A toggle wired by the scene is kept; only when there is none is one looked for among the
  // children.
  if (!_toggle) _toggle = platform::Ref<platform::Toggle>(Object()->GetComponentInChildren<platform::Toggle>(true));
  if (_toggle) _toggle->onValueChanged.Add(this, [this](bool on) { UpdateToggle(on); });
  Refresh();
}

// Everything here follows from the equipment picture shown: without one there is nothing to delete
// and no flag to set. The toggle also needs "helm" in the picture's name, so it appears for
// "Helm_02" but not for "boots_1".
void ItemEquipmentPairer::Refresh() {
  const SpritePtr equipment = _equipmentImage ? _equipmentImage->Sprite() : nullptr;
  if (_equipmentImage) _equipmentImage->SetEnabled(equipment != nullptr);
  if (_deleteEquipmentmBtn) _deleteEquipmentmBtn->Object()->SetActive(equipment != nullptr);
  if (_toggle) _toggle->Object()->SetActive(equipment && Contains(equipment->Name(), "helm"));
}

void ItemEquipmentPairer::LoadEquipmentSprite(SpriteEquipmentSlot* slot) {
  if (!slot) return;
  // The current row changes first, because SetEquipmentSprite below writes into it; set later, the
  // new pair would land in the row opened before.
  CurrentSlot = platform::Ref<SpriteEquipmentSlot>(slot);
  if (_itemImage) _itemImage->SetSprite(slot->ItemSprite());
  // The toggle shows the stored flag before it is passed on, so opening a pair changes nothing.
  const SpritePtr equipment = slot->EquipmentSprite();
  bool hides = false;
  if (equipment && EquipmentSpriteCreator && EquipmentSpriteCreator->EquipmentSpriteData)
    if (const ::EquipmentData* data = EquipmentSpriteCreator->EquipmentSpriteData->EquipmentData.Find(equipment->Name()))
      hides = data->HidesHair;
  // Set quietly on purpose. The window still holds the previous pair's equipment picture here, and
  // a notification would run UpdateToggle and put that picture into the newly opened row.
  if (_toggle) _toggle->SetIsOnWithoutNotify(hides);
  SetEquipmentSprite(equipment);
  Object()->SetActive(true);
}

// Opening, choosing and deleting all pass through here, which keeps the window and the current row
// showing the same picture. Null clears the pair in both.
void ItemEquipmentPairer::SetEquipmentSprite(const SpritePtr& sprite) {
  if (_equipmentImage) _equipmentImage->SetSprite(sprite);
  Refresh();
  if (CurrentSlot) CurrentSlot->SetEquipmentSprite(sprite, _toggle && _toggle->IsOn());
}

// Sends the same picture again with the new flag. This changes the working record only and asks
// for no save.
void ItemEquipmentPairer::UpdateToggle(bool on) {
  if (CurrentSlot) CurrentSlot->SetEquipmentSprite(_equipmentImage ? _equipmentImage->Sprite() : nullptr, on);
}

// Only the pair goes; the body picture's entry and its hair flag stay in the record.
void ItemEquipmentPairer::DeleteEquipment() { SetEquipmentSprite(nullptr); }

void ItemEquipmentPairer::OnSelectEquipment() {
  if (EquipmentSpriteCreator) EquipmentSpriteCreator->OpenEquipment(_itemImage ? _itemImage->Sprite() : nullptr);
}

// Going back to the item list means closing this window. CurrentSlot keeps its value until another
// row is opened.
void ItemEquipmentPairer::OnSelectItem() { Object()->SetActive(false); }

// ---- Equipment picker ----

void EquipmentBrowser::Init(::EquipmentSpriteCreator* creator) { EquipmentSpriteCreator = platform::Ref<::EquipmentSpriteCreator>(creator); }

std::vector<EquipmentSlot*> EquipmentBrowser::Rows() const {
  std::vector<EquipmentSlot*> rows;
  if (!Content) return rows;
  for (SceneObject* child : Content->Children())
    if (auto* row = child->GetComponent<EquipmentSlot>(); row && !child->IsDestroying()) rows.push_back(row);
  return rows;
}

// Replaces the picker's rows with the pictures that suit the item, judging the kind of item by
// words in its picture name.
void EquipmentBrowser::LoadSprites(const SpritePtr& itemSprite) {
  std::vector<EquipmentSlot*> rows = Rows();
  // Rows are hidden as well as destroyed, since a row being destroyed can still be among the
  // children, which is why Rows tests for it.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    (*it)->Object()->SetActive(false);
    SceneObject::Destroy((*it)->Object());
  }
  if (!itemSprite || !Content) return;
  const std::string name = LowerCase(itemSprite->Name());
  Log::Debug(" Loading Sprite Name: " + itemSprite->Name());
  using T = ItemType;
  using S = ItemSubType;
  const std::vector<std::pair<T, S>> weapons = {{T::Weapon, S::Sword}, {T::Weapon, S::Dagger}, {T::Weapon, S::Axe},
                                                {T::Weapon, S::Mace}, {T::Weapon, S::Staff}};
  // The order of this list is fixed by the branches below, which pick from it by position: 0
  // gloves, 1 armor, 2 boots, 3 helmet, 4 shield.
  const std::vector<std::pair<T, S>> rest = {{T::Gloves, S::ArmorHeavy}, {T::Armor, S::ArmorHeavy}, {T::Boots, S::ArmorHeavy},
                                             {T::Helmet, S::ArmorHeavy}, {T::Shield, S::ArmorHeavy}};
  std::vector<std::pair<T, S>> kinds;
  // The first word found decides, so the order of the tests matters: "Armor_Boots_1" matches
  // "armor" before "boot" is tried and lists body armor only.
  if (name.find("weap") != std::string::npos) kinds = weapons;
  else if (name.find("glove") != std::string::npos) kinds = {rest[0]};
  else if (name.find("armor") != std::string::npos) kinds = {rest[1]};
  else if (name.find("boot") != std::string::npos) kinds = {rest[2]};
  else if (name.find("helm") != std::string::npos) kinds = {rest[3]};
  else if (name.find("shield") != std::string::npos) kinds = {rest[4]};
  else {
    // A name with none of the words narrows nothing, so all ten kinds are listed.
    kinds = weapons;
    kinds.insert(kinds.end(), rest.begin(), rest.end());
  }
  for (const auto& [type, subType] : kinds) {
    const SpritePool::Sheet* sheet = SpritePool::GetEquipment(type, subType);
    // A kind without a sheet adds no rows, and the remaining kinds are still listed.
    if (!sheet) continue;
    for (const SpritePtr& sprite : *sheet) {
      SceneObject* copy = platform::Templates::Instantiate(Slot, Content.Get());
      EquipmentSlot* row = copy ? copy->GetComponent<EquipmentSlot>() : nullptr;
      if (!row) continue;
      row->Init(sprite, EquipmentSpriteCreator.Get());
      copy->SetActive(true);
    }
  }
  Object()->SetActive(true);
}

SpritePtr EquipmentSlot::Sprite() const { return _equipmentImage ? _equipmentImage->Sprite() : nullptr; }

void EquipmentSlot::Init(const SpritePtr& sprite, ::EquipmentSpriteCreator* creator) {
  EquipmentSpriteCreator = platform::Ref<::EquipmentSpriteCreator>(creator);
  if (_equipmentImage) _equipmentImage->SetSprite(sprite);
  if (Button) Button->onClick.Add(this, [this] { OnSelect(); });
}

void EquipmentSlot::OnSelect() {
  if (EquipmentSpriteCreator) EquipmentSpriteCreator->OnEquipmentSelected(Sprite());
}

// ---- Image browser ----

void ItemImageBrowser::Create() {
  // The browser ends its setup hidden, so its pictures are not loaded until OnShown runs on the
  // first opening.
  if (_template) _template->SetActive(false);
  if (auto* scroll = Object()->GetComponentInChildren<platform::ScrollRect>(true)) scroll->SetScrollSensitivity(32);
  if (SearchField) SearchField->onValueChanged.Add(this, [this](const std::string&) { UpdateInput(SearchField.Get()); });
  Object()->SetActive(false);
}

// Pictures are loaded once and kept, while the entries are rebuilt on each opening. The last
// search is then put back.
void ItemImageBrowser::OnShown() {
  Log::Debug("Enabled");
  if (!itemImageSprites) {
    switch (_browserType) {
      case ItemImageBrowserType::item: itemImageSprites = LoadFolderSprites("Sprites/Items"); break;
      case ItemImageBrowserType::spell:
      case ItemImageBrowserType::classType:
      case ItemImageBrowserType::trophy: itemImageSprites = LoadFolderSprites("Sprites/Spells"); break;
      case ItemImageBrowserType::enemy_portrait:
        itemImageSprites = LoadFolderSprites("Sprites/Characters/Rev1/Enemy_Creatures/portraits");
        break;
      // An empty list and not an unset one, because the loop below reads the optional without
      // testing it. Pictures assigned beforehand never reach this branch.
      case ItemImageBrowserType::bodyPart: itemImageSprites.emplace(); break;
    }
  }
  for (auto& entry : Entries)
    if (entry) entry->SetActive(false), SceneObject::Destroy(entry.Get());
  Entries.clear();
  if (_content)
    for (const SpritePtr& sprite : *itemImageSprites) {
      SceneObject* copy = platform::Templates::Instantiate(_templatePrefab, _content.Get());
      if (!copy) continue;
      copy->SetActive(true);
      const auto children = copy->Children();
      // A template may hold its picture in its first child or on itself. UpdateInput makes the
      // same choice, and the two must agree or the search would read the wrong image's name.
      SceneObject* shown = children.empty() ? copy : children.front();
      platform::Image* image = shown->GetComponent<platform::Image>();
      if (image) image->SetSprite(sprite);
      if (auto* label = shown->GetComponentInChildren<platform::Label>(true)) label->SetText(NameOf(sprite));
      if (auto* button = copy->GetComponent<platform::Button>(); button && image)
        button->onClick.Add(this, [this, picked = platform::Ref<platform::Image>(image)] {
          // Both are tested at the click and not when the entry is made, so OnChosen may be wired
          // after the grid is filled.
          if (OnChosen && picked) OnChosen(picked.Get());
        });
      Entries.emplace_back(copy);
    }
  // The new entries all start visible, and setting the text quietly runs no filter, so the filter
  // has to be applied by hand.
  if (!LastSearchTerm.empty() && SearchField) {
    SearchField->SetTextWithoutNotify(LastSearchTerm);
    UpdateInput(SearchField.Get());
  }
}

// Adopts the given field when none is wired, which also lets OnShown restore the term later.
// Without a field the term is empty and all entries show.
void ItemImageBrowser::UpdateInput(platform::InputField* field) {
  if (!SearchField && field) SearchField = platform::Ref<platform::InputField>(field);
  LastSearchTerm = field ? field->Text() : std::string();
  for (auto& entry : Entries) {
    if (!entry) continue;
    const auto children = entry->Children();
    SceneObject* shown = children.empty() ? entry.Get() : children.front();
    const platform::Image* image = shown->GetComponent<platform::Image>();
    // An entry without a picture gets an empty name, so any search term hides it.
    const std::string name = image ? NameOf(image->Sprite()) : std::string();
    entry->SetActive(LastSearchTerm.empty() || Contains(name, LastSearchTerm));
  }
}

void ItemImageBrowser::OnHidden() {
  if (_characterObject) _characterObject->SetActive(true);
}
