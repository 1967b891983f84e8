/*
 * Runs the shop room and its overlay. The room hands pointer input to the item table, the vendor
 * and the lobby boxer, and turns drags into camera tilt. The overlay leads from the item panel to
 * a description window, and asks before leaving. A purchase comes back on two paths: the game
 * manager's event reaches the vendor through the room, and the description window's event makes
 * the overlay refresh its panel. Parts are looked up in Initialise and tested before use, so a
 * room lacking one still works.
 */
#include "zorv/shopscreen/ShopMiniGame.h"

#include <algorithm>

#include "foundation/GameSounds.h"
#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/lobby/Boxer_Player_Lobby.h"
#include "zorv/play/MiniGameCamera.h"
#include "zorv/screens/ZorvItemDescriptionWindow.h"
#include "zorv/screens/ZorvShopInventoryPanel.h"
#include "zorv/screens/ZorvWindowManager.h"
#include "zorv/shopscreen/Tinhelm.h"
#include "zorv/shopscreen/ZorvItem.h"

using namespace platform;

void ShopMiniGame::Initialise() {
  MiniGame::Initialise();
  ItemTable = Object()->GetComponentInChildren<ZorvItemManager>(true);
  Vendor = Object()->GetComponentInChildren<Tinhelm>(true);
  if (ItemTable) ItemTable->Init(this);
  Boxer_Player_Lobby::Mount();
  ZorvGameManager::OnItemPurchased.Add(this, [this](const ZorvItemData& item) { OnItemPurchased(item); });
}

void ShopMiniGame::OnGameStart() {
  MiniGame::OnGameStart();
  SoundPlayer::OnEntered_Shop();
  // Set before the finish is reported below, so whatever that report triggers already sees the
  // shop as unlocked. Entering is enough to finish this screen; nothing has to be bought.
  if (ZorvGameManager::GameData) ZorvGameManager::GameData->ShopUnlocked = true;
  ZorvGameManager::OnMiniGameFinished(this);
}

void ShopMiniGame::Tick() { MiniGame::Tick(); }

void ShopMiniGame::OnHidden() {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(GameSounds::Sound_Door);
  // The rig outlives the room; the next screen starts level.
  if (MiniGameCamera* rig = MiniGameCamera::Instance())
    if (Camera* camera = rig->PerspectiveCamera()) camera->SetTilt({0, 0});
}

void ShopMiniGame::OnPointerDown(Vector2 pos) {
  MiniGame::OnPointerDown(pos);
  if (ItemTable) ItemTable->OnPointerDown(pos);
  if (Vendor) Vendor->OnTryGetHit(pos);
  // The starting point for the first drag delta; without it the camera would jump by the distance
  // from the previous touch.
  previous = pos;
}

void ShopMiniGame::OnPointerUp(Vector2 pos) {
  MiniGame::OnPointerUp(pos);
  if (ItemTable) ItemTable->OnPointerUp(pos);
  FistsPointerUp(pos);
}

void ShopMiniGame::OnDrag(Vector2 pos) {
  // Movement since the last pointer position, not since the press: from (100, 50) to (110, 55)
  // gives (10, 5).
  const Vector2 delta{pos.x - previous.x, pos.y - previous.y};
  previous = pos;
  UpdateCamera(delta);
  if (ItemTable) ItemTable->OnDrag(pos);
  Boxer_Player_Lobby::Scroll(pos);
}

// Leaves the stored position alone, so the movement between the press and the first drag still
// counts towards the tilt.
void ShopMiniGame::OnBeginDrag(Vector2 pos) {
  if (ItemTable) ItemTable->OnBeginDrag(pos);
  Boxer_Player_Lobby::ScrollBegin(pos);
}

void ShopMiniGame::OnEndDrag(Vector2 pos) {
  if (ItemTable) ItemTable->OnEndDrag(pos);
  FistsStopScrolling();
}

void ShopMiniGame::OnPointerEnter(Vector2 pos) {
  if (ItemTable) ItemTable->OnPointerEnter(pos);
}

// Vertical movement tilts about X and horizontal movement about Y with its sign reversed. The
// running totals themselves are clamped, so after pushing past the limit a drag back takes effect
// at once, with no excess to unwind first.
void ShopMiniGame::UpdateCamera(Vector2 delta) {
  totalRotationX = std::clamp(totalRotationX + delta.y * sensitivity, -maxRotation, maxRotation);
  totalRotationY = std::clamp(totalRotationY - delta.x * sensitivity, -maxRotation, maxRotation);
  if (Camera* camera = MiniGameCamera::CurrentCamera()) camera->SetTilt({totalRotationX, totalRotationY});
}

void ShopMiniGame::ZorvSpeak() { ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Tinhelm); }

void ShopMiniGame::OnItemPurchased(const ZorvItemData& item) {
  if (Vendor) Vendor->OnItemPressed(item);
}

void ShopMiniGame::FistsPointerUp(Vector2 pos) { Boxer_Player_Lobby::Release(pos); }

void ShopMiniGame::FistsStopScrolling() { Boxer_Player_Lobby::StopScrolling(); }

// --- overlay ---------------------------------------------------------------------------------------

void UI_Shop_MiniGame::Initialise() {
  MiniGameUI::Initialise();
  // A window or panel that is already assigned is kept; the search only fills an empty field.
  if (!DescriptionWindow) DescriptionWindow = Object()->GetComponentInChildren<ZorvItemDescriptionWindow>(true);
  if (!ItemPanel) ItemPanel = Object()->GetComponentInChildren<ZorvShopInventoryPanel>(true);
  if (ItemPanel) {
    ItemPanel->Init(this);
    ItemPanel->TryingToPurchaseItem.Set(this, [this](const ZorvItemData& item) { TryingToPurchaseItem(item); });
  }
  if (DescriptionWindow) {
    DescriptionWindow->Object()->SetActive(false);
    Listen(DescriptionWindow.Get());
  }
  if (_purchaseButton)
    if (Button* b = _purchaseButton->GetComponentInChildren<Button>(true)) {
      // Cleared first, so that a press runs this handler alone.
      b->onClick.Clear();
      b->onClick.Add(this, [this] { OnPurchaseWindowOpen(); });
    }
}

// Reached from Initialise for the overlay's own window and again after borrowing the shared one.
// The flag keeps the handlers from being added twice, which would handle each close and purchase
// twice.
void UI_Shop_MiniGame::Listen(ZorvItemDescriptionWindow* window) {
  if (_listening || !window) return;
  _listening = true;
  window->Closed.Add(this, [this] { OnDescriptionClosed(); });
  window->Purchased.Add(this, [this] { RefreshItems(); });
}

void UI_Shop_MiniGame::OnReturn() {
  ZorvWindowManager* windows = ZorvWindowManager::Instance();
  // With no window manager there is nobody to ask, so the player leaves without a question.
  if (!windows) return ConfirmReturn();
  windows->ShowPopUp(GameStringPool::GetString(StringValueType::ZORV_SHOP_EXIT_QUESTION, "Are you sure you want to exit the Shop?"),
                     GameStringPool::GetString(StringValueType::YES, "Yes"), [this] { ConfirmReturn(); },
                     GameStringPool::GetString(StringValueType::NO, "No"));
}

void UI_Shop_MiniGame::ConfirmReturn() {
  Log::Debug("RETURN FROM SHOP");
  // Completion is reported before the return is requested, and only while HAS_SHOP is false.
  if (!ZorvGameManager::HAS_SHOP()) ZorvGameManager::OnGameCompleted();
  ZorvGameManager::OnReturnButtonPressed(MiniGameType::Shop);
}

void UI_Shop_MiniGame::ShowItemPanel() {
  if (ItemPanel) ItemPanel->Show();
}

void UI_Shop_MiniGame::OnPurchaseWindowOpen() {
  Log::Debug("PResseing purchase");
  ZorvWindowManager::OpenPurchaseWindow();
}

void UI_Shop_MiniGame::TryingToPurchaseItem(const ZorvItemData& item) {
  if (_descriptionPanelAnimator) _descriptionPanelAnimator->SetTrigger("Pop");
  ZorvSounds::PlayClick();
  Log::Debug("TryingToPurchaseItem item: " + item.ToString());
  if (DescriptionWindow) {
    DescriptionWindow->ShowItemDescription(item);
    return;
  }
  // Without a window of its own the overlay borrows the shared one.
  DescriptionWindow = ZorvWindowManager::ShowItemDescription(item);
  // The borrowed window is now stored, so while it exists the next item takes the branch above. A
  // null result is ignored by Listen.
  Listen(DescriptionWindow.Get());
}

void UI_Shop_MiniGame::OnDescriptionClosed() {
  if (ItemPanel) ItemPanel->OnDescriptionClosed();
}

void UI_Shop_MiniGame::RefreshItems() {
  if (ItemPanel) ItemPanel->RefreshItems();
}
