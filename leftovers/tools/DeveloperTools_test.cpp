/*
 * Drives the developer list in a headless app, once with the debug flag off and once with it on.
 * The fixture registers the templates and puts back the process-wide state the tests change. The
 * second test is one long walk through a single list: it presses buttons by caption, steps the
 * app, and checks what the tool created and what Back removed. Its steps build on one another, so
 * their order matters.
 */
#include "leftovers/tools/DeveloperTools.h"

#include <gtest/gtest.h>

#include "foundation/records/AuthoredFiles.h"
#include "platform/base/Resources.h"

#include <filesystem>
#include <fstream>

#include "arena/client/world/ArenaWorldScreens.h"
#include "foundation/BackendManager.h"
#include "arena/client/world/cameras/CameraResolutionRecorder.h"
#include "leftovers/tools/debug/Prototypes.h"
#include "leftovers/tools/harness/BattleHarness.h"
#include "leftovers/tools/library/LibraryRecords.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/store/DataDirectory.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace leftovers {
namespace {

// Gives an empty result both when the key object is missing and when it exists but its list is
// closed. Tests that need to tell these apart must look for the object itself.
std::vector<DeveloperToolList*> DeveloperToolKeyLists() {
  SceneObject* keeper = SceneObject::Find("DeveloperTools");
  return keeper ? keeper->GetComponentsInChildren<DeveloperToolList>() : std::vector<DeveloperToolList*>{};
}

class DeveloperRun : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDeveloperToolScreens();
    // The flag is global to the process, so its old value is kept for TearDown; otherwise one
    // test's setting would carry over into the next.
    was = Log::IsDebugBuild();
  }
  void TearDown() override {
    Log::SetDebugBuild(was);
    // The library counters are static too and would otherwise run on from one test to another.
    library::Counters::Reset();
  }
  // Compares the displayed text, not the text key, so rewording a caption means changing the
  // tests. The list and its open tool share the searched root, and the first match wins.
  Button* ButtonWith(SceneObject* root, const std::string& caption) {
    for (Button* b : root->GetComponentsInChildren<Button>())
      if (Label* text = b->Object()->GetComponentInChildren<Label>(true); text && text->Text() == caption) return b;
    return nullptr;
  }
  platform::testing::HeadlessApp app{[] {
    platform::testing::HeadlessOptions o;
    o.drawEveryFrame = false;
    return o;
  }()};
  bool was = false;
};

TEST_F(DeveloperRun, OutsideADeveloperRunNoToolOpens) {
  Log::SetDebugBuild(false);
  // The flag must be set before this call, because AddDeveloperToolKey reads it once to decide
  // whether to create anything.
  app.BuildScene([](Scene&) { AddDeveloperToolKey(); });
  app.Step();
  EXPECT_EQ(SceneObject::Find("DeveloperTools"), nullptr);
  Input::InjectKeyDown(KeyCode::F12);
  app.Step();
  Input::InjectKeyUp(KeyCode::F12);
  app.Step();
  EXPECT_TRUE(DeveloperToolKeyLists().empty());
  // The list itself refuses to open a tool.
  Ref<DeveloperToolList> list;
  // Instantiating the template directly bypasses the F12 key, so the refusal checked below comes
  // from Open itself.
  app.BuildScene([&](Scene&) { list = Templates::Instantiate(DeveloperListTemplate)->GetComponent<DeveloperToolList>(); });
  app.Step();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Open(harness::HarnessTemplate), nullptr);
}

TEST_F(DeveloperRun, F12OpensTheListWhoseButtonsOpenEachToolAndGoBack) {
  Log::SetDebugBuild(true);
  app.BuildScene([](Scene&) { AddDeveloperToolKey(); });
  app.Step();
  app.Key(KeyCode::F12);
  std::vector<DeveloperToolList*> lists = DeveloperToolKeyLists();
  // Has to stop the test on failure, because lists[0] is used from here to the end.
  ASSERT_EQ(lists.size(), 1u);
  SceneObject* list = lists[0]->Object();
  ASSERT_NE(ButtonWith(list, "Word tiles"), nullptr);
  app.Screenshot(platform::testing::OutputDir() + "/developer-list.png");
  ButtonWith(list, "Battle test harness")->onClick.Invoke();
  app.Step(2);
  // The server instance exists while the harness is open and is gone after Back, which shows that
  // closing destroys the tool rather than hiding it.
  EXPECT_NE(harness::DummyBattleServer::Instance(), nullptr);
  ButtonWith(list, "Back")->onClick.Invoke();
  app.Step(2);
  EXPECT_EQ(harness::DummyBattleServer::Instance(), nullptr);
  EXPECT_NE(lists[0]->TimeTested->Text().find("000"), std::string::npos);

  // The prototypes open from the list, each on its own page, and go back.
  ButtonWith(list, "Gun prototype")->onClick.Invoke();
  app.Step(2);
  ASSERT_TRUE(lists[0]->OpenTool);
  debug::Carbineshoot* gun = lists[0]->OpenTool->GetComponentInChildren<debug::Carbineshoot>();
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->bulletsLeft, gun->magazineSize) << "the gun comes loaded";
  ButtonWith(list, "Back")->onClick.Invoke();
  app.Step(2);
  // CloseTool clears the reference, so a null OpenTool means that the list has no tool open.
  EXPECT_FALSE(lists[0]->OpenTool);
  ButtonWith(list, "Mouse-look prototype")->onClick.Invoke();
  app.Step(2);
  ASSERT_TRUE(lists[0]->OpenTool);
  EXPECT_NE(lists[0]->OpenTool->GetComponentInChildren<debug::FirstPersonMovement>(), nullptr);
  ButtonWith(list, "Back")->onClick.Invoke();
  app.Step(2);
  ButtonWith(list, "Marine prototype")->onClick.Invoke();
  app.Step(2);
  ASSERT_TRUE(lists[0]->OpenTool);
  EXPECT_NE(lists[0]->OpenTool->GetComponentInChildren<debug::Marine>(), nullptr);
  app.Screenshot(platform::testing::OutputDir() + "/developer-marine-prototype.png");
  ButtonWith(list, "Back")->onClick.Invoke();
  app.Step(2);

  // The local backend's sign-in panel opens as a tool.
  ButtonWith(list, "Backend sign-in panel")->onClick.Invoke();
  app.Step(2);
  EXPECT_NE(BackendManager::DebugTmp(), nullptr);
  ButtonWith(list, "Back")->onClick.Invoke();
  app.Step(2);

  // The camera recorder needs the hub in view: the list and the menus step aside until it closes.
  RegisterArenaWorldScreens();
  // Stands in as the owner of the menu handler, in place of the real menus.
  Lifetimed menus;
  std::vector<bool> menusShown;
  // Records every call in order, so comparing the whole vector catches a repeated or missing call
  // as well as a wrong final value.
  CameraResolutionRecorder::SetMenusVisible.Set(&menus, [&](bool on) { menusShown.push_back(on); });
  ButtonWith(list, "Camera places recorder")->onClick.Invoke();
  app.Step(2);
  ASSERT_NE(CameraResolutionRecorder::Instance(), nullptr);
  // Backdrop is a direct child of the list, so its active flag shows whether Open hid the list's
  // children and, after Back, whether CloseTool restored them.
  EXPECT_FALSE(list->FindChild("Backdrop")->ActiveSelf()) << "the list no longer covers the hub";
  EXPECT_EQ(menusShown, (std::vector<bool>{false}));
  ButtonWith(list, "Back")->onClick.Invoke();
  app.Step(2);
  EXPECT_EQ(CameraResolutionRecorder::Instance(), nullptr);
  EXPECT_TRUE(list->FindChild("Backdrop")->ActiveSelf());
  EXPECT_NE(ButtonWith(list, "Word tiles"), nullptr) << "the list's buttons are back";
  EXPECT_EQ(menusShown, (std::vector<bool>{false, true}));

  // The library's tables go into the authored data as one committed set.
  platform::Resources::SetAuthoredRoot(AuthoredFiles::DefaultRoot(DataDirectory()));
  // The authored root is set before this click so that the generated tables and the lookups below
  // use the same place.
  ButtonWith(list, "Generate library data")->onClick.Invoke();
  app.Step(3);
  // This text appears after the list's own Tick has seen the run finish, so the steps above must
  // cover both the run and that later check.
  EXPECT_EQ(lists[0]->Status->Text(), "Library data written");
  for (const char* table : {"Adults.csv", "Reservations.csv", "Members.csv"})
    EXPECT_TRUE(AuthoredFiles::PathInCurrentSet(std::string("LibraryData/Results/") + table)) << table;
  std::ifstream members(AuthoredFiles::PathInCurrentSet("LibraryData/Results/Members.csv").value_or(""));
  std::string header;
  std::getline(members, header);
  // The match is exact, including the space before Photo.
  EXPECT_EQ(header, "MemberID,FN,MN,LN,DOB,RegisteredDate, Photo");

  // The authored root is static and would otherwise still point at this test's data afterwards.
  platform::Resources::SetAuthoredRoot("");

  // The second press destroys the list but leaves the key object, so the empty result comes from
  // the list being gone.
  app.Key(KeyCode::F12);
  EXPECT_TRUE(DeveloperToolKeyLists().empty());
}

}  // namespace
}  // namespace leftovers
