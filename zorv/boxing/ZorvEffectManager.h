#pragma once
// A panel of effect slots: one slot per running buff or passive of a fighter, with the effect's
// picture and a radial fill that empties as its time runs out. The panel also runs the timers: an
// effect whose time is up is reported to the buff handler for removal, and each elapsed interval is
// reported for its tick. The player's panel sits on the heads-up display, the opponent's on the
// fight's display; both are built from this one class.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "zorv/run/MiniGame.h"
#include "zorv/run/records/ZorvEffectInformation.h"
#include "zorv/run/records/ZorvEffectScriptable.h"

namespace platform {
class Image;
}

class ZorvEffectManager;

class ZorvEffectSlot : public platform::Component {
 public:
  // The record shown. Its timers are written back to the record of the same type in the owner's
  // list after every tick, so the owner's buffs see the time pass; the slot keeps its own copy so
  // a handler that drops or moves the owner's records never leaves it pointing at freed memory.
  std::optional<ZorvEffectInformation> Buff;
  std::vector<ZorvEffectInformation>* Owner = nullptr;
  std::shared_ptr<const ZorvEffectScriptable> EffectScriptable;
  platform::Image* bg = nullptr;
  platform::Image* fill = nullptr;
  ZorvEffectManager* Manager = nullptr;
  bool isPassive = false;
  bool IsFresh = false;

  bool IsActive() const { return _isActive; }
  // Shows the record of the owner's list (null empties the slot).
  void Init(ZorvEffectManager* manager, const ZorvEffectInformation* record,
            std::vector<ZorvEffectInformation>* owner = nullptr);
  void RefreshEffect(float dt);
  // Takes the timers of the owner's record of the same type.
  void ReadBack();
  void RefreshFill(float current, float total);
  void Kill();
  // Hidden and left out by a refresh: still holding its effect.
  void Hide();
  std::string ToString() const;

 private:
  void WriteBack();
  bool _isActive = false;
};

class ZorvEffectManager : public platform::Component {
 public:
  // Builds one slot object under the panel; by default a plain object whose second and third
  // children, when they are images, become the slot's background and fill.
  std::function<ZorvEffectSlot*(platform::SceneObject* parent)> SlotTemplate;
  // Slots in use, in the order taken; each slot at most once.
  std::optional<std::vector<ZorvEffectSlot*>> Slots;
  // Every slot made, in creation order.
  std::vector<ZorvEffectSlot*> SlotList;
  IBuffHandler* BuffHandler = nullptr;

  void SetHandler(IBuffHandler* handler) { BuffHandler = handler; }
  // Shows exactly these records; null hides every slot. The list must stay until the next refresh
  // or Clear (the slots write their timers back into it).
  void RefreshSlots(std::vector<ZorvEffectInformation>* effects);
  void UpdateSlots(float dt);
  // For a panel whose owner runs the timers: each shown slot takes its record's timer anew.
  void ShowTimers();
  bool HasBuff(MiniGameEffectType effect) const;
  void RemoveBuff(MiniGameEffectType effect);
  void Clear();

 private:
  ZorvEffectSlot* TakeNewSlot();
};
