#pragma once
// Pointer events of the interface. Each frame (in the input phase) the pointer is cast against every
// raycast-target graphic of the canvases, topmost first (the one drawn last); a graphic that is
// disabled, not a raycast target, under a group that does not block raycasts, clipped away, or part
// of a selectable that is not interactable lets the pointer through to what lies below.
// The event goes to the first object, from the hit graphic's object up through its parents, with a
// component implementing the handler interface; a component takes events by deriving from them.
//
// Order: enter/exit as the hovered object changes; down on press; once the pointer has moved past the
// drag threshold, begin-drag then drag (a drag cancels the press: no click follows); on release up,
// click (when released over what was pressed and no drag started), drop (on what lies under the
// pointer), end-drag.
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Graphic;

struct PointerEventData {
  int pointerId = 0;
  int button = 0;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // since the last frame
  Vector2 pressPosition;  // where the press began
  Vector2 scrollDelta;
  SceneObject* hit = nullptr;           // object of the topmost graphic under the pointer
  SceneObject* pointerPress = nullptr;  // what received the press (down or click handler)
  SceneObject* pointerDrag = nullptr;   // what receives the drag
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
};

struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};
// The selected object (keyboard focus: input fields) changes.
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

class EventSystem {
 public:
  // One frame of pointer handling (the installed input-phase system calls it).
  static void Process();
  // The topmost graphic that takes the pointer at a screen point, or null.
  static Graphic* Raycast(Vector2 screen);
  static bool IsPointerOverUi() { return Hovered() != nullptr; }
  static SceneObject* Hovered();

  // Keyboard focus.
  static SceneObject* Selected();
  static void SetSelected(SceneObject* object);

  // Pixels the pointer must move before a drag begins (10 by default).
  static float DragThreshold();
  static void SetDragThreshold(float pixels);

  // Forgets the pointer state (new application, tests).
  static void Reset();
};

}  // namespace platform
