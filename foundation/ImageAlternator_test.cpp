// The interface-image alternator: the same two forms as the sprite alternator, on an image.
#include "foundation/ImageAlternator.h"

#include <gtest/gtest.h>

#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace {

// The alternator sits on the parent object and is not given the image, so it has to find the image
// among its children.
struct Figure {
  platform::testing::HeadlessApp app;
  std::shared_ptr<Texture> texture = Texture::Load("Zorv/Arcade/White");
  Image* image = nullptr;
  ImageAlternator* alternator = nullptr;
  Figure() {
    app.BuildScene([&](Scene&) {
      SceneObject* canvas = DefaultControls::CreateCanvas("Canvas")->Object();
      SceneObject* o = SceneObject::Create("Figure", canvas);
      image = DefaultControls::CreateImage(o, "Picture", {100, 100});
      alternator = o->AddComponent<ImageAlternator>();
    });
  }
  // The sprites share one texture and area, so tests tell them apart by pointer and by name.
  SpritePtr Make(const std::string& name) { return Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, name); }
};

TEST(ImageAlternator, MapsTheImagesDefaultToTheChosenGroupAfterTheFrame) {
  Figure f;
  const SpritePtr calm = f.Make("Calm"), wink = f.Make("Wink"), other = f.Make("OtherCalm");
  // Defaults and groups are matched by position: calm is default 0, so choosing group 0 draws that
  // group's entry 0, which is other.
  f.alternator->_defaults = {calm, wink};
  f.alternator->_alternates = {{{other, f.Make("OtherWink")}}};
  f.image->SetSprite(calm);
  f.app.Step();
  EXPECT_FALSE(f.alternator->Enabled()) << "no group chosen yet";
  EXPECT_EQ(f.image->Sprite(), calm);

  f.alternator->SetAlternateIndex(0);
  EXPECT_TRUE(f.alternator->Enabled());
  EXPECT_EQ(f.alternator->SpriteBody.Get(), f.image) << "found among the children";
  f.app.Step();
  EXPECT_EQ(f.image->Sprite(), other);

  // Only group 0 exists, so index 3 turns the component off.
  f.alternator->SetAlternateIndex(3);
  EXPECT_FALSE(f.alternator->Enabled()) << "an index outside the groups";
}

TEST(ImageAlternator, WithoutDefaultsTheNamesFrameNumberPicksTheSpriteAndAMissingOneTurnsItOff) {
  Figure f;
  const SpritePtr second = f.Make("Alt_1");
  // With no defaults to match, the number ending the sprite's name decides. Pose_1 leads to Alt_1
  // although the rest of the name differs, while Pose_7 finds nothing in a group of two.
  f.alternator->_alternates = {{{f.Make("Alt_0"), second}}};
  f.alternator->SetAlternateIndex(0);
  f.image->SetSprite(f.Make("Pose_1"));
  f.app.Step();
  EXPECT_EQ(f.image->Sprite(), second);
  f.image->SetSprite(f.Make("Pose_7"));
  f.app.Step();
  EXPECT_FALSE(f.alternator->Enabled()) << "frame 7 is not in the group";
}

}  // namespace
