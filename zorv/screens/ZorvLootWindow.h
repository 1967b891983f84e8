#pragma once
// The windows that present received items: the loot window (a closed chest that opens after a
// second and shows one item per slot; Space or Escape closes it) and the short item-received
// window it hands over to, which closes itself. The items are already in the inventory.
#include <memory>
#include <vector>

#include "zorv/run/records/ZorvItemData.h"
#include "zorv/screens/ZorvWindow.h"

namespace platform {
class AudioClip;
class Animator;
}  // namespace platform

class ZorvLootWindow : public ZorvWindow {
 public:
  static constexpr float OpenDelay = 1.f;
  static constexpr float VoiceGap = 30.f;
  platform::Ref<platform::SceneObject> _lootPanel;
  platform::Ref<platform::SceneObject> _chestPanel;
  std::shared_ptr<platform::AudioClip> _foundSomeLoot;
  float timeStamp = 0;
  int VoicesPlayed = 0;

  void SetLoot(const std::vector<ZorvItemData>& items);
  void OpenChest();
  void PlaySound();
  void CloseWindow() override;

 protected:
  void Tick() override;
};

class ZorvItemReceivedWindow : public ZorvWindow {
 public:
  static constexpr float CloseDelay = 0.6f;
  platform::Ref<platform::Animator> _chestAnimator;
  void DelayedStart();
  void CloseChest();
  void CloseWindow() override;

 protected:
  void OnShown() override;
};

void RegisterZorvLootWindowTemplates(const char* lootPath, const char* receivedPath);
