/*
 * Fills the page that shows one player's profile: a carousel of fighters, the title and equipment
 * of the one in the centre, and the score slots. Init runs from page to arrows to carousel to
 * places, and each level stores its parent before starting the next, because the places reach the
 * statistics screen through that chain. LoadData pushes a loaded profile down to the slots and the
 * carousel; the centre place then reports back through UpdateCurrentCharacter, which fills the
 * title and item panels. Fighter data and equipment belong to the figures, child objects that
 * change places when a spin ends. OnAnimationStart hides the arrows, title and items for a spin,
 * and MoveFigures brings them back.
 */
#include "arena/client/accounts/rankings/PlayerViewer.h"

#include <algorithm>
#include <cmath>

#include "arena/client/accounts/rankings/PlayerStatisticsManager.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterBodyPart.h"
#include "arena/client/kit/body/CharacterImageAnimator.h"
#include "arena/client/kit/items/ItemSlotPanel.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/ClassInfo.h"
#include "arena/rules/InventoryItem.h"
#include "foundation/GameStringPool.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;
using Board = LeaderboardStatisticName;

namespace {
constexpr int32_t kEquipmentBelow = 20;  // ItemLocation::Inventory: equipment locations lie below it
}  // namespace

// ---- one place of the carousel ----

CharacterImageAnimator* CharacterHolder::Animator() const {
  // Looked up on each call, not cached: figures move between places after a spin, so a stored
  // pointer would soon belong to another place.
  SceneObject* figure = GetChild();
  return figure ? figure->GetComponent<CharacterImageAnimator>() : nullptr;
}

CharacterBodyManager* CharacterHolder::Body() const {
  SceneObject* figure = GetChild();
  return figure ? figure->GetComponent<CharacterBodyManager>() : nullptr;
}

// The first child is the figure. The result is null for a place without children, which is also
// the state of a place while MoveFigures has its figure detached.
SceneObject* CharacterHolder::GetChild() const {
  auto children = Object()->Children();
  return children.empty() ? nullptr : children.front();
}

// Read from the figure's animator, so the data travels with the figure and a place reports its new
// fighter after a spin without any copying.
std::shared_ptr<::CharacterData> CharacterHolder::CharacterData() const {
  CharacterImageAnimator* animator = Animator();
  return animator ? animator->CharacterData : nullptr;
}

std::vector<std::shared_ptr<InventoryItem>> CharacterHolder::Inventory() const {
  CharacterImageAnimator* animator = Animator();
  return animator ? animator->CharacterEquipment : std::vector<std::shared_ptr<InventoryItem>>{};
}

void CharacterHolder::Init(::PlayerStatisticsManager* screen) {
  PlayerStatisticsManager = screen;
  if (CharacterImageAnimator* animator = Animator()) {
    animator->Init();
    // Places are numbered from 0 by _OrderIndex and 1 is the centre, so just that figure starts
    // animated and lit.
    animator->Animate(_OrderIndex == 1);
    animator->SetSpotLight(_OrderIndex == 1);
  }
  if (CharacterBodyManager* body = Body()) body->Init(0, nullptr);
}

// Dresses the figure in this place as the given fighter, or turns it into a locked silhouette when
// fighter is null or no screen was handed over in Init.
void CharacterHolder::SetCharacter(const ::CharacterData* fighter) {
  CharacterImageAnimator* animator = Animator();
  CharacterBodyManager* body = Body();
  // The animator gets its own copy of the record, so the figure does not depend on the screen's
  // list staying unchanged.
  if (animator) animator->SetCharacterData(fighter ? std::make_shared<::CharacterData>(*fighter) : nullptr);
  if (fighter && PlayerStatisticsManager) {
    std::vector<const InventoryData*> items;
    // Picks the items this fighter wears: the owner id must match and the location must be from 0
    // to 19. An item at 20 or above, or at a negative location, is left out. The pointers lead
    // into the screen's dictionary and are used only within this call.
    for (const auto& [key, item] : PlayerStatisticsManager->Inventory)
      if (item.ItemLocationData.CId == fighter->ID && item.ItemLocationData.LId < kEquipmentBelow &&
          item.ItemLocationData.LId >= 0)
        items.push_back(&item);
    CharacterAppearanceData appearance{fighter->CreationData, CreateEquipmentData(items)};
    if (body) {
      for (CharacterBodyPart* part : body->BodyParts)
        if (part) part->SetColor({1, 1, 1, 1}, false);
      body->SetLocked(false);
      // The body model clamps every look index, so another player's record cannot point outside a sheet.
      body->UpdateAppearance(&appearance, true);
    }
    if (animator) animator->RefreshColors();
    return;
  }
  // Clears the items of whoever was shown here before; otherwise the panels would list them under
  // an empty place.
  if (animator) animator->SetInventory({});
  if (body) body->SetLocked(true);
  if (animator) animator->RefreshColors();
}

// Does two jobs in one pass: returns the item ids that shape the body's look, and hands copies of
// all the items to the animator, from where Inventory() reads them for the panels. Should two
// items share a location, the later one decides the look while both stay in the list.
CharacterEquipmentData CharacterHolder::CreateEquipmentData(const std::vector<const InventoryData*>& items) {
  CharacterEquipmentData equipment;
  std::vector<std::shared_ptr<InventoryItem>> list;
  for (const InventoryData* item : items) {
    list.push_back(std::make_shared<InventoryItem>(item->ItemInstanceData.ItemId, std::make_shared<InventoryData>(*item)));
    const std::string& id = item->ItemInstanceData.ItemId;
    switch (static_cast<ItemLocation>(item->ItemLocationData.LId)) {
      case ItemLocation::Weapon: equipment.SwordId = id; break;
      case ItemLocation::Shield: equipment.ShieldId = id; break;
      case ItemLocation::Armor: equipment.ArmorId = id; break;
      case ItemLocation::Helmet: equipment.HelmetId = id; break;
      // Other equipment locations do not change the body's look, but their items are already in
      // the list and still reach the panels.
      default: break;
    }
  }
  if (CharacterImageAnimator* animator = Animator()) animator->SetInventory(std::move(list));
  return equipment;
}

void CharacterHolder::UpdateHolder(float /*frameTime*/) {
  // The tolerance grows with the values: going from 0.5 to 1 is a change of 0.5 against about
  // 0.000001, so it is applied. The tiny fixed floor covers the case where both are 0; without it
  // the test would read 0 >= 0 and update on every call.
  const float larger = std::max(std::fabs(_dim), std::fabs(PreviousDim));
  const float tolerance = std::max(1e-6f * larger, 8 * std::numeric_limits<float>::min());
  if (std::fabs(_dim - PreviousDim) >= tolerance) UpdateDim(_dim);
}

void CharacterHolder::UpdateDim(float d) {
  PreviousDim = d;
  // The brightness value also sets the size: 1 in the centre gives a scale of 1.25, and 0.5 at the
  // sides gives 0.625.
  if (SceneObject* figure = GetChild()) figure->SetLocalScale({d * 1.25f, d * 1.25f});
  if (CharacterImageAnimator* animator = Animator()) animator->SetDim(d);
}

void CharacterHolder::OnAnimationStarted() {
  if (CharacterImageAnimator* animator = Animator()) {
    animator->Animate(false);
    animator->SetSpotLight(false);
  }
}

void CharacterHolder::SetSpotLight() {
  if (CharacterImageAnimator* animator = Animator()) {
    animator->Animate(true);
    animator->SetSpotLight(true);
  }
}

// Lets an animation drive _dim by name. The value is just stored here; the carousel's Tick applies
// it through UpdateHolder. False means that the property is not one of this component's.
bool CharacterHolder::SetAnimatedFloat(std::string_view property, float value) {
  if (property != "_dim") return false;
  _dim = value;
  return true;
}

// ---- the carousel ----

void CharacterSpinner::Init(::PlayerNavigator* navigator) {
  PlayerNavigator = navigator;
  // A repeated call refreshes the navigator and nothing else, so the places and the animator
  // behaviours are registered once.
  if (isInitialized) return;
  isInitialized = true;
  CharacterHolders.clear();
  for (CharacterHolder* holder : Object()->GetComponentsInChildren<CharacterHolder>(true)) {
    CharacterHolders.emplace_back(holder);
    holder->Init(navigator && navigator->PlayerViewer ? navigator->PlayerViewer->PlayerStatisticsManager.Get() : nullptr);
  }
  // Despite its name this is the second place found, not the first. Spin uses it to change the
  // sibling order.
  if (CharacterHolders.size() > 1) Holder_0 = CharacterHolders[1];
  if (auto* animator = Object()->GetComponent<platform::Animator>()) {
    // The behaviours finish the spin when the named animator state is left; the figures change
    // places at that moment and not when the arrow is pressed.
    animator->AddBehaviour("SpinLeft", std::make_shared<CharacterSpinCompleted>(Direction::Left));
    animator->AddBehaviour("SpinRight", std::make_shared<CharacterSpinCompleted>(Direction::Right));
  }
  ApplyDim();
}

// Puts every place into its resting state, the centre at 1 and the others at 0.5, and has the page
// show the centre's fighter. UpdateDim is called directly because a newly arrived figure needs its
// scale even when the place's own _dim has not changed, a case UpdateHolder would skip.
void CharacterSpinner::ApplyDim() {
  for (auto& ref : CharacterHolders) {
    CharacterHolder* holder = ref.Get();
    if (!holder) continue;
    if (holder->_OrderIndex == 1) {
      holder->_dim = 1;
      holder->SetSpotLight();
      if (PlayerNavigator && PlayerNavigator->PlayerViewer) PlayerNavigator->PlayerViewer->UpdateCurrentCharacter(holder);
      holder->UpdateDim(1);
    } else {
      holder->_dim = 0.5f;
      holder->UpdateDim(0.5f);
    }
  }
}

void CharacterSpinner::OnDataUpdated() {
  ::PlayerStatisticsManager* screen =
      PlayerNavigator && PlayerNavigator->PlayerViewer ? PlayerNavigator->PlayerViewer->PlayerStatisticsManager.Get()
                                                       : nullptr;
  std::vector<const ::CharacterData*> fighters;
  if (screen)
    for (const ::CharacterData& fighter : screen->CharactersData) fighters.push_back(&fighter);
  // Empty places show a locked silhouette.
  while (fighters.size() < 3) fighters.push_back(nullptr);
  // Fighters are matched by _OrderIndex, not by position in the list; a place whose index has no
  // entry keeps its figure as it is.
  for (auto& ref : CharacterHolders)
    if (CharacterHolder* holder = ref.Get())
      if (holder->_OrderIndex >= 0 && static_cast<size_t>(holder->_OrderIndex) < fighters.size())
        holder->SetCharacter(fighters[static_cast<size_t>(holder->_OrderIndex)]);
  // Shifts every figure one place on, without an animation. Fighter 0 was put on place 0 and so
  // ends up on place 1, the lit centre; with three places, fighter 1 goes to place 2 and fighter 2
  // to place 0. The same call refreshes the title and panels.
  OnSpinRightCompleted();
}

void CharacterSpinner::Spin(const char* trigger, bool left) {
  PlayRankingsSound("click");
  PlayRankingsSound("miss");
  if (Holder_0) {
    if (left) Holder_0->Object()->SetAsFirstSibling();
    else Holder_0->Object()->SetSiblingIndex(1);
  }
  // Has to come before the trigger and the immediate completion below, since completion shows
  // again what this hides.
  OnAnimationStart();
  auto* animator = Object()->GetComponent<platform::Animator>();
  if (animator) animator->SetTrigger(trigger);
  else if (left) OnSpinLeftCompleted();  // no animation: the spin ends at once
  else OnSpinRightCompleted();
}

void CharacterSpinner::SpinLeft() { Spin("SpinLeft", true); }
void CharacterSpinner::SpinRight() { Spin("SpinRight", false); }

// Ends a spin by handing each place the figure of its neighbour. The places themselves stay where
// they are.
void CharacterSpinner::MoveFigures(bool left) {
  OnAnimationEnd();
  Log::Debug(left ? "Spin left completed" : "Spin right completed");
  const int32_t n = static_cast<int32_t>(CharacterHolders.size());
  std::vector<SceneObject*> figures;
  // All figures are collected and detached before any is attached again. Moving them one at a time
  // would leave two in one place, and GetChild could then return the wrong one.
  for (auto& ref : CharacterHolders) figures.push_back(ref ? ref->GetChild() : nullptr);
  for (SceneObject* figure : figures)
    if (figure) figure->SetParent(nullptr, false);
  for (auto& ref : CharacterHolders) {
    CharacterHolder* holder = ref.Get();
    if (!holder) continue;
    // A left spin takes from the next place, a right spin from the one before, wrapping at the
    // ends. With three places going left, place 0 takes from 1, 1 from 2, and 2 asks for 3, which
    // becomes 0.
    int32_t from = left ? holder->_OrderIndex + 1 : holder->_OrderIndex - 1;
    if (left && from >= n) from = 0;
    if (!left && from < 0) from = n - 1;
    // Turns the place number into a list index, which also fits figures because both were filled
    // in the same order.
    const int32_t index = FindHolderById(from);
    if (index < 0 || !figures[static_cast<size_t>(index)]) continue;
    SceneObject* figure = figures[static_cast<size_t>(index)];
    figure->SetParent(holder->Object(), false);
    figure->SetLocalPosition({0, 0, 0});
    figure->SetLocalScale({1, 1});
  }
  // Must follow OnAnimationEnd and the moves: that call shows the title unconditionally, and
  // UpdateCurrentCharacter, reached from here, hides it again if the new centre is an empty place.
  // It also replaces the plain scale of 1 set above.
  ApplyDim();
}

void CharacterSpinner::OnSpinLeftCompleted() { MoveFigures(true); }
void CharacterSpinner::OnSpinRightCompleted() { MoveFigures(false); }

void CharacterSpinner::OnAnimationStart() {
  if (PlayerNavigator) PlayerNavigator->OnAnimationStart();
  for (auto& holder : CharacterHolders)
    if (holder) holder->OnAnimationStarted();
}

void CharacterSpinner::OnAnimationEnd() {
  if (PlayerNavigator) PlayerNavigator->OnAnimationEnd();
}

int32_t CharacterSpinner::FindHolderById(int32_t place) const {
  for (size_t i = 0; i < CharacterHolders.size(); ++i)
    if (CharacterHolders[i] && CharacterHolders[i]->_OrderIndex == place) return static_cast<int32_t>(i);
  return -1;
}

// Carries _dim values written by a running animation over to the figures.
void CharacterSpinner::Tick() {
  for (auto& holder : CharacterHolders)
    if (holder) holder->UpdateHolder(0);
}

void CharacterSpinCompleted::OnStateExit(platform::Animator& animator, const AnimatorStateInfo&) {
  auto* spinner = animator.Object()->GetComponent<CharacterSpinner>();
  if (!spinner) return;
  if (_direction == Direction::Left) spinner->OnSpinLeftCompleted();
  else spinner->OnSpinRightCompleted();
}

// ---- arrows ----

void PlayerNavigator::Init(::PlayerViewer* viewer) {
  // Stored before the carousel starts, because its Init reads the screen through this reference.
  PlayerViewer = viewer;
  if (_leftBtn) _leftBtn->onClick.Add(this, [this] { OnButtonLeft(); });
  if (_rightBtn) _rightBtn->onClick.Add(this, [this] { OnButtonRight(); });
  CharacterSpinner = Object()->GetComponentInChildren<::CharacterSpinner>(true);
  if (CharacterSpinner) CharacterSpinner->Init(this);
}

void PlayerNavigator::OnButtonLeft() {
  if (CharacterSpinner) CharacterSpinner->SpinLeft();
}
void PlayerNavigator::OnButtonRight() {
  if (CharacterSpinner) CharacterSpinner->SpinRight();
}
void PlayerNavigator::OnDataUpdated() {
  if (CharacterSpinner) CharacterSpinner->OnDataUpdated();
}

void PlayerNavigator::OnAnimationStart() {
  if (PlayerViewer) PlayerViewer->OnAnimationStart();
  // With the arrows hidden, they cannot start a second spin while the first is still running.
  if (_leftBtn) _leftBtn->Object()->SetActive(false);
  if (_rightBtn) _rightBtn->Object()->SetActive(false);
}

void PlayerNavigator::OnAnimationEnd() {
  if (PlayerViewer) PlayerViewer->OnAnimationEnd();
  if (_leftBtn) _leftBtn->Object()->SetActive(true);
  if (_rightBtn) _rightBtn->Object()->SetActive(true);
}

// ---- sprite mask ----

float PlayerSpriteMask::Factor(float followed, float own) {
  // Ratio that brings own to followed: 200 against 100 gives 2. Sizes that agree within 0.00001,
  // or a followed size of about zero, give 1 and leave that axis at its reference scale.
  return std::fabs(own - followed) > 1e-5f && followed > 1e-5f ? followed / own : 1.f;
}

void PlayerSpriteMask::Init() {
  // A rectangle assigned explicitly wins over the one of the parent object; with neither,
  // MatchParent does nothing.
  ParentRect = _parentRect ? _parentRect.Get() : (Object()->Parent() ? RectTransform::Get(Object()->Parent()) : nullptr);
  auto children = Object()->Children();
  if (!children.empty()) {
    MaskedSprite = children.front();
    const Vector2 s = children.front()->LocalScale();
    // The scale at start-up is kept as the reference. MatchParent multiplies this and not the
    // current scale, so repeated calls do not compound.
    RefScale = {s.x, s.y, 1};
  }
}

void PlayerSpriteMask::MatchParent() {
  if (!Object()->ActiveInHierarchy() || !ParentRect || !MaskedSprite) return;
  RectTransform* own = RectTransform::Get(Object());
  if (!own) return;
  auto size = [](const RectTransform& r) {
    // Corners 0 and 2 are diagonal opposites, so their difference gives width and height in world
    // units, with parent scaling included.
    const auto corners = r.GetWorldCorners();
    return Vector2{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  };
  const Vector2 followed = size(*ParentRect), mine = size(*own);
  if (std::fabs(mine.x - followed.x) <= 1e-5f && std::fabs(mine.y - followed.y) <= 1e-5f) return;
  MaskedSprite->SetLocalScale({Factor(followed.x, mine.x) * RefScale.x, Factor(followed.y, mine.y) * RefScale.y});
}

// ---- the page ----

void PlayerViewer::Init(::PlayerStatisticsManager* screen) {
  // Set before the navigator starts, since each place of the carousel copies this reference during
  // its own Init.
  PlayerStatisticsManager = screen;
  PlayerNavigator = Object()->GetComponentInChildren<::PlayerNavigator>(true);
  if (PlayerNavigator) PlayerNavigator->Init(this);
  // Comes before the slots are gathered below, so that slots copied here are in the list as well.
  InitSlots();
  if (isInitialized) return;
  // From here on UpdateCurrentCharacter does its work; the call made while the carousel was
  // starting returned early.
  isInitialized = true;
  Slots.clear();
  for (PlayerScoreSlot* slot : Object()->GetComponentsInChildren<PlayerScoreSlot>(true)) {
    Slots.emplace_back(slot);
    slot->SetPlayerScoreData("", nullptr, nullptr, 0);
  }
  if (_btn_Trophy) _btn_Trophy->onClick.Add(this, [this] { RequestTrophyRoom(); });
  if (_btn_Leaders) _btn_Leaders->onClick.Add(this, [this] { RequestLeaders(); });
  if (_playerSearchField)
    _playerSearchField->onEndEdit.Add(this, [this](const std::string& text) { OnPlayerDisplayNameUpdated(text); });
  SlotPanels.clear();
  if (_inventoryParentGO)
    for (ItemSlotPanel* panel : _inventoryParentGO->GetComponentsInChildren<ItemSlotPanel>(true)) {
      SlotPanels.emplace_back(panel);
      panel->IsNoneUsable = true;
      panel->Init(-1);
      panel->LockPickUp();
      panel->AddEmpties();
    }
  // The carousel lit its centre before the panels were there.
  if (PlayerNavigator && PlayerNavigator->CharacterSpinner) PlayerNavigator->CharacterSpinner->ApplyDim();
}

// Makes sure there are five score slots and gives each its statistic in the order of the table.
// With two slots present, d is 3 and three copies are made beside the first. Without a slot to
// copy or a copy function, the slots that exist take the first statistics. With more than five,
// the method returns before assigning any.
void PlayerViewer::InitSlots() {
  static constexpr Board kStatistics[] = {Board::Single, Board::Endless, Board::World, Board::PvP_Solo, Board::PvP_Team};
  constexpr int kCount = 5;
  auto slots = Object()->GetComponentsInChildren<PlayerScoreSlot>(true);
  const int d = kCount - static_cast<int>(slots.size());
  if (d < 0) {
    Log::Debug("Diff: " + std::to_string(d));
    return;
  }
  if (!slots.empty() && CopyScoreSlot)
    for (int i = 0; i < d; ++i) CopyScoreSlot(slots.front()->Object()->Parent());
  // Searched again so that the new copies are included.
  slots = Object()->GetComponentsInChildren<PlayerScoreSlot>(true);
  for (size_t i = 0; i < slots.size() && i < kCount; ++i) slots[i]->InitSlot(kStatistics[i]);
}

void PlayerViewer::OnFirstFrame() {
  if (_playerSearchField)
    if (auto* hint = dynamic_cast<Label*>(_playerSearchField->Placeholder()))
      hint->SetText(GameStringPool::GetString(StringValueType::PLAYER_NAME));
}

void PlayerViewer::LoadData() {
  ::PlayerStatisticsManager* screen = PlayerStatisticsManager.Get();
  // Points into the screen's own record and is null when no statistics are loaded, in which case
  // the slots are given an empty id too.
  const ::PlayerStatsData* record = screen && screen->PlayerStatsData ? &*screen->PlayerStatsData : nullptr;
  for (auto& slot : Slots)
    if (slot) slot->SetPlayerScoreData(record ? screen->CurrentBackendId : "", record, this, 0);
  // Fills the figures and, through the centre place, the title and item panels, all before the
  // page is switched to.
  if (PlayerNavigator && PlayerNavigator->CharacterSpinner) PlayerNavigator->CharacterSpinner->OnDataUpdated();
  if (auto* page = Object()->GetComponent<SubMenu>()) page->GoToSubMenu(page);
}

// Shows the fighter and items of the given place. A null holder, or one without a fighter, hides
// the title; the panels are emptied in any case.
void PlayerViewer::UpdateCurrentCharacter(CharacterHolder* holder) {
  if (!isInitialized) return;
  std::vector<std::shared_ptr<InventoryItem>> items = holder ? holder->Inventory() : decltype(items){};
  std::shared_ptr<::CharacterData> fighter = holder ? holder->CharacterData() : nullptr;
  if (_characterTitleTxt) {
    if (fighter && !fighter->Name.empty()) {
      std::string className;
      const auto& entries = LobbyContent::Characters();
      if (const CatalogItemExpanded::Ptr* entry = ClassInfo::GetClass(
              static_cast<ClassType>(fighter->ClassType_1), static_cast<ClassType>(fighter->ClassType_2), entries,
              [](const CatalogItemExpanded::Ptr& e) {
                // An entry without character data yields -1 as its class. If no entry matches, the
                // class name stays empty and the title is still shown.
                return e && e->CustomCatalogCharacterData ? static_cast<int32_t>(e->CustomCatalogCharacterData->class_name) : -1;
              }))
        className = (*entry)->DisplayName();
      _characterTitleTxt->Object()->SetActive(true);
      // Placeholders 3 and 4 are the colours. The names are escaped so that markup typed into a
      // fighter's name appears as text and does not restyle the title.
      _characterTitleTxt->SetText(FormatText(
          "<color={3}><size=52>{0}</size></color>\n<size=36><color={4}>{1}</color> \t{2}</size>",
          {RichText::Escape(fighter->Name), RichText::Escape(className), kit::LevelText(fighter->Lvl),
           "#ffd200ff", "#ffffffff"}));
    } else {
      if (!fighter) Log::Debug("character DATA null!");
      _characterTitleTxt->Object()->SetActive(false);
    }
  }
  // All panels are emptied first, so a location the new fighter leaves bare does not keep the
  // previous fighter's item.
  for (auto& panel : SlotPanels)
    if (panel) panel->ClearItems();
  for (auto& panel : SlotPanels) {
    if (!panel) continue;
    for (const auto& item : items)
      if (item && item->Location() == static_cast<int32_t>(panel->Location())) panel->AddItem(item);
  }
}

void PlayerViewer::OnPlayerDisplayNameUpdated(const std::string& text) {
  if (PlayerStatisticsManager) PlayerStatisticsManager->RequestOpenPlayerViewerBy_DisplayName(text);
  // Cleared without notifying, so that emptying the field does not raise another event from it.
  if (_playerSearchField) _playerSearchField->SetTextWithoutNotify("");
}

void PlayerViewer::RequestTrophyRoom() {
  PlayRankingsSound("click");
  PlayRankingsSound("door");
  if (PlayerStatisticsManager) PlayerStatisticsManager->RequestTrophyRoom();
}

void PlayerViewer::RequestLeaders() {
  PlayRankingsSound("click");
  if (PlayerStatisticsManager) PlayerStatisticsManager->RequestLeaders();
}

// Asks for confirmation first. The handler is fetched anew inside the cancel action because that
// runs later, when it may no longer exist.
void PlayerViewer::RequestFriend() {
  if (PopUpSubHandler* popUps = PopUpSubHandler::Instance())
    popUps->ShowPopUp(WarningCategory::Warning, StringValueType::FRIEND_ADD, StringValueType::OK,
                      [this] { ConfirmFriendRequest(); }, StringValueType::CANCEL, [] {
                        if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
                      });
}

void PlayerViewer::ConfirmFriendRequest() {
  // After the question's own close, so the answer is not closed with it.
  Updater::InvokeAtEndOfFrame(
      [] {
        PopUpSubHandler* popUps = PopUpSubHandler::Instance();
        if (!popUps) return;
        // Confirming sends no friend request; it leads to this message, whose single button closes
        // it.
        popUps->ShowPopUp(WarningCategory::Warning, kit::MenuText("RANKINGS_FRIENDS_NEED_NETWORK", "Setup/RankingsTexts"),
                          GameStringPool::GetString(StringValueType::OK), [] {
                            if (PopUpSubHandler* p = PopUpSubHandler::Instance()) p->ClosePopUpWindow();
                          });
      },
      this);
}

void PlayerViewer::OnScoreSlotPressed(PlayerScoreSlot* slot) {
  if (PlayerStatisticsManager) PlayerStatisticsManager->OnSlotPressed(slot);
}

void PlayerViewer::OnAnimationStart() {
  if (_inventoryParentGO) _inventoryParentGO->SetActive(false);
  if (_characterTitleTxt) _characterTitleTxt->Object()->SetActive(false);
}

// Shows the title whether or not there is a fighter; MoveFigures corrects that right afterwards
// through ApplyDim.
void PlayerViewer::OnAnimationEnd() {
  if (_inventoryParentGO) _inventoryParentGO->SetActive(true);
  if (_characterTitleTxt) _characterTitleTxt->Object()->SetActive(true);
}
