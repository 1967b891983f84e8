// A data folder whose save cannot be written (read-only or full): the arena plays on, and the player
// is told once, on screen, that the progress is not kept, however often the game saves after.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "arena/client/kit/popups/PopUpWindow.h"
#include "arena/client/shell/RoadFixture.h"
#include "platform/store/EncryptedStore.h"
#include "platform/ui/Label.h"

namespace fs = std::filesystem;

namespace {

class ReadOnlyFolderRoadTest : public road_testing::TitleRoadTest {
 protected:
  void SetUp() override {
    TitleRoadTest::SetUp();
    // The save's store on a folder that refuses the file (a folder stands where it should be).
    _dir = fs::temp_directory_path() / ("arena-unwritable-" + std::to_string(::getpid()));
    fs::remove_all(_dir);
    fs::create_directories(_dir / platform::EncryptedStore::kDatabaseFile);
    platform::EncryptedStore::SetShared(std::make_unique<platform::EncryptedStore>(_dir.string()));
  }
  void TearDown() override {
    TitleRoadTest::TearDown();
    platform::EncryptedStore::SetShared(nullptr);
    fs::remove_all(_dir);
  }
  static std::string Notice() { return GameStringPool::GetString(StringValueType::ZORV_PROGRESS_NOT_SAVED); }
  // The message window is up with the notice in it.
  static bool NoticeShown() {
    PopUpWindow* window = PopUpSubHandler::Instance()->GetPopUpWindow();
    return window && window->Object()->ActiveInHierarchy() && window->WindowMessage() &&
           window->WindowMessage()->Text() == Notice();
  }
  // Frames until `done`, counting each time the notice comes up on screen.
  bool StepCounting(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      const bool shown = NoticeShown();
      if (shown && !_wasShown) ++appearances;
      _wasShown = shown;
      if (done()) return true;
      app.Step();
    }
    return false;
  }

  int appearances = 0;

 private:
  fs::path _dir;
  bool _wasShown = false;
};

TEST_F(ReadOnlyFolderRoadTest, TheArenaSaysOnceOnScreenThatProgressIsNotKept) {
  ASSERT_FALSE(Notice().empty());
  platform::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(MakeAccountByTaps("unsaved@example.com", "secret-word"));
  // The new fighter is the first save, and it is refused: the notice comes up over the lobby.
  ASSERT_NO_FATAL_FAILURE(CreateWarriorByTaps("Unsaved"));
  ASSERT_TRUE(StepCounting([] { return NoticeShown(); }, 300)) << log.Text();
  app.Screenshot(platform::testing::OutputDir() + "/arena-road-progress-not-saved.png");
  // Its OK closes it, by a tap.
  PopUpWindow* window = PopUpSubHandler::Instance()->GetPopUpWindow();
  ASSERT_NE(window->YesButton(), nullptr);
  TapOn(window->YesButton()->Object());
  ASSERT_TRUE(StepCounting([] { return !NoticeShown(); }, 120));

  // The game goes on, saving again and again, and the player is not told again.
  StepCounting([] { return false; }, 150);
  CloseLobbyGreetings();
  ASSERT_EQ(Current(), Code::Lobby);
  app.Key(platform::KeyCode::Escape);  // the lobby's back step to fighter selection
  StepCounting([] { return Current() == Code::CharacterSelection; }, 120);
  EXPECT_EQ(Current(), Code::CharacterSelection);
  StepCounting([] { return false; }, 60);
  EXPECT_EQ(appearances, 1);
  const std::string text = log.Text();
  EXPECT_NE(text.find("Progress is not being saved; the player is told so"), std::string::npos);
  EXPECT_EQ(text.find("Progress is not being saved"), text.rfind("Progress is not being saved")) << "once";
  size_t refused = 0;
  for (size_t at = text.find("could not be written"); at != std::string::npos; at = text.find("could not be written", at + 1))
    ++refused;
  EXPECT_GT(refused, 1u) << "later saves were refused too";
}

}  // namespace
