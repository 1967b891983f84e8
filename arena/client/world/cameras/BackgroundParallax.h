#pragma once
// A hub backdrop of layers that move by their own share of the camera's movement: the lobby, or
// the chapter map whose arena buttons are the camera's stops.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Record.h"
#include "platform/base/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class SpriteRenderer;
}
class ArenaButton;

class BackgroundParallax : public platform::Component {
 public:
#define LOBBY_BACKGROUND_TYPE(X) X(Lobby, 0) X(ChapterSelect, 1)
  NAMED_MEMBER_ENUM(LobbyBackgroundType, int32_t, LOBBY_BACKGROUND_TYPE)

  // Where a move among the arena buttons ended.
  static constexpr int kNotInChapterSelect = 1;
  static constexpr int kAtFirst = 2;  // at the first arena, or after a hidden one
  static constexpr int kAtLast = 3;   // at the last arena, or before a hidden one
  static constexpr int kBetween = 4;

  LobbyBackgroundType Type = LobbyBackgroundType::Lobby;
  std::vector<platform::Ref<platform::SceneObject>> _transforms;  // entries may be empty
  std::vector<platform::Vector3> InitialPositions;
  std::vector<float> _amplitude;
  platform::Ref<platform::SpriteRenderer> _bounds;
  std::vector<platform::Ref<ArenaButton>> ArenaButtons;
  int32_t ArenaIndex = 0;
  platform::Vector3 InitialCameraPosition;

  // With the camera's present position.
  void Init(platform::Vector3 cameraPosition);
  void ResetInitialPosition();
  void UpdateParallaxPosition(platform::Vector2 delta);
  // Minimum x, maximum x, minimum y; none without a bounds picture (the camera is then not held).
  std::optional<platform::Vector3> Bounds_MinX_MaxX_MinY() const;
  bool IsButtonVisible(int32_t id) const;
  bool MoveToNextArena(platform::Vector3& position);
  bool MoveToPreviousArena(platform::Vector3& position);
  int MoveToArena(int32_t index, platform::Vector3& position);
  bool IsChapterSelect() const { return Type == LobbyBackgroundType::ChapterSelect; }

 private:
  // Focuses the button at ArenaIndex and answers its position.
  platform::Vector3 Focus();
};
