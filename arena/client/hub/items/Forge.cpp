/*
 * Drives the forge: its item slots, the countdown of a running job, the burn and hammer
 * animations, the boost buttons and the title. A click on the craft button only starts an
 * animation, whose events then strike the hammer and send the request through InventoryMediator.
 * OnUpdateCraftingData starts the countdown from the job's times, and Tick asks whether the job is
 * done once it runs out. The completed, cancelled and failed handlers bring the slots and button
 * back. SetIsBurning keeps the job flag, the panel and the fire in step, so changes of job state
 * go through it.
 */
#include "arena/client/hub/items/Forge.h"
#include "arena/client/kit/ports/ShellPort.h"

#include <chrono>

#include "arena/client/data/PlayerData.h"
#include "arena/client/hub/items/InventoryView.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/items/ItemSlotPanel.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/ports/RequestSignals.h"
#include "arena/client/kit/popups/UIAnimationManager.h"
#include "arena/data/LobbyContent.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/CraftStamp.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/ports/HubPort.h"
#include "arena/client/kit/menu/MenuTexts.h"

using namespace platform;

namespace hub {

namespace {

void Play(std::string_view sound, float volume = 1) {
  if (SoundPlayer* player = SoundPlayer::Instance()) player->PlayOneShot(sound, volume);
}

// Accepts null and leaves an object alone when its own active flag already matches, whatever the
// state of its parents.
void Show(SceneObject* object, bool on) {
  if (object && object->ActiveSelf() != on) object->SetActive(on);
}

// Points into the account held by the player store and is null until both exist. Callers fetch it
// anew each time instead of keeping it.
const CraftingData* Crafting() {
  PlayerData* store = PlayerData::Instance();
  ::UserDefaultData* account = store ? store->UserDefaultData() : nullptr;
  return account ? &account->CraftingData : nullptr;
}

}  // namespace

// Any boost gives a fixed 4, however many are held. Otherwise each crafting level adds 0.8, so
// level 0 gives 1 and level 2 gives 1 + 0.8 x 2 = 2.6.
float CraftingManager::AnimationSpeed(const CraftingData* crafting) {
  if (!crafting) return 1;
  if (crafting->CraftBoost > 0) return 4;
  return 1 + 0.8f * static_cast<float>(crafting->CraftingLvl);
}

void CraftingManager::Initialise() {
  // The "Craft" animation strikes the hammer and, at its end, sends the craft.
  OnAnimationEvent("CreateCraftHammerEffect", &CraftingManager::CreateCraftHammerEffect);
  OnAnimationEvent("RequestCraftItem", &CraftingManager::RequestCraftItem);
}

void CraftingManager::Init() {
  // Runs once only; a second pass would add the click handlers again and each click would act
  // twice.
  if (_initialised) return;
  _initialised = true;
  Log::Debug("<color=yellow>Craft Data nulll</color>");
  Show(_burningEffect.Get(), false);
  if (!Animator) Animator = Object()->GetComponent<platform::Animator>();
  CraftingPanel = Object()->GetComponentInChildren<ItemSlotPanel>(true);
  if (CraftingPanel) {
    CraftingPanel->OnItemPanelUpdated = [this] { OnItemPanelUpdated(); };
    CraftingPanel->SetLocation(_itemLocation);
    CraftingPanel->Object()->SetActive(true);
  }
  Show(_timerDisplay.Get(), false);
  // Sets the button's first state by hand, since the callback above runs only when the panel
  // reports a change.
  OnItemPanelUpdated();
  if (_craftButton) {
    _craftButton->onClick.Add(this, [this] { CraftButtonClicked(); });
    _craftButton->Object()->SetAsLastSibling();
  }
  if (_cancelButton) _cancelButton->onClick.Add(this, [this] { CancelButtonClicked(); });
  _isBurning = false;
  ShowPanel(true);
}

void CraftingManager::OnShown() {
  if (Animator) {
    Animator->SetEnabled(true);
    Animator->SetTrigger("Iddle");
  }
  // Sends the burn state to the animators again when the forge is shown during a job. The fire
  // sound stays silent if the burn was already on.
  if (_isBurning) SetIsBurningAnimation(true);
}

// Counts units, not slots: one slot with a stack of 2 is enough, while a single unit is not.
bool CraftingManager::HasMoreThanOneItem() const {
  if (!CraftingPanel) return false;
  int32_t units = 0;
  for (const auto& slot : CraftingPanel->ItemSlotArray)
    if (slot && !slot->IsEmpty) units += slot->Quantity();
  return units > 1;
}

// Makes the button visible in every case and lets only its clickability depend on the slots. The
// handlers that end a craft rely on this to bring back the button hidden by the click.
void CraftingManager::OnItemPanelUpdated() {
  if (!_craftButton) return;
  const bool ready = HasMoreThanOneItem();
  _craftButton->SetInteractable(ready);
  _craftButton->Object()->SetActive(true);
  if (ready)
    if (SceneObject* child = _craftButton->Object()->GetChild(0))
      if (Image* image = child->GetComponent<Image>()) image->SetColor(Color::White());
}

void CraftingManager::OnUpdateCraftingData(const ItemCraftData* entry) {
  if (!entry) return;
  Log::Debug(FormatText("<color=yellow>Updatating Crafting panel: {0}</color>", {EnumToString(_itemLocation)}));
  // Lifted before the times are parsed, so a job with an unreadable time doesn't leave the blur
  // up.
  SetBlurScreenON(false);
  const std::optional<DateTime> started = ParseCraftStamp(entry->TimeStarted);
  const std::optional<DateTime> finish = ParseCraftStamp(entry->TimeOfFinish);
  if (!started || !finish) {
    // A damaged job time: no countdown rather than a wrong one.
    Log::Warning("The forge job of " + std::string(EnumToString(_itemLocation)) + " has an unreadable time: '" +
                 entry->TimeStarted + "' to '" + entry->TimeOfFinish + "'");
    return;
  }
  Log::Debug(FormatText("Crafting start: {0} crafting finish: {1}", {entry->TimeStarted, entry->TimeOfFinish}));
  const DateTime now = Clock::UtcNow();
  Log::Debug("UtcNow: " + FormatCraftStamp(now));
  using ms = std::chrono::duration<double, std::milli>;
  // Passes the time left and the full length in milliseconds. A job from 12:00 to 12:10 seen at
  // 12:04 gives 360000 and 600000. The first value is negative when the finish has already passed.
  UpdateCraftingTimer(static_cast<float>(ms(*finish - now).count()), static_cast<float>(ms(*finish - *started).count()));
}

// Converts to seconds and starts the burning state. With 360000 left of 600000, CurrentTime is
// 360, TotalTime is 600 and the ring starts at 0.6. Time left of zero or less makes the next Tick
// go straight to the completion check.
void CraftingManager::UpdateCraftingTimer(float leftMs, float totalMs) {
  Log::Debug(FormatText("UpdateTimer -  current:{0},   total: {1}", {std::to_string(leftMs), std::to_string(totalMs)}));
  CurrentTime = leftMs / 1000;
  // A job that ends before it starts has no length: an empty ring, asked about at once.
  TotalTime = totalMs / 1000;
  SetIsBurning(true);
  _armed = true;
  SetFill(TotalTime <= 0 ? 0 : CurrentTime / TotalTime);
}

void CraftingManager::SetFill(float value) {
  if (timeFillImage) timeFillImage->SetFillAmount(value);
}

void CraftingManager::Tick() {
  CurrentTime -= Time::DeltaTime();
  if (CurrentTime > 0) {
    // The ring shows the share of time left, so it empties as the job runs. The length test avoids
    // a division by zero.
    if (_isBurning) SetFill(TotalTime <= 0 ? 0 : CurrentTime / TotalTime);
    return;
  }
  // Asked once per expiry while a job runs; the reply's timer update re-arms it.
  if (!CompletionDue() || CraftingCompletedMessageInProgress) return;
  // Cleared before the request, so that a timer update arriving during the call can arm it again
  // without being overwritten.
  _armed = false;
  Log::Debug("Timer reached 0, need to ask server if item is completed");
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->RequestCraftCompleted(this);
}

// Sends nothing itself: RequestCraftItem does that when the animation reaches its event. Until an
// answer arrives the blur is up and the button and slots are hidden, so each outcome has to undo
// all three.
void CraftingManager::CraftButtonClicked() {
  if (Animator) {
    Animator->SetEnabled(true);
    Animator->SetTrigger("Craft");
  }
  SetBlurScreenON(true);
  if (_craftButton) _craftButton->Object()->SetActive(false);
  if (CraftingPanel)
    for (const auto& slot : CraftingPanel->ItemSlotArray)
      if (slot) slot->Object()->SetActive(false);
}

// The flag is raised only while the mediator call runs, so it blocks a nested call made from
// inside that request.
void CraftingManager::RequestCraftItem() {
  if (CraftingItemMessageInProgress) return;
  CraftingItemMessageInProgress = true;
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->RequestCraft(this);
  CraftingItemMessageInProgress = false;
}

void CraftingManager::CancelButtonClicked() {
  if (CraftingCancelMessageInProgress) return;
  CraftingCancelMessageInProgress = true;
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->RequestCraftCancel(this);
  CraftingCancelMessageInProgress = false;
}

// Asks at once, without looking at the countdown and without disarming it.
void CraftingManager::CheckIfCraftCompleted() {
  if (InventoryMediator* mediator = InventoryMediator::Instance()) mediator->RequestCraftCompleted(this);
}

// Undoes the hiding done by the craft click and leaves slots that are already active untouched.
void CraftingManager::ShowHiddenSlots() {
  if (CraftingPanel)
    for (const auto& slot : CraftingPanel->ItemSlotArray)
      if (slot && !slot->Object()->ActiveSelf()) slot->Object()->SetActive(true);
}

void CraftingManager::OnCompletedCrafting() {
  Log::Debug("Item is completed!");
  if (Animator) {
    Animator->SetEnabled(true);
    Animator->SetTrigger("Iddle");
  }
  SetIsBurning(false);
  ShowPanel(true);
  ShowHiddenSlots();
  SetBlurScreenON(false);
  CraftingCompletedMessageInProgress = false;
  // Stops the expired countdown from asking about a job that has already been settled.
  _armed = false;
  // Comes last so the button reflects the slots as they now stand, enabled only if more than one
  // unit is in them.
  OnItemPanelUpdated();
}

void CraftingManager::OnCancelCrafting() {
  Log::Debug("Crafting canceled");
  SetIsBurning(false);
  ShowPanel(true);
  // Comes after ShowPanel, which enables the animator, so the trigger goes to a running one.
  // Cancelling shares this trigger with a failed craft.
  if (Animator) Animator->SetTrigger("Failed");
  Play("equip");
  ShowHiddenSlots();
  SetBlurScreenON(false);
  _armed = false;
  OnItemPanelUpdated();
}

// Leaves the burning state and the timer alone and undoes only what the craft click did: hidden
// slots, blur and button.
void CraftingManager::OnCraftFailed() {
  Log::Debug("Crafting failed!");
  if (Animator) Animator->SetTrigger("Failed");
  // The error sound plays only while the forge is actually on screen in the active hierarchy; the
  // visual reset happens either way.
  if (Object()->ActiveInHierarchy()) Play("error_sound");
  ShowHiddenSlots();
  SetBlurScreenON(false);
  OnItemPanelUpdated();
}

void CraftingManager::DropShake() {
  if (!Animator) return;
  Play("hit_hammer", 0.5f);
  Animator->SetTrigger("Shake");
}

// Called by the craft animation. The effect needs the inventory view and is skipped without it,
// but the anvil sound plays regardless. Without a hammer point the effect plays on the forge
// object itself.
void CraftingManager::CreateCraftHammerEffect() {
  InventoryMediator* mediator = InventoryMediator::Instance();
  ::UIAnimationManager* effects = mediator && mediator->View ? mediator->View->UIAnimationManager.Get() : nullptr;
  if (UIAnimationEffect* effect = effects ? effects->GetEffect(UIAnimationEffect::AnimationEffectType::Drop) : nullptr)
    effect->Play(_hammerPoint ? _hammerPoint.Get() : Object());
  Play("anvil");
}

void CraftingManager::ReAdjustContent() {
  Log::Debug("Readjusting content ");
  SetBlurScreenON(false);
  OnItemPanelUpdated();
}

// True means the idle panel with slots and craft button, false the burning one with the timer. It
// switches the fire as well but doesn't touch _isBurning, so a real change of job state belongs in
// SetIsBurning.
void CraftingManager::ShowPanel(bool shown) {
  Show(_timerDisplay.Get(), !shown);
  // The craft button belongs to the idle panel.
  if (_craftButton) Show(_craftButton->Object(), shown);
  if (shown && Animator) Animator->SetEnabled(true);
  if (CraftingPanel)
    for (const auto& slot : CraftingPanel->ItemSlotArray)
      if (slot) slot->Object()->SetActive(shown);
  Log::Debug("<color=orange>IS BURNING</color>");
  SetIsBurningAnimation(!shown);
}

void CraftingManager::SetIsBurning(bool value) {
  _isBurning = value;
  ShowPanel(!value);
}

void CraftingManager::SetIsBurningAnimation(bool value) {
  // Only the sound depends on a change. The animators below are updated on every call, which lets
  // them pick up a new speed after a boost or level gain.
  if (value != _burningAnimation) {
    _burningAnimation = value;
    if (value) Play("fire_breath");
    Log::Debug("<color=orange>BURN</color>");
  }
  const float speed = AnimationSpeed(Crafting());
  if (_burningAnimator) {
    _burningAnimator->SetBool("IsOn", value);
    _burningAnimator->speed = speed;
  }
  if (_forgeAnimator) {
    _forgeAnimator->SetBool("IsOn", value);
    _forgeAnimator->speed = speed;
  }
  Show(_burningEffect.Get(), value);
  // While the fire burns, the forge image no longer takes pointer hits.
  if (_forgeImage) _forgeImage->SetRaycastTarget(!value);
}

void CraftingManager::SetBlurScreenON(bool value) {
  if (value == _blurScreenOn) return;
  _blurScreenOn = value;
  Show(_blurWindow.Get(), value);
  // Sorting is overridden exactly as long as the blur is up, so the forge canvas uses its own
  // sorting order during that time.
  if (Canvas* canvas = Object()->GetComponent<Canvas>()) canvas->SetOverrideSorting(value);
}

// --- booster ---

void CraftingBooster::Init() {
  if (_temporaryBoostButton) _temporaryBoostButton->onClick.Add(this, [this] { OnTempBoostRequest(); });
  if (_rewardBoostButton) _rewardBoostButton->onClick.Add(this, [this] { OnRewardAdRequest(); });
  OnCraftingDataUpdated();
  Set_TemporaryBoostButton_Visibility(false);
}

void CraftingBooster::OnCraftingDataUpdated() {
  const CraftingData* crafting = Crafting();
  // A missing account is treated like having no boosts: the icon is hidden.
  if (crafting && crafting->CraftBoost > 0) {
    if (_boostCount) _boostCount->SetText(std::to_string(crafting->CraftBoost));
    Show(_boostIcon.Get(), true);
    Set_RewardBoostButton_Visibility(crafting->CraftBoostAvailable);
    return;
  }
  Show(_boostIcon.Get(), false);
  Set_RewardBoostButton_Visibility(true);
  if (crafting) Set_RewardBoostButton_Visibility(crafting->CraftBoostAvailable);
}

void CraftingBooster::Set_TemporaryBoostButton_Visibility(bool value) {
  // Switches the button's parent, so whatever surrounds the button goes with it.
  if (_temporaryBoostButton) Show(_temporaryBoostButton->Object()->Parent(), value);
}

void CraftingBooster::Set_RewardBoostButton_Visibility(bool value) {
  if (!value && _rewardBoostButton) Show(_rewardBoostButton->Object()->Parent(), false);
}

void CraftingBooster::OnTempBoostRequest() {
  // Checks the catalogue first, so a missing item gives an error popup instead of an attempt to
  // open its buy window.
  if (!LobbyContent::GetCatalogItem("410")) {
    if (PopUpSubHandler* popUps = PopUpSubHandler::Instance()) popUps->ShowErrorPopUp(StringValueType::ERROR_CHARACTER_ITEM_NOT_FOUND);
    return;
  }
  HubPort::Get().ShowCatalogItemDescription("410", DescriptionType::ItemBuy);
}

// Only asks for confirmation; the reward is requested from ConfirmRewardAd once the player
// accepts. The callback holds a raw pointer to this booster, which must still exist when the popup
// is answered.
void CraftingBooster::OnRewardAdRequest() {
  PopUpSubHandler* popUps = PopUpSubHandler::Instance();
  if (!popUps) return;
  popUps->ShowPopUp(WarningCategory::Warning, StringValueType::CRAFT_BOOST_REWARD, StringValueType::OK,
                    [this] { ConfirmRewardAd(); }, StringValueType::CANCEL, nullptr);
}

// Reward kind 1: the forge boost.
void CraftingBooster::ConfirmRewardAd() { ShellPort::Get().RequestReward(static_cast<uint8_t>(1)); }

// --- title ---

void ForgeTitleManager::Refresh() {
  Label* text = Object()->GetComponentInChildren<Label>(true);
  if (!text) return;
  if (_type == TypeOfTitle::Library) {
    text->SetText(FormatText("<color={1}>{0}</color>", {GameStringPool::GetString(StringValueType::LIBRARY), "#ffd200ff"}));
    return;
  }
  const std::string forge = GameStringPool::GetString(StringValueType::FORGE);
  PlayerData* store = PlayerData::Instance();
  ::UserDefaultData* account = store ? store->UserDefaultData() : nullptr;
  // Before the account is loaded the title is the plain forge name, without colour or level.
  if (!account) {
    text->SetText(forge);
    return;
  }
  // The stored level counts from 0 and is shown from 1, so a stored 0 reads as level 1.
  // AnimationSpeed uses the stored value without this shift.
  text->SetText(FormatText("<color={2}>{0}</color> \t{1}",
                           {forge, kit::LevelText(account->CraftingData.CraftingLvl + 1), "#ffd200ff"}));
}

}  // namespace hub
