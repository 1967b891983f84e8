#pragma once
// Moves the chapter map: scrolls it to the player's next choices once drawn, follows drags and the
// W, A, S, D and arrow keys within its bounds, marks the enterable nodes and the node the player
// comes from, and turns presses and releases (world units) into taps on the node views.
// MapCamera is the other way to look at a map: a camera scrolled vertically by drags, with momentum.
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace platform {
class SpriteRenderer;
class Camera;
class Image;
class RawImage;
class RenderTexture;
class BoxCollider2D;
}  // namespace platform
class MiniGame;
class Node;
class NodeMapView;
class UIWorldMap;

class NodeNavigator : public platform::Component {
 public:
  enum class NodeNavigatorState : int32_t { Null = 0, MovingByPlayer = 1, MovingAuto = 2, Decelerating = 3 };
  static constexpr float auto_speed = 0.5f;
  // Map units per second while a key is held.
  static constexpr float KeySpeed = 4;

  // Template values.
  platform::Ref<platform::SpriteRenderer> _icon;
  platform::Ref<platform::SceneObject> _selectable;
  // Where further markers come from.
  std::string _selectablePath;
  std::vector<platform::Ref<platform::SceneObject>> _mapTemplates;
  platform::Ref<platform::SceneObject> _debugTarget;
  platform::Ref<platform::SceneObject> _currentPositionTarget;
  float decelaration_speed = 1.5f;
  // Template values the navigator carries without using them.
  platform::Ref<platform::SceneObject> _selectableIcon, _completedIcon;
  platform::Vector2 nextPosition{};

  std::vector<platform::Ref<platform::SpriteRenderer>> Icons;
  std::vector<platform::Ref<platform::SceneObject>> Selectables;
  platform::Vector2 targetPosition{}, previousPosition{}, latestPosition{};
  platform::Vector2 MinBound{}, MaxBound{}, finalDelta{};
  float moveTimer = 0;
  platform::Vector2 lastDragSpeed{};
  float lastDragTime = 0;
  bool isActive = false;
  platform::Ref<NodeMapView> NodeMap;
  // The map picture shown now (a copy of one of the templates).
  platform::Ref<platform::SceneObject> MapPicture;

  NodeNavigatorState State() const { return _state; }
  void SetState(NodeNavigatorState state);

  void Init(MiniGame* screen);
  void OnMapDrawn();
  void LoadMap(int chapter);
  void MoveToVector(platform::Vector2 target);
  void DecelerateToVector(platform::Vector2 target);
  void MoveBy(platform::Vector2 delta);
  void PlaceIconAt(Node* view);
  platform::SceneObject* GetSelectableIcon();
  platform::SpriteRenderer* GetNextIcon();
  void RemoveAll();
  void OnClear() { RemoveAll(); }

  bool OnPointerDown(platform::Vector2 position);
  void OnPointerUp(platform::Vector2 position);
  bool OnBeginDrag(platform::Vector2 position);
  bool OnDrag(platform::Vector2 position);
  bool OnEndDrag(platform::Vector2 position);
  void OnPointerEnter(platform::Vector2 position);

 protected:
  void Tick() override;

 private:
  bool HasNodes() const;
  void StepAuto(float factor);
  NodeNavigatorState _state = NodeNavigatorState::Null;
};

class MapCamera : public platform::Component {
 public:
  enum class ScrollState : int32_t { Null = 0, PlayerControlled = 1, Auto = 2, Controller = 3 };
  static constexpr float MaxSpeed = 10;
  static constexpr float SpeedLossPerFrame = 0.12f;
  static constexpr float FieldOfView = 30;
  static constexpr const char* TextureName = "camera_texture";

  platform::Ref<platform::Camera> Camera;
  platform::Ref<UIWorldMap> _worldMapUI;
  platform::Ref<platform::BoxCollider2D> _cameraBounds;
  platform::Ref<platform::SceneObject> _parent;
  // Made the blurred backdrop each time the camera is enabled.
  platform::Ref<platform::Image> _bgImage;
  platform::Vector2 minBounds{}, maxBounds{};
  platform::Vector2 initialPosition{}, startDragPosition{}, targetPosition{};
  platform::Vector2 Motion{}, ZoomMotion{};
  float targetZoom = 0;
  float zoomSpeed = 30;
  float moveSpeed = 3;
  float sensitivity = 0.1f;
  float autoSpeed = 0.1f;
  float cameraCenterX = 0;
  float localZ = 0;
  int zoom = 0;
  platform::Vector2 previousPosition{};
  float currentSpeed = 0;
  bool motionLocked = false;

  ScrollState State() const { return _state; }
  ScrollState ZoomState() const { return _zoomState; }
  void SetState(ScrollState s) { _state = s; }

  void UpdateCameraBounds(const std::vector<platform::Vector2>& corners);
  platform::Vector2 PinToBounds(platform::Vector2 p) const;
  void MoveTo(platform::Vector2 target);
  void ChangeZoom() { ChangeZoom(static_cast<float>(zoom)); }
  void ChangeZoom(float value);
  void MoveCamera(platform::Vector2 move);
  void ZoomCamera(platform::Vector2 move);
  void OnDragBegin(platform::Vector2 p);
  void OnDrag(platform::Vector2 p) { UpdatePosition(p); }
  void OnEndDrag(platform::Vector2 p) { UpdatePosition(p); }
  void UpdatePosition(platform::Vector2 p);
  // The same with the frame time given.
  void UpdatePosition(platform::Vector2 p, float dt);
  void OnMoveReached();
  void OnZoomTargetReached();
  void OnPointerUp() {}
  void OnPointerDown() {}
  void UpdateZoom() {}
  std::shared_ptr<platform::RenderTexture> GetTargetTexture() const;
  // The half height the camera sees (its orthographic size; 5 without a camera).
  float HalfHeight() const;
  // One frame of the camera's own moves, by the given frame times.
  void Step(float dt, float unscaledDt);

 protected:
  void Initialise() override;
  // Draws into a texture of the screen's size, shown on the world-map image.
  void OnFirstFrame() override;
  void OnShown() override;
  void Tick() override;

 private:
  void SetWorld(platform::Vector2 p);
  ScrollState _state = ScrollState::Null;
  ScrollState _zoomState = ScrollState::Null;
};

// The interface image that shows a map camera's texture; dragging it scrolls that camera.
class UIWorldMap : public platform::Component,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler,
                   public platform::IBeginDragHandler,
                   public platform::IDragHandler,
                   public platform::IEndDragHandler {
 public:
  // The distance along a camera's ray at which pointer positions are taken.
  static constexpr float RayDistance = 10;
  platform::Ref<platform::Camera> _UICamera, _stageCamera;
  platform::Ref<MapCamera> _worldMapCamera;
  platform::Ref<platform::RawImage> _rawImage;
  int _x = -1, _y = -1;

  void UpdateTargetTexture(std::shared_ptr<platform::RenderTexture> texture);
  platform::Vector2 GetEventPosition(const platform::PointerEventData& data) const;
  platform::Vector2 GetEventWorldMapPosition(const platform::PointerEventData& data) const;

  void OnPointerDown(platform::PointerEventData& data) override { (void)GetEventPosition(data); }
  void OnPointerUp(platform::PointerEventData& data) override { (void)GetEventPosition(data); }
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData& data) override;

 protected:
  void Initialise() override;
};
