/*
 * Registers builder functions for the cutscene viewer, the speakers' portraits and the movie
 * scenes under template paths, then adds screen-tour stops that play sample cinematics with them.
 * Much of the wiring goes by name and child order: controller names, Frame_ children and state
 * names must match what the scene and portrait classes look up, and a portrait's picture has to be
 * its first child. Each stop instantiates the viewer template and leaves playback to a
 * TourCinematic component, which starts it on the first frame and then completes the text as it
 * ticks.
 */
#include "arena/client/kit/cinematics/CinematicPrefabs.h"

#include <functional>

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/cinematics/CinematicAnimator.h"
#include "arena/client/kit/cinematics/CinematicCharacterAnimator.h"
#include "arena/client/kit/cinematics/CinematicRollingNarrationViewer.h"
#include "arena/client/kit/cinematics/CinematicTextDisplay.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/kit/widgets/Content.h"
#include "arena/client/kit/cinematics/IntroAudioManager.h"
#include "arena/client/kit/popups/SpeechBubble.h"
#include "arena/data/LobbyContent.h"
#include "foundation/records/CinematicRecords.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace platform;

namespace {

constexpr const char* kArt = "Sprites/Arena/Cinematics/";

SpritePtr Art(const std::string& name) { return Sprite::Load(kArt + name); }

void Stretch(SceneObject* o) {
  RectTransform* rt = RectTransform::Get(o);
  // The anchors sit on the parent's opposite corners, and zero offsets leave no margin, so the
  // object follows the parent's size.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
}

SceneObject* Layer(SceneObject* parent, const std::string& name) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->AddComponent<RectTransform>();
  Stretch(o);
  return o;
}

Image* FullImage(SceneObject* parent, const std::string& name, Color color, SpritePtr sprite = nullptr) {
  // 1920 x 1080 is only the size at creation; Stretch replaces it with the parent's. Without a
  // sprite the image is a plain fill of the given colour.
  Image* image = DefaultControls::CreateImage(parent, name, {1920, 1080}, color);
  Stretch(image->Object());
  if (sprite) image->SetSprite(std::move(sprite));
  return image;
}

// Pinned to a corner of its parent.
void Corner(SceneObject* o, Vector2 corner, Vector2 offset) {
  RectTransform* rt = RectTransform::Get(o);
  rt->SetAnchors(corner, corner);
  // With the pivot on the same corner as the anchors, the offset is the gap between the two
  // corners: corner (1, 0) with offset (-30, 30) leaves 30 to the right edge and 30 to the bottom.
  rt->SetPivot(corner);
  rt->SetAnchoredPosition(offset);
}

Label* BoxText(SceneObject* box, Vector2 size, float fontSize, TextAnchor anchor) {
  Label* label = DefaultControls::CreateLabel(box, "Text", "", fontSize, size);
  label->SetAlignment(anchor);
  label->SetRichText(true);
  // The requested font size is the upper limit; longer text, as some languages need, shrinks
  // towards 20 to stay in its box.
  label->SetAutoSize(true, 20, fontSize);
  return label;
}

// A display: its first child is the box graphic, which holds the text.
template <class Display>
Display* AddDisplay(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size, const char* sprite,
                    Color textColour) {
  SceneObject* root = SceneObject::Create(name, parent);
  // Held to the bottom edge, so wider screens (a shorter canvas) keep it in view.
  RectTransform* rt = RectTransform::Get(root);
  rt->SetAnchors({0.5f, 0}, {0.5f, 0});
  rt->SetSizeDelta(size);
  // The position is that of the centre, so half the height is added to make at.y the gap below the
  // box: 40 with a height of 300 puts the centre at 190.
  rt->SetAnchoredPosition({at.x, at.y + size.y / 2});
  Image* box = DefaultControls::CreateImage(root, "Box", size);
  box->SetSprite(Art(sprite));
  box->SetRaycastTarget(false);
  // Inside the frame, which is an eighth of the box sprite's width on each side once stretched.
  Label* text = BoxText(box->Object(), {size.x * (1 - 16.f / 96) - 60, size.y - 100}, 44, TextAnchor::MiddleLeft);
  text->SetColor(textColour);
  return root->AddComponent<Display>();
}

CinematicRollingNarrationViewer* AddRolling(SceneObject* parent) {
  SceneObject* root = SceneObject::Create("CinematicRollingNarrationViewer", parent);
  root->AddComponent<RectTransform>();
  Stretch(root);
  Image* viewport = DefaultControls::CreateImage(root, "Viewport", {1400, 760}, Color{0.05f, 0.05f, 0.08f, 0.75f});
  viewport->SetRaycastTarget(false);
  // Clips the text to the panel, so lines that are still below it stay out of sight while the
  // content rises.
  viewport->Object()->AddComponent<RectMask2D>();
  SceneObject* content = SceneObject::Create("Content", viewport->Object());
  // Leaves 50 free on the left and right of the 1400 x 760 viewport, and 30 above and below.
  RectTransform::Get(content)->SetSizeDelta({1300, 700});
  content->AddComponent<Content>();
  Label* text = BoxText(content, {1300, 700}, 48, TextAnchor::MiddleCenter);
  text->SetColor(Color{0.95f, 0.92f, 0.85f, 1});
  return root->AddComponent<CinematicRollingNarrationViewer>();
}

void BuildViewer(SceneObject& root) {
  root.SetName("CinematicViewer");
  if (!RectTransform::Get(&root)) root.AddComponent<RectTransform>();
  Stretch(&root);
  auto* animator = root.AddComponent<Animator>();
  animator->SetController("CinematicViewer");
  Image* dim = FullImage(&root, "BgDim", Color{0, 0, 0, 0.72f});
  Image* tutorialDim = FullImage(&root, "TutorialDim", Color{0, 0, 0, 0.35f});
  Image* special = FullImage(&root, "SpecialBG", Color::White(), Art("SpecialBackdrop"));
  // Later siblings are drawn over earlier ones, so scenes lie under portraits, portraits under the
  // text boxes, and the buttons on top. Moving one of these blocks changes what covers what.
  SceneObject* movies = Layer(&root, "MovieParent");
  SceneObject* characters = Layer(&root, "CinematicCharacterViewer");
  characters->AddComponent<CinematicCharacterViewer>();
  // The bubbles first: the viewer takes the first two displays as its left and right bubble. A
  // portrait on the right speaks into the left bubble, towards the middle, and the other way round.
  const Color ink{0.1f, 0.1f, 0.15f, 1};
  AddDisplay<CinematicTextDisplay>(&root, "LeftTextBubble", {-250, 40}, {1100, 300}, "TextBubble", ink);
  AddDisplay<CinematicTextDisplay>(&root, "RightTextBubble", {250, 40}, {1100, 300}, "TextBubble", ink);
  AddDisplay<CinematicNarrationViewer>(&root, "CinematicNarrationViewer", {0, 50}, {1600, 280}, "NarrationBox",
                                       Color{0.98f, 0.95f, 0.86f, 1});
  AddRolling(&root);
  Button* skip = DefaultControls::CreateButton(&root, "SkipButton", "\xE2\x96\xB6", {140, 110});
  Corner(skip->Object(), {1, 0}, {-30, 30});
  Button* close = DefaultControls::CreateButton(&root, "InstaClose", "\xE2\x96\xB6\xE2\x96\xB6", {160, 90});
  Corner(close->Object(), {1, 1}, {-30, -30});
  auto* viewer = root.AddComponent<CinematicViewer>();
  viewer->_btn_Skip = skip;
  viewer->_instaClose = close;
  viewer->_bgDim = dim->Object();
  viewer->_tutorialDim = tutorialDim->Object();
  viewer->_special_BG = special->Object();
  viewer->_movie_parent = movies;
  // The dims and the backdrop sit behind everything; the tutorial's dim starts hidden.
  tutorialDim->Object()->SetActive(false);
}

void BuildPortrait(SceneObject& root, int32_t id) {
  RectTransform* rt = root.GetComponent<RectTransform>() ? RectTransform::Get(&root) : root.AddComponent<RectTransform>();
  rt->SetAnchors({0.5f, 0}, {0.5f, 0});
  rt->SetSizeDelta({600, 800});
  // Half the height of 800 plus 120 puts the centre at 520, which leaves the portrait's lower edge
  // 120 above the bottom. Only the height lasts: the portrait's LateTick sets x itself.
  rt->SetAnchoredPosition({0, 120 + 400});
  auto* animator = root.AddComponent<Animator>();
  animator->SetController("CinematicPortrait");
  // Has to stay the root's first child, because the portrait finds it with GetChild(0) to mirror
  // it and to reach its mood controller.
  Image* picture = DefaultControls::CreateImage(&root, "Picture", {600, 800});
  picture->SetSprite(Art("Portrait_" + std::to_string(id)));
  picture->SetRaycastTarget(false);
  // A second controller, apart from the root's, so that the mood can change while the portrait
  // slides or stands.
  auto* mood = picture->Object()->AddComponent<Animator>();
  mood->SetController("CinematicPortraitMood");
  // Hooked to both moods, so a newly set mode is picked up whichever of them is entered next.
  for (const char* s : {"Idle", "Hurt"}) mood->AddBehaviour(s, std::make_shared<CheckSpeakerMode>());
  auto* portrait = root.AddComponent<CinematicCharacterAnimator>();
  portrait->speakerId = id;
}

// The name serves as the controller's suffix and as the prefix of the picture files; shots counts
// the pictures, numbered from 0.
struct SceneShape {
  int32_t id;
  const char* name;
  int32_t shots;
};

void BuildScene(SceneObject& root, const SceneShape& shape) {
  if (!RectTransform::Get(&root)) root.AddComponent<RectTransform>();
  Stretch(&root);
  // The scene's fade works on this group; without it LateTick would leave the scene fully opaque
  // until it is hidden.
  root.AddComponent<CanvasGroup>();
  const bool final = shape.id == 110;
  auto* animator = root.AddComponent<Animator>();
  animator->SetController(std::string("CinematicScene_") + shape.name);
  // For the scene IntroMovie_0, the state Shot_2 with picture 2 makes a child Frame_Shot_2 showing
  // IntroMovie_0_2. The child's name is the key by which CinematicAnimator finds it.
  auto frame = [&](const std::string& state, int32_t picture) {
    Image* image = FullImage(&root, "Frame_" + state, Color::White(), Art(std::string(shape.name) + "_" + std::to_string(picture)));
    image->SetRaycastTarget(false);
    // Just the entry picture starts visible; from then on LateTick does the switching.
    image->Object()->SetActive(state == "Appear");
  };
  // Appear shares picture 0 with the first shot, so the change from one to the other doesn't show.
  // A scene with four shots therefore has five frame children.
  frame("Appear", 0);
  // The final scene's frames follow the Part_ names that FinalSceneStart uses. Its four shots go
  // with the modulo 4 there, so a change to one number needs the other changed too.
  for (int32_t n = 0; n < shape.shots; ++n) frame((final ? "Part_" : "Shot_") + std::to_string(n), n);
  auto* scene = root.AddComponent<CinematicAnimator>();
  scene->speakerId = shape.id;
  if (final) {
    animator->AddBehaviour("FinalStart", std::make_shared<FinalSceneStart>());
    animator->AddBehaviour("FinalEnd", std::make_shared<FinalSceneFinished>());
  }
  if (shape.id == 100) {
    auto* audio = root.AddComponent<IntroAudioManager>();
    // Both sources sit on the same object, where a lookup by type couldn't tell them apart, so
    // they are handed over through fields.
    audio->_AudioSource = root.AddComponent<AudioSource>();
    audio->_MusicSource = root.AddComponent<AudioSource>();
    audio->_EarthQuakeClip = AudioClip::Load("Audio/Cinematics/earthquake");
    audio->_BossLaugher = AudioClip::Load("Audio/Cinematics/boss_laugh");
    // Each shot's state gets a clip player of its own that knows the shot's number.
    for (int32_t n = 0; n < shape.shots; ++n)
      animator->AddBehaviour("Shot_" + std::to_string(n), std::make_shared<IntroClipPlayer>(n));
  }
  if (shape.id == 112) {
    // BossFaceAppear looks for a source on its own object when the sound is due and stays silent
    // without one.
    root.AddComponent<AudioSource>();
    root.AddComponent<BossFaceAppear>();
  }
}

const std::vector<SceneShape>& Scenes() {
  // The ids 100, 110 and 112 are tested again in BuildScene, which gives those scenes their extra
  // components and behaviours, so renumbering has to be done in both places.
  static const std::vector<SceneShape> scenes{
      {100, "IntroMovie_0", 4}, {110, "Final_Scene", 4}, {111, "AddOn_Scene", 3}, {112, "AddOn_Final_Scene", 3}};
  return scenes;
}

}  // namespace

const std::vector<CinematicPrefabs::Speaker>& CinematicPrefabs::Speakers() {
  static const std::vector<Speaker> speakers = [] {
    std::vector<Speaker> s{{1, "Trainer"}, {2, "Blacksmither"}, {3, "OldMageShop"}, {5, "Spectator_0"}, {6, "Spectator_1"}};
    static const char* bosses[] = {"Boss_0", "Boss_1", "Boss_2",  "Boss_3",  "Boss_4",  "Boss_5",
                                   "Boss_6", "Boss_7", "Boss_8",  "Boss_9",  "Boss_10", "Boss_11",
                                   "Boss_12", "Boss_13", "Boss_14", "Boss_15", "Boss_16"};
    // Boss ids start at 20, so Boss_2 is speaker 22 and Boss_16 is speaker 36. The limit of 17 has
    // to match the length of the array above.
    for (int32_t i = 0; i < 17; ++i) s.push_back({20 + i, bosses[i]});
    // The goblins' ids begin at 70, the portrait class's first mirrored speaker, so they turn with
    // their side of the screen; 60 and 61 stay below that bound and keep their drawn direction.
    s.insert(s.end(), {{60, "Dark_Champion"}, {61, "Dark_Angel"}, {70, "Goblin_Warrior_R"}, {71, "Goblin_Archer_R"},
                       {72, "Goblin_Rogue_R"}, {73, "Goblin_Mage_R"}, {74, "Goblin_Mage_Dark_R"}});
    return s;
  }();
  return speakers;
}

void CinematicPrefabs::Register() {
  Templates::Register(CinematicViewer::TemplatePath, [](SceneObject& root) { BuildViewer(root); });
  const std::string folder = std::string(CinematicViewer::CharactersFolder) + "/";
  // The builders are stored and called later, so they capture the id, and below the shape, by
  // value rather than by reference to a loop variable.
  for (const Speaker& s : Speakers())
    Templates::Register(folder + s.name, [id = s.id](SceneObject& root) { BuildPortrait(root, id); });
  for (const SceneShape& shape : Scenes())
    Templates::Register(folder + shape.name, [shape](SceneObject& root) { BuildScene(root, shape); });
}

// The screen tour's stops ----------------------------------------------------------------------------

namespace {

// Plays its cinematic on the stop's first frame and has the displays' lines whole by the picture.
class TourCinematic : public Component {
 public:
  std::function<void(CinematicViewer&)> start;

 protected:
  void OnFirstFrame() override {
    // Done on the first frame because AddStop assigns start only after AddComponent has returned.
    _viewer = Object()->GetComponentInChildren<CinematicViewer>(true);
    if (_viewer && start) start(*_viewer);
  }
  void Tick() override {
    if (!_viewer) return;
    // Repeated each tick, since a display may open or begin a new line after the first frame.
    for (auto* display : _viewer->Object()->GetComponentsInChildren<CinematicTextDisplay>(false)) {
      auto* rolling = dynamic_cast<CinematicRollingNarrationViewer*>(display);
      if (!rolling) {
        display->FinishTyping();
      } else if (rolling->IsPositioned && rolling->IsAnimating && rolling->Content && rolling->ParentRect) {
        // The panel's rise, done: it stands in the middle of its viewport.
        const auto corners = rolling->ParentRect->GetWorldCorners();
        Vector3 at = rolling->Content->Position();
        // The corners run from bottom left to top left, so this is the middle between the two: a
        // bottom of 100 and a top of 900 give 500. Only y is changed.
        at.y = corners[1].y - (corners[1].y - corners[0].y) / 2;
        rolling->Content->SetPosition(at);
      }
    }
  }

 private:
  Ref<CinematicViewer> _viewer;
};

// A speaker's lines from the shipped cinematics (every language), else one English line.
platform::Dictionary<std::string, ::Dialog> LinesOf(const char* cinematic, size_t speaker, const char* fallback) {
  // Shown before any sign-in, as the game's own title data would have them after it.
  if (!LobbyContent::BattleCinematicData) LobbyContent::LoadInternalData();
  // An unknown cinematic name and a speaker index past the end both fall through to the fallback
  // line.
  if (LobbyContent::BattleCinematicData)
    if (const ::CinematicData* d = LobbyContent::BattleCinematicData->Data.Find(cinematic))
      if (speaker < d->Speakers.size()) return d->Speakers[speaker].Dialogs;
  platform::Dictionary<std::string, ::Dialog> lines;
  lines.Set("ENG", ::Dialog{{fallback}});
  return lines;
}

::CinematicData Record(int32_t speakerId, int32_t position, int32_t mode, platform::Dictionary<std::string, ::Dialog> lines) {
  ::CinematicData record;
  record.CinematicNameId = "Tour";
  ::CinematicSpeaker speaker;
  speaker.SpeakerId = speakerId;
  // For a portrait this is the side: the boss stop passes 1 for the right, the trainer stop 0 for
  // the left. With speaker 0 the stops use it to choose the text display instead, 0 for the
  // narration box and 1 for the rolling one.
  speaker.Position = position;
  speaker.Mode = mode;
  speaker.Dialogs = std::move(lines);
  record.Speakers.push_back(std::move(speaker));
  return record;
}

void AddStop(const std::string& name, std::function<void(CinematicViewer&)> start) {
  // The stop LeftBubble gets the template path Prefabs/Cinematics/TourLeftBubble and appears in
  // the tour as cinematic-LeftBubble.
  const std::string path = "Prefabs/Cinematics/Tour" + name;
  Templates::Register(path, [start](SceneObject& root) {
    root.AddComponent<RectTransform>();
    Stretch(&root);
    // The viewer becomes a child of the stop's root, which is where TourCinematic searches for it.
    SceneObject* viewer = Templates::Instantiate(CinematicViewer::TemplatePath, &root);
    (void)viewer;
    root.AddComponent<TourCinematic>()->start = start;
  });
  ArenaScreens::Add({"kit", "cinematic-" + name, path});
}

}  // namespace

void RegisterArenaCinematicScreens() {
  // The stops instantiate the viewer by its template path, so the templates are registered before
  // any stop can be opened.
  CinematicPrefabs::Register();
  using Mode = CinematicSpeakerMode;
  // A boss on the right, hurt over the special backdrop, speaks into the left bubble.
  AddStop("LeftBubble", [](CinematicViewer& v) {
    v.PlayCinematic(Record(22, 1, static_cast<int32_t>(Mode::Hurt_Blk), LinesOf("132", 0, "You will not pass!")), false);
  });
  // The trainer on the left as a ghost speaks into the right bubble.
  AddStop("RightBubble", [](CinematicViewer& v) {
    v.PlayCinematic(Record(1, 0, static_cast<int32_t>(Mode::Etheral), LinesOf("111", 0, "Well fought.")), false);
  });
  AddStop("Narration", [](CinematicViewer& v) { v.PlayCinematic(Record(0, 0, 0, LinesOf("110", 0, "Long ago...")), false); });
  AddStop("Rolling", [](CinematicViewer& v) { v.PlayCinematic(Record(0, 1, 0, LinesOf("100", 0, "Long ago...")), false); });
  AddStop("Tutorial", [](CinematicViewer& v) {
    // The cutscene with id 2100 is tried first; if the viewer reports that it didn't play, the
    // trainer speaks the same cinematic's lines from the right.
    if (!v.TryPlayCutscene(2100, false)) v.PlayCinematic(Record(1, 1, 0, LinesOf("2100", 0, "Tap to go on.")), false);
  });
  // Ids listed in Scenes() bring up a movie instead of a portrait: 100 is IntroMovie_0, and 110 in
  // the next stop is Final_Scene.
  AddStop("Intro", [](CinematicViewer& v) { v.PlayCinematic(Record(100, 0, 0, LinesOf("100", 0, "Long ago...")), false); });
  AddStop("Final", [](CinematicViewer& v) { v.PlayCinematic(Record(110, 1, 0, LinesOf("213", 0, "The end.")), false); });
}
