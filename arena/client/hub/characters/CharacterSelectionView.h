/*
 * The mediator reacts to the player store and calls the view, the view owns the slots and hands
 * them their data, and each slot draws itself and handles its own buttons. Data flows down that
 * chain; the player's choices leave from the slot as signals or menu changes and return as store
 * events.
 */
#pragma once
// The fighter selection menu: one slot that shows the player's first fighter (figure, name, class
// and level) with select, look and edit buttons, or offers a new fighter, or the purchase of an
// extra slot. Selection and deletion are requests; their replies refresh the screen.
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/MessageRecords.h"
#include "foundation/records/PlayerRecords.h"
#include "platform/base/CurrentInstance.h"
#include "platform/base/Ref.h"
#include "platform/binding/Mediator.h"
#include "platform/binding/View.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiForward.h"

class CharacterBodyManager;

class CharacterSlot : public platform::View {
 public:
  platform::Ref<platform::SceneObject> characterObject, addNewVarrinObject, buyNewVarrinObject, dimObject, innerBG;
  platform::Ref<platform::Button> createVarrinButton, buyVarrinButton, selectButton, deleteButton, viewCharacterButton,
      editCharacterButton;
  platform::Ref<platform::Label> titleText, details;
  bool isEmpty = true;
  // Kept while a fighter covers it, so Clear can go back to the right empty face.
  bool isPurchased = false;
  // Borrowed from CharacterSelectionView and null until Init; ViewCharacter walks it to dim the
  // other slots.
  std::vector<platform::Ref<CharacterSlot>>* Slots = nullptr;
  // Unset means an empty slot. Selecting and deleting both need it.
  std::optional<CharacterDataExpanded> Character;
  // The member has the name of its class and hides it inside the slot, so the type is written with
  // a leading "::".
  platform::Ref<::CharacterBodyManager> CharacterBodyManager;

  void Init(std::vector<platform::Ref<CharacterSlot>>* slots);
  void SetCharacterSlot(const CharacterDataExpanded& character);
  void Clear();
  void SetSlotPurchased(bool value);
  void SetAsUnlocked();
  void SetAsPurchasable();
  bool IsDim() const { return isDimmed; }
  void SetIsDim(bool value);
  void SelectCharacter();
  void ViewCharacter();
  void DeleteCharacter();
  void ConfirmDeleteCharacter();
  void EditCharacter();
  void AddNewCharacter();
  void BuyNewVarrin();
  void CheckIfCharacterJustCreated();

 protected:
  void OnShown() override;

 private:
  void ShowFighterFace();
  std::shared_ptr<CharacterMessage> MessageOfThisFighter() const;
  // Last value given to SetIsDim, read again when the slot is shown.
  bool isDimmed = false;
};

class CharacterSelectionView : public platform::View {
 public:
  platform::Ref<platform::SceneObject> content;
  platform::Ref<CharacterSlot> CharacterSlotTemplate;
  std::vector<platform::Ref<CharacterSlot>> Slots;

  void Init();
  void OnCharactersReceived();
  void OnCatalogUpdated();
  void AutoSelectCharacter();

 protected:
  void OnShown() override;
};

class CharacterSelectionMediator : public platform::MediatorOf<CharacterSelectionView> {
 public:
  // Null while no mediator is registered, so callers have to test it.
  static CharacterSelectionMediator* Instance() { return s_instance.Get(); }
  void UpdateCharacterSelectionView();

 protected:
  void OnRegister() override;
  void OnRemove() override;
  void OnShown() override;

 private:
  static inline platform::SingleInstance<CharacterSelectionMediator> s_instance;
};
