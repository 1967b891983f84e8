#pragma once
// The catalog editors' tests on the authoring tool: opening an editor by its button, typing and
// choosing as a developer does.
#include "arena/client/authoring/AuthoringToolFixture.h"
#include "arena/client/authoring/catalog/EffectCreatorView.h"
#include "arena/client/authoring/catalog/ItemCreatorView.h"

class CatalogEditorsTest : public AuthoringToolTest {
 protected:
  CatalogEditorsTest() : AuthoringToolTest("catalog-editors") {}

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
};
