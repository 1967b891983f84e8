// A screen's pictures belong to it: two screens showing one picture share one decoded copy, and a
// screen's pictures leave memory with the screen unless something else still shows them.
#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/HeadlessApp.h"

namespace platform::testing {
namespace {

constexpr const char* kShared = "Sprites/Icons/MiniGame_Boxing";
constexpr const char* kOwn = "Sprites/Icons/MiniGame_ArmWrestling";

// Keeps no handle of its own to the sprite, so after this returns the test itself holds no picture
// and the cache checks below depend on the scenes.
void Show(const char* name, const char* path) {
  SceneObject::Create(name)->AddComponent<SpriteRenderer>(Sprite::Load(path));
}

TEST(ScreenPictures, APictureShownByTwoScreensIsOneAndGoesWithTheLastOfThem) {
  HeadlessApp app({.width = 320, .height = 180});
  // The cache is reached without an app or a scene, so it is emptied first to keep pictures loaded
  // earlier in the process from counting.
  Texture::ClearCache();
  SceneManager::Register(1, "Fight", [](Scene&) {
    Show("shared", kShared);
    Show("own", kOwn);
  });
  SceneManager::Register(2, "Overlay", [](Scene&) { Show("shared", kShared); });
  Scene* fight = SceneManager::LoadScene("Fight");
  // Additive leaves the first scene loaded beside this one; the comparison below needs both at
  // once.
  Scene* overlay = SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
  app.Step(2);
  ASSERT_TRUE(fight && overlay);
  // Gives an empty pointer when no root has that name, which the assertion catches before anything
  // is dereferenced.
  auto spriteIn = [](Scene* scene) {
    for (SceneObject* root : scene->RootObjects())
      if (root->Name() == "shared") return root->GetComponent<SpriteRenderer>()->GetSprite();
    return SpritePtr{};
  };
  ASSERT_TRUE(spriteIn(fight) && spriteIn(overlay));
  EXPECT_EQ(spriteIn(fight)->GetTexture(), spriteIn(overlay)->GetTexture());
  // Two failed loads could also compare equal, so this shows that a real picture was decoded.
  EXPECT_FALSE(spriteIn(fight)->GetTexture()->IsPlaceholder());
  EXPECT_TRUE(Texture::Cached(kOwn));

  SceneManager::UnloadScene(fight);
  app.Step(2);
  EXPECT_FALSE(Texture::Cached(kOwn)) << "the closed screen's own picture is gone";
  EXPECT_TRUE(Texture::Cached(kShared)) << "the other screen still shows it";

  SceneManager::UnloadScene(overlay);
  app.Step(2);
  EXPECT_FALSE(Texture::Cached(kShared));
}

}  // namespace
}  // namespace platform::testing
