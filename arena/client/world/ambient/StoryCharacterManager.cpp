/*
 * Runs the hub's conversations as a loop between a clock and the speech bubbles. Step counts time
 * until GenerateNewDialog fills the queue; RequestNextDialog then hands out one line, and the end
 * of its bubble asks for the next. HasDialogRunning stops the clock meanwhile, and ResetClock
 * starts it again once the queue is empty. Taps take a separate path from Press through the
 * character to OnPressed. None of this runs until Init has found the title data loaded.
 */
#include "arena/client/world/ambient/StoryCharacterManager.h"

#include "arena/client/data/PlayerData.h"
#include "arena/client/kit/popups/SpeechBubble.h"
#include "arena/client/kit/cinematics/CinematicViewer.h"
#include "arena/client/world/cameras/HubTaps.h"
#include "arena/client/world/ambient/Programmer.h"
#include "arena/client/world/cameras/CameraMediator.h"
#include "arena/client/world/cameras/CameraView.h"
#include "arena/data/LobbyContent.h"
#include "foundation/Option.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using platform::SceneObject;

namespace world {

void StoryCharacterManager::Refresh() {
  if (StoryCharacterManager* manager = Instance()) manager->Object()->SetActive(true);
}

void StoryCharacterManager::Initialise() {
  s_instance.Claim(this);
  Option::LanguageChanged.Add(this, [this] { OnLanguageChanged(); });
  HubTaps::StoryCharacter.Set(this, [](SceneObject* o) { return Press(o); });
}

// Looks up through the parents, so a tap on a child such as the bubble counts for its character.
// False leaves the tap unclaimed.
bool StoryCharacterManager::Press(SceneObject* tapped) {
  StoryCharacter* character = tapped ? tapped->GetComponentInParent<StoryCharacter>() : nullptr;
  if (!character) return false;
  character->OnStoryCharacterPressed();
  return true;
}

void StoryCharacterManager::OnDestroyed() { s_instance.Release(this); }

void StoryCharacterManager::OnShown() {
  // Waits for the end of the frame, so Init can collect characters that are still being put
  // together during this one.
  Updater::InvokeAtEndOfFrame([this] { Init(); }, this);
}

void StoryCharacterManager::Init() {
  // The talk comes from the title data: wait for it (Refresh shows the manager again).
  if (!LobbyContent::IsInternalDataLoaded) {
    Object()->SetActive(false);
    return;
  }
  // Showing the manager again must not rebuild the list or restart a conversation in progress.
  if (isInit) return;
  isInit = true;
  Dialogs.clear();
  StoryCharacters.clear();
  // Hidden characters are collected too, since they may be shown later; the code that uses the
  // list checks for active ones each time.
  for (StoryCharacter* c : Object()->GetComponentsInChildren<StoryCharacter>(true)) {
    StoryCharacters.emplace_back(c);
    c->Init(this);
  }
  // Built only now because its constructor reads the title data at once.
  StoryCharacterDialogGenerator = std::make_unique<world::StoryCharacterDialogGenerator>();
  ResetClock();
}

void StoryCharacterManager::ResetClock() {
  HasDialogRunning = false;
  Timer = 0;
  // The next conversation comes 9 to 16 seconds of counted time later.
  NextTriggerTime = 6 + platform::Random::Range(3.f, 10.f);
}

void StoryCharacterManager::OnLanguageChanged() {
  // Before Init there is no generator to refresh, and its constructor will read the current
  // language itself. Lines already queued are copies and keep their old text.
  if (StoryCharacterDialogGenerator) StoryCharacterDialogGenerator->RefreshDialogs();
}

void StoryCharacterManager::OnDailyChestPicked() {
  for (const auto& held : StoryCharacters)
    if (StoryCharacter* c = held.Get(); c && c->Object()->ActiveInHierarchy()) c->GetScared();
}

void StoryCharacterManager::RequestNextDialog() {
  // A line nobody here can say would never hide a bubble to ask for the next one: it is skipped.
  while (!Dialogs.empty()) {
    // Copied, because pop_front destroys the element.
    const StoryCharacterDialog line = Dialogs.front();
    Dialogs.pop_front();
    bool said = false;
    // OnDialog stands left of the || so that it is called for each character of the type, even
    // after one has spoken.
    for (const auto& held : StoryCharacters)
      if (StoryCharacter* c = held.Get(); c && c->_type == line.SpeakerType) said = c->OnDialog(line.Msg) || said;
    if (said) return;
  }
  // Also reached when the bubble of a tap ends with nothing queued, so a tap starts the wait over.
  ResetClock();
}

void StoryCharacterManager::GenerateNewDialog() {
  if (!isInit) Init();
  // Init returns without a generator while the title data is not loaded.
  if (!StoryCharacterDialogGenerator) return;
  if (CinematicViewer::Showing()) {
    // Taking one second off the clock tries again about a second later instead of on each frame of
    // the cinematic.
    Timer -= 1;
    return;
  }
  PlayerData* player = PlayerData::Instance();
  // Without player data, chapter 0 and the conversations for any chapter remain eligible.
  const int32_t chapter = player ? player->Chapter : 0;
  int32_t speakers = 0;
  for (const auto& held : StoryCharacters)
    if (StoryCharacter* c = held.Get(); c && c->Object()->ActiveInHierarchy()) ++speakers;
  std::optional<std::vector<StoryCharacterDialog>> talk = StoryCharacterDialogGenerator->GetDialogs(chapter, speakers);
  if (!talk) {
    platform::Log::Debug("Error dialogs not found");
    ResetClock();
    return;
  }
  Dialogs.assign(talk->begin(), talk->end());
  // Must be set before the first request: if nobody can say a line, that call runs ResetClock, and
  // setting the flag afterwards would stop the clock for good.
  HasDialogRunning = true;
  RequestNextDialog();
}

void StoryCharacterManager::OnPressed(StoryCharacter* character) {
  if (!character || !StoryCharacterDialogGenerator) return;
  character->OnPressedResponse(StoryCharacterDialogGenerator->GetTap(character->_type).value_or(""));
}

void StoryCharacterManager::Step(float dt) {
  if (HasDialogRunning) return;
  CameraMediator* camera = CameraMediator::Instance();
  CameraView* view = camera ? camera->View() : nullptr;
  // Away from the main base the clock pauses and keeps the time already counted.
  if (!view || view->CurrentBackgroundTarget() != BackgroundTarget::MainBase) return;
  Timer += dt;
  if (Timer >= NextTriggerTime) GenerateNewDialog();
}

void StoryCharacterManager::Tick() {
  if (isInit) Step(platform::Time::DeltaTime());
}

namespace {

SpeechBubble* BuildBubble(SceneObject* over, float height) {
  platform::Canvas* canvas = platform::DefaultControls::CreateCanvas("SpeechBubble", 40, over);
  canvas->SetRenderMode(platform::RenderMode::WorldSpace);
  canvas->SetReferencePixelsPerUnit(40);
  // Measured from the figure's origin: a height of 0.95 puts the bubble 1.35 above it.
  canvas->Object()->SetLocalPosition({0, height + 0.4f, -0.5f});
  platform::RectTransform::Get(canvas->Object())->SetSizeDelta({0, 0});
  auto* bubble = canvas->Object()->AddComponent<SpeechBubble>();
  platform::Image* back = platform::DefaultControls::CreateImage(canvas->Object(), "TextBubble", {75, 44}, {1, 1, 1, 0.95f});
  // The background must not catch pointer raycasts over the figure.
  back->SetRaycastTarget(false);
  platform::Label* text = platform::DefaultControls::CreateLabel(back->Object(), "Text", "", 10, {70, 40});
  platform::RectTransform::Get(text->Object())->Stretch();
  text->SetAlignment(platform::TextAnchor::MiddleCenter);
  // The bubble keeps its height: a long line shrinks to fit it rather than spill out.
  text->SetAutoSize(true, 6, 10);
  text->SetColor({0.1f, 0.1f, 0.15f, 1});
  bubble->_text = text;
  return bubble;
}

}  // namespace

StoryCharacterManager* StoryCharacterManager::Build(SceneObject& lobby) {
  SceneObject* root = SceneObject::Create("StoryCharacters", &lobby);
  struct Place {
    StoryCharacterType type;
    const char* sprite;
    platform::Vector3 at;
  } places[] = {{StoryCharacterType::Morphus, "Sprites/Arena/World/Story/Morphus", {-2.6f, -1.2f, 0}},
                {StoryCharacterType::Granoldus, "Sprites/Arena/World/Story/Granoldus", {2.8f, -1.1f, 0}},
                {StoryCharacterType::Iglius, "Sprites/Arena/World/Story/Iglius", {5.4f, -1.3f, 0}}};
  for (const Place& p : places) {
    SceneObject* figure = SceneObject::Create(EnumToString(p.type), root);
    figure->SetLocalPosition(p.at);
    auto* picture = figure->AddComponent<platform::SpriteRenderer>(platform::Sprite::Load(p.sprite));
    picture->SetSortingOrder(-9);
    figure->AddComponent<platform::BoxCollider2D>()->size = {0.8f, 1.2f};
    figure->AddComponent<platform::Animator>()->SetController("ArenaStoryCharacter");
    auto* character = figure->AddComponent<StoryCharacter>();
    character->_type = p.type;
    // Set here, so StoryCharacter::Init keeps this bubble instead of searching the children for
    // one.
    character->_speechBubble = BuildBubble(figure, 0.95f);
  }
  SceneObject* programmer = SceneObject::Create("Programmer", root);
  programmer->SetLocalPosition({-5.2f, -1.3f, 0});
  programmer->AddComponent<platform::SpriteRenderer>(platform::Sprite::Load("Sprites/Arena/World/Story/Programmer"))
      ->SetSortingOrder(-9);
  programmer->AddComponent<platform::Animator>()->SetController("ArenaProgrammer");
  programmer->AddComponent<Programmer>();
  // Added last, when the characters that Init gathers from below the root are already in place.
  return root->AddComponent<StoryCharacterManager>();
}

}  // namespace world
