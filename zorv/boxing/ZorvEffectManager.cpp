/*
 * Mirrors a caller's list of effect records in slots and runs their timers. RefreshSlots copies
 * each record into the slot that already holds its type, or into a free one; UpdateSlots then ages
 * those copies and writes the times back to the list by type. Expiries and due intervals go to
 * BuffHandler, which may refresh the panel during the call. For that reason slot state is settled
 * and records are copied before each report, and the walks do not rely on the list staying the
 * same.
 */
#include "zorv/boxing/ZorvEffectManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/base/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "zorv/boxing/BoxingFight.h"
#include "zorv/run/ZorvGameManager.h"

using platform::Log;

namespace {
platform::Image* ImageOfChild(platform::SceneObject* o, size_t i) {
  platform::SceneObject* c = o->GetChild(i);
  return c ? c->GetComponent<platform::Image>() : nullptr;
}
void Show(platform::Image* image, bool on) {
  if (image) image->Object()->SetActive(on);
}
}  // namespace

void ZorvEffectSlot::Init(ZorvEffectManager* manager, const ZorvEffectInformation* record,
                          std::vector<ZorvEffectInformation>* owner) {
  Manager = manager;
  Owner = owner;
  // Emptying a slot this way does not tell the handler, unlike Kill.
  if (!record) {
    Buff.reset();
    Object()->SetActive(false);
    _isActive = false;
    IsFresh = false;
    return;
  }
  Buff = *record;
  EffectScriptable = ZorvGameManager::GetScriptableEffect(record->_effect);
  // Looked up only while unset, so images assigned by a slot template are kept.
  if (!bg) bg = ImageOfChild(Object(), 1);
  if (!fill) fill = ImageOfChild(Object(), 2);
  const float length = EffectScriptable ? EffectScriptable->_length : 0.f;
  // An effect with length 0, or without an asset, counts as passive: it has no countdown and does
  // not expire here.
  isPassive = std::fabs(length) < 1e-6f;
  Log::Debug(Object()->Name() + " Init Effect: " + EnumToString(record->_effect) + " isPassive: " +
             (isPassive ? "True" : "False") + " Timer: " + std::to_string(record->timer));
  Object()->SetName("EffectSlot_" + EnumToString(record->_effect));
  if (EffectScriptable && !EffectScriptable->_sprite.empty()) {
    auto sprite = platform::Sprite::TryLoad(EffectScriptable->_sprite);
    if (bg) bg->SetSprite(sprite);
    if (fill) fill->SetSprite(sprite);
  }
  // Set here because RefreshFill returns at once for a passive.
  if (isPassive) {
    Show(bg, false);
    if (fill) fill->SetFillAmount(1);
    Show(fill, true);
  }
  RefreshFill(record->timer, length);
  // Marks the slot as wanted by the current refresh; RefreshSlots hides those left unmarked.
  IsFresh = true;
  Object()->SetActive(true);
  _isActive = true;
}

// Finds the record by type on each call rather than keeping a pointer, which would dangle once the
// owner's vector grows or erases.
void ZorvEffectSlot::WriteBack() {
  if (!Owner || !Buff) return;
  for (ZorvEffectInformation& r : *Owner)
    if (r._effect == Buff->_effect) {
      r.timer = Buff->timer;
      r.interval_timer = Buff->interval_timer;
      return;
    }
}

void ZorvEffectSlot::ReadBack() {
  if (!Owner || !Buff || !_isActive) return;
  for (const ZorvEffectInformation& r : *Owner)
    if (r._effect == Buff->_effect) {
      Buff->timer = r.timer;
      Buff->interval_timer = r.interval_timer;
      RefreshFill(r.timer, EffectScriptable ? EffectScriptable->_length : 0.f);
      return;
    }
}

void ZorvEffectSlot::RefreshFill(float current, float total) {
  if (isPassive) return;
  if (current <= 0) {
    Show(bg, false);
    Show(fill, false);
    return;
  }
  Show(bg, true);
  Show(fill, true);
  // The fill is the share of time left: 3 of 6 seconds gives 0.5. The check on total avoids a
  // division by zero.
  if (fill && total > 0) fill->SetFillAmount(current / total);
}

void ZorvEffectSlot::RefreshEffect(float dt) {
  if (!Buff) return;
  const float length = EffectScriptable ? EffectScriptable->_length : 0.f;
  const float interval = EffectScriptable ? EffectScriptable->_interval : 0.f;
  if (!isPassive && length > 0) {
    Buff->timer -= dt;
    // Written before a possible Kill, while the owner's record is still there to receive it.
    WriteBack();
    if (Buff->timer <= 0) {
      Log::Debug("removing effect " + EnumToString(Buff->_effect));
      Kill();
    } else {
      RefreshFill(Buff->timer, length);
    }
  }
  // Also in the tick in which the effect ended (after its removal).
  if (interval > 0 && Buff) {
    Buff->interval_timer += dt;
    const bool due = Buff->interval_timer >= interval;
    // Restarts from zero without carrying the excess: with interval 2 and ticks of 0.3, the
    // seventh tick reaches 2.1 and the next count begins at 0. One call reports at most one
    // interval, however large dt is.
    if (due) Buff->interval_timer = 0;
    // Skipped after Kill, since the handler has by then been told to remove the record.
    if (_isActive) WriteBack();
    if (due) {
      Log::Debug("Applying Buff Interval for " + EnumToString(Buff->_effect) + " isPaused: " +
                 (BoxingFight::IsPaused ? "True" : "False"));
      // The handler may refresh the panel and refill this slot, so it gets a copy that cannot
      // change under it.
      const ZorvEffectInformation record = *Buff;
      if (Manager && Manager->BuffHandler) Manager->BuffHandler->ApplyBuffInterval(record);
    }
  }
}

// The slot is marked inactive before the handler runs, so a refresh made from there can already
// reuse it. Buff stays set, which lets RefreshEffect finish the interval of the same tick.
void ZorvEffectSlot::Kill() {
  Log::Debug("Kill: " + ToString());
  Object()->SetActive(false);
  IsFresh = false;
  _isActive = false;
  if (Buff && Manager && Manager->BuffHandler) {
    const ZorvEffectInformation record = *Buff;
    Manager->BuffHandler->RemoveBuff(record);
  }
}

// Leaves _isActive as it is, so TakeNewSlot does not give a hidden slot that still holds an effect
// to another one.
void ZorvEffectSlot::Hide() {
  Object()->SetActive(false);
  IsFresh = false;
}

std::string ZorvEffectSlot::ToString() const { return Buff ? "Slot: " + Buff->ToString() : "NULL SLOT"; }

// Reuses the first inactive slot, and builds one only when none is free. A template that returns
// null falls back to a plain object.
ZorvEffectSlot* ZorvEffectManager::TakeNewSlot() {
  for (ZorvEffectSlot* s : SlotList)
    if (s && !s->IsActive()) return s;
  ZorvEffectSlot* slot = nullptr;
  if (SlotTemplate) slot = SlotTemplate(Object());
  if (!slot) slot = platform::SceneObject::Create("EffectSlot", Object())->AddComponent<ZorvEffectSlot>();
  slot->Object()->SetLocalScale({1, 1});
  SlotList.push_back(slot);
  Log::Debug("Adding new slot...");
  return slot;
}

void ZorvEffectManager::RefreshSlots(std::vector<ZorvEffectInformation>* effects) {
  if (!Slots) Slots.emplace();
  for (ZorvEffectSlot* s : *Slots) s->IsFresh = false;
  Log::Debug("Refreshing Buffs...");
  if (effects) {
    for (ZorvEffectInformation& e : *effects) {
      Log::Debug("Looking fore effect: " + EnumToString(e._effect));
      // Hidden and ended slots match too, so a returning effect gets its former slot back.
      auto same = std::find_if(Slots->begin(), Slots->end(), [&](ZorvEffectSlot* s) { return s->Buff && s->Buff->_effect == e._effect; });
      if (same != Slots->end()) {
        (*same)->Init(this, &e, effects);
        continue;
      }
      ZorvEffectSlot* slot = TakeNewSlot();
      slot->Init(this, &e, effects);
      // A pooled slot that ended still stands in the list; it is listed once only.
      if (std::find(Slots->begin(), Slots->end(), slot) == Slots->end()) Slots->push_back(slot);
    }
  }
  for (ZorvEffectSlot* s : *Slots) {
    if (s->IsFresh) s->Object()->SetActive(true);
    else s->Hide();
  }
}

void ZorvEffectManager::UpdateSlots(float dt) {
  if (!Slots) return;
  try {
    // Downwards, reading the list anew each step: handlers may change it during the walk.
    for (size_t i = Slots->size(); i-- > 0;) {
      if (!Slots) return;
      // The list shrank during a handler call. Setting i to the new size makes the loop continue
      // at the last slot: if five slots drop to two while i is 3, the next i is 2, and the walk
      // resumes at 1.
      if (i >= Slots->size()) {
        if (Slots->empty()) return;
        i = Slots->size();
        continue;
      }
      ZorvEffectSlot* s = (*Slots)[i];
      if (s && s->IsFresh) s->RefreshEffect(dt);
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("OOps:  error here! ") + e.what());
  }
}

void ZorvEffectManager::ShowTimers() {
  if (!Slots) return;
  for (ZorvEffectSlot* s : *Slots)
    if (s && s->IsFresh) s->ReadBack();
}

bool ZorvEffectManager::HasBuff(MiniGameEffectType effect) const {
  if (!Slots) return false;
  for (const ZorvEffectSlot* s : *Slots)
    if (s->IsActive() && s->Buff && s->Buff->_effect == effect) return true;
  return false;
}

void ZorvEffectManager::RemoveBuff(MiniGameEffectType effect) {
  Log::Debug("Trying to remove buff: " + EnumToString(effect));
  if (!Slots) return;
  // Copy: each ending reports to the handler, which may refresh this panel.
  const std::vector<ZorvEffectSlot*> slots = *Slots;
  for (ZorvEffectSlot* s : slots) {
    Log::Debug("Looking at slot: " + s->ToString());
    if (s->Buff && s->Buff->_effect == effect && s->IsActive()) s->Kill();
  }
}

// Hides the slots without reporting any removal, and cuts their link to the owner's list so that
// it may be destroyed afterwards. The slot objects remain in SlotList.
void ZorvEffectManager::Clear() {
  if (!Slots) return;
  for (ZorvEffectSlot* s : *Slots) {
    s->Hide();
    s->Owner = nullptr;
  }
  Slots->clear();
}
