/*
 * Shows the spells of a class as rows under a content object and lets the user add more from a
 * pop-up picker. No separate list is held: the row objects themselves are the data, and reading
 * the list back means walking the children. Opening the picker passes it the numbers now in the
 * rows, and it builds entries for the catalog spells that are left. A click on an entry goes
 * through the picker window to the panel, which adds a row and hides the window. The panel must
 * get its asset data before rows or entries are made, since both look up titles and sprites
 * through it.
 */
#include "arena/client/authoring/catalog/ClassSpellsPanel.h"

#include <algorithm>

#include "arena/client/data/SpritePool.h"
#include "arena/rules/CatalogItemExpanded.h"
#include "foundation/LanguageInfo.h"
#include "foundation/records/ActionEventName.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using platform::Log;
using platform::SceneObject;

namespace {

// Action number the picker leaves out even when it offers the default spells.
constexpr int32_t kRecover = 501;
constexpr uint8_t kCommonOrDefault = 0;

// Returns a pointer into the title data, not a copy. Null means the data, the title entry or its
// English name is missing, and callers treat these alike.
const std::string* EnglishTitle(const AssetMakerData* data, const std::string& itemId) {
  if (!data || !data->TitleCatalogItems) return nullptr;
  const TitleCatalogItem* title = data->TitleCatalogItems->Find(itemId);
  return title ? title->DisplayNames.Find(LanguageInfo::ENGLISH) : nullptr;
}

// Linear search by action number. If two catalog entries share a number, the first one wins.
const AuthoringCatalogItem* CatalogSpellOf(const AssetMakerData* data, int spellName) {
  if (!data || !data->CatalogItems) return nullptr;
  for (const AuthoringCatalogItem& entry : *data->CatalogItems)
    if (entry.CatalogItem.ItemClass == ItemClass::Spell && entry.CustomCatalogSpellData &&
        entry.CustomCatalogSpellData->actionName == spellName)
      return &entry;
  return nullptr;
}

// An object being destroyed can still be among its parent's children, so it is hidden at once, and
// Rows() and Entries() skip whatever is marked as destroying.
void Remove(SceneObject* o) {
  o->SetActive(false);
  SceneObject::Destroy(o);
}

}  // namespace

// Asks for a title entry but not for an English name, so a spell found here can still show as
// unknown in a row, where LoadSpell needs the name too.
const AuthoringCatalogItem* FindCatalogSpell(const ::AssetMakerData* data, int spellName) {
  const AuthoringCatalogItem* spell = CatalogSpellOf(data, spellName);
  return spell && data->TitleCatalogItems && data->TitleCatalogItems->Find(spell->CatalogItem.ItemId) ? spell : nullptr;
}

// ---- List ----

void ClassSpellsPanel::Init(::AssetMakerData* assetMakerData) {
  AssetMakerData = platform::Ref<::AssetMakerData>(assetMakerData);
  if (addSpellButton) {
    // Drops this panel's earlier handler, so a repeated Init doesn't open the picker twice per
    // click.
    addSpellButton->onClick.RemoveAll(this);
    addSpellButton->onClick.Add(this, [this] { OpenClassSelectWindow(); });
  }
  if (classSpellSelectWindow) classSpellSelectWindow->Init(this);
  Clear();
}

// Rows come in child order, which is therefore the order GetSpells() returns.
std::vector<ClassSpellSlot*> ClassSpellsPanel::Rows() const {
  std::vector<ClassSpellSlot*> rows;
  if (!content) return rows;
  for (SceneObject* child : content->Children())
    if (auto* row = child->GetComponent<ClassSpellSlot>(); row && !child->IsDestroying()) rows.push_back(row);
  return rows;
}

void ClassSpellsPanel::Clear() {
  // Works on a collected list, so removing rows can't disturb a walk over the children.
  std::vector<ClassSpellSlot*> rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) Remove((*it)->Object());
}

// Does not check for duplicates: the picker avoids them by leaving out spells already listed when
// it opens.
void ClassSpellsPanel::AddSpell(int spellName) {
  if (!content) return;
  SceneObject* copy = platform::Templates::Instantiate(_rowTemplate, content.Get());
  auto* row = copy ? copy->GetComponent<ClassSpellSlot>() : nullptr;
  if (!row) return;
  copy->SetActive(true);
  row->Init(spellName, AssetMakerData.Get());
}

void ClassSpellsPanel::AddSpells(const std::vector<int32_t>* spellList) {
  Clear();
  if (!spellList) return;
  for (int32_t spell : *spellList) AddSpell(spell);
}

// Takes the numbers from the rows without asking the catalog, which is how unknown spells stay in
// the result.
std::vector<int32_t> ClassSpellsPanel::GetSpells() const {
  std::vector<int32_t> spells;
  for (ClassSpellSlot* row : Rows()) spells.push_back(row->SpellName);
  return spells;
}

// Decimal text, such as "501" for 501, the form in which Open() compares spells.
std::vector<std::string> ClassSpellsPanel::GetSpellIds() const {
  std::vector<std::string> ids;
  for (int32_t spell : GetSpells()) ids.push_back(std::to_string(spell));
  return ids;
}

void ClassSpellsPanel::OpenClassSelectWindow() {
  if (classSpellSelectWindow) classSpellSelectWindow->Open(GetSpellIds());
}

// ---- Row ----

void ClassSpellSlot::Init(int spellName, ::AssetMakerData* assetMakerData) {
  if (DeleteButton) DeleteButton->onClick.Add(this, [this] { Delete(); });
  SpellName = spellName;
  // Must be set before LoadSpell, which reads the catalog through it.
  AssetMakerData = platform::Ref<::AssetMakerData>(assetMakerData);
  LoadSpell(spellName);
}

void ClassSpellSlot::LoadSpell(int spellName) {
  SpellName = spellName;
  const AuthoringCatalogItem* spell = CatalogSpellOf(AssetMakerData.Get(), spellName);
  const std::string* name = spell ? EnglishTitle(AssetMakerData.Get(), spell->CatalogItem.ItemId) : nullptr;
  if (!spell || !name) {
    // Kept as it is, so a spell whose entry is missing for now is not lost on the next save.
    Log::Warning(std::string(spell ? "Local Spell Data NOT found..." : "Spell NOT found...") + " " +
                 EnumToString(static_cast<ActionEventName>(spellName)));
    _unknown = true;
    if (SpellImage) SpellImage->SetSprite(SpritePool::GetIconSprite(""));
    if (SpellNameText) SpellNameText->SetText("<color=red>? " + EnumToString(static_cast<ActionEventName>(spellName)) + " (unknown)</color>");
    return;
  }
  _unknown = false;
  // A name was found above, so the title table and this entry exist and need no further null
  // check.
  const TitleCatalogItem* title = AssetMakerData->TitleCatalogItems->Find(spell->CatalogItem.ItemId);
  if (SpellImage) SpellImage->SetSprite(SpritePool::GetSpellSprite(title->SpriteId));
  if (SpellNameText) SpellNameText->SetText(*name);
}

void ClassSpellSlot::Delete() { Remove(Object()); }

// ---- Picker ----

void ClassSpellSelectWindow::Init(::ClassSpellsPanel* classSpellsPanel) {
  Object()->SetActive(false);
  ClassSpellsPanel = platform::Ref<::ClassSpellsPanel>(classSpellsPanel);
}

std::vector<ClassSpellWindowSlot*> ClassSpellSelectWindow::Entries() const {
  std::vector<ClassSpellWindowSlot*> entries;
  if (!content) return entries;
  for (SceneObject* child : content->Children())
    if (auto* e = child->GetComponent<ClassSpellWindowSlot>(); e && !child->IsDestroying()) entries.push_back(e);
  return entries;
}

// Rebuilds the entries at each opening, so they follow the current catalog and rows. Without a
// panel, data or content the window still opens, but empty.
void ClassSpellSelectWindow::Open(const std::vector<std::string>& alreadyKnownSpells) {
  Clear();
  const ::AssetMakerData* data = ClassSpellsPanel ? ClassSpellsPanel->AssetMakerData.Get() : nullptr;
  if (data && data->CatalogItems && content)
    for (const AuthoringCatalogItem& entry : *data->CatalogItems) {
      if (entry.CatalogItem.ItemClass != ItemClass::Spell || !entry.CustomCatalogSpellData) continue;
      const auto& spell = *entry.CustomCatalogSpellData;
      const std::string id = std::to_string(spell.actionName);
      if (std::find(alreadyKnownSpells.begin(), alreadyKnownSpells.end(), id) != alreadyKnownSpells.end()) continue;
      // With default spells included, only action 501 is dropped and rarity is ignored. Without
      // them, every spell of rarity 0 is dropped: action 501 with rarity 1 would then be listed,
      // while action 7 with rarity 0 would not.
      if (_includeDefaultSpells ? spell.actionName == kRecover : spell.rarity == kCommonOrDefault) continue;
      SceneObject* copy = platform::Templates::Instantiate(_slotTemplate, content.Get());
      auto* listed = copy ? copy->GetComponent<ClassSpellWindowSlot>() : nullptr;
      if (!listed) continue;
      copy->SetActive(true);
      // Init may remove the entry again if its title is missing, so nothing should use it after
      // this call.
      listed->Init(this, spell.actionName);
    }
  Object()->SetActive(true);
}

void ClassSpellSelectWindow::Clear() {
  std::vector<ClassSpellWindowSlot*> entries = Entries();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) Remove((*it)->Object());
}

// Hides the window after one pick. The old entries stay under it until the next Open() clears
// them.
void ClassSpellSelectWindow::SelectSpell(int spellName) {
  if (ClassSpellsPanel) ClassSpellsPanel->AddSpell(spellName);
  Object()->SetActive(false);
}

// ---- Picker entry ----

void ClassSpellWindowSlot::Init(::ClassSpellSelectWindow* classSpellSelectWindow, int spellName) {
  // Set before LoadSpell, which reaches the asset data from this window through its panel.
  ClassSpellSelectWindow = platform::Ref<::ClassSpellSelectWindow>(classSpellSelectWindow);
  SpellName = spellName;
  if (auto* button = GetComponent<platform::Button>()) button->onClick.Add(this, [this] { OnClick(); });
  LoadSpell();
}

// Unlike a row in the panel, an entry without a catalog spell or English title removes itself: it
// holds no saved choice that could be lost.
void ClassSpellWindowSlot::LoadSpell() {
  const ::AssetMakerData* data = ClassSpellSelectWindow && ClassSpellSelectWindow->ClassSpellsPanel
                                     ? ClassSpellSelectWindow->ClassSpellsPanel->AssetMakerData.Get()
                                     : nullptr;
  const AuthoringCatalogItem* spell = CatalogSpellOf(data, SpellName);
  const std::string* name = spell ? EnglishTitle(data, spell->CatalogItem.ItemId) : nullptr;
  if (!spell || !name) {
    Log::Debug(std::string(spell ? "Local Spell Data NOT found..." : "Spell NOT found...") +
               (spell ? spell->CatalogItem.DisplayName : std::string()));
    Delete();
    return;
  }
  if (spellImage) spellImage->SetSprite(SpritePool::GetSpellSprite(data->TitleCatalogItems->Find(spell->CatalogItem.ItemId)->SpriteId));
  if (spellNameText) spellNameText->SetText(*name);
}

void ClassSpellWindowSlot::OnClick() {
  if (ClassSpellSelectWindow) ClassSpellSelectWindow->SelectSpell(SpellName);
}

void ClassSpellWindowSlot::Delete() { Remove(Object()); }
