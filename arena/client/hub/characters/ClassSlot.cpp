/*
 * Shows fighter classes and lets the player inspect, pick or unlock them. A tapped class slot
 * hands its catalogue entry to the nearest description window, which fills in its texts,
 * second-tier pictures and ability pictures. A tapped second-tier picture feeds the same window
 * again, and a history of classes leads back. The window's Type, carried over from the slot,
 * decides whether its button starts a new character or requests a second-tier class for the
 * current one. A separate panel builds the second-tier slots once the fighter's level allows it.
 */
#include "arena/client/hub/characters/ClassSlot.h"

#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/hub/characters/CharacterCreationView.h"
#include "arena/client/hub/descriptions/DescriptionView.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/rules/CharacterSpecs.h"
#include "arena/rules/ClassInfo.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/core/Updater.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;

namespace {

void PlayClick() {
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot("click");
}

SpritePtr IconOf(const CatalogItemExpanded& entry) {
  const std::optional<std::string> sprite = entry.SpriteId();
  return SpritePool::GetRpgIconSprite(sprite ? *sprite : std::string());
}

}  // namespace

ClassType ClassOf(const CatalogItemExpanded& entry) {
  if (!entry.CustomCatalogCharacterData) return ClassType::Unassigned;
  const int32_t value = entry.CustomCatalogCharacterData->class_name;
  // Zero, negative numbers and values from EnumLength up all become Unassigned, so the cast below
  // yields a value inside the enum's range.
  if (value <= 0 || value >= static_cast<int32_t>(ClassType::EnumLength)) return ClassType::Unassigned;
  return static_cast<ClassType>(value);
}

CatalogItemExpanded::Ptr FindClassEntry(ClassType classType) {
  // The character data check matters when Unassigned is asked for: ClassOf returns Unassigned for
  // an entry without that data, which would otherwise count as a match.
  for (const CatalogItemExpanded::Ptr& entry : LobbyContent::Characters())
    if (entry && entry->CustomCatalogCharacterData && ClassOf(*entry) == classType) return entry;
  return nullptr;
}

bool IsClassLocked(ClassType classType) {
  const std::optional<std::string> unlock = ClassInfo::UnlockableClassItemId(classType);
  if (!unlock) return false;
  const PlayerData* store = PlayerData::Instance();
  // Without player data a class that needs an unlock item counts as locked; a class with no unlock
  // item was already reported open above.
  return !store || !store->HasPurchase(*unlock);
}

// ---- class slot

void ClassSlot::SetCharacterItem(CatalogItemExpanded::Ptr entry, CharacterDescriptionType type) {
  CatalogItemExpanded = std::move(entry);
  Type = type;
  if (CatalogItemExpanded) {
    if (_className) _className->SetText(CatalogItemExpanded->DisplayName());
    if (_classImage) _classImage->SetSprite(IconOf(*CatalogItemExpanded));
  }
  RefreshSlot();
}

// The lock is worked out from the purchases at the moment of the call, so it has to be called
// again after a purchase for the picture to follow.
void ClassSlot::RefreshSlot() {
  if (!_lockedClassImage || !CatalogItemExpanded) return;
  _lockedClassImage->Object()->SetActive(IsClassLocked(ClassOf(*CatalogItemExpanded)));
}

void ClassSlot::SetSlotId(int32_t id) {
  SceneObject* first = Object()->GetChild(0);
  // The shift is added to the current position, so this is meant to run once per slot: at y = 20,
  // id 1 gives 190 and a second call would give 360. Other ids leave the slot in the row.
  if (!first || (id != 1 && id != 4)) return;
  RectTransform* rect = RectTransform::Get(first);
  Vector2 at = rect->AnchoredPosition();
  at.y += id == 1 ? 170.f : -170.f;
  rect->SetAnchoredPosition(at);
}

// The description window of the screen the slot is on (the creation menu and the character sheet
// each hold one); the registered one otherwise.
static CharacterDescription* DescriptionNear(SceneObject* from) {
  // Climbs from the slot itself towards the root and searches the whole subtree at each step, so
  // the window under the closest common ancestor wins over one on another screen.
  for (SceneObject* o = from; o; o = o->Parent())
    if (auto* description = o->GetComponentInChildren<CharacterDescription>(true)) return description;
  return CharacterDescription::Instance();
}

void ClassSlot::OnClick() {
  if (CharacterDescription* description = DescriptionNear(Object()); description && CatalogItemExpanded)
    description->ShowDescription(CatalogItemExpanded, Type);
}

void ClassSlot::OnFirstFrame() {
  // A random start between 0 and 1 keeps neighbouring slots from animating in step.
  if (_animator) _animator->SetFloat("Offset", Random::Range(0.f, 1.f));
}

// ---- class images

void ClassImageSlot::SetItem(CatalogItemExpanded::Ptr entry, bool pressable) {
  CatalogItemExpanded = std::move(entry);
  IsPressable = pressable;
  if (_image && CatalogItemExpanded) _image->SetSprite(IconOf(*CatalogItemExpanded));
  // Being active also marks the slot as taken: ClassImageSlotPanel::SetClass looks for an inactive
  // slot when it places the next class.
  Object()->SetActive(true);
}

void ClassImageSlot::OnClick() {
  if (!IsPressable || !CatalogItemExpanded) return;
  // Null leaves the window's current Type alone, so looking at a second-tier class from the
  // creation menu keeps the ClassSelect button rules.
  if (CharacterDescription* description = DescriptionNear(Object()))
    description->ShowDescription(CatalogItemExpanded, CharacterDescriptionType::Null);
}

// Hides the slots, then gives one to each second-tier class that has a catalogue entry. With one
// slot and two such classes, the first takes the slot and the second gets a copy of SlotTemplate,
// which joins the list and is reused by later calls.
void ClassImageSlotPanel::SetClass(ClassType classType) {
  if (!_init) {
    _init = true;
    for (ClassImageSlot* slot : Object()->GetComponentsInChildren<ClassImageSlot>(true)) ClassImageSlots.emplace_back(slot);
  }
  Log::Debug("Setting class " + std::string(EnumToString(classType)));
  for (const auto& slot : ClassImageSlots) {
    if (!slot) continue;
    Log::Debug("Setting slot to: False");
    slot->Object()->SetActive(false);
  }
  for (ClassType second : ClassInfo::Get_Second_Tier(classType)) {
    CatalogItemExpanded::Ptr entry = FindClassEntry(second);
    if (!entry) {
      Log::Debug("Didn't find class: " + std::string(EnumToString(second)));
      continue;
    }
    Log::Debug("Adding class: " + std::string(EnumToString(second)));
    ClassImageSlot* free = nullptr;
    // The slot's own active flag is tested, not its state in the hierarchy: ShowDescription fills
    // this panel while the window may still be hidden, and then a slot just filled would look free
    // and be overwritten.
    for (const auto& slot : ClassImageSlots)
      if (slot && !slot->Object()->ActiveSelf()) {
        free = slot.Get();
        break;
      }
    if (!free && !SlotTemplate.empty())
      if (SceneObject* copy = Templates::Instantiate(SlotTemplate, Object()))
        if ((free = copy->GetComponentInChildren<ClassImageSlot>(true))) ClassImageSlots.emplace_back(free);
    if (free) free->SetItem(entry, true);
  }
}

// ---- the class's abilities

void ClassSpellImageSlot::Init() {
  if (IsInitialized) return;
  IsInitialized = true;
  if (!_image) _image = GetComponent<Image>();
}

// Calls Init first so that a slot with no picture assigned can fall back to the Image on its own
// object. IsShown is what ClassSpellPanel reads to tell used slots from free ones.
void ClassSpellImageSlot::SetSpell(CatalogItemExpanded::Ptr entry) {
  Init();
  CatalogItemExpanded = std::move(entry);
  if (_image && CatalogItemExpanded) {
    const std::optional<std::string> sprite = CatalogItemExpanded->SpriteId();
    _image->SetSprite(SpritePool::GetSpellSprite(sprite ? *sprite : std::string()));
  }
  IsShown = true;
  Object()->SetActive(true);
}

void ClassSpellImageSlot::Hide() {
  Init();
  IsShown = false;
  Object()->SetActive(false);
}

void ClassSpellImageSlot::OnClick() {
  if (!CatalogItemExpanded) return;
  Log::Debug("pressing spell: " + CatalogItemExpanded->DisplayName());
  // A fresh record of the spell: the window tells of it and offers nothing.
  SpellDataExpanded spell;
  spell.CatalogItemExpanded = CatalogItemExpanded;
  HubPort::Get().ShowSpellDescription(spell, DescriptionType::Nothing);
}

// Places the class's abilities in the order ClassInfo gives them, matching each to a spell entry
// by its action number. Abilities without a spell entry are skipped and leave no gap, because a
// slot is chosen only after the entry is found.
void ClassSpellPanel::SetClass(ClassType classType) {
  if (!_init) {
    _init = true;
    for (ClassSpellImageSlot* slot : Object()->GetComponentsInChildren<ClassSpellImageSlot>(true)) Slots.emplace_back(slot);
  }
  for (const auto& slot : Slots)
    if (slot) slot->Hide();
  bool any = false;
  for (ActionEventName ability : ClassInfo::Get_Class_Abilities(classType)) {
    CatalogItemExpanded::Ptr found;
    for (const CatalogItemExpanded::Ptr& entry : LobbyContent::Spells())
      if (entry && entry->CustomCatalogSpellData &&
          entry->CustomCatalogSpellData->actionName == static_cast<int32_t>(ability)) {
        found = entry;
        break;
      }
    if (!found) continue;
    ClassSpellImageSlot* free = nullptr;
    for (const auto& slot : Slots)
      if (slot && !slot->IsShown) {
        free = slot.Get();
        break;
      }
    // A copy is kept in Slots, so the list grows to the largest number of abilities needed so far
    // and later classes reuse it.
    if (!free && !SlotTemplate.empty())
      if (SceneObject* copy = Templates::Instantiate(SlotTemplate, Object()))
        if ((free = copy->GetComponentInChildren<ClassSpellImageSlot>(true))) Slots.emplace_back(free);
    if (!free) continue;
    free->SetSpell(found);
    any = true;
  }
  // With no ability placed the whole panel is switched off; a later class that has some switches
  // it on again.
  Object()->SetActive(any);
}

// ---- description window

void CharacterDescription::Init() {
  // Runs once, which keeps the button handlers from being added twice and firing twice per press.
  // The first run also hides the window and empties the history, so ShowDescription must call it
  // before it records the class and activates the window.
  if (IsInitialized) return;
  IsInitialized = true;
  s_instance.Claim(this);
  DescriptionHistory.clear();
  Object()->SetActive(false);
  if (_selectButton) _selectButton->onClick.Add(this, [this] { OnButtonPressed(); });
  if (_unlockButton) _unlockButton->onClick.Add(this, [this] { OnClassUnlock(); });
  if (!_secondTierPanel) _secondTierPanel = Object()->GetComponentInChildren<ClassImageSlotPanel>(true);
  if (!_spellPanel) _spellPanel = Object()->GetComponentInChildren<ClassSpellPanel>(true);
}

bool CharacterDescription::IsShown() const { return Object()->ActiveInHierarchy(); }

void CharacterDescription::Hide() { Object()->SetActive(false); }

void CharacterDescription::ShowDescription(::ClassType classType, CharacterDescriptionType type) {
  CatalogItemExpanded::Ptr entry = FindClassEntry(classType);
  if (!entry) {
    Log::Debug("NULL catalogItemExpanded for class: " + std::string(EnumToString(classType)));
    return;
  }
  ShowDescription(entry, type);
}

// Fills the window for one class and opens it, or refills it in place when it is already open. The
// class and entry are stored first, because the panels, RefreshClasses and the button handlers
// work from these fields. A null entry leaves the window untouched.
void CharacterDescription::ShowDescription(CatalogItemExpanded::Ptr entry, CharacterDescriptionType type) {
  if (!entry) return;
  CatalogItemExpanded = entry;
  ClassType = ClassOf(*entry);
  Init();
  // Claimed on each showing, not just in Init, since several screens hold a window and Instance()
  // should give the one shown last.
  s_instance.Claim(this);
  if (Animator* animator = GetComponent<Animator>()) animator->SetTrigger("Animate");
  if (type != CharacterDescriptionType::Null) Type = type;
  // Showing the same class twice in a row adds one entry: from A, showing A again keeps [A], and
  // showing B makes [A, B].
  if (DescriptionHistory.empty() || DescriptionHistory.back() != ClassType) DescriptionHistory.push_back(ClassType);
  if (_classImage) _classImage->SetItem(entry, false);
  if (_classTitle) _classTitle->SetText(entry->DisplayName());
  if (_classDescription) {
    const ClassCategory category = ClassInfo::GetClassCategory(ClassType);
    // Agility and intellect classes get their own stat name and the remaining categories fall to
    // strength. The placeholders are out of order on purpose of layout: {2}, the stat name, comes
    // first, then the description {0} and the stats {1}.
    const StringValueType key = category == ClassCategory::Agility_Base      ? StringValueType::AGILITY
                                : category == ClassCategory::Intellect_Based ? StringValueType::INTELLECT
                                                                             : StringValueType::STRENGHT;
    ::Stats stats = entry->CustomCatalogCharacterData ? entry->CustomCatalogCharacterData->Stats : ::Stats{};
    _classDescription->SetText(FormatText("<color=orange>{2}</color>\n\n{0}\n\n<color=green>{1}</color>",
                                          {entry->Description(), DescriptionView::GetStatsDescription(stats, false),
                                           GameStringPool::GetString(key)}));
  }
  if (_secondTierPanel) _secondTierPanel->SetClass(ClassType);
  if (_spellPanel) _spellPanel->SetClass(ClassType);
  Object()->SetActive(true);
  PlayClick();
  // Called directly so that the buttons also follow the new class when the window was already
  // open, as after a tap on a second-tier picture.
  RefreshClasses();
}

void CharacterDescription::RefreshClasses() {
  // These defaults cover a missing entry or an empty item id: in ClassSelect mode both buttons are
  // then hidden.
  bool locked = false, notFirstTier = true;
  if (CatalogItemExpanded && !CatalogItemExpanded->ItemId().empty()) {
    locked = IsClassLocked(ClassType);
    notFirstTier = !ClassInfo::IsFirstTier(ClassType);
  }
  bool select = true, unlock = false;
  // While choosing a class for a new character, a first-tier class shows select when open or
  // unlock when locked, never both, and a second-tier class shows neither. The other modes show
  // select alone.
  if (Type == CharacterDescriptionType::ClassSelect) {
    select = !notFirstTier && !locked;
    unlock = !notFirstTier && locked;
  }
  if (_selectButton) _selectButton->Object()->SetActive(select);
  if (_unlockButton) _unlockButton->Object()->SetActive(unlock);
}

// Drops the current class and shows the one before it. From [A, B], B is removed, A is read and
// removed, and ShowDescription adds A back, leaving [A]. One more step back empties the list and
// closes the window.
void CharacterDescription::GoToPreviousDescription() {
  Log::Debug("Previous on CharacterDescription");
  if (!DescriptionHistory.empty()) DescriptionHistory.pop_back();
  if (DescriptionHistory.empty()) {
    Hide();
    return;
  }
  const ::ClassType previous = DescriptionHistory.back();
  // Shown again in place: the history keeps one entry for it.
  DescriptionHistory.pop_back();
  ShowDescription(previous, Type);
}

void CharacterDescription::OnButtonPressed() {
  if (Type == CharacterDescriptionType::SecondTierSelect)
    SelectSecondTierClass();
  else if (Type == CharacterDescriptionType::ClassSelect)
    SelectClass();
}

void CharacterDescription::SelectClass() {
  // Hiding clears the history but not ClassType, so the class can still be passed on afterwards.
  Hide();
  if (CharacterCreationMediator* mediator = CharacterCreationMediator::Instance()) mediator->GoToCharacterBuilder(ClassType);
  PlayClick();
}

void CharacterDescription::SelectSecondTierClass() {
  Hide();
  PlayClick();
  const PlayerData* store = PlayerData::Instance();
  const CharacterDataExpanded* fighter = store ? store->Character() : nullptr;
  // The request needs the id of the current fighter; without one the window has closed and nothing
  // is sent.
  if (!fighter) return;
  if (CharacterCreationMediator* mediator = CharacterCreationMediator::Instance())
    mediator->RequestSecondTierClass(ClassType, fighter->CombinedData.CharacterId);
}

void CharacterDescription::OnClassUnlock() {
  if (!CatalogItemExpanded) return;
  const std::optional<std::string> unlock = ClassInfo::UnlockableClassItemId(ClassType);
  if (!unlock) return;
  const auto* catalog = LobbyContent::CatalogExpanded();
  // The purchase window opens only for an unlock item that the catalogue holds, and the
  // description stays open beneath the request.
  if (!catalog || !catalog->ContainsKey(*unlock)) return;
  if (HubPort::IsLent()) HubPort::Get().ShowCatalogItemDescription(*unlock, DescriptionType::ItemBuy);
}

// ---- second-tier window

void NextClassSelectionManager::Init() {
  if (_init) return;
  // Set before the object is hidden, because hiding can run OnHidden, whose ClearAll calls Init
  // again.
  _init = true;
  s_instance.Claim(this);
  Object()->SetActive(false);
  if (!ClassSlotPrefab) ClassSlotPrefab = Object()->GetComponentInChildren<ClassSlot>(true);
  if (ClassSlotPrefab && ClassSlotPrefab->Object()->Parent()) ClassSlotPrefab->Object()->Parent()->SetActive(false);
}

void NextClassSelectionManager::CheckForNextTier() {
  const PlayerData* store = PlayerData::Instance();
  const CharacterDataExpanded* fighter = store ? store->Character() : nullptr;
  // Below the second-tier level nothing opens. The checks that follow keep the class id within the
  // enum before it is cast, and stop a fighter who already has a second-tier class from being
  // offered another.
  if (!fighter || fighter->CombinedData.Lvl < CharacterSpecs::SECOND_TIER_LEVEL) return;
  const int32_t classId = fighter->CombinedData.ClassId;
  if (classId <= 0 || classId >= static_cast<int32_t>(ClassType::EnumLength)) return;
  if (!ClassInfo::IsFirstTier(static_cast<ClassType>(classId))) return;
  CreatesSecondTierClassSlots(static_cast<ClassType>(classId));
}

void NextClassSelectionManager::CreatesSecondTierClassSlots(ClassType classType) {
  // Comes first because it also runs Init, which hides the panel on its first run; after the
  // activation below it would close the panel again.
  ClearAll();
  for (ClassType second : ClassInfo::Get_Second_Tier(classType)) {
    CatalogItemExpanded::Ptr found;
    if (const auto* catalog = LobbyContent::CatalogExpanded())
      for (const auto& [id, entry] : *catalog)
        if (entry && entry->CustomCatalogCharacterData && ClassOf(*entry) == second) {
          found = entry;
          break;
        }
    if (!found) {
      Log::Debug("Could not find second tier class: " + std::string(EnumToString(second)));
      continue;
    }
    if (!Content) continue;
    SceneObject* copy = Templates::Instantiate(ClassSlotTemplate, Content.Get());
    // SecondTierSelect travels with the slot to the description window, where it makes the select
    // button call SelectSecondTierClass.
    if (ClassSlot* slot = copy ? copy->GetComponentInChildren<ClassSlot>(true) : nullptr)
      slot->SetCharacterItem(found, CharacterDescriptionType::SecondTierSelect);
  }
  Object()->SetActive(true);
}

void NextClassSelectionManager::ClearAll() {
  Init();
  if (!Content) return;
  // Destruction waits for the end of the frame, so the indexes do not shift during the loop.
  // Children without a ClassSlot of their own are kept.
  for (size_t i = 0; i < Content->ChildCount(); ++i) {
    SceneObject* child = Content->GetChild(i);
    if (child && child->GetComponent<ClassSlot>()) SceneObject::Destroy(child);
  }
}

void NextClassSelectionManager::Close() { Object()->SetActive(false); }

void NextClassSelectionManager::OnShown() {
  // The panel the player sees is the one a granted class closes (each fighter sheet has one).
  s_instance.Claim(this);
  // It replaces the page while it is open: the sheet it stands on draws over the page's tabs and
  // buttons until it closes.
  if (SceneObject* sheet = Object()->Parent(); sheet && sheet->Parent()) {
    // Saved before the move so that OnHidden can undo it: a sheet at place 2 of 5 goes to 4 while
    // the panel is open and back to 2 afterwards.
    _sheetIndex = static_cast<int32_t>(sheet->SiblingIndex());
    sheet->SetAsLastSibling();
    // Over the sheet's own widgets too, under the class description its slots open.
    Object()->SetAsLastSibling();
    // Runs after the panel has been moved last, which puts the description window above it; the
    // other order would leave it covered.
    for (size_t i = 0; i < sheet->ChildCount(); ++i)
      if (SceneObject* child = sheet->GetChild(i); child && child->GetComponent<CharacterDescription>()) {
        child->SetAsLastSibling();
        break;
      }
  }
  Updater::InvokeOnDelay(
      [this] {
        if (_destroyed) return;
        SoundPlayer::OnEnter_CharacterSelect();
      },
      0.5f, this);
}

void NextClassSelectionManager::OnHidden() {
  ClearAll();
  // An index of -1 means no move is waiting to be undone, as when Init hides the panel before its
  // first showing. A sheet that is being destroyed is not reordered.
  if (SceneObject* sheet = Object()->Parent(); sheet && _sheetIndex >= 0 && !sheet->IsDestroying())
    sheet->SetSiblingIndex(static_cast<size_t>(_sheetIndex));
  _sheetIndex = -1;
}

void NextClassSelectionManager::OnDestroyed() {
  _destroyed = true;
  s_instance.Release(this);
}
