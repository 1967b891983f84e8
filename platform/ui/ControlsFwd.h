#pragma once
// The interface controls by name only, for headers that hold references to them.
namespace platform {
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class Label;
class ScrollRect;
class Toggle;
}  // namespace platform
