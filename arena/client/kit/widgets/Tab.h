#pragma once
// A tab button of the hub's tabbed panels, with a front and a back look. Its owner gives it an id and
// a callback, brings one tab to the front and pushes the others back.
#include <functional>
#include <optional>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

namespace kit {

class Tab : public platform::Component, public platform::IPointerEnterHandler {
 public:
#define TAB_TYPE(X) X(Null, 0) X(Character, 1) X(Blacksmith, 2) X(Spells, 3)
  NAMED_MEMBER_ENUM(TabType, int32_t, TAB_TYPE)
  using OnClickMethod = std::function<void(Tab&)>;

  platform::Ref<platform::SceneObject> _tabBackgroundImageFront, _tabBackgroundImageBack;
  platform::Ref<platform::Image> _tabImage;
  platform::Ref<platform::Label> _tabText;
  bool _playsDoorSound = true;
  int32_t Id = 0;
  platform::Color initialTextColor, initialImageColor;
  OnClickMethod OnTabPressed;
  // Game time of the last click sound of any tab (one per frame).
  static inline float lastSoundPlayed = -1;
  TabType Type = TabType::Null;
  bool isPushedBack = true;
  bool isInitialized = false;
  bool IsInFront = false;

  // A tab over its drawn parts: the parts take no taps, the button under them does.
  static Tab* Build(platform::SceneObject* button, platform::Image* back, platform::Image* front,
                    platform::Image* picture, platform::Label* caption, TabType type);
  void Init(OnClickMethod onClickMethod, int32_t tabId);
  void BringToFront();
  void PushToBack();

  void OnPointerEnter(platform::PointerEventData& data) override;

 protected:
  void Initialise() override { Init(nullptr, 0); }

 private:
  void Clicked();
  platform::Button* OwnButton() const;
};

}  // namespace kit

// Puts a tab object at the position `tabCount` among its siblings (later siblings draw on top).
class TabController : public platform::Component {
 public:
  int32_t tabCount = 0;
  void SetTabFront(platform::SceneObject* tabObject) const;
};

class TabsController : public TabController {};
