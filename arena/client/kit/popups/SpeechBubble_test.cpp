/*
 * Checks speech bubbles in a headless scene: the width each kind takes for a line, how long a line
 * stays up and who asks for the next, and the facing of the battle kind. The fixture builds a
 * canvas beside the settings objects, and Make nests a label in a box in a root, the shape Init
 * expects. The timing test lends a counting WorldPort and steps the app's time, so the hiding
 * comes from Tick.
 */
#include "arena/client/kit/popups/SpeechBubble.h"
#include "arena/client/kit/ports/WorldPort.h"

#include <gtest/gtest.h>

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

struct Bubbles : ::testing::Test {
  platform::testing::HeadlessApp app{{.drawEveryFrame = false}};
  SceneObject* canvas = nullptr;

  void SetUp() override {
    app.BuildScene([&](Scene&) {
      SceneObject* settings = SceneObject::Create("Settings");
      settings->AddComponent<Option>();
      settings->AddComponent<GameStringPool>();
      canvas = DefaultControls::CreateCanvas("Canvas")->Object();
    });
  }
  template <class Kind>
  Kind* Make(Component* speaker = nullptr) {
    SceneObject* root = SceneObject::Create("Bubble", canvas);
    Image* box = DefaultControls::CreateImage(root, "TextBubble", {100, 60});
    auto* bubble = root->AddComponent<Kind>();
    bubble->_text = DefaultControls::CreateLabel(box->Object(), "Text", "");
    // Runs after _text is set, because Init takes the label's parent, the 100 by 60 box, as the
    // one to resize. With no _image its image branch is skipped.
    bubble->Init(speaker);
    return bubble;
  }
  static float Width(SpeechBubble* b) { return b->TextParentRect->SizeDelta().x; }
};

}  // namespace

TEST_F(Bubbles, EachKindGrowsWithItsLineUpToItsCap) {
  SpeechBubble* hub = Make<SpeechBubble>();
  SpeechBubble* crowd = Make<PublicSpeachBubble>();
  SpeechBubble* battle = Make<BattleSpeachBubble>();
  struct Case {
    std::string line;
    float hub, crowd, battle;
  };
  // "Hello" puts the crowd exactly on its cap, 20 * 5 + 20 = 120, and forty letters cap all three.
  // The empty line is measured as three dots, so the hub gets 10 * 3 + 20 = 50. The Cyrillic word
  // has 6 characters but 12 bytes in UTF-8: 30 * 6 + 30 = 210 shows that characters are counted,
  // as bytes would reach the cap of 360.
  for (const Case& c : {Case{"Hello", 70, 120, 180}, Case{std::string(40, 'a'), 75, 120, 360}, Case{"", 50, 80, 120},
                        Case{"Привет", 75, 120, 210}}) {
    for (SpeechBubble* b : {hub, crowd, battle}) b->Show(c.line);
    EXPECT_EQ(Width(hub), c.hub) << c.line;
    EXPECT_EQ(Width(crowd), c.crowd) << c.line;
    EXPECT_EQ(Width(battle), c.battle) << c.line;
    if (c.line.empty()) {
      EXPECT_EQ(hub->_text->Text(), "...") << "an empty line shows three dots";
    }
  }
  EXPECT_EQ(hub->TextParentRect->SizeDelta().y, 60) << "only the width changes";
}

TEST_F(Bubbles, ABubbleStaysUpItsTimeFromTheLatestLineAndAStoryCharacterAsksForTheNext) {
  Component storyCharacter;
  struct World : WorldPort {
    int asked = 0;
    void RequestNextDialog() override { ++asked; }
  } world;
  // Lent before any bubble hides, since Hide sends its request through WorldPort::Get.
  platform::Lease lease = WorldPort::Lend(&world);
  const int& asked = world.asked;
  SpeechBubble* hub = Make<SpeechBubble>(&storyCharacter);
  // Has no speaker, so its Hide sends no request and the count stays the hub bubble's.
  SpeechBubble* crowd = Make<PublicSpeachBubble>();
  EXPECT_FALSE(hub->Object()->ActiveSelf());
  hub->Show("first");
  crowd->Show("");
  // Both timers start at 2.6 and have about 0.6 left after this step. The second line puts the hub
  // back to 2.6, so the next second ends only the crowd's bubble, and the last 1.7 uses up the
  // hub's remaining 1.6.
  app.StepSeconds(2);
  hub->Show("second");
  app.StepSeconds(1);
  EXPECT_TRUE(hub->IsVisible()) << "renewed by the second line";
  EXPECT_FALSE(crowd->IsVisible()) << "2.6 s are up";
  app.StepSeconds(1.7f);
  EXPECT_FALSE(hub->IsVisible());
  EXPECT_FALSE(hub->Object()->ActiveSelf());
  EXPECT_EQ(asked, 1) << "only the story character's bubble asks, once";
}

TEST_F(Bubbles, ABattleBubbleFacesRightOnlyForRightAndKeepsItsTextReadable) {
  auto* bubble = Make<BattleSpeachBubble>();
  struct Case {
    kit::DirectionType direction;
    float x;
  };
  for (Case c : {Case{kit::DirectionType::Right, 1}, Case{kit::DirectionType::Left, -1}, Case{kit::DirectionType::Random, -1},
                 Case{kit::DirectionType::Top, -1}}) {
    bubble->SetDirection(c.direction);
    EXPECT_EQ(bubble->Object()->LocalScale().x, c.x);
    EXPECT_EQ(bubble->Object()->LocalScale().y, 1);
    // Combines the parents' scales with the label's own, so -1 on the bubble and -1 on the label
    // give 1.
    EXPECT_EQ(bubble->_text->Object()->LossyScale().x, 1) << "the text is mirrored back";
  }
}
