#pragma once
// The authoring tool on the game's shipped set in a headless app, saving into a scratch root, with
// the taps, typing and pop-up answers of a developer; shared by the editors' tests.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "arena/client/authoring/ArenaAuthoringScreens.h"
#include "arena/client/authoring/AssetMaker.h"
#include "arena/client/authoring/catalog/EffectCreatorView.h"
#include "arena/client/authoring/catalog/ItemCreatorView.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/PopUpSubHandler.h"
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

class CatalogEditorsTest : public ::testing::Test {
 protected:
  using KeyCode = platform::KeyCode;
  using SceneObject = platform::SceneObject;
  using path = std::filesystem::path;
  void SetUp() override {
    _root = std::filesystem::temp_directory_path() / ("catalog-editors-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_root);
    platform::Resources::SetAuthoredRoot((_root / "authoring").string());
    RegisterArenaAuthoringScreens();
    _app.BuildScene([this](platform::Scene&) {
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

  AssetMakerData* Data() const { return _tool->GetComponentInChildren<AssetMakerData>(true); }
  SceneObject* Named(const std::string& name) const {
    for (platform::RectTransform* r : _tool->GetComponentsInChildren<platform::RectTransform>(true))
      if (r->Object()->Name() == name) return r->Object();
    return nullptr;
  }
  // Opens an editor's screen by its catalog button, as a developer does.
  template <class V>
  V* Open(const std::string& button) {
    TapOn(Named(button));
    _app.Step(2);
    for (V* v : _tool->GetComponentsInChildren<V>(false))
      if (typeid(*v) == typeid(V)) return v;
    return nullptr;
  }
  ItemCreatorView* ItemFrame() { return Open<ItemCreatorView>("ItemsCatalog"); }
  EffectCreatorView* Effects() { return Open<EffectCreatorView>("EffectsCatalog"); }
  TrophyCreatorView* Trophies() { return Open<TrophyCreatorView>("TrophiesCatalog"); }

  void TapOn(const SceneObject* object) {
    ASSERT_TRUE(object);
    _app.Tap(platform::RectTransform::Get(const_cast<SceneObject*>(object))->ScreenRect().Center());
  }
  void TapOn(const platform::Component* c) { TapOn(c ? c->Object() : nullptr); }
  void TypeInto(platform::InputField* field, const std::string& text) {
    TapOn(field);
    _app.Type(text);
    _app.Key(KeyCode::Return);
  }
  // Opens the drop-down and taps the option with that text.
  void Choose(platform::Dropdown* dropDown, const std::string& option) {
    TapOn(dropDown);
    ASSERT_TRUE(dropDown->List());
    for (platform::Label* label : dropDown->List()->GetComponentsInChildren<platform::Label>(false))
      if (label->Text() == option) {
        SceneObject* row = label->Object()->Parent();
        TapOn(row);
        return;
      }
    FAIL() << "no option " << option;
  }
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
    for (platform::Button* b : PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->GetComponentsInChildren<platform::Button>(false))
      if (auto* label = b->Object()->GetComponentInChildren<platform::Label>(false); label && label->Text() == text) {
        TapOn(b);
        _app.StepUntil([] { return !PopUpSubHandler::Instance()->GetPopUpWindow()->Object()->ActiveSelf(); }, 300);
        return;
      }
    FAIL() << "no pop-up button " << text;
  }
  std::optional<std::string> Saved() const { return AuthoredFiles::CurrentSet(); }

  path _root;
  platform::testing::HeadlessApp _app{{.width = 1920, .height = 1080}};
  SceneObject* _tool = nullptr;
};
