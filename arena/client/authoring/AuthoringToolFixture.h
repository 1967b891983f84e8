#pragma once
// The authoring tool on the game's shipped set in a headless app, saving into a scratch root, with
// the taps and pop-up answers of a developer; shared by the catalog, story and cinematic editors'
// tests. A test class adds the services its editor needs before the tool is made.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/popups/PopUpSubHandler.h"
#include "foundation/records/AuthoredFiles.h"
#include "platform/base/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/testing/HeadlessApp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

class AuthoringToolTest : public ::testing::Test {
 protected:
  using KeyCode = platform::KeyCode;
  using SceneObject = platform::SceneObject;
  using path = std::filesystem::path;

  explicit AuthoringToolTest(std::string scratch) : _scratch(std::move(scratch)) {}

  void SetUp() override {
    _root = std::filesystem::temp_directory_path() / (_scratch + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_root);
    platform::Resources::SetAuthoredRoot((_root / "authoring").string());
    RegisterArenaAuthoringScreens();
    _app.BuildScene([this](platform::Scene&) {
      AddServices();
      SceneObject* canvas = platform::DefaultControls::CreateCanvas("Canvas")->Object();
      SceneObject::Create("Pool")->AddComponent<SpritePool>();
      SceneObject::Create("PopUps")->AddComponent<PopUpSubHandler>();
      SceneObject* root = SceneObject::Create("Tool", canvas);
      platform::RectTransform::Get(root)->SetSizeDelta({1920, 1080});
      root->AddComponent<AuthoringContextView>();
      root->AddComponent<AuthoringPackage>();
      _tool = platform::Templates::Instantiate(kAssetMakerTemplate, root);
    });
    _app.Step(2);
    AssetMakerMediator::Instance()->OnEnterLobby();
    _app.Step();
  }
  void TearDown() override {
    platform::Resources::SetAuthoredRoot("");
    std::filesystem::remove_all(_root);
  }
  // Made in the scene before the tool.
  virtual void AddServices() {}

  AssetMakerData* Data() const { return _tool->GetComponentInChildren<AssetMakerData>(true); }
  SceneObject* Named(const std::string& name, const SceneObject* under = nullptr) const {
    for (platform::RectTransform* r : (under ? under : _tool)->GetComponentsInChildren<platform::RectTransform>(true))
      if (r->Object()->Name() == name) return r->Object();
    return nullptr;
  }
  void TapOn(const SceneObject* object) {
    ASSERT_TRUE(object);
    if (_layOutBeforeTap) _app.Step();
    _app.Tap(platform::RectTransform::Get(const_cast<SceneObject*>(object))->ScreenRect().Center());
  }
  void TapOn(const platform::Component* c) { TapOn(c ? c->Object() : nullptr); }
  // The open pop-up's message, after it opened at the end of a frame.
  std::string PopUpText() {
    PopUpWindow* window = PopUpSubHandler::Instance()->GetPopUpWindow();
    _app.StepUntil([window] { return window->IsOpen(); }, 300);
    return window && window->Object()->ActiveInHierarchy() && window->WindowMessage() ? window->WindowMessage()->Text()
                                                                                        : std::string();
  }
  // Presses the open pop-up's button with that text.
  void Answer(const std::string& text) {
    _app.Step(30);
    for (platform::Button* b :
         PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->GetComponentsInChildren<platform::Button>(false))
      if (auto* label = b->Object()->GetComponentInChildren<platform::Label>(false); label && label->Text() == text) {
        TapOn(b);
        _app.StepUntil([] { return !PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveSelf(); }, 300);
        return;
      }
    FAIL() << "no pop-up button " << text;
  }
  std::optional<std::string> Saved() const { return AuthoredFiles::CurrentSet(); }
  // The number of the committed set: one more for every write of the data files.
  static long Commits() {
    const std::optional<std::string> set = AuthoredFiles::CurrentSet();
    if (!set) return 0;
    const size_t dash = set->rfind('-');
    return dash == std::string::npos ? 0 : std::stol(set->substr(dash + 1));
  }

  path _root;
  platform::testing::HeadlessApp _app{{.width = 1920, .height = 1080}};
  SceneObject* _tool = nullptr;
  // New rows are laid out in the frame after they are made: the story editor's taps wait a frame.
  bool _layOutBeforeTap = false;

 private:
  std::string _scratch;
};
