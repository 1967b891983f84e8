#pragma once
// The interface's components (and the animator that plays them) declared for headers that only
// hold them by pointer or reference, so those headers need not include the whole interface.
namespace platform {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class Graphic;
class Image;
class InputField;
class Label;
class RectTransform;
class ScrollRect;
class Slider;
class Toggle;
}  // namespace platform
