#pragma once
// What the arena world answers for the other rooms: the hub camera's places and its travel to a
// destination, the story's chapter page, the way into the tile world and back, the battle's
// backdrop, and the story characters of the base. Places are the hub camera's BackgroundTarget
// numbers. With no world lent, the camera stays where it is and nothing opens.
#include <cstdint>
#include <functional>
#include <optional>

#include "arena/client/kit/ports/Port.h"
#include "platform/base/Math.h"

namespace platform {
class Camera;
class SceneObject;
class SpriteRenderer;
}  // namespace platform

class WorldPort : public Port<WorldPort> {
 public:
  static constexpr const char* kPortName = "WorldPort";
  // The places the other rooms name.
  static constexpr int32_t kSky = 0, kMainBase = 1, kBattleInitial = 100;
  // Where the hub's destination buttons lead: the camera travels there, then the page opens.
  enum class Destination { Character, Forge, Spells, Shop, Leaderboards, Online, World, Survival };

  virtual void MoveCamera(int32_t /*place*/) { Unanswered("MoveCamera"); }
  virtual void JumpCamera(int32_t /*place*/) { Unanswered("JumpCamera"); }
  // Back to the sky by the lobby's road (the sign-out).
  virtual void CameraReturnToSky() { Unanswered("CameraReturnToSky"); }
  // The camera travels to `where` and runs onArrived there; false when there is no hub camera (the
  // caller opens the page itself).
  virtual bool CameraGoTo(Destination /*where*/, std::function<void()> /*onArrived*/) {
    return Unanswered("CameraGoTo", false);
  }

  // The story's chapter page opens; false when there is none.
  virtual bool OpenChapterPage() { return Unanswered("OpenChapterPage", false); }

  // The tile world in place of the base (false when there is none) and back to the base.
  virtual bool EnterTileWorld() { return Unanswered("EnterTileWorld", false); }
  virtual void LeaveTileWorld() { Unanswered("LeaveTileWorld"); }
  // The back key: true when the world took it (the tile world leads back to the base).
  virtual bool TakesBackKey() { return Unanswered("TakesBackKey", false); }

  // The battle's backdrop of a map type, made under `parent`; none when there is no backdrop.
  virtual platform::SceneObject* CreateBattleBackground(platform::SceneObject* /*parent*/, int32_t /*mapType*/) {
    return Unanswered<platform::SceneObject*>("CreateBattleBackground", nullptr);
  }
  virtual void InitBackdrop(platform::SceneObject* /*backdrop*/, platform::Camera*) { Unanswered("InitBackdrop"); }
  virtual platform::SpriteRenderer* BackdropForeground(platform::SceneObject* /*backdrop*/) {
    return Unanswered<platform::SpriteRenderer*>("BackdropForeground", nullptr);
  }
  // Told the camera's origin minus its position.
  virtual void MoveBackdrop(platform::SceneObject* /*backdrop*/, platform::Vector2) { Unanswered("MoveBackdrop"); }
  // The camera position recorded for a place at the main camera's shape: x, y and size.
  virtual std::optional<platform::Vector3> CameraPlace(int32_t /*place*/) {
    return Unanswered<std::optional<platform::Vector3>>("CameraPlace", std::nullopt);
  }

  // The base's story characters take the player's progress again.
  virtual void RefreshStoryCharacters() { Unanswered("RefreshStoryCharacters"); }
  // A story character's speech bubble was tapped: the next line.
  virtual void RequestNextDialog() { Unanswered("RequestNextDialog"); }
  // A tap reached this object: true when it was a story character (and it spoke).
  virtual bool TapStoryCharacter(platform::SceneObject* /*tapped*/) { return Unanswered("TapStoryCharacter", false); }
};
