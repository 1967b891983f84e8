/*
 * Fills the fighter slots from the player store and turns their buttons into menu changes, pop-ups
 * and signals. The mediator's OnRegister initialises the view, subscribes to the store's change
 * events and then pushes the current state once, since events raised before that were missed.
 * Roster events refill the slots through OnCharactersReceived, and purchase or inventory events
 * reach OnCatalogUpdated. A slot picks one of three faces from two pieces of state, its Character
 * and its isPurchased flag. The view owns the vector of slots and lends it to the slot, so that
 * looking at one fighter can dim the rest.
 */
#include "arena/client/hub/characters/CharacterSelectionView.h"
#include "arena/client/kit/ports/ShellPort.h"

#include "arena/client/hub/HubMediator.h"

#include <exception>

#include "arena/client/data/LobbyData.h"
#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/characters/CharacterCreationView.h"
#include "arena/client/hub/characters/ClassSlot.h"
#include "arena/client/kit/ports/AccountsPort.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterImageAnimator.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/menu/MenuShell.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/rules/ItemInfo.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/core/Updater.h"
#include "foundation/records/GameSpecs.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/ports/HubPort.h"
#include "foundation/GameStringPool.h"

using namespace platform;

namespace {

void PlaySound(std::string_view name) {
  if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PlayOneShot(name);
}

void ShowError(const std::string& text) {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowErrorPopUp(text);
}

// The display name of the class entry of the catalogue with that class; "N/A" without one.
std::string ClassNameOf(int32_t classId) {
  // The first matching catalogue entry wins. An exception on the way is only logged and ends in
  // the same "N/A" as a missing entry, so a label can always be written.
  try {
    if (const auto* catalog = LobbyContent::CatalogExpanded())
      for (const auto& [id, entry] : *catalog)
        if (entry && entry->CustomCatalogCharacterData && entry->CustomCatalogCharacterData->class_name == classId)
          return entry->DisplayName();
  } catch (const std::exception& e) {
    Log::Debug(std::string("E caught: ") + e.what());
  }
  return "N/A";
}

}  // namespace

// ---- slot

void CharacterSlot::Init(std::vector<Ref<CharacterSlot>>* slots) {
  // This is a borrowed pointer to the view's own vector, so that vector has to outlive the slot's
  // use of it.
  Slots = slots;
  if (!CharacterBodyManager) CharacterBodyManager = Object()->GetComponentInChildren<::CharacterBodyManager>(true);
  if (CharacterBodyManager) CharacterBodyManager->Init(0, nullptr);
  if (createVarrinButton) createVarrinButton->onClick.Add(this, [this] { AddNewCharacter(); });
  if (buyVarrinButton) buyVarrinButton->onClick.Add(this, [this] { BuyNewVarrin(); });
  if (selectButton) selectButton->onClick.Add(this, [this] { SelectCharacter(); });
  if (deleteButton) deleteButton->onClick.Add(this, [this] { DeleteCharacter(); });
  if (viewCharacterButton) viewCharacterButton->onClick.Add(this, [this] { ViewCharacter(); });
  if (editCharacterButton) editCharacterButton->onClick.Add(this, [this] { EditCharacter(); });
  // Gives the slot its starting face. isPurchased is false by default, so a new slot offers the
  // purchase until OnCatalogUpdated says otherwise.
  Clear();
}

void CharacterSlot::ShowFighterFace() {
  if (characterObject) characterObject->SetActive(true);
  if (addNewVarrinObject) addNewVarrinObject->SetActive(false);
  if (buyNewVarrinObject) buyNewVarrinObject->SetActive(false);
  if (innerBG) innerBG->SetActive(true);
}

void CharacterSlot::SetCharacterSlot(const CharacterDataExpanded& character) {
  // The copy comes first: the body manager below is given a pointer into this copy, not into the
  // caller's record, and SetSlotPurchased chooses the face by whether Character is set.
  Character = character;
  Log::Debug(FormatText("Setting character to <color=lime>{0}, name: {1}</color>",
                        {std::to_string(character.AppearanceData.CreationData.Id), RichText::Escape(character.CombinedData.CharacterName)}));
  if (CharacterBodyManager) CharacterBodyManager->UpdateAppearance(&Character->AppearanceData, true);
  ShowFighterFace();
  const std::string className = ClassNameOf(character.CombinedData.ClassId);
  if (details)
    details->SetText(FormatText("<color=purple>{0}</color>\n<size=42>{1}</size>",
                                {RichText::Escape(className),
                                 FormatText(GameStringPool::GetString(StringValueType::LEVEL_LINE, "Level {0}"),
                                            {std::to_string(character.CombinedData.Lvl)})}));
  // A name is the player's own text: it never opens a tag.
  if (titleText) titleText->SetText(RichText::Escape(character.CombinedData.CharacterName));
  isEmpty = false;
  // A filled slot starts dimmed, which hides its select button. OnCharactersReceived lifts the
  // dimming for the first slot right afterwards.
  SetIsDim(true);
}

// The dimming overlay and the select button are opposites: only an undimmed slot can be selected.
// The delete button is hidden in both cases. The value is stored so that OnShown can apply it to
// the animator again.
void CharacterSlot::SetIsDim(bool value) {
  isDimmed = value;
  if (dimObject) dimObject->SetActive(value);
  if (selectButton) selectButton->Object()->SetActive(!value);
  if (deleteButton) deleteButton->Object()->SetActive(false);
  if (CharacterBodyManager)
    if (CharacterImageAnimator* animator = CharacterBodyManager->CharacterImageAnimator()) {
      animator->Animate(!value);
      animator->SetSpotLight(!value);
    }
}

void CharacterSlot::Clear() {
  if (dimObject) dimObject->SetActive(true);
  if (selectButton) selectButton->Object()->SetActive(false);
  Character.reset();
  // Has to follow the reset above, because SetSlotPurchased would show the fighter's face while
  // Character is still set. Passing the flag to itself keeps the purchase state and only draws the
  // face anew.
  SetSlotPurchased(isPurchased);
}

// A fighter in the slot outranks the flag: with Character set the fighter stays visible even for
// false. The flag is still remembered and decides the face once Clear empties the slot.
void CharacterSlot::SetSlotPurchased(bool value) {
  isPurchased = value;
  if (Character)
    ShowFighterFace();
  else if (value)
    SetAsUnlocked();
  else
    SetAsPurchasable();
}

void CharacterSlot::SetAsUnlocked() {
  if (characterObject) characterObject->SetActive(false);
  if (addNewVarrinObject) addNewVarrinObject->SetActive(true);
  if (buyNewVarrinObject) buyNewVarrinObject->SetActive(false);
  if (innerBG) innerBG->SetActive(false);
}

void CharacterSlot::SetAsPurchasable() {
  if (characterObject) characterObject->SetActive(false);
  if (addNewVarrinObject) addNewVarrinObject->SetActive(false);
  if (buyNewVarrinObject) buyNewVarrinObject->SetActive(true);
  if (innerBG) innerBG->SetActive(false);
}

// The message carries a copy of the fighter, so later changes to the slot don't reach it. It would
// be empty without a Character; both callers rule that out first.
std::shared_ptr<CharacterMessage> CharacterSlot::MessageOfThisFighter() const {
  auto message = std::make_shared<CharacterMessage>();
  if (Character) message->Characters.Characters.push_back(*Character);
  return message;
}

// Only sends the request; nothing in the slot changes here. An empty slot does nothing, which lets
// CheckIfCharacterJustCreated call this without a test of its own.
void CharacterSlot::SelectCharacter() {
  if (!Character) return;
  if (auto* signal = Get<SelectCharacterSignal>()) signal->Dispatch(MessageOfThisFighter());
}

// Brings this slot forward and dims the others, without sending a selection. The dimming also runs
// for an empty slot, while the log line and the voice need a fighter.
void CharacterSlot::ViewCharacter() {
  if (Character) {
    Log::Debug("Select Character: " + RichText::Escape(Character->CombinedData.CharacterName));
    PlaySound(Character->AppearanceData.CreationData.Sex != 0 ? "female_speak_2" : "male_speak_1");
  }
  if (!Slots) return;
  for (const auto& slot : *Slots)
    if (slot) slot->SetIsDim(slot.Get() != this);
}

void CharacterSlot::DeleteCharacter() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return;
  popUps->ShowPopUp(WarningCategory::Warning, StringValueType::DELETE_CHARACTER, StringValueType::DELETE,
                    [ref = Ref<CharacterSlot>(this)] {
                      if (ref) ref->ConfirmDeleteCharacter();
                    },
                    StringValueType::CANCEL, [] {
                      if (PopUpSubHandler* handler = PopUpSubHandler::Instance()) handler->ClosePopUpWindow();
                    });
}

void CharacterSlot::ConfirmDeleteCharacter() {
  Log::Debug("Deleting Character!!");
  // Tested again at the time of the answer: a roster update may have cleared the slot while the
  // pop-up was open.
  if (!Character) return;
  if (auto* signal = Get<CharacterDeleteSignal>()) signal->Dispatch(MessageOfThisFighter());
}

void CharacterSlot::EditCharacter() {
  ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::CharacterCreation);
}

void CharacterSlot::AddNewCharacter() {
  const PlayerData* store = PlayerData::Instance();
  const auto* roster = store ? store->CharacterList() : nullptr;
  // Without a roster yet there is room (a new player's first fighter).
  if (!roster || static_cast<int32_t>(roster->size()) < GameSpecs::CHARACTER_LIMIT) {
    ShellPort::Get().GoToMenuOfType(kit::Menu::TypeOfMenu::CharacterCreation);
    return;
  }
  ShowError(GameStringPool::GetString(StringValueType::ERROR_CHARACTER_LIMIT));
}

// Opens the description of the extra slot item in its buying form; the purchase is not made here.
// The item must be in the catalogue and the hub port must be lent before HubPort::Get is used,
// otherwise the player sees an error.
void CharacterSlot::BuyNewVarrin() {
  const auto* catalog = LobbyContent::CatalogExpanded();
  const std::string id(ItemInfo::CHARACTER_EXTRA);
  if (!catalog || !catalog->ContainsKey(id) || !HubPort::IsLent()) {
    ShowError(GameStringPool::GetString(StringValueType::ERROR_CHARACTER_ITEM_NOT_FOUND));
    return;
  }
  HubPort::Get().ShowCatalogItemDescription(id, DescriptionType::ItemBuy);
}

void CharacterSlot::CheckIfCharacterJustCreated() {
  // The slot may become active in the frame its menu opens, before its first frame registers it.
  RegisterWithContext();
  if (CharacterCreationMediator::IsCharacterJustCreated()) SelectCharacter();
}

void CharacterSlot::OnShown() {
  // The dimmed state is applied to the animator again each time the slot is shown, so the figure
  // moves and is lit only when the slot is not dimmed.
  if (CharacterBodyManager)
    if (CharacterImageAnimator* animator = CharacterBodyManager->CharacterImageAnimator()) {
      animator->Animate(!isDimmed);
      animator->SetSpotLight(!isDimmed);
    }
  // Waits for the end of the frame so that the view and its mediator can fill the slot first.
  // Without a Character the automatic selection of a new fighter would do nothing.
  Updater::InvokeAtEndOfFrame([this] { CheckIfCharacterJustCreated(); }, this);
}

// ---- view

void CharacterSelectionView::Init() {
  if (SceneObject* parent = Object()->Parent()) parent->SetActive(true);
  if (!CharacterSlotTemplate) CharacterSlotTemplate = Object()->GetComponentInChildren<CharacterSlot>(true);
  if (!CharacterSlotTemplate) return;
  content = CharacterSlotTemplate->Object()->Parent();
  // The list holds the template itself and nothing else, so the menu has a single slot. The
  // member's address is passed on below, which makes the vector part of the slot's state.
  Slots = {CharacterSlotTemplate};
  CharacterSlotTemplate->Init(&Slots);
}

void CharacterSelectionView::OnShown() {
  // Registered at once, so the mediator fills the slot before the slot looks for a new fighter.
  RegisterWithContext();
  AccountsPort::Get().CheckUsername();
}

void CharacterSelectionView::OnCharactersReceived() {
  // Every slot is emptied before the roster is read, so a fighter that left the roster, or a
  // missing store, leaves no old face behind.
  for (const auto& slot : Slots)
    if (slot) slot->Clear();
  const PlayerData* store = PlayerData::Instance();
  const auto* roster = store ? store->CharacterList() : nullptr;
  if (!roster || roster->empty() || Slots.empty() || !Slots.front()) return;
  Slots.front()->SetCharacterSlot(roster->front());
  // Must come after SetCharacterSlot, which ends by dimming the slot.
  Slots.front()->SetIsDim(false);
}

void CharacterSelectionView::OnCatalogUpdated() {
  const PlayerData* store = PlayerData::Instance();
  const int32_t extra = store ? store->ExtraCharacterCount() : 0;
  // The first slot needs no purchase, hence the extra + 1: with no extra slots bought only index 0
  // is unlocked, with one bought indices 0 and 1 are. The limit can exceed the number of slots, so
  // missing ones are skipped.
  for (int32_t i = 0; i < GameSpecs::CHARACTER_LIMIT; ++i) {
    if (i >= static_cast<int32_t>(Slots.size()) || !Slots[static_cast<size_t>(i)]) continue;
    Slots[static_cast<size_t>(i)]->SetSlotPurchased(i < extra + 1);
  }
}

// Looks for the store's current fighter first and falls back to the saved default id when there is
// none. If no slot holds that id, the menu stays as it is.
void CharacterSelectionView::AutoSelectCharacter() {
  const PlayerData* store = PlayerData::Instance();
  if (!store) return;
  std::string wanted;
  if (const CharacterDataExpanded* fighter = store->Character()) wanted = fighter->CombinedData.CharacterId;
  if (wanted.empty()) {
    const ::UserDefaultData* data = store->UserDefaultData();
    if (!data) return;
    wanted = data->DefaultCharacterID;
  }
  if (wanted.empty()) return;
  for (const auto& slot : Slots) {
    if (!slot || !slot->Character || slot->Character->CombinedData.CharacterId != wanted) continue;
    Object()->SetActive(false);
    // Invokes the button's own event, so the automatic choice takes the same path as a press and
    // reaches every listener of the button.
    if (slot->selectButton) slot->selectButton->onClick.Invoke();
    return;
  }
}

// ---- mediator

void CharacterSelectionMediator::OnRegister() {
  s_instance.Claim(this);
  CharacterSelectionView* view = GetView();
  if (!view) return;
  // Has to precede the two updates at the end, which work on the slots that Init collects.
  view->Init();
  PlayerData::CharacterListChanged.Add(this, [this] { UpdateCharacterSelectionView(); });
  PlayerData::CharacterChanged.Add(this, [this] { UpdateCharacterSelectionView(); });
  PlayerData::PurchasesChanged.Add(this, [view = Ref<CharacterSelectionView>(view)] {
    if (view) view->OnCatalogUpdated();
  });
  PlayerData::InventoryItemsChanged.Add(this, [view = Ref<CharacterSelectionView>(view)](const auto&) {
    if (view) view->OnCatalogUpdated();
  });
  HubMediator::Serve(Object());
  view->OnCatalogUpdated();
  UpdateCharacterSelectionView();
}

void CharacterSelectionMediator::OnRemove() {
  s_instance.Release(this);
}

void CharacterSelectionMediator::OnShown() { PlaySound("door"); }

void CharacterSelectionMediator::UpdateCharacterSelectionView() {
  if (CharacterSelectionView* view = GetView()) view->OnCharactersReceived();
}
