#pragma once
// The world's answers for the other rooms, in one place: it passes each call to the piece of the
// world that exists now (the hub camera, the chapter page, the tile world, the battle backdrop, the
// story characters). Lent for as long as the world's templates are registered.
#include "arena/client/kit/ports/WorldPort.h"
#include "platform/base/CurrentInstance.h"

class WorldMediator : public WorldPort {
 public:
  // Lends the world's answers (once; later calls keep the first lease).
  static void LendOnce();

  void MoveCamera(int32_t place) override;
  void JumpCamera(int32_t place) override;
  void CameraReturnToSky() override;
  bool CameraGoTo(Destination where, std::function<void()> onArrived) override;
  bool OpenChapterPage() override;
  bool EnterTileWorld() override;
  void LeaveTileWorld() override;
  bool TakesBackKey() override;
  platform::SceneObject* CreateBattleBackground(platform::SceneObject* parent, int32_t mapType) override;
  void InitBackdrop(platform::SceneObject* backdrop, platform::Camera* camera) override;
  platform::SpriteRenderer* BackdropForeground(platform::SceneObject* backdrop) override;
  void MoveBackdrop(platform::SceneObject* backdrop, platform::Vector2 delta) override;
  std::optional<platform::Vector3> CameraPlace(int32_t place) override;
  void RefreshStoryCharacters() override;
  void RequestNextDialog() override;
  bool TapStoryCharacter(platform::SceneObject* tapped) override;
};
