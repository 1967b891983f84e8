/*
 * Builds the fight from code as two templates, the world scene and the display over it, and
 * registers both under the mini games' folder. Each builder creates its objects under the given
 * root and hands the parts to the fields of the components that run the fight: the screen, the
 * player and the display. Those fields are plain pointers into the scene, so the objects live and
 * die with their root. Several lists are read by position, so the order in which things are
 * created or listed is part of the contract. Registration has to come before a fight is opened.
 */
#include "zorv/fight/FightScreens.h"

#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Selectable.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "zorv/boxing/BoxerTemplates.h"
#include "zorv/boxing/ZorvArmor.h"
#include "zorv/boxing/ZorvEffectManager.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Canvas.h"
#include "zorv/fight/BoxingSpellSlot.h"
#include "zorv/fight/Boxer_Player.h"
#include "zorv/fight/Boxing_MiniGame.h"
#include "zorv/fight/QuickTargetManager.h"
#include "zorv/fight/SpectatorObjectManager.h"
#include "zorv/fight/UI_Boxing.h"
#include "zorv/fight/WeakSpotManager.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/screens/ZorvWindowManager.h"

using namespace platform;

namespace {
// Art that cannot be loaded gives null and no renderer, and the object stays in the scene without
// a picture. A caller that needs something visible has to check the result, as the fists do.
SpriteRenderer* Picture(SceneObject* o, const std::string& name, int order) {
  auto sprite = Sprite::TryLoad(std::string(BoxingArtFolder) + name);
  if (!sprite) return nullptr;
  auto* r = o->AddComponent<SpriteRenderer>(sprite);
  r->SetSortingOrder(order);
  return r;
}

// Positions count from the parent's centre in display units. On the 1080 high root a y of -470 is
// therefore 70 above the bottom edge.
void Place(SceneObject* o, Vector2 at, Vector2 size) {
  RectTransform* rt = RectTransform::Get(o);
  rt->SetAnchoredPosition(at);
  rt->SetSizeDelta(size);
}

void BuildFight(SceneObject& root) {
  auto* screen = root.AddComponent<Boxing_MiniGame>();
  screen->_type = MiniGameType::Boxing;
  screen->_backgroundColor = {0.16f, 0.13f, 0.2f, 1};
  screen->_cameraSize = 5.4f;
  SceneObject* bg = SceneObject::Create("Background", &root);
  bg->SetLocalPosition({0, 0, 5});
  // Wide enough that its sideways sway never shows an edge.
  bg->SetLocalScale({4.5f, 4.5f});
  // The sorting orders stack the scene from back to front: ring -20, crowd -15, overlay 30, weak
  // spots 40 and 41, fist trails 44, fists 45, armour shards 46, charge sparks 47, vision rings 70
  // and 71. Thrown objects move from 5 to 20 as they begin to fall. A new picture needs a number
  // that fits into this row.
  Picture(bg, "ring", -20);
  screen->_bg = bg;
  auto art = [](const std::string& name) { return Sprite::Load(std::string(BoxingArtFolder) + name); };
  screen->_boxingBG_0 = {art("ring_0_0"), art("ring_0_1")};
  screen->_boxingBG_1 = {art("ring_1_0"), art("ring_1_1")};
  screen->_boxingBG_2 = {art("ring_2_0"), art("ring_2_1")};
  // The place in the list matters here: the kind Zorv_1 gets room 1 and Zorv_2 room 2. In the
  // overlays below, the first three go by chapter and the fourth belongs to the boss rooms.
  screen->_bossRoom = {art("boss_room_0"), art("boss_room_1"), art("boss_room_2")};
  screen->_overlap_BG_Sprites = {art("overlay_0"), art("overlay_1"), art("overlay_2"), art("overlay_3")};
  screen->_bossMusic = {"Audio/InGame/boss_music_0", "Audio/InGame/boss_music_1", "Audio/InGame/boss_music_2"};
  SceneObject* overlay = SceneObject::Create("Overlay", &root);
  overlay->SetLocalPosition({0, 0, -1});
  overlay->SetLocalScale({4.5f, 4.5f});
  screen->_overlapBG = overlay->AddComponent<SpriteRenderer>();
  screen->_overlapBG->SetSortingOrder(30);
  // The crowd along the ropes.
  for (int i = 0; i < 8; ++i) {
    // The spectators are children of the background, so they sway with it and take on its scale of
    // 4.5. The row runs from -2.1 to -2.1 + 0.6 * 7 = 2.1 in its space, which is about 9.45 to
    // either side in the world.
    SceneObject* s = SceneObject::Create("Spectator", bg);
    s->SetLocalPosition({-2.1f + 0.6f * static_cast<float>(i), 0.9f, 0});
    SceneObject* look = SceneObject::Create("Look", s);
    look->SetLocalScale({0.25f, 0.25f});
    Picture(look, "spectator", -15);
    s->AddComponent<ZorvSpectator>();
  }
  screen->_boxerParent = SceneObject::Create("OpponentHolder", &root);
  // The four block zones around the player: high, front, left and right. Triggers only: nothing
  // collides with them, the block just takes their centres.
  auto zone = [&](const char* name, Vector2 at, Vector2 size) {
    SceneObject* o = SceneObject::Create(name, &root);
    o->SetLocalPosition({at.x, at.y, 0});
    auto* c = o->AddComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = true;
    return c;
  };
  // The zones reach from 1 to 3 in height for the top, from -2 to 0 for the front, and from 2 to 4
  // sideways for left and right. The top overlaps the upper inner corners of the side zones.
  // Moving a zone also moves the place where its block is raised.
  screen->_block_top = zone("Block_Top", {0, 2}, {6, 2});
  screen->_block_front = zone("Block_Front", {0, -1}, {4, 2});
  screen->_block_left = zone("Block_Left", {-3, 0}, {2, 4});
  screen->_block_right = zone("Block_Right", {3, 0}, {2, 4});
  screen->_opponentTemplates = {BoxerUnitType::Default, BoxerUnitType::Zorv_0, BoxerUnitType::Zorv_1, BoxerUnitType::Zorv_2};
  root.AddComponent<Animator>()->SetController("BoxingScreen");
  SceneObject::Create("Effects", &root)->AddComponent<MiniGameEffectManager>();
  root.AddComponent<BoxingSpellManager>();
  SceneObject* spots = SceneObject::Create("WeakSpots", &root);
  // Each spot: a ring and a core, tinted by the spot's kind when it shows.
  for (int i = 0; i < 4; ++i) {
    SceneObject* s = SceneObject::Create("WeakSpot", spots);
    Picture(SceneObject::Create("Ring", s), "weakspot_ring", 40);
    Picture(SceneObject::Create("Core", s), "weakspot_core", 41);
    s->AddComponent<WeakSpot>();
  }
  spots->AddComponent<WeakSpotManager>();
  SceneObject* player = SceneObject::Create("Player", &root);
  player->SetLocalPosition({0, -3.6f, -2});
  auto* fighter = player->AddComponent<Boxer_Player>();
  fighter->_audio = player->AddComponent<AudioSource>();
  fighter->_onHitSound = {"Audio/Sounds/male_on_hit_0", "Audio/Sounds/male_on_hit_1"};
  fighter->_onDeathSound = {"Audio/Sounds/male_on_death_0", "Audio/Sounds/male_on_death_1", "Audio/Sounds/male_on_death_2"};
  // Side 0 is the left fist and side 1 the right. Each fist rests at zero inside an anchor 3.2 to
  // its side, so its local position is its offset from the resting place.
  for (int side = 0; side < 2; ++side) {
    SceneObject* anchor = SceneObject::Create(side == 0 ? "LeftAnchor" : "RightAnchor", player);
    anchor->SetLocalPosition({side == 0 ? -3.2f : 3.2f, 0, 0});
    SceneObject* fist = SceneObject::Create(side == 0 ? "LeftHand" : "RightHand", anchor);
    // Without its picture a fist is shown as the letter L or R at the same sorting order, so the
    // fight can still be played.
    if (auto* r = Picture(fist, side == 0 ? "fist_left" : "fist_right", 45); !r) {
      auto* t = fist->AddComponent<WorldText>(side == 0 ? "L" : "R");
      t->SetFontSize(14);
      t->SetSortingOrder(45);
    }
    if (side == 1) {
      // The right fist's first child: the sparks of a charge, hidden until one builds.
      SceneObject* charging = SceneObject::Create("Charging", fist);
      ParticleSettings sparks;
      // At a rate of zero the system releases no sparks of its own accord, even once the object is
      // shown; whatever builds the charge has to raise the rate or emit them.
      sparks.rateOverTime = 0;
      sparks.startLifetime = {0.2f, 0.4f};
      sparks.startSpeed = {1, 2.5f};
      sparks.startSize = {0.08f, 0.16f};
      sparks.coneAngle = 180;
      sparks.startColor = {1, 0.7f, 0.2f, 1};
      sparks.endColor = {1, 0.2f, 0.05f, 0};
      charging->AddComponent<ParticleSystem>(sparks)->SetSortingOrder(47);
      charging->SetActive(false);
    }
    // The trail comes after the sparks, which keeps the sparks the first child of the right fist.
    // On the left fist, which has no sparks, the trail is the first child.
    SceneObject* trail = SceneObject::Create("Trail", fist);
    auto* streak = trail->AddComponent<TrailRenderer>();
    // A short streak that narrows from 0.9 to 0.1 and fades out within 0.2 s. Its order of 44 puts
    // it just behind the fist.
    streak->SetLifetime(0.2f);
    streak->SetMinVertexDistance(0.05f);
    streak->SetWidth(0.9f, 0.1f);
    streak->SetColors({1, 0.95f, 0.8f, 0.55f}, {1, 1, 1, 0});
    streak->SetSortingOrder(44);
    trail->AddComponent<ZorvTrail>();
    (side == 0 ? fighter->_leftHand : fighter->_rightHand) = fist;
  }
  // The player's armour shards, shown when the last point breaks.
  SceneObject* shards = SceneObject::Create("PlayerArmorShards", player);
  shards->SetLocalPosition({0, 1.2f, 0});
  screen->_playerArmor = shards->AddComponent<ZorvArmorPieces>();
  screen->_playerArmor->_type = ZorvArmor::ZorvArmorType::PlayerArmor;
  const auto pieces = Sprite::LoadSheet(std::string(BoxingArtFolder) + "armor_shards");
  // Takes eight pieces at most; a sheet with fewer gives fewer shards, and an empty one gives
  // none.
  for (size_t i = 0; i < pieces.size() && i < 8; ++i) {
    SceneObject* s = SceneObject::Create("Shard" + std::to_string(i), shards);
    // Four shards to a row, centred on the parent. The whole-number division has to happen before
    // the cast, as it gives the row: shard 5 is column 1 of row 1, at x = (1 - 1.5) * 0.9 = -0.45
    // and y = 0.5 * 0.7 = 0.35.
    s->SetLocalPosition({(static_cast<float>(i % 4) - 1.5f) * 0.9f, (static_cast<float>(i / 4) - 0.5f) * 0.7f, 0});
    s->SetLocalScale({2, 2});
    s->AddComponent<SpriteRenderer>(pieces[i])->SetSortingOrder(46);
    s->AddComponent<Rigidbody2D>()->gravityScale = 2;
  }
  // What the crowd throws: a small pool, grown on demand, thrown from the ringside.
  SceneObject* thrown = SceneObject::Create("SpectatorObjects", &root);
  auto* crowd = thrown->AddComponent<SpectatorObjectManager>();
  // Throws start low at both sides. A launch speed of 14 against a gravity of 20 climbs 14 * 14 /
  // 40 = 4.9, so the tops of the flights lie between 0.4 and 2.4. Changing this area shifts them
  // by the same amount.
  crowd->Min = {-9, -4.5f};
  crowd->Max = {9, -2.5f};
  // The pictures are handed over by position, so their order has to stay. The coin is not among
  // them because a thrown object carries a separate coin look.
  const std::vector<SpritePtr> looks{art("thrown_hp"), art("thrown_sp"), art("thrown_gem"), art("thrown_armor")};
  // At least one has to be built, because the pool grows by copying its first member.
  for (int i = 0; i < 3; ++i) SpectatorObjectManager::Build(thrown, looks);
  SceneObject* vision = SceneObject::Create("Vision", &root);
  vision->SetLocalPosition({0, 0, -4});
  Picture(vision, "vision_ring", 70);
  SceneObject* vision2 = SceneObject::Create("Vision2", &root);
  vision2->SetLocalPosition({0, 0, -4});
  Picture(vision2, "vision_ring", 71);
  fighter->_visionEffect = vision;
  fighter->_visionEffect_2 = vision2;
}

// Returns the dark frame and hands the fill back through the last parameter. The fill is 8 smaller
// each way, a border of 4: a frame of 520 x 34 holds a fill of 512 x 26. It starts full, and the
// value is shown by the fill amount, not by the width. As a child of the frame it moves and hides
// with it.
Image* Bar(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size, Color fill, Image** fillOut) {
  Image* back = DefaultControls::CreateImage(parent, name, size, {0.05f, 0.05f, 0.08f, 0.85f});
  Place(back->Object(), at, size);
  Image* f = DefaultControls::CreateImage(back->Object(), "Fill", {size.x - 8, size.y - 8}, fill);
  f->SetType(ImageType::Filled);
  f->SetFillMethod(FillMethod::Horizontal);
  f->SetFillAmount(1);
  *fillOut = f;
  return back;
}

// Four spell buttons, bottom left, and the channelling bar above the stamina.
void BuildSpellSlots(SceneObject& root, UI_Boxing* ui) {
  Image* channel = Bar(&root, "Channeling", {0, -340}, {520, 34}, {0.35f, 0.75f, 1, 1}, &ui->_channelingBar);
  // The display keeps the frame as well as the fill, since hiding the fill alone would leave an
  // empty dark bar on the screen.
  ui->_channelingBarParent = channel->Object();
  auto* sound = root.AddComponent<AudioSource>();
  sound->clip = AudioClip::Load("Audio/Sounds/self_spell");
  sound->volume = 0.6f;
  ui->_channelingSound = sound;
  SceneObject* slots = SceneObject::Create("SpellSlots", &root);
  slots->AddComponent<RectTransform>();
  Place(slots, {-660, -440}, {600, 150});
  slots->AddComponent<ZorvSpellManager>();
  for (int i = 0; i < 4; ++i) {
    Image* frame = DefaultControls::CreateImage(slots, "SpellSlot", {130, 130}, {0.08f, 0.06f, 0.14f, 0.9f});
    // The centres stand 150 apart, from -225 to 225, which leaves 20 between buttons 130 wide.
    // With the parent at -660 the first one begins at -950, just inside the left edge at -960.
    Place(frame->Object(), {-225 + 150.f * static_cast<float>(i), 0}, {130, 130});
    frame->Object()->AddComponent<CanvasGroup>();
    auto* slot = frame->Object()->AddComponent<BoxingSpellSlot>();
    slot->_bgIcon = DefaultControls::CreateImage(frame->Object(), "Background", {116, 116}, {0.3f, 0.3f, 0.3f, 1});
    // The pictures inside the frame let taps through, so a tap anywhere on the button reaches the
    // frame, which carries the slot.
    slot->_bgIcon->SetRaycastTarget(false);
    slot->_spellIcon = DefaultControls::CreateImage(frame->Object(), "Icon", {116, 116}, {1, 1, 1, 1});
    // The icon is filled as a circle, so part of it can be shown while the grey background of the
    // same size marks the rest.
    slot->_spellIcon->SetType(ImageType::Filled);
    slot->_spellIcon->SetFillMethod(FillMethod::Radial360);
    slot->_spellIcon->SetFillOrigin(2);
    slot->_spellIcon->SetRaycastTarget(false);
    Image* cover = DefaultControls::CreateImage(frame->Object(), "NotEnoughMana", {116, 116}, {0.05f, 0.1f, 0.45f, 0.7f});
    cover->SetRaycastTarget(false);
    // The slot gets the cover's object and not its image, so the whole cover can be switched on
    // and off over the icon.
    slot->_notEnoughMana = cover->Object();
  }
}

void BuildHud(SceneObject& root) {
  // The root has to be a display rectangle of the full 1920 x 1080 before anything is placed in
  // it, since the positions below count from its centre.
  root.AddComponent<RectTransform>();
  RectTransform::Get(&root)->SetSizeDelta({1920, 1080});
  auto* ui = root.AddComponent<UI_Boxing>();
  ui->_type = MiniGameType::Boxing;
  // Stamina, bottom centre.
  Image* sp = Bar(&root, "Stamina", {0, -470}, {620, 44}, {0, 1, 0, 1}, &ui->_staminaBar);
  Label* spName = DefaultControls::CreateLabel(sp->Object(), "Caption", GameStringPool::GetString(StringValueType::SP, "SP"), 30, {120, 44});
  SetKeyedText(spName, StringValueType::SP, "SP");
  Place(spName->Object(), {-250, 0}, {120, 44});
  // The no-stamina box above it.
  Image* box = DefaultControls::CreateImage(&root, "NoStamina", {520, 70}, {0.1f, 0, 0, 0.8f});
  Place(box->Object(), {0, -395}, {520, 70});
  // The label starts empty and is filled while the fight runs. Rich text is on so that the message
  // can carry colour tags; without it they would show as plain characters.
  ui->_staminaBarText = DefaultControls::CreateLabel(box->Object(), "Text", "", 40, {500, 70});
  ui->_staminaBarText->SetAlignment(TextAnchor::MiddleCenter);
  ui->_staminaBarText->SetRichText(true);
  ui->_staminaBox = box->Object();
  ui->_staminaAnimator = box->Object()->AddComponent<Animator>();
  ui->_staminaAnimator->SetController("StaminaBox");
  // Armour, above stamina.
  Image* arm = Bar(&root, "Armor", {0, -520}, {420, 26}, {0.7f, 0.75f, 0.8f, 1}, &ui->_armorBar);
  ui->_armorBarParent = arm->Object();
  arm->Object()->AddComponent<Animator>()->SetController("ArmorPop");
  // The opponent: bar, title and buff slots, top centre.
  Image* opp = Bar(&root, "Opponent", {0, 470}, {820, 40}, {0.9f, 0.15f, 0.15f, 1}, &ui->_opponentBar);
  ui->_opponentBarParent = opp->Object();
  ui->_oppTitleText = DefaultControls::CreateLabel(&root, "Title", "", 40, {1200, 56});
  ui->_oppTitleText->SetAlignment(TextAnchor::MiddleCenter);
  ui->_oppTitleText->SetRichText(true);
  Place(ui->_oppTitleText->Object(), {0, 515}, {1200, 56});
  // The buff slots are a child of the bar, so they hide with it. Their -60 counts from the bar at
  // 470, which puts them at 410 on the display.
  SceneObject* slots = SceneObject::Create("OpponentEffects", opp->Object());
  slots->AddComponent<RectTransform>();
  Place(slots, {0, -60}, {820, 60});
  ui->_opponentEffects = slots->AddComponent<ZorvEffectManager>();
  // Grab bar, centre, with the grabbed hand on its left end (clear of the report lines); it shakes
  // as it appears.
  Image* grab = Bar(&root, "Grab", {0, 300}, {600, 36}, {1, 0.6f, 0.1f, 1}, &ui->_grabbingBar);
  Label* grabName = DefaultControls::CreateLabel(
      grab->Object(), "Caption", GameStringPool::GetString(StringValueType::ZORV_FIGHT_BREAK_FREE, "TAP TO BREAK FREE!"), 30, {600, 40});
  SetKeyedText(grabName, StringValueType::ZORV_FIGHT_BREAK_FREE, "TAP TO BREAK FREE!");
  grabName->SetAlignment(TextAnchor::MiddleCenter);
  Place(grabName->Object(), {0, 42}, {600, 40});
  Image* hand = DefaultControls::CreateImage(grab->Object(), "Hand", {72, 72}, {1, 1, 1, 1});
  if (auto s = Sprite::TryLoad(std::string(BoxingArtFolder) + "grab_bar_icon")) hand->SetSprite(s);
  hand->SetRaycastTarget(false);
  // Half of the bar's 600 width to the left, so the hand is centred on the bar's left end.
  Place(hand->Object(), {-300, 0}, {72, 72});
  grab->Object()->AddComponent<Animator>()->SetController("GrabShake");
  ui->_grabBarParent = grab->Object();
  // Combo, right side.
  SceneObject* combo = SceneObject::Create("Combo", &root);
  combo->AddComponent<RectTransform>();
  Place(combo, {600, 200}, {640, 110});
  combo->AddComponent<Animator>()->SetController("ComboPop");
  Label* comboText = DefaultControls::CreateLabel(combo, "ComboText", "", 72, {640, 110});
  comboText->SetAlignment(TextAnchor::MiddleCenter);
  comboText->SetBold(true);
  Place(comboText->Object(), {0, 0}, {640, 110});
  ui->_combo = combo;
  // Block indicators, a shield and its side: Left, Right, Up, Down.
  const Vector2 blockAt[4] = {{-520, -230}, {520, -230}, {0, 140}, {0, -230}};
  // Position, picture and caption of one block share an index, and the finished displays are
  // stored in the same order. The arrows and the block buttons below each use a different order,
  // so an index from one list must not be used on another.
  const char* blockPicture[4] = {"block_left", "block_right", "block_up", "block_down"};
  const char* blockText[4] = {"BLOCK LEFT", "BLOCK RIGHT", "BLOCK HIGH", "BLOCK FRONT"};
  for (int i = 0; i < 4; ++i) {
    SceneObject* display = SceneObject::Create("BlockDisplay", &root);
    display->AddComponent<RectTransform>();
    Place(display, blockAt[i], {320, 190});
    Image* shield = DefaultControls::CreateImage(display, "Shield", {120, 120}, {1, 1, 1, 1});
    if (auto s = Sprite::TryLoad(std::string(BoxingArtFolder) + blockPicture[i])) shield->SetSprite(s);
    shield->SetRaycastTarget(false);
    Place(shield->Object(), {0, 30}, {120, 120});
    Label* l = DefaultControls::CreateLabel(display, "Caption", blockText[i], 36, {320, 50});
    l->SetAlignment(TextAnchor::MiddleCenter);
    l->SetColor({0.55f, 0.85f, 1, 1});
    Place(l->Object(), {0, -60}, {320, 50});
    ui->_blockDisplay.push_back(display);
  }
  // Incoming-punch arrows: Up, Left, Down, Right, near the edge the punch comes from.
  const Vector2 arrowAt[4] = {{0, 360}, {-800, 0}, {0, -300}, {800, 0}};
  const char* arrowPicture[4] = {"incoming_up", "incoming_left", "incoming_down", "incoming_right"};
  for (int i = 0; i < 4; ++i) {
    Image* a = DefaultControls::CreateImage(&root, "IncomingHitArrow", {150, 150}, {1, 1, 1, 1});
    if (auto s = Sprite::TryLoad(std::string(BoxingArtFolder) + arrowPicture[i])) a->SetSprite(s);
    // The arrows lie over the fight. If they took taps, a punch or block aimed beneath one would
    // not get through.
    a->SetRaycastTarget(false);
    Place(a->Object(), arrowAt[i], {150, 150});
    ui->_incomingHitArrow.push_back(a->Object());
  }
  // Glass cracks.
  for (int i = 0; i < 3; ++i) {
    Image* g = DefaultControls::CreateImage(&root, "Glass", {420, 420}, {1, 1, 1, 0.8f});
    if (auto s = Sprite::TryLoad(std::string(BoxingArtFolder) + "glass_crack")) g->SetSprite(s);
    // A crack is only a look: punches go through it to the opponent.
    g->SetRaycastTarget(false);
    Place(g->Object(), {0, 0}, {420, 420});
    ui->GlassEffects.push_back(g->Object());
  }
  // Report lines, left side, with an icon for each kind that has one.
  auto art = [](const std::string& name) { return Sprite::TryLoad(std::string(BoxingArtFolder) + name); };
  // The list is indexed by the kind's number, and kinds without a picture keep a null entry. A new
  // kind numbered 13 or higher needs a longer list, or its entry would be written past the end.
  std::vector<SpritePtr> reportIcons(13);
  reportIcons[static_cast<size_t>(SpectatoObjectType::Coin)] = art("thrown_coin");
  reportIcons[static_cast<size_t>(SpectatoObjectType::SP)] = art("thrown_sp");
  reportIcons[static_cast<size_t>(SpectatoObjectType::HP)] = art("thrown_hp");
  // Some kinds share a picture: healing looks like the health drink, and armour taken looks like
  // armour caught.
  reportIcons[static_cast<size_t>(SpectatoObjectType::HP_HEALED)] = art("thrown_hp");
  reportIcons[static_cast<size_t>(SpectatoObjectType::ARM_TAKEN)] = art("thrown_armor");
  reportIcons[static_cast<size_t>(SpectatoObjectType::GEM)] = art("thrown_gem");
  reportIcons[static_cast<size_t>(SpectatoObjectType::ARMOR)] = art("thrown_armor");
  // They stack in a column on the left, under the heads-up display's rows and above the bag, the
  // newest on top under an empty head.
  SceneObject* lines = SceneObject::Create("ReportLines", &root);
  lines->AddComponent<RectTransform>();
  // The column covers x from -920 to -360 and y from -250 to 220. With five gaps of 8 taken off,
  // five lines may be up to (470 - 40) / 5 = 86 high before they run out of it.
  Place(lines, {-640, -15}, {560, 470});
  auto* column = lines->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(8);
  column->SetChildAlignment(TextAnchor::UpperLeft);
  // The column only places the lines. Their own width and height stay as built, and spare room is
  // left empty at the bottom.
  column->SetChildControlSize(false, false);
  column->SetChildForceExpand(false, false);
  // The head has no height but still counts as the first child, so one gap of 8 lies between it
  // and the first line.
  SceneObject* head = SceneObject::Create("Head", lines);
  head->AddComponent<RectTransform>();
  Place(head, {0, 0}, {560, 0});
  for (int i = 0; i < 5; ++i) ItemCaughtSlot::Build(lines, reportIcons);
  // The four block buttons of touch screens, bottom right.
  SceneObject* buttons = SceneObject::Create("BlockButtons", &root);
  buttons->AddComponent<RectTransform>();
  Place(buttons, {700, -330}, {420, 300});
  const Vector2 buttonAt[4] = {{0, 100}, {0, -100}, {-140, 0}, {140, 0}};
  const char* buttonText[4] = {"W", "S", "A", "D"};
  // The two looks are loaded once and shared by the four buttons; index 0 is the normal look and
  // index 1 the lit one.
  const SpritePtr buttonLook[2] = {art("block_button"), art("block_button_on")};
  for (int i = 0; i < 4; ++i) {
    Image* b = DefaultControls::CreateImage(buttons, "BlockButton", {120, 90}, {1, 1, 1, 1});
    b->SetSprite(buttonLook[0]);
    Place(b->Object(), buttonAt[i], {120, 90});
    Label* l = DefaultControls::CreateLabel(b->Object(), "Key", buttonText[i], 40, {120, 90});
    l->SetAlignment(TextAnchor::MiddleCenter);
    auto* button = b->Object()->AddComponent<BoxingButton>();
    // The loop index becomes the direction, so the positions and letters above have to follow the
    // order of the Direction values. Swapping two entries in one list alone would make a button
    // block another side than it shows.
    button->_direction = static_cast<Direction>(i);
    button->_sprites[0] = buttonLook[0];
    button->_sprites[1] = buttonLook[1];
    button->_image = b;
    button->_cg = b->Object()->AddComponent<CanvasGroup>();
  }
  ui->_buttonsParent = buttons;
  // The inventory, bottom left; it pauses the fight while open.
  Button* bag = DefaultControls::CreateButton(&root, "InventoryButton",
                                              GameStringPool::GetString(StringValueType::ZORV_INVENTORY), {260, 90});
  SetKeyedCaption(bag->Object(), StringValueType::ZORV_INVENTORY);
  Place(bag->Object(), {-790, -310}, {260, 90});
  bag->onClick.Add(bag, [] { ZorvWindowManager::OpenInventory(); });
  ui->_inventoryButton = bag->Object();
  // Markers over what can be tapped; they follow their targets in screen pixels.
  SceneObject* markers = SceneObject::Create("QuickTargets", &root);
  markers->AddComponent<RectTransform>();
  Place(markers, {0, 0}, {1920, 1080});
  for (int i = 0; i < 3; ++i) {
    Image* m = DefaultControls::CreateImage(markers, "QuickTarget", {96, 96}, {1, 1, 1, 1});
    if (auto s = Sprite::TryLoad(std::string(BoxingArtFolder) + "quick_target")) m->SetSprite(s);
    // A marker sits right on top of its target, so it has to let the tap through to the object
    // that is to be caught or hit.
    m->SetRaycastTarget(false);
    m->Object()->AddComponent<QuickTarget>();
  }
  markers->AddComponent<QuickTargetManager>();
  BuildSpellSlots(root, ui);
}
}  // namespace

// Call this before a fight is opened, and after anything else that registers the same names,
// because the later registration takes the place of the earlier one. The spell effects are
// registered along with the two screens, so a single call prepares them all.
void RegisterFightScreens() {
  const std::string folder = std::string(MiniGameManager::PrefabFolder) + "/";
  // These are the fight's own templates: they replace any stand-in under the same names.
  Templates::Register(folder + "Boxing", BuildFight);
  Templates::Register(folder + "BoxingUI", BuildHud);
  RegisterSpellEffects();
}
