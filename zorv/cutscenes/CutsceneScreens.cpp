/*
 * Builds the story screens in code and registers them as templates, most of them under the prefab
 * folder of MiniGameManager. One table row describes each cutscene: AddScene turns it into the
 * stage with its sprites, sounds, scene script and animator, and AddOverlay into the interface
 * with caption and skip button. The credits, the gallery and the gallery entry have builders of
 * their own. Some parts are found again by object name, such as Title or CaptionBand, so those
 * names belong to the wiring. RegisterCutsceneScreens has to run before any of these screens can
 * be built from its template.
 */
#include "zorv/cutscenes/CutsceneScreens.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/cutscenes/CutsceneMiniGame.h"
#include "zorv/cutscenes/CutsceneTexts.h"
#include "zorv/cutscenes/UI_Cutscene.h"
#include "zorv/cutscenes/ZorvCutscenes.h"
#include "zorv/cutscenes/ZorvHeadCutscene.h"
#include "zorv/cutscenes/ZorvVideoAnimator.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

namespace {

constexpr const char* kArt = "Cutscenes/";
// Pictures are drawn small and shown large: the scenes' pixels per unit.
constexpr float kHeadPpu = 40, kBackPpu = 21.6f, kVideoPpu = 12;

// Covers the whole texture with the pivot in the middle. Size on stage is pixels divided by pixels
// per unit: at 21.6, a picture 216 pixels high stands 10 units tall. A texture that does not load
// gives a null sprite, and the screen is built without that picture.
SpritePtr Picture(const std::string& name, float ppu) {
  std::shared_ptr<Texture> t = Texture::Load(std::string(kArt) + name);
  if (!t) return nullptr;
  return Sprite::Create(t, IntRect{0, 0, t->Width(), t->Height()}, {0.5f, 0.5f}, ppu, name);
}

// Cuts one row into equal columns, which become the frames. A missing sheet gives an empty list,
// so a clip built from it has no frames.
std::vector<SpritePtr> Sheet(const std::string& name, int columns, float ppu) {
  std::shared_ptr<Texture> t = Texture::Load(std::string(kArt) + name);
  std::vector<SpritePtr> out;
  if (!t) return out;
  for (auto& s : Sprite::Split(t, columns, 1, ppu)) out.push_back(s);
  return out;
}

// The position is local to the parent. Sorting orders on these stages run from back to front:
// background 0, video 1, the king's body 5, Bulkhart's body 8, heads 10, mouths and jaw 11, the
// player's back 12, title 30.
SpriteRenderer* AddSprite(SceneObject* parent, const std::string& name, SpritePtr sprite, Vector3 at, int order) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->SetLocalPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>(std::move(sprite));
  r->SetSortingOrder(order);
  return r;
}

// One talking head: its pictures come from "head_<who>..." and "mouth_<who>...".
ZorvHeadCutscene* AddHead(SceneObject* parent, const std::string& who, int32_t id, Vector3 at, bool blinking) {
  SceneObject* o = SceneObject::Create("Head_" + who, parent);
  o->SetLocalPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>(Picture("head_" + who, kHeadPpu));
  r->SetSortingOrder(10);
  SceneObject* mouth = SceneObject::Create("Mouth", o);
  mouth->SetLocalPosition({0, -0.95f, 0});
  mouth->AddComponent<SpriteRenderer>(Picture("mouth_" + who, kHeadPpu))->SetSortingOrder(11);
  o->AddComponent<Animator>()->SetController("ZorvHead");
  auto* head = o->AddComponent<ZorvHeadCutscene>();
  head->_iD = id;
  head->_headAngry = Picture("head_" + who + "_angry", kHeadPpu);
  head->_mouthAngry = Picture("mouth_" + who + "_angry", kHeadPpu);
  head->_headSide = Picture("head_" + who + "_side", kHeadPpu);
  head->_mouthSide = Picture("mouth_" + who + "_side", kHeadPpu);
  head->_isBlinking = blinking;
  if (blinking)
    head->_blinkSprites = {Picture("head_" + who, kHeadPpu), Picture("head_" + who + "_blink1", kHeadPpu),
                           Picture("head_" + who + "_blink2", kHeadPpu)};
  return head;
}

// Chooses the script class that AddScene puts on the stage. Roll has none there: its text and
// sound live in the overlay.
enum class Scene { Main, One, Two, Three, Four, Five, Seven, Roll };

struct HeadLayout {
  const char* who;
  int32_t id;
  Vector3 at;
};

// One row of the table. Copying a row copies the plain character pointers but not their text, so
// they must point at string literals or other text that outlives the templates. Fields with
// defaults may be left off the end of a row.
struct ScreenLayout {
  MiniGameType type;
  Scene scene;
  const char* background;
  std::vector<HeadLayout> heads;
  std::vector<std::pair<std::string, std::string>> clips;  // field, clip path under Audio/
  const char* video = nullptr;                              // the video's sheet prefix
  bool bulkhart = false;
  int32_t bodyForm = 0;
  bool dialog = false;
  float endTimer = 0;
};

// Rows are filled by position, so a late field needs all those before it written out: "nullptr,
// false, 0, true" means no video, no Bulkhart, body form 0, dialog on. A new field belongs at the
// end of ScreenLayout, or the values in existing rows shift to other fields.
std::vector<ScreenLayout> Screens() {
  using M = MiniGameType;
  const char* V = "Cutscenes/";
  // Builds a voice path below Audio/: c("stop") gives "Cutscenes/stop", which AddScene loads as
  // "Audio/Cutscenes/stop". Music lies in another folder, so its paths are written out.
  auto c = [V](const char* name) { return std::string(V) + name; };
  return {
      {M::Cutscene_13_Bulkhart, Scene::Main, "bg_hall", {}, {{"_musicLoop", "InGame/dungeon_music"}},
       nullptr, true},
      {M::Cutscene_5_TextRoles, Scene::Roll, nullptr, {}, {}},
      {M::Cutscene_0_Intro, Scene::Main, "bg_throne",
       {{"hero", 1, {-4.2f, -0.6f, 0}}, {"king", 2, {3.6f, 0.2f, 0}}},
       {{"_musicChor", "InGame/boss_music_0"}, {"_musicLoop", "InGame/boss_music_0"},
        {"_musicSlow", "InGame/waiting_room_music"}, {"_bannedBannedBanned", c("king_banned")},
        {"_laugh", c("king_laugh")}, {"_payUp", c("king_payup")}, {"_mandooo", c("king_mandatory")},
        {"_no", c("hero_no")}, {"_stop", c("stop")}, {"_step", c("step")}, {"_metalSound", c("metal")}}},
      {M::Cutscene_Hot_Lady, Scene::Two, "bg_street", {{"lady", 0, {2.8f, 0.2f, 0}}},
       {{"_music_0", "InGame/sky_music"}, {"_oops", c("lady_oops")}, {"_haha", c("lady_haha")},
        {"_rations_0", c("lady_rations")}},
       nullptr, false, 0, true},
      {M::Cutscene_First_Battle, Scene::One, "bg_arena", {{"hero", 1, {0, 0, 0}}},
       {{"_music", "InGame/battle_music_0"}, {"_timeToFight", c("hero_timetofight")}, {"_cameraOn", c("hero_cameraon")}}},
      {M::Cutscene_2_Ration, Scene::Two, "bg_throne", {{"king", 0, {0, 0.2f, 0}}},
       {{"_music_0", "InGame/boss_music_0"}, {"_rations_0", c("king_rations")}, {"_haha", c("king_laugh")},
        {"_oops", c("king_oops")}}},
      {M::Cutscene_1_Monkey, Scene::One, "bg_arena", {{"hero", 0, {-4, -0.6f, 0}}, {"monkey", 1, {3.6f, 0, 0}}},
       {{"_music", "InGame/boss_music_1"}, {"_monkey_throw", c("monkey_throw")}, {"_monkey_just", c("monkey_just")},
        {"_what_was_that", c("hero_whatwasthat")}, {"_monkeyFall", c("monkey_fall")}}},
      {M::Cutscene_3_Eating, Scene::Three, "bg_throne", {{"king", 1, {0, 0.2f, 0}}},
       {{"_music", "InGame/boss_music_2"}, {"_cameraOn", c("king_eating")}, {"_timeToFight", c("king_timetofight")}},
       nullptr, false, 0, false, 8.5f},
      {M::Cutscene_7_Drop_0, Scene::Four, nullptr, {{"king", 2, {4.6f, -2.2f, 0}}},
       {{"_music_0", "InGame/boss_music_0"}, {"_clip_0", c("king_drop_0")}}, "video_drop_0"},
      {M::Cutscene_8_Drop_1, Scene::Four, nullptr, {{"monkey", 2, {4.6f, -2.2f, 0}}},
       {{"_music_0", "InGame/boss_music_1"}, {"_clip_0", c("monkey_drop_1")}}, "video_drop_1"},
      {M::Cutscene_9_Drop_2, Scene::Four, nullptr, {{"king", 2, {4.6f, -2.2f, 0}}},
       {{"_music_0", "InGame/boss_music_2"}, {"_clip_0", c("king_drop_2")}}, "video_drop_2"},
      {M::Cutscene_10_TakeCare, Scene::Five, "bg_street", {{"lady", 2, {0, 0.2f, 0}}},
       {{"_music_0", "InGame/sky_music"}, {"_clip_0", c("lady_takecare")}}, nullptr, false, 0, false, 6},
      {M::Cutscene_11_TakeCare2, Scene::Five, "bg_street", {{"lady", 2, {0, 0.2f, 0}}},
       {{"_music_0", "InGame/sky_music"}, {"_clip_0", c("lady_takecare2")}}, nullptr, false, 0, false, 6},
      // Beside the story: two trailers and a warning that no story moment plays.
      {M::Cutscene_4_Trailer, Scene::Four, nullptr, {{"hero", 2, {4.6f, -2.2f, 0}}},
       {{"_music_0", "InGame/battle_music_1"}, {"_clip_0", c("hero_trailer")}}, "video_trailer_0"},
      {M::Cutscene_6_Warning, Scene::Five, "bg_hall", {{"lady", 2, {0, 0.2f, 0}}},
       {{"_music_0", "InGame/dungeon_music"}, {"_clip_0", c("lady_warning")}}, nullptr, false, 0, false, 6},
      {M::Cutscene_14_Trailer_2, Scene::Four, nullptr, {{"monkey", 2, {4.6f, -2.2f, 0}}},
       {{"_music_0", "InGame/boss_music_1"}, {"_clip_0", c("monkey_trailer_2")}}, "video_trailer_2"},
      {M::Cutscene_12_Final, Scene::Seven, "bg_throne", {{"king", 2, {0, 0.6f, 0}}},
       {{"_music_0", "InGame/victory_music"}, {"_clip_0", c("king_final")}}, nullptr, false, 3},
  };
}

void AddScene(SceneObject& root, const ScreenLayout& layout) {
  // The stage's objects first, as children the scene hides and the animation shows.
  if (layout.background) AddSprite(&root, "Background", Picture(layout.background, kBackPpu), {0, 0, 0}, 0);
  std::vector<SceneObject*> heads;
  for (const HeadLayout& h : layout.heads) heads.push_back(AddHead(&root, h.who, h.id, h.at, true)->Object());
  // Bulkhart is put together from nested sprites: the jaw hangs on the head, so moving the head
  // takes the jaw with it. Head and jaw get separate animators under the same controller name, and
  // the body script holds references to both.
  if (layout.bulkhart) {
    SceneObject* b = SceneObject::Create("Bulkhart", &root);
    AddSprite(b, "Body", Picture("bulkhart_body", kHeadPpu), {0, -1.6f, 0}, 8);
    SpriteRenderer* head = AddSprite(b, "Head", Picture("bulkhart_head", kHeadPpu), {0, 1.3f, 0}, 10);
    SpriteRenderer* jaw = AddSprite(head->Object(), "Jaw", Picture("bulkhart_jaw", kHeadPpu), {0, -1.1f, 0}, 11);
    auto* body = b->AddComponent<BulkhartZorv_Body>();
    body->_headAnim = head->Object()->AddComponent<Animator>();
    body->_headAnim->SetController("ZorvHead");
    body->_jawAnim = jaw->Object()->AddComponent<Animator>();
    body->_jawAnim->SetController("ZorvHead");
    body->_jaw = jaw->Object();
    body->_soundSource = b->AddComponent<AudioSource>();
    body->_speakTest = AudioClip::Load("Audio/Cutscenes/bulkhart_0");
  }
  if (layout.bodyForm > 0) {
    SceneObject* b = SceneObject::Create("Body", &root);
    // The number goes straight into the enum, with 0 kept for "no body"; only the final scene sets
    // it, to 3. The body sits at the stage's origin, so the heads keep their places when they are
    // hung on it.
    b->AddComponent<ZorvBodyCutscene>()->_form = static_cast<ZorvBodyCutscene::ZorvForm>(layout.bodyForm);
    AddSprite(b, "Shape", Picture("body_king", kHeadPpu), {0, -2.9f, 0}, 5);
    // The head rides on the body in this scene.
    for (SceneObject* h : heads) h->SetParent(b, false);
  }
  if (layout.video) {
    SceneObject* v = SceneObject::Create("Video", &root);
    v->AddComponent<SpriteRenderer>()->SetSortingOrder(1);
    auto* video = v->AddComponent<ZorvVideoAnimator>();
    const std::string base = layout.video;
    // Drops the six characters of "video_", so "video_drop_0" loads "Audio/Cutscenes/drop_0". A
    // prefix shorter than that would make substr throw.
    auto sound = AudioClip::Load("Audio/Cutscenes/" + base.substr(6));
    auto noise = AudioClip::Load("Audio/Cutscenes/noise");
    ZorvVideoClipData first;
    first._sprites = Sheet(base, 4, kVideoPpu);
    first._speed = 4;
    first._clip = sound;
    ZorvVideoClipData static_;
    static_._sprites = Sheet("video_noise", 2, kVideoPpu);
    static_._speed = 10;
    static_._clipTime = 0.6f;
    static_._clip = noise;
    // Copied after the first clip is filled in, so both show the same sheet; the copy then gets a
    // speed of 3 instead of 4 and the noise sound. The list runs picture, noise, picture.
    ZorvVideoClipData second = first;
    second._clip = noise;  // the noise carries on into the last clip
    second._speed = 3;
    video->_clips = {first, static_, second};
    video->_zorvMast = Sheet("watermark", 4, 24);
  }
  if (layout.scene == Scene::Main) {
    SceneObject* title = SceneObject::Create("Title", &root);
    title->SetLocalPosition({0, 3.4f, 0});
    auto* text = title->AddComponent<WorldText>();
    text->SetFontSize(6.f);
    text->SetColor({1, 1, 1, 1});
    text->SetSortingOrder(30);
  }
  if (layout.scene == Scene::Two) {
    // The player seen from behind: the part a tint darkens.
    SceneObject* p = SceneObject::Create("PlayerBody", &root);
    AddSprite(p, "Back", Picture("hero_back", kHeadPpu), {-4.5f, -3.2f, 0}, 12);
  }

  // The scene itself, on the root with its two sources (music first, then voice).
  root.AddComponent<AudioSource>();
  root.AddComponent<AudioSource>();
  root.AddComponent<ZorvCutsceneStage>();
  ZorvCutsceneBase* scene = nullptr;
  // Roll leaves here before clips or an animator are set; every other value sets the scene
  // pointer, so the code below can use it without a check.
  switch (layout.scene) {
    case Scene::Main: scene = root.AddComponent<ZorvCutscene>(); break;
    case Scene::One: scene = root.AddComponent<ZorvCutscene_1>(); break;
    case Scene::Two: scene = root.AddComponent<ZorvCutscene_2>(); break;
    case Scene::Three: scene = root.AddComponent<ZorvCutscene_3>(); break;
    case Scene::Four: scene = root.AddComponent<ZorvCutscene_4>(); break;
    case Scene::Five: scene = root.AddComponent<ZorvCutscene_5>(); break;
    case Scene::Seven: scene = root.AddComponent<ZorvCutscene_7>(); break;
    case Scene::Roll: return;
  }
  // Sounds are handed over by field name, so the key in the table has to match the name the scene
  // script asks for: {"_stop", c("stop")} becomes Clips["_stop"].
  for (const auto& [field, path] : layout.clips) scene->Clips[field] = AudioClip::Load("Audio/" + path);
  // Two rows use the main script, and the Bulkhart one has no hero head, so the lookup for the
  // player's head finds nothing there.
  if (auto* main = dynamic_cast<ZorvCutscene*>(scene)) {
    if (SceneObject* t = root.FindChild("Title")) main->_text = t->GetComponent<WorldText>();
    // The player's head answers the refusal with its punch reactions.
    main->_playerHead = root.FindChild("Head_hero");
  }
  // The controller is named after the screen type, for example "Cutscene_0_Intro", so each
  // cutscene has its own timeline.
  root.AddComponent<Animator>()->SetController(EnumToString(layout.type));
}

// The dialog box shows once its first line starts, not as an empty box before it.
class DialogBoxShade : public Component {
 protected:
  // An index below 0 means that no line has started. The state is read again on each call, so the
  // box follows the dialog without being told. Only the image is switched; the object that carries
  // the dialog stays active.
  void LateTick() override {
    auto* dialog = GetComponent<ZorvDialog>();
    if (auto* image = GetComponent<Image>()) image->SetEnabled(dialog && dialog->dialogIndex >= 0);
  }
};

// Lays everything out on a 1920 × 1080 area, with positions given from its centre: the skip button
// at {780, 470} sits near the top right corner. The roll gets its text and sound first; caption,
// timer and skip button are then added for every cutscene, the roll included.
void AddOverlay(SceneObject& root, const ScreenLayout& layout) {
  root.AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
  if (layout.scene == Scene::Roll) {
    DefaultControls::CreatePanel(&root, "Night", {0.03f, 0.03f, 0.07f, 1});
    SceneObject* roll = SceneObject::Create("Roll", &root);
    auto* rect = roll->AddComponent<RectTransform>();
    rect->SetSizeDelta({1500, 200});
    rect->SetAnchoredPosition({0, -300});
    Label* poem = DefaultControls::CreateLabel(roll, "Poem", "", 46, {1500, 900});
    poem->SetWordWrap(true);
    poem->SetAlignment(TextAnchor::UpperCenter);
    RectTransform::Get(poem->Object())->Stretch();
    auto* textRoll = roll->AddComponent<ZorvTextRoll>();
    textRoll->_rectTransform = roll;
    textRoll->_speed = 28;
    textRoll->text3D = poem;
    textRoll->_music = AudioClip::Load("Audio/InGame/title_screen_music");
    textRoll->_naration = AudioClip::Load("Audio/Cutscenes/narration");
    textRoll->_speech = AudioClip::Load("Audio/Cutscenes/speech");
    textRoll->_musicSrc = roll->AddComponent<AudioSource>();
    textRoll->_audioSrc = roll->AddComponent<AudioSource>();
    Image* gate = DefaultControls::CreateImage(&root, "Gate", {1920, 8}, {0.95f, 0.75f, 0.2f, 1});
    RectTransform::Get(gate->Object())->SetAnchoredPosition({0, 380});
    textRoll->_gate = gate->Object();
  }
  auto* ui = root.AddComponent<UI_Cutscene>();
  ui->_type = layout.type;
  ui->hasSkip = true;
  ui->cutscene_timer = layout.endTimer;
  Image* band = DefaultControls::CreateImage(&root, "CaptionBand", {1700, 150}, {0, 0, 0, 0.55f});
  RectTransform::Get(band->Object())->SetAnchoredPosition({0, -430});
  // The caption must stay the band's first child, because CaptionBand reads child 0 to decide
  // whether the band shows. Long lines may shrink from 44 down to 24.
  Label* cc = DefaultControls::CreateLabel(band->Object(), "Caption", "", 44, {1640, 140});
  cc->SetWordWrap(true);
  cc->SetAutoSize(true, 24, 44);
  cc->SetAlignment(TextAnchor::MiddleCenter);
  ui->_cc = cc;
  // The band shows with its caption.
  band->Object()->SetActive(true);
  if (layout.dialog) {
    Image* box = DefaultControls::CreateImage(&root, "DialogBox", {1100, 220}, {0.1f, 0.08f, 0.16f, 0.92f});
    RectTransform::Get(box->Object())->SetAnchoredPosition({-300, 300});
    Label* line = DefaultControls::CreateLabel(box->Object(), "Line", "", 44, {1040, 190});
    line->SetWordWrap(true);
    line->SetAutoSize(true, 24, 44);
    line->SetAlignment(TextAnchor::MiddleLeft);
    box->Object()->AddComponent<ZorvDialog>()->_text = line;
    // Off from the start, so the empty box does not flash up before DialogBoxShade has run.
    box->SetEnabled(false);
    box->Object()->AddComponent<DialogBoxShade>();
  }
  Button* skip = DefaultControls::CreateButton(&root, "Skip", CutsceneTexts::Get("Skip"), {300, 90});
  RectTransform::Get(skip->Object())->SetAnchoredPosition({780, 470});
  ui->_skipButton = skip;
}

// The caption label hides with its band: the interface shows and hides the label's parent band.
class CaptionBand : public Component {
 protected:
  // The label's active state decides, and only the band's image is switched. The band object
  // itself stays active, so the band can come back with the next caption.
  void LateTick() override {
    SceneObject* label = Object()->GetChild(0);
    if (auto* img = Object()->GetComponent<Image>()) img->SetEnabled(label && label->ActiveSelf());
  }
};

// The block is 4200 high and starts at -2700. Measured from the centre, its top edge is then at
// -2700 + 2100 = -600, just under the screen's lower edge at -540, so the text rises in from
// below. The way to 2100 is 4800 units, about 69 s at 70 a second, while CreditsUI shows the
// return button after 12 s.
void BuildCredits(SceneObject& root) {
  root.AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
  DefaultControls::CreatePanel(&root, "Night", {0.04f, 0.03f, 0.08f, 1});
  auto* ui = root.AddComponent<CreditsUI>();
  ui->_type = MiniGameType::Cutscene_Credits;
  SceneObject* rect = SceneObject::Create("Rect", &root);
  rect->AddComponent<RectTransform>()->SetSizeDelta({1500, 4200});
  Label* text = DefaultControls::CreateLabel(rect, "Credits", "", 44, {1500, 4200});
  text->SetWordWrap(true);
  text->SetRichText(true);
  text->SetAlignment(TextAnchor::UpperCenter);
  RectTransform::Get(text->Object())->Stretch();
  ui->_creditsText = text;
  ui->_rect = rect;
  ui->_speed = 70;
  ui->_startFinish = {-2700, 2100};
  Button* back = DefaultControls::CreateButton(&root, "Return", CutsceneTexts::Get("Return"), {320, 90});
  RectTransform::Get(back->Object())->SetAnchoredPosition({760, -470});
  ui->_returnButton = back;
}

// Makes the empty shell of one entry; thumbnail, title and lock state come later from
// InitCutsceneData.
void BuildGallerySlot(SceneObject& root) {
  root.AddComponent<RectTransform>()->SetSizeDelta({360, 250});
  auto* slot = root.AddComponent<ZorvCutsceneSlot>();
  Image* frame = DefaultControls::CreateImage(&root, "Frame", {360, 250}, {0.16f, 0.17f, 0.24f, 1});
  slot->_button = frame->Object()->AddComponent<Button>();
  Image* thumb = DefaultControls::CreateImage(&root, "Thumbnail", {320, 180});
  RectTransform::Get(thumb->Object())->SetAnchoredPosition({0, 20});
  slot->_image = thumb;
  Image* lock = DefaultControls::CreateImage(&root, "Lock", {110, 110});
  lock->SetSprite(Picture("lock", 100));
  RectTransform::Get(lock->Object())->SetAnchoredPosition({0, 20});
  slot->_lockedIcon = lock;
  Label* title = DefaultControls::CreateLabel(&root, "Title", "", 28, {340, 50});
  title->SetAlignment(TextAnchor::MiddleCenter);
  title->SetAutoSize(true, 16, 28);
  RectTransform::Get(title->Object())->SetAnchoredPosition({0, -95});
  slot->_title = title;
}

void BuildGallery(SceneObject& root) {
  root.AddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
  DefaultControls::CreatePanel(&root, "Back", {0.07f, 0.07f, 0.11f, 1});
  Label* heading = DefaultControls::CreateLabel(&root, "Heading", CutsceneTexts::Get("Gallery"), 72, {1400, 110});
  heading->SetAlignment(TextAnchor::MiddleCenter);
  heading->SetAutoSize(true, 30, 72);
  RectTransform::Get(heading->Object())->SetAnchoredPosition({0, 450});
  SceneObject* grid = SceneObject::Create("Grid", &root);
  grid->AddComponent<RectTransform>()->SetSizeDelta({1200, 800});
  // The gallery needs one entry to start from: ZorvCutsceenScreenUI::Initialise adds the other
  // eight beside it and shows nothing when it finds none. The entry template therefore has to be
  // registered before a gallery is built.
  Templates::Instantiate(ZorvCutsceenScreenUI::SlotTemplate, grid);
  auto* ui = root.AddComponent<ZorvCutsceenScreenUI>();
  ui->_type = MiniGameType::CutsceneScreen;
  const std::vector<CutsceneType> order = ZorvCutsceenScreenUI::Order();
  // Records come from the same list that orders the entries, so each moment has one. They are
  // added after the component, which relies on its Initialise running once this builder is done.
  for (CutsceneType t : order) ui->Records.push_back({t, Picture("thumb_" + EnumToString(t), 100)});
  Button* back = DefaultControls::CreateButton(&root, "Return", CutsceneTexts::Get("Return"), {320, 90});
  RectTransform::Get(back->Object())->SetAnchoredPosition({760, -470});
  ui->_returnButton = back;
}

// Places the gallery's entries in a 3 × 3 grid once the gallery has made them.
class GalleryLayout : public Component {
 protected:
  // Waits for the first frame, because the full set of entries does not exist until the gallery's
  // Initialise has run.
  void OnFirstFrame() override {
    auto* ui = Object()->GetComponent<ZorvCutsceenScreenUI>();
    if (!ui) return;
    const auto& slots = ui->Slots();
    // Column is i % 3 and row is i / 3 in whole numbers: entry 0 lands at {-420, 260}, entry 4 at
    // {0, -20} and entry 8 at {420, -300}. Entries of 360 × 250 leave gaps of 60 across and 30
    // down.
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i])
        if (RectTransform* r = RectTransform::Get(slots[i]->Object()))
          r->SetAnchoredPosition({(static_cast<float>(i % 3) - 1) * 420.f, 260.f - static_cast<float>(i / 3) * 280.f});
  }
};

}  // namespace

// Timelines name stage objects by path in the event's string, so an object renamed in AddScene
// must be renamed in the timelines that use it.
void ZorvCutsceneStage::Initialise() {
  OnAnimationEvent("ShowObject", [this](const AnimationEvent& e) { Set(e.stringParameter, true); });
  OnAnimationEvent("HideObject", [this](const AnimationEvent& e) { Set(e.stringParameter, false); });
}

// A hidden object must be found as well, or ShowObject could not bring it back. An unknown path is
// logged and skipped, so one wrong name does not stop the scene.
void ZorvCutsceneStage::Set(const std::string& path, bool on) {
  if (SceneObject* o = Object()->FindChild(path)) o->SetActive(on);
  else Log::Warning("No scene object " + path + " to show or hide");
}

void RegisterCutsceneScreens() {
  const std::string folder = std::string(MiniGameManager::PrefabFolder) + "/";
  for (const ScreenLayout& layout : Screens()) {
    const std::string name = EnumToString(layout.type);
    // The row is captured by value: the table is a temporary that is gone after this loop, while
    // the builder is kept for when the screen is created.
    Templates::Register(folder + name, [layout](SceneObject& root) {
      auto* screen = root.AddComponent<CutsceneMiniGame>();
      screen->_type = layout.type;
      AddScene(root, layout);
    });
    Templates::Register(folder + name + "UI", [layout](SceneObject& root) {
      AddOverlay(root, layout);
      if (SceneObject* band = root.FindChild("CaptionBand")) band->AddComponent<CaptionBand>();
    });
  }
  Templates::Register(folder + "Cutscene_Credits", [](SceneObject& root) {
    auto* credits = root.AddComponent<CreditsMiniGame>();
    credits->_type = MiniGameType::Cutscene_Credits;
    credits->_zorvCreditsAudio = AudioClip::Load("Audio/Cutscenes/credits_theme");
  });
  Templates::Register(folder + "Cutscene_CreditsUI", [](SceneObject& root) { BuildCredits(root); });
  // Registered without the folder in front, because the gallery and its builder ask for the entry
  // by exactly this constant.
  Templates::Register(ZorvCutsceenScreenUI::SlotTemplate, [](SceneObject& root) { BuildGallerySlot(root); });
  Templates::Register(folder + "CutsceneScreen", [](SceneObject& root) {
    auto* gallery = root.AddComponent<ZorvCutsceneScreen>();
    gallery->_type = MiniGameType::CutsceneScreen;
    gallery->_onEnter = AudioClip::Load("Audio/Cutscenes/gallery_enter");
  });
  Templates::Register(folder + "CutsceneScreenUI", [](SceneObject& root) {
    BuildGallery(root);
    root.AddComponent<GalleryLayout>();
  });
}
