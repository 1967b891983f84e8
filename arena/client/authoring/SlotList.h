#pragma once
// The editors' slot lists, written once: slots made from a template under a content object, kept
// in display order, one of them selected and moved a step up or down (past either end it wraps),
// and the list cleared from its last slot to its first.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Selectable.h"

namespace slot_list {

// A slot made from its template under `content`; null, with `failure` logged, when the template
// makes none.
template <class Slot>
Slot* Make(const std::string& prefab, platform::SceneObject* content, const std::string& failure) {
  if (!content) return nullptr;
  platform::SceneObject* made = platform::Templates::Instantiate(prefab, content);
  Slot* slot = made ? made->template GetComponent<Slot>() : nullptr;
  if (!slot) {
    platform::Log::Error(failure);
    if (made) platform::SceneObject::Destroy(made);
  }
  return slot;
}

// Where the slot at `from` goes one step (-1 up, +1 down) in a list of `count`.
inline int Stepped(int from, int step, int count) { return ((from + step) % count + count) % count; }

// `slots` with `moved` taken one step; false when it is not among them.
template <class Slot>
bool Step(std::vector<Slot*>& slots, Slot* moved, int step, int* to = nullptr) {
  auto it = std::find(slots.begin(), slots.end(), moved);
  if (it == slots.end()) return false;
  const int count = static_cast<int>(slots.size());
  const int from = static_cast<int>(it - slots.begin());
  const int target = Stepped(from, step, count);
  slots.erase(it);
  slots.insert(slots.begin() + target, moved);
  if (to) *to = target;
  return true;
}

// The live slots among the content's children (those being destroyed left out), in display order.
template <class Slot>
std::vector<Slot*> Children(const platform::SceneObject* content) {
  std::vector<Slot*> slots;
  if (!content) return slots;
  for (platform::SceneObject* child : content->Children()) {
    if (child->IsDestroying()) continue;
    if (auto* slot = child->template GetComponent<Slot>()) slots.push_back(slot);
  }
  return slots;
}

// Moves `moved` a step among the content's live slots, the hidden ones included, and puts the
// children in that order; the index it went to, or -1 when it is not among them.
template <class Slot>
int MoveChild(const platform::SceneObject* content, Slot* moved, int step) {
  std::vector<Slot*> slots = Children<Slot>(content);
  int to = -1;
  if (!Step(slots, moved, step, &to)) return -1;
  for (Slot* slot : slots) slot->Object()->SetAsLastSibling();
  return to;
}

}  // namespace slot_list

// A list that keeps its slots itself (the story editor's stages, groups and enemies). Slot has
// IsSelected() and SetIsSelected(bool).
template <class Slot>
class SlotList {
 public:
  std::vector<Slot*> Slots() const {
    std::vector<Slot*> slots;
    for (const auto& s : _slots)
      if (s) slots.push_back(s.Get());
    return slots;
  }

  // A new last slot, not yet initialised.
  Slot* Add(const std::string& prefab, platform::SceneObject* content, const std::string& failure) {
    Slot* slot = slot_list::Make<Slot>(prefab, content, failure);
    if (slot) _slots.emplace_back(slot);
    return slot;
  }

  // Moves the selected slot a step and orders the content's children so; false when none is selected.
  bool MoveSelected(int step) {
    std::vector<Slot*> slots = Slots();
    auto it = std::find_if(slots.begin(), slots.end(), [](Slot* s) { return s->IsSelected(); });
    if (it == slots.end()) return false;
    slot_list::Step(slots, *it, step);
    _slots.clear();
    for (Slot* s : slots) _slots.emplace_back(s);
    size_t index = 0;
    for (Slot* s : slots) s->Object()->SetSiblingIndex(index++);
    return true;
  }

  void Select(Slot* slot) {
    for (Slot* s : Slots()) s->SetIsSelected(s == slot);
  }

  // Takes a slot out of the list (its own deletion); gone slots go with it.
  void Forget(Slot* slot) {
    _slots.erase(std::remove_if(_slots.begin(), _slots.end(), [slot](const auto& s) { return !s || s.Get() == slot; }),
                 _slots.end());
  }

  // From the last slot to the first: `each` is told, then the slot goes.
  template <class Each>
  void Clear(Each&& each) {
    std::vector<Slot*> slots = Slots();
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
      each(*it);
      Forget(*it);
      platform::SceneObject::Destroy((*it)->Object());
    }
    _slots.clear();
  }

 private:
  std::vector<platform::Ref<Slot>> _slots;
};

// A slot of such a list: its select, delete and edit buttons and the mark shown while it is selected.
class ListSlot : public platform::Component {
 public:
  platform::Ref<platform::Button> _selectButton, _deleteButton, _editBtn;
  platform::Ref<platform::SceneObject> _selectedMark;
  bool isSelected = false;

  bool IsSelected() const { return isSelected; }
  void SetIsSelected(bool value) {
    isSelected = value;
    if (_selectedMark) _selectedMark->SetActive(value);
  }
  virtual void PromptDelete() = 0;
  virtual void OnSelect() = 0;
  virtual void OnEdit() = 0;

 protected:
  // Select, delete (after a question) and edit.
  void WireButtons() {
    if (_selectButton) _selectButton->onClick.Add(this, [this] { OnSelect(); });
    if (_deleteButton) _deleteButton->onClick.Add(this, [this] { PromptDelete(); });
    if (_editBtn) _editBtn->onClick.Add(this, [this] { OnEdit(); });
  }
};

// A story editor panel over such a list: its content, the slots' template and the add, up and down
// buttons. The panel says what a new slot is and what follows a move.
template <class Slot>
class SlotListPanel : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Content;
  // The template slots are made from.
  std::string SlotPrefab;
  platform::Ref<platform::Button> _addSlotBtn, _goUpBtn, _goDownBtn;

  virtual void OnAddSlot() = 0;
  void OnGoUp() { Move(-1); }
  void OnGoDown() { Move(+1); }
  // The slots in display order.
  std::vector<Slot*> Slots() const { return _list.Slots(); }
  // Takes a slot out of the list (its own deletion).
  void Forget(Slot* slot) { _list.Forget(slot); }

 protected:
  void WireButtons() {
    if (_addSlotBtn) _addSlotBtn->onClick.Add(this, [this] { OnAddSlot(); });
    if (_goUpBtn) _goUpBtn->onClick.Add(this, [this] { OnGoUp(); });
    if (_goDownBtn) _goDownBtn->onClick.Add(this, [this] { OnGoDown(); });
  }
  virtual void Move(int direction) = 0;

  SlotList<Slot> _list;
};
