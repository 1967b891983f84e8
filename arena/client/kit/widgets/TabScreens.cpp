/*
 * Builds the tabbed panel and registers it as a template and a tour screen. BuildTabbedPanel makes
 * the panel, then for each entry a button with its drawn parts, a tab and a page. A tab and its
 * page share one index in the owner's two lists, and that index is also the tab's id. A press
 * comes back through the callback given to Init and ends in Show, which switches all tabs and
 * pages together.
 */
#include "arena/client/kit/widgets/TabScreens.h"

#include <string>
#include <vector>

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/menu/MenuTexts.h"
#include "arena/client/kit/widgets/Tab.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

// The owner of a row of tabs: one page per tab, the pressed tab in front.
class TabbedPanel : public Component {
 public:
  // Both lists run in parallel: entry i of one belongs to entry i of the other.
  std::vector<Ref<kit::Tab>> tabs;
  std::vector<Ref<SceneObject>> pages;

  // An id that matches no index pushes all tabs back and hides all pages.
  void Show(int id) {
    for (size_t i = 0; i < tabs.size(); ++i) {
      if (kit::Tab* tab = tabs[i].Get()) {
        if (static_cast<int>(i) == id)
          tab->BringToFront();
        else
          tab->PushToBack();
      }
      // There may be fewer pages than tabs; a tab without a page still changes its look.
      if (SceneObject* page = i < pages.size() ? pages[i].Get() : nullptr) page->SetActive(static_cast<int>(i) == id);
    }
  }

 protected:
  // Before the tabs' own set-up (the panel is made first), so they record their undimmed colours.
  void Initialise() override {
    // Only tabs already in the list get a callback, and it captures this panel, so the panel must
    // outlive their presses.
    for (size_t i = 0; i < tabs.size(); ++i)
      if (kit::Tab* tab = tabs[i].Get()) tab->Init([this](kit::Tab& pressed) { Show(pressed.Id); }, static_cast<int>(i));
  }
  // The builder leaves all pages shown on top of each other; this first call hides all but page 0.
  void OnFirstFrame() override { Show(0); }
};

// The key serves twice: MenuText turns it into the label's first text, and the MenuTextLabel
// beside it keeps the key itself.
Label* AddText(SceneObject* parent, const std::string& name, const std::string& key, float size, Vector2 box) {
  Label* label = DefaultControls::CreateLabel(parent, name, kit::MenuText(key), size, box);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->Object()->AddComponent<kit::MenuTextLabel>()->key = key;
  return label;
}

void BuildTabbedPanel(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  DefaultControls::CreatePanel(&root, "Backdrop", {0.05f, 0.06f, 0.08f, 0.92f});
  Image* panel = DefaultControls::CreateImage(&root, "TabbedPanel", {1400, 780}, {0.13f, 0.14f, 0.19f, 1});
  RectTransform::Get(panel->Object())->SetAnchoredPosition({0, -40});
  auto* owner = panel->Object()->AddComponent<TabbedPanel>();
  struct TabEntry {
    const char* key;
    const char* page;
    const char* icon;
    kit::Tab::TabType type;
    Color colour;
  };
  // The order here decides ids and positions: Character is 0, Blacksmith 1, Spells 2. The type
  // plays no part in choosing the page.
  const TabEntry entries[] = {
      {"MENU_TAB_CHARACTER", "MENU_TAB_PAGE_CHARACTER", "Sprites/Arena/Kit/TabCharacter", kit::Tab::TabType::Character,
       {0.25f, 0.45f, 0.85f, 1}},
      {"MENU_TAB_BLACKSMITH", "MENU_TAB_PAGE_BLACKSMITH", "Sprites/Arena/Kit/TabBlacksmith", kit::Tab::TabType::Blacksmith,
       {0.85f, 0.5f, 0.2f, 1}},
      {"MENU_TAB_SPELLS", "MENU_TAB_PAGE_SPELLS", "Sprites/Arena/Kit/TabSpells", kit::Tab::TabType::Spells,
       {0.55f, 0.3f, 0.8f, 1}},
  };
  // The tab centres fall at -440, 0 and 440. At 420 wide they leave gaps of 20, and the row takes
  // 1300 of the panel's 1400.
  float x = -440;
  for (const TabEntry& entry : entries) {
    Button* button = DefaultControls::CreateButton(panel->Object(), entry.key, "", {420, 120});
    RectTransform::Get(button->Object())->SetAnchoredPosition({x, 460});
    if (SceneObject* text = button->Object()->FindChild("Text")) SceneObject::Destroy(text);
    // Transparent but kept, since this graphic takes the taps that the parts above it let through.
    button->TargetGraphic()->SetColor({0, 0, 0, 0});
    // Being 110 high and 5 lower, the back look ends at -60 like the 120 high front, but its top
    // is 10 lower.
    Image* back = DefaultControls::CreateImage(button->Object(), "Back", {420, 110}, {0.2f, 0.21f, 0.27f, 1});
    RectTransform::Get(back->Object())->SetAnchoredPosition({0, -5});
    Image* front = DefaultControls::CreateImage(button->Object(), "Front", {420, 120}, entry.colour);
    Image* icon = DefaultControls::CreateImage(button->Object(), "Icon", {88, 88});
    icon->SetSprite(Sprite::Load(entry.icon));
    RectTransform::Get(icon->Object())->SetAnchoredPosition({-150, 0});
    Label* caption = AddText(button->Object(), "Caption", entry.key, 40, {300, 90});
    caption->SetColor({0.96f, 0.97f, 1, 1});
    RectTransform::Get(caption->Object())->SetAnchoredPosition({50, 0});
    for (Graphic* g : std::vector<Graphic*>{back, front, icon, caption}) g->SetRaycastTarget(false);
    auto* tab = button->Object()->AddComponent<kit::Tab>();
    tab->_tabBackgroundImageBack = back->Object();
    tab->_tabBackgroundImageFront = front->Object();
    tab->_tabImage = icon;
    tab->_tabText = caption;
    tab->Type = entry.type;
    owner->tabs.emplace_back(tab);
    Label* page = AddText(panel->Object(), std::string("Page ") + entry.key, entry.page, 48, {1200, 400});
    RectTransform::Get(page->Object())->SetAnchoredPosition({0, -40});
    owner->pages.emplace_back(page->Object());
    x += 440;
  }
}

}  // namespace

void RegisterArenaTabScreens() {
  Templates::Register("Prefabs/UI_Prefabs/TabbedPanel", BuildTabbedPanel);
  ArenaScreens::Add({"kit", "kit-tabs", "Prefabs/UI_Prefabs/TabbedPanel"});
}
