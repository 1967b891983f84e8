/*
 * Fills the loot window's slots, takes its chest from closed to open on timers, and hands over to
 * a short chest animation that closes itself. SetLoot is the entry point: it places the items
 * while the chest is still closed, then schedules the sound and the opening. Closing that window
 * asks ZorvWindowManager for the item-received window. Both layouts are built in code by
 * RegisterZorvLootWindowTemplates, which also sets the panel and animator references the methods
 * check before use.
 */
#include "zorv/screens/ZorvLootWindow.h"

#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "platform/anim/Animator.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/screens/ZorvItemSlot.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

namespace {
void OneShot(const char* name) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, 1);
}
}  // namespace

// Slots are matched to items by position, and every slot is written on each call so nothing stays
// from an earlier chest. With two items and the template's four slots, slots 0 and 1 get items and
// slots 2 and 3 get nullopt.
void ZorvLootWindow::SetLoot(const std::vector<ZorvItemData>& items) {
  size_t i = 0;
  for (ZorvLootSlot* slot : Object()->GetComponentsInChildren<ZorvLootSlot>(true)) {
    slot->SetItem(i < items.size() ? std::optional<ZorvItemData>(items[i]) : std::nullopt);
    ++i;
  }
  if (_lootPanel) _lootPanel->SetActive(false);
  if (_chestPanel) _chestPanel->SetActive(true);
  OneShot("miss");
  Updater::InvokeOnDelay([this] { OpenChest(); }, OpenDelay, this);
  // The sound comes at 0.5 s and the panels swap at OpenDelay (1 s), so it is heard half a second
  // before the loot appears.
  Updater::InvokeOnDelay([this] { PlaySound(); }, 0.5f, this);
  // The voice line is limited to one per VoiceGap of game time. After one at 100 s, a chest at 120
  // s stays without it and one at 131 s has it again. The stamp starts at 0, so the first 30 s of
  // game time are also without it.
  if (Time::GameTime() - timeStamp > VoiceGap) {
    timeStamp = Time::GameTime();
    ++VoicesPlayed;
    if (_foundSomeLoot) ZorvSounds::PlayZorvClip(_foundSomeLoot, -1);
  }
}

void ZorvLootWindow::OpenChest() {
  if (_lootPanel) _lootPanel->SetActive(true);
  if (_chestPanel) _chestPanel->SetActive(false);
}

void ZorvLootWindow::PlaySound() { OneShot("chest_open"); }

// The base class closes this window first, so the follow-up window is requested only once this one
// is done.
void ZorvLootWindow::CloseWindow() {
  ZorvWindow::CloseWindow();
  ZorvWindowManager::ShowItemReceived();
}

void ZorvLootWindow::Tick() {
  ZorvWindow::Tick();
  if (Input::GetKeyDown(KeyCode::Space) || Input::UseKeyDown(KeyCode::Escape)) CloseWindow();
}

void ZorvItemReceivedWindow::OnShown() {
  ZorvWindow::OnShown();
  Updater::InvokeAtEndOfFrame([this] { DelayedStart(); }, this);
  Updater::InvokeOnDelay([this] { CloseChest(); }, 0.1f, this);
}

// CloseDelay counts from here, the end of the frame in which the window was shown, not from
// OnShown itself.
void ZorvItemReceivedWindow::DelayedStart() {
  if (_chestAnimator) _chestAnimator->SetTrigger("Grab");
  Updater::InvokeOnDelay(
      [this] {
        // The window may have been closed by other means within the 0.6 s; without this check it
        // would be closed again and play "equip" twice.
        if (Object()->ActiveSelf()) CloseWindow();
      },
      CloseDelay, this);
}

// Only plays the sound; the chest's movement comes from the "Grab" trigger.
void ZorvItemReceivedWindow::CloseChest() { OneShot("chest_open"); }

void ZorvItemReceivedWindow::CloseWindow() {
  ZorvWindow::CloseWindow();
  OneShot("equip");
}

// ---- Templates ----

namespace {
Image* ChestPicture(SceneObject* parent, const char* name, float size) {
  Image* chest = DefaultControls::CreateImage(parent, name, {size, size});
  chest->SetSprite(Sprite::TryLoad("ZorvItems/Chest_0"));
  // If the sprite can't be loaded, a brown tint keeps the chest visible as a plain box.
  if (!chest->Sprite()) chest->SetColor({0.62f, 0.42f, 0.2f, 1});
  return chest;
}
}  // namespace

void RegisterZorvLootWindowTemplates(const char* lootPath, const char* receivedPath) {
  Templates::Register(lootPath, [](SceneObject& root) {
    // Built inactive, so making the window and showing it stay separate steps.
    root.SetActive(false);
    auto* window = root.AddComponent<ZorvLootWindow>();
    window->_priority = 60;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    DefaultControls::CreatePanel(&root, "Dim", {0, 0, 0, 0.6f});
    Image* w = DefaultControls::CreateImage(&root, "Window", {1200, 640}, {0.13f, 0.14f, 0.2f, 1.f});
    Label* title = DefaultControls::CreateLabel(w->Object(), "Title", "", 60, {1000, 90});
    title->SetAlignment(TextAnchor::MiddleCenter);
    RectTransform::Get(title->Object())->SetAnchoredPosition({0, 250});
    FollowLanguage(title->Object(), StringValueType::ZORV_LOOT);
    window->_chestPanel = DefaultControls::CreatePanel(w->Object(), "Chest", {0, 0, 0, 0})->Object();
    ChestPicture(window->_chestPanel.Get(), "ClosedChest", 260);
    window->_lootPanel = DefaultControls::CreatePanel(w->Object(), "Loot", {0, 0, 0, 0})->Object();
    for (int i = 0; i < 4; ++i) {
      Image* frame = DefaultControls::CreateImage(window->_lootPanel.Get(), "LootSlot" + std::to_string(i), {220, 220},
                                                  {0.2f, 0.21f, 0.28f, 1});
      // The x positions are -375, -125, 125 and 375, symmetric about 0. A step of 250 leaves 30
      // between the 220-wide frames and 10 between the 240-wide names.
      RectTransform::Get(frame->Object())->SetAnchoredPosition({-375.f + 250.f * static_cast<float>(i), 30});
      DefaultControls::CreateImage(frame->Object(), "Picture", {180, 180});
      auto* slot = frame->Object()->AddComponent<ZorvLootSlot>();
      // The pictures carry only initials: the name says what was found.
      Label* name = DefaultControls::CreateLabel(frame->Object(), "Name", "", 26, {240, 70});
      name->SetAlignment(TextAnchor::UpperCenter);
      name->SetRaycastTarget(false);
      RectTransform::Get(name->Object())->SetAnchoredPosition({0, -150});
      slot->_name = name;
      slot->_hideWhenEmpty = true;
    }
    Button* close = DefaultControls::CreateButton(w->Object(), "Close", "", {300, 84});
    RectTransform::Get(close->Object())->SetAnchoredPosition({0, -240});
    FollowLanguage(close->Object(), StringValueType::OK);
    window->_returnBtn = close->Object();
  });
  Templates::Register(receivedPath, [](SceneObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<ZorvItemReceivedWindow>();
    window->_priority = 60;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    Image* chest = ChestPicture(&root, "Chest", 320);
    window->_chestAnimator = chest->Object()->AddComponent<Animator>();
  });
}
