#pragma once
// Builders of the standard controls with their child objects, as scene builders and templates make
// them: each returns the control's main component; its object is centred in the parent (set the
// rect transform to place it). Sprites may be given later; without one an image is a flat colour.
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Button;
class Canvas;
class Dropdown;
class Image;
class InputField;
class Label;
class RawImage;
class ScrollRect;
class Slider;
class Toggle;

namespace DefaultControls {

// A root canvas object (reference 1920 × 1080).
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, SceneObject* parent = nullptr);
// A flat panel filling its parent.
Image* CreatePanel(SceneObject* parent, const std::string& name, Color color = {0.12f, 0.13f, 0.16f, 0.9f});
Image* CreateImage(SceneObject* parent, const std::string& name, Vector2 size, Color color = Color::White());
RawImage* CreateRawImage(SceneObject* parent, const std::string& name, Vector2 size);
Label* CreateLabel(SceneObject* parent, const std::string& name, const std::string& text, float fontSize = 32,
                   Vector2 size = {400, 60});
// An image with a centred label child named "Text".
Button* CreateButton(SceneObject* parent, const std::string& name, const std::string& text, Vector2 size = {320, 80});
// Children "Background" (with "Checkmark") and "Label"; the whole row takes the press.
Toggle* CreateToggle(SceneObject* parent, const std::string& name, const std::string& text, Vector2 size = {320, 60});
// Children "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
Slider* CreateSlider(SceneObject* parent, const std::string& name, Vector2 size = {400, 40});
// Children "Viewport" (masked) and "Viewport/Content" (top-anchored, as wide as the viewport).
ScrollRect* CreateScrollView(SceneObject* parent, const std::string& name, Vector2 size = {400, 300});
// Children "Label" (the caption) and "Arrow".
Dropdown* CreateDropdown(SceneObject* parent, const std::string& name, const std::vector<std::string>& options,
                         Vector2 size = {320, 70});
// Children "Text" and "Placeholder".
InputField* CreateInputField(SceneObject* parent, const std::string& name, const std::string& placeholder,
                             Vector2 size = {400, 70});

}  // namespace DefaultControls
}  // namespace platform
