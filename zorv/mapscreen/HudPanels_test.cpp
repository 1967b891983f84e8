// The display's effect panel and timers, the counter's tap, the player's head, the spell-choice
// window, the main canvas's set-up, the blurred backdrop and the map camera's texture.
#include <gtest/gtest.h>

#include "foundation/ScreenBlurrer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/boxing/ZorvEffectManager.h"
#include "zorv/mapscreen/MapFixture.h"
#include "zorv/mapscreen/ZorvHud.h"
#include "zorv/mapscreen/ZorvWidgets.h"
#include "zorv/run/ZorvGameManager.h"
#include "zorv/run/ZorvPlayerData.h"
#include "zorv/screens/ZorvPurchaseWindow.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

namespace {

// Builds small scenes over the map fixture, steps frames so the components start, and then checks
// what the display's widgets show. The fixture loads the effect and spell tables, hangs a display
// and a window manager under the main canvas and turns the display on. Tests that need another
// layout start from the plain map fixture and build their own objects. Run and player records are
// reached through the game manager's statics, so a test writes them directly and then refreshes
// the widget or steps frames before looking at it.
struct HudArea : MapArea {
  ZorvStats* stats = nullptr;
  ZorvWindowManager* windows = nullptr;
  HudArea() {
    RegisterZorvWindowTemplates();
    ZorvGameManager::LoadEffects();
    ZorvGameManager::LoadSpells();
    app->BuildScene([&](Scene&) {
      SceneObject* canvas = SceneObject::Find("MainCanvas");
      stats = CreateZorvHud(canvas);
      windows = SceneObject::Create("ZorvWindowManager", canvas)->AddComponent<ZorvWindowManager>();
    }, "Hud");
    app->Step();
    // Shown after the first frame, once the display's components have had their start; two more
    // frames let it settle before a test reads it.
    ZorvStats::SetVisible(true);
    app->Step(2);
  }
  ZorvPlayerData& Player() { return *ZorvGameManager::GetPlayerData(); }
  // Keeps the order of the manager's slot list, which the tests rely on when they index the
  // result. Without an effect manager the list is empty. It is a snapshot, so it has to be
  // collected again after the panel changes.
  std::vector<ZorvEffectSlot*> ShownSlots() const {
    std::vector<ZorvEffectSlot*> shown;
    if (ZorvEffectManager* m = ZorvStats::EffectManager())
      for (ZorvEffectSlot* s : m->SlotList)
        if (s->Object()->ActiveSelf()) shown.push_back(s);
    return shown;
  }
};

TEST(ZorvStatsEffects, BuffsThenPassivesShowAndOnlyARunningFightRunsTheirTimers) {
  HudArea area;
  ASSERT_NE(ZorvStats::EffectManager(), nullptr);
  auto& run = *ZorvGameManager::GameData;
  // A passive comes from an equipped spell whose effect lasts for ever.
  run.SpellBook = std::vector<ZorvSpellData>(1);
  (*run.SpellBook)[0].SpellName = ZorvSpellName::Strenghten;
  (*run.SpellBook)[0].slotId = 0;
  // The spell book was written directly, which tells the panel nothing. No frame runs between this
  // call and the look at the slots, so both the buff and the passive must be up when it returns.
  ZorvGameManager::AddBuff(ZorvEffectInformation{MiniGameEffectType::Buff_Armor, {}, 2, 0});
  auto shown = area.ShownSlots();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->Buff->_effect, MiniGameEffectType::Buff_Armor);
  EXPECT_EQ(shown[1]->Buff->_effect, MiniGameEffectType::Buff_Strengthen);
  EXPECT_TRUE(shown[1]->isPassive);
  EXPECT_NE(shown[0]->fill->Sprite(), nullptr) << "the effect's picture";

  // On the map the timers stand still.
  area.app->StepSeconds(1);
  // One second of frames has passed and the timer is still at its starting 2, so stepping frames
  // alone does not wear a buff down.
  ASSERT_EQ(area.Player().Buffs->size(), 1u);
  EXPECT_FLOAT_EQ(area.Player().Buffs->front().timer, 2);

  // A running fight counts the player's records down and the panel shows them; an ended buff
  // leaves the player and the panel.
  ZorvGameManager::UpdatePlayerBuffs(0.5f);
  // Counting down and drawing are separate calls: the first changes the player's records, this one
  // carries them to the slots.
  ZorvStats::ShowEffectTimers();
  EXPECT_FLOAT_EQ(area.Player().Buffs->front().timer, 1.5f);
  // The fill is a share of 8 and not of the buff's own starting 2, so 1.5 left gives 0.1875.
  EXPECT_NEAR(shown[0]->fill->FillAmount(), 1.5f / 8, 1e-4f);
  // Takes 2 from the remaining 1.5, which passes zero, so the record must be gone and not stay
  // with a negative timer.
  ZorvGameManager::UpdatePlayerBuffs(2);
  ZorvStats::ShowEffectTimers();
  EXPECT_TRUE(area.Player().Buffs->empty());
  shown = area.ShownSlots();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->Buff->_effect, MiniGameEffectType::Buff_Strengthen);

  // A new game empties the panel.
  ZorvGameManager::OnGameRefreshEvent.Invoke();
  EXPECT_TRUE(area.ShownSlots().empty());
}

// The plain map fixture has no display, so there is no effect manager to reach. The three static
// calls have nothing to check afterwards; they pass by returning without a crash.
TEST(ZorvStatsEffects, NothingHappensBeforeThePanelIsKnown) {
  MapArea area;
  EXPECT_EQ(ZorvStats::EffectManager(), nullptr);
  ZorvStats::RefreshEffects();
  ZorvStats::ShowEffectTimers();
  ZorvStats::RefreshAll();
}

TEST(ZorvCurrency, ATapOnTheGoldCounterOpensTheGoldStore) {
  HudArea area;
  ZorvCurrency* gold = area.stats->CurrencyGold.Get();
  ASSERT_NE(gold, nullptr);
  EXPECT_FALSE(area.stats->CurrencyGems->Object()->ActiveSelf()) << "the gem counter hides itself";
  // Goes through the screen position, so the counter must really be hit by the tap and not just
  // have its handler called.
  area.app->Tap(RectTransform::Get(gold->Object())->ScreenRect().Center());
  area.app->Step(2);
  ASSERT_NE(area.windows->_purchaseWindow.Get(), nullptr);
  EXPECT_TRUE(area.windows->_purchaseWindow->Object()->ActiveInHierarchy());
}

TEST(ZorvPlayerHead, DrawsTheDamageStageWithTheWornItems) {
  HudArea area;
  ZorvPlayerHead* head = nullptr;
  area.app->BuildScene([&](Scene&) { head = CreateZorvPlayerHead(SceneObject::Find("MainCanvas"), {0, 0}, 160); }, "Head");
  area.app->Step(2);
  // Checked before the first use because the pointer is filled inside the scene-building callback.
  ASSERT_NE(head, nullptr);
  // Without the items only the head shows.
  EXPECT_TRUE(head->_headRenderer->Object()->ActiveSelf());
  EXPECT_FALSE(head->_bandanaRenderer->Object()->ActiveSelf());
  EXPECT_FALSE(head->_glassesRenderer->Object()->ActiveSelf());
  EXPECT_FALSE(head->_hatRenderer->Object()->ActiveSelf());
  EXPECT_EQ(head->_headRenderer->Sprite(), head->_head[0]);
  struct Case {
    float share;
    int stage;
  };
  ZorvPlayerData& p = area.Player();
  // The limits belong to the worse stage: 0.81 is still stage 0 but 0.8 is stage 1, and the same
  // holds at 0.6 and 0.3.
  for (Case c : {Case{1, 0}, Case{0.81f, 0}, Case{0.8f, 1}, Case{0.61f, 1}, Case{0.6f, 2}, Case{0.31f, 2},
                 Case{0.3f, 3}, Case{0.01f, 3}}) {
    SCOPED_TRACE(c.share);
    // AddAttribute takes a change and not a new value, so the difference to the present HP is
    // passed. With a maximum of 100 and 81 HP, the share 0.8 gives 80 - 81 = -1.
    p.AddAttribute(ZorvAttribute::HP, c.share * static_cast<float>(p.HPMax()) - static_cast<float>(p.HP()), false);
    EXPECT_EQ(ZorvPlayerHead::DamageStage(), c.stage);
  }
  ZorvGameManager::LoadItems();
  auto& run = *ZorvGameManager::GameData;
  run.Inventory = std::vector<ZorvItemData>(2);
  (*run.Inventory)[0].Name = ZorvItemName::Bandana;
  (*run.Inventory)[1].Name = ZorvItemName::Hat;
  // The inventory was filled behind the head's back, so it has to be told to look again. Glasses
  // are left out on purpose of the check below that one missing item stays hidden.
  head->Refresh();
  EXPECT_TRUE(head->_bandanaRenderer->Object()->ActiveSelf());
  EXPECT_FALSE(head->_glassesRenderer->Object()->ActiveSelf());
  EXPECT_TRUE(head->_hatRenderer->Object()->ActiveSelf());
  // The last case above left the player at one hundredth of the HP, which is stage 3, so head and
  // hat must both use picture 3 of their own lists.
  EXPECT_EQ(head->_headRenderer->Sprite(), head->_head[3]);
  EXPECT_EQ(head->_hatRenderer->Sprite(), head->_hat[3]);
}

TEST(ZorvSpellSelection, TheGeneralCloseLeavesItOpen) {
  MapArea area;
  ZorvSpellSelection* window = nullptr;
  area.app->BuildScene([&](Scene&) {
    window = DefaultControls::CreatePanel(SceneObject::Find("MainCanvas"), "SpellSelection")
                 ->Object()->AddComponent<ZorvSpellSelection>();
  }, "Choice");
  area.app->Step();
  // Makes sure the window counts as open first; otherwise the two closing calls would have nothing
  // to act on and the test would pass for nothing.
  ASSERT_TRUE(ZorvWindow::HasWindowOpen());
  ZorvWindow::CloseAllWindows();
  ZorvWindow::CloseLast();
  // Gives a close that takes effect on the next frame the chance to show up.
  area.app->Step();
  EXPECT_TRUE(window->Object()->ActiveSelf());
}

TEST(ZorvMainCanvas, SetsUpWhatLiesBelowItInOrder) {
  MapArea area;
  Image* blur = nullptr;
  ZorvStats* stats = nullptr;
  ZorvWindowManager* windows = nullptr;
  Canvas* canvas = nullptr;
  area.app->BuildScene([&](Scene&) {
    canvas = DefaultControls::CreateCanvas("ZorvMainCanvas");
    SceneObject* blurrer = SceneObject::Create("ScreenBlurrer", canvas->Object());
    blurrer->AddComponent<RectTransform>();
    blur = DefaultControls::CreateImage(blurrer, "Blur", {10, 10});
    // The blurrer is not told which image is its own; the check on its blur field below shows that
    // it finds the child by itself.
    blurrer->AddComponent<ScreenBlurrer>();
    stats = CreateZorvHud(canvas->Object(), false);
    windows = SceneObject::Create("Windows", canvas->Object())->AddComponent<ZorvWindowManager>();
    // A value other than 100, so that the 100 read at the end can only come from the canvas's
    // set-up.
    canvas->SetReferencePixelsPerUnit(50);
    // Added last, when the blurrer, the display and the window manager already hang below the
    // canvas.
    canvas->Object()->AddComponent<ZorvMainCanvas>();
  }, "Canvas");
  area.app->Step(2);
  ASSERT_NE(ZorvMainCanvas::Instance(), nullptr);
  ASSERT_NE(ScreenBlurrer::Instance(), nullptr);
  EXPECT_EQ(ScreenBlurrer::Instance()->blur.Get(), blur);
  EXPECT_FALSE(blur->Object()->ActiveSelf());
  EXPECT_EQ(ZorvStats::Instance(), stats);
  EXPECT_FALSE(stats->Object()->ActiveSelf()) << "the display starts hidden";
  EXPECT_EQ(ZorvWindowManager::Instance(), windows);
  EXPECT_FLOAT_EQ(canvas->ReferencePixelsPerUnit(), 100);
}

TEST(ScreenBlurrer, MakesAnImageTheDarkBackdropOnlyWithABlurrer) {
  MapArea area;
  Image* image = nullptr;
  SceneObject* after = nullptr;
  area.app->BuildScene([&](Scene&) {
    image = DefaultControls::CreateImage(SceneObject::Find("MainCanvas"), "Backdrop", {100, 100}, {1, 0, 0, 1});
    after = SceneObject::Create("After");
  }, "Images");
  area.app->Step();
  // With no blurrer in the scene the call reports false and the image keeps its red.
  EXPECT_FALSE(ScreenBlurrer::SetBlurImage(image, after));
  EXPECT_FLOAT_EQ(image->GetColor().r, 1);
  area.app->BuildScene([&](Scene&) {
    SceneObject* b = SceneObject::Create("Blurrer");
    // The tinted material serves as a marker: the backdrop must end up with the same kind.
    DefaultControls::CreateImage(b, "Blur", {10, 10})->SetMaterial(Material::Tinted({0.2f, 0.2f, 0.3f, 0.5f}));
    b->AddComponent<ScreenBlurrer>();
  }, "Blurrer");
  area.app->Step();
  EXPECT_TRUE(ScreenBlurrer::SetBlurImage(image, after));
  EXPECT_EQ(image->GetColor(), (Color{0, 0, 0, 0.85f}));
  EXPECT_EQ(image->Sprite(), nullptr);
  EXPECT_EQ(image->GetMaterial().kind, MaterialKind::Tinted);
  // No frame is stepped after the call, so the object handed in must be on by the time it returns.
  EXPECT_TRUE(after->ActiveSelf());
}

TEST(MapCamera, DrawsIntoAScreenSizedTextureShownOnTheMapImageAndScrollsByItsDrags) {
  MapArea area;
  MapCamera* cam = nullptr;
  UIWorldMap* ui = nullptr;
  RawImage* raw = nullptr;
  SceneObject* parent = nullptr;
  Image* backdrop = nullptr;
  area.app->BuildScene([&](Scene&) {
    SceneObject* canvas = SceneObject::Find("MainCanvas");
    SceneObject* b = SceneObject::Create("Blurrer");
    DefaultControls::CreateImage(b, "Blur", {10, 10});
    b->AddComponent<ScreenBlurrer>();
    backdrop = DefaultControls::CreateImage(canvas, "Backdrop", {1920, 1080}, {0.2f, 0.6f, 0.2f, 1});
    raw = DefaultControls::CreateRawImage(canvas, "WorldMap", {1920, 1080});
    ui = raw->Object()->AddComponent<UIWorldMap>();
    parent = SceneObject::Create("MapParent");
    SceneObject* o = SceneObject::Create("MapCamera", parent);
    o->SetLocalPosition({0, 0, -10});
    o->AddComponent<Camera>()->SetOrthographicSize(5);
    cam = o->AddComponent<MapCamera>();
    // Camera and map image point at each other, and both links are set before the first frame
    // because the start-up joins them through one texture.
    cam->_worldMapUI = ui;
    cam->_parent = parent;
    cam->_bgImage = backdrop;
    ui->_worldMapCamera = cam;
  }, "WorldMap");
  area.app->Step(2);
  ASSERT_NE(cam->GetTargetTexture(), nullptr);
  EXPECT_EQ(cam->GetTargetTexture()->Width(), 1920);
  EXPECT_EQ(cam->GetTargetTexture()->Height(), 1080);
  EXPECT_EQ(raw->GetRenderTexture(), cam->GetTargetTexture());
  EXPECT_EQ(ui->_stageCamera.Get(), cam->Camera.Get());
  EXPECT_FLOAT_EQ(cam->Camera->FieldOfView(), 30);
  EXPECT_FLOAT_EQ(parent->LocalPosition().z, 10000);
  EXPECT_EQ(backdrop->GetColor(), (Color{0, 0, 0, 0.85f})) << "the backdrop is blurred when the camera is on";

  // Bounds from the map's extent; a drag upwards on the image moves the camera down the map.
  cam->UpdateCameraBounds({{-4, -20}, {4, 20}});
  // The expected value comes to about 5.332.
  EXPECT_NEAR(cam->sensitivity, 6.5f / 1080 * 886, 1e-4f);
  cam->SetState(MapCamera::ScrollState::PlayerControlled);
  PointerEventData data;
  data.position = {960, 540};
  // The drag's starting pixel is taken here, so this has to come before the first move.
  ui->OnBeginDrag(data);
  const float y0 = cam->Object()->Position().y;
  data.position = {960, 541.5f};
  ui->OnDrag(data);
  const float y1 = cam->Object()->Position().y;
  EXPECT_LT(y1, y0);
  // The position is kept as a whole pixel: 541.5 becomes 541. The next move to 541.9 also becomes
  // 541 and therefore counts as no move.
  EXPECT_EQ(ui->_y, 541);
  // A move within the same pixel is ignored.
  data.position = {960, 541.9f};
  ui->OnDrag(data);
  EXPECT_FLOAT_EQ(cam->Object()->Position().y, y1);
  EXPECT_FLOAT_EQ(cam->Object()->Position().x, 0) << "x stays at the bounds' centre";
}

TEST(ZorvMobileOnlyObject, TakesItsFlagWhenItStarts) {
  MapArea area;
  SceneObject* on = nullptr;
  SceneObject* off = nullptr;
  area.app->BuildScene([&](Scene&) {
    on = SceneObject::Create("On");
    on->AddComponent<ZorvMobileOnlyObject>()->_isMobileOnly = true;
    off = SceneObject::Create("Off");
    off->AddComponent<ZorvMobileOnlyObject>();
    off->AddComponent<ZorvPlayerHand>();
  }, "Flags");
  area.app->Step(2);
  // The flagged object stays on, while the one left at its default is switched off.
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
}

TEST(Zorv_ButtonNotification, OnlyACharacterBadgeShowsAndOnlyWithPointsToSpend) {
  MapArea area;
  using Type = Zorv_ButtonNotification::ZorvNotificationType;
  std::vector<Zorv_ButtonNotification*> badges;
  area.app->BuildScene([&](Scene&) {
    // The order matters below: Character is third, so its badge has index 2.
    for (Type t : {Type::Null, Type::Inventory, Type::Character, Type::SpellBook}) {
      SceneObject* button = SceneObject::Create("Button");
      auto* badge = button->AddComponent<Zorv_ButtonNotification>();
      badge->_type = t;
      badge->_icon = SceneObject::Create("Badge", button);
      badges.push_back(badge);
    }
  }, "Badges");
  ZorvPlayerData& p = *ZorvGameManager::GetPlayerData();
  // Adds the difference to 3, so the player holds 3 points whatever the start was. This comes
  // before the frames so that the badges see the points when they start.
  p.AddAttribute(ZorvAttribute::StatPoint, 3 - static_cast<float>(p.Stats()), false);
  ASSERT_GT(p.Stats(), 0);
  area.app->Step(2);
  for (size_t i = 0; i < badges.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(badges[i]->_icon->ActiveSelf(), i == 2);
  }
  p.AddAttribute(ZorvAttribute::StatPoint, -static_cast<float>(p.Stats()), false);
  // No frame runs after the points drop to zero, so the badge is refreshed by hand.
  badges[2]->Refresh();
  EXPECT_FALSE(badges[2]->_icon->ActiveSelf());
}

}  // namespace
