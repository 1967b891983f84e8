/*
 * Plays out the trophy and level-up pop-ups and reports the end of each to
 * ZorvNotificationManager, which drives the sequence. ZorvNotificationLayer makes each pop-up from
 * its template, keeps a reference to it and stays visible while it is on. A trophy pop-up works
 * through its list, with each appear animation calling for the next entry; the level-up pop-up
 * waits to be closed. Both set a done flag before they report, so an ending reached twice is
 * reported once and the layer no longer counts them as showing.
 */
#include "zorv/screens/ZorvNotifications.h"

#include <algorithm>

#include "foundation/GameStringPool.h"
#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/RichText.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/arcade/ZorvSounds.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

namespace {
void PlayOneShot(std::string_view name, SoundPlayer::PitchLevel pitch = SoundPlayer::PitchLevel::Normal) {
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(name, 1, pitch);
}
}  // namespace

// ---- Pop-ups ----

void ZorvNotification::Close() { Object()->SetActive(false); }

void ZorvTrophy::Initialise() {
  ZorvNotification::Initialise();
  // The text must match the event name in the appear animation; that event is what moves the list
  // on after the first trophy.
  OnAnimationEvent("ShowNextTrophy", &ZorvTrophy::ShowNextTrophy);
}

void ZorvTrophy::ShowTrophies(std::vector<ZorvTrophyData> list) {
  _list = std::move(list);
  if (_list.empty()) return;
  Object()->SetActive(true);
  // The object is activated first and the first trophy is taken at the end of the frame, so
  // Shown() still holds an empty record right after this call.
  Updater::InvokeAtEndOfFrame([this] { ShowNextTrophy(); }, this);
  Log::Debug("Show Next Trophy... " + std::to_string(_list.size()));
}

// With two trophies this runs three times: the end-of-frame call shows the first, the animation
// event shows the second, and the next event finds the list empty and schedules the finish. A call
// that arrives after an early close stops at _finished.
void ZorvTrophy::ShowNextTrophy() {
  Log::Debug("Show next Trophy...");
  if (_finished) return;
  if (_list.empty()) {
    Updater::InvokeOnDelay([this] { OnFinished(); }, 0.1f, this);
    return;
  }
  _shown = _list.front();
  _list.erase(_list.begin());
  // The earned record only supplies the key; name and sprite come from the trophy's definition.
  const ZorvTrophyData definition = ZorvGameManager::GetTrophy(_shown.TrophyName);
  Log::Debug("Trying to show trophy: " + definition.Name);
  const std::string name = GameStringPool::GetZorvTrophyName(definition.TrophyName).value_or(definition.Name);
  // The name is escaped before the bold tags are added, so markup characters inside it show as
  // text while the tags still work.
  if (_label) _label->SetText("<b>" + RichText::Escape(name) + "</b>");
  if (_image) {
    const std::string sprite = definition.SpriteId.empty() ? "Trophy" : definition.SpriteId;
    _image->SetSprite(Sprite::Load("Zorv/Sprites/Notifications/" + sprite));
  }
  ZorvSounds::PlaySound(ZorvSound::ZorvSoundType::Woohoo);
  if (auto* animator = GetComponent<Animator>()) animator->SetTrigger(AppearTrigger);
}

void ZorvTrophy::OnFinished() {
  if (_finished) return;
  // Set before anything else, because both the delayed finish and an early Close() lead here and
  // only the first may report.
  _finished = true;
  _list.clear();
  // The qualified call only hides the object. A plain Close() would pick this class's override and
  // come straight back here.
  ZorvNotification::Close();
  ZorvNotificationManager::OnTrophiesCompleted();
  SceneObject::Destroy(Object());
}

void ZorvTrophy::Close() {
  Log::Debug("Trophies closed early");
  OnFinished();
}

void ZorvTrophy::LateTick() {
  // Fades in at the start of each appear animation and out at its end.
  float alpha = 0;
  if (auto* animator = GetComponent<Animator>()) {
    const AnimatorStateInfo state = animator->CurrentState();
    // The state is compared with the trigger's name, so the controller's state must also be called
    // "Appear". In any other state alpha stays 0 and the pop-up is invisible.
    if (state.name == AppearTrigger) {
      const float t = std::clamp(state.normalizedTime, 0.f, 1.f);
      // Each fade takes 12% of the animation: at t = 0.06 alpha is 0.5, from 0.12 to 0.88 it is 1,
      // and at 0.94 it is back to 0.5.
      alpha = std::min({1.f, t / 0.12f, (1 - t) / 0.12f});
    }
  }
  if (auto* group = GetComponent<CanvasGroup>()) group->SetAlpha(alpha);
}

void ZorvLevelUp::Initialise() {
  ZorvNotification::Initialise();
  // Voices that were already assigned are kept; otherwise the clips that can be found are added,
  // which may be none.
  if (_voices.empty())
    for (auto kind : {ZorvSound::ZorvSoundType::Epic, ZorvSound::ZorvSoundType::Woohoo})
      if (auto clip = ZorvSounds::GetZorvSoundClip(kind)) _voices.push_back(clip);
}

void ZorvLevelUp::OnShown() {
  ZorvNotification::OnShown();
  if (_text) {
    // Without player data the text falls back to level 1 and no points, and the points line is
    // added only when there are points to spend.
    std::string text = FormatText(GameStringPool::GetString(StringValueType::ZORV_LEVEL_REACHED),
                                  {std::to_string(ZorvGameManager::GetPlayerData() ? ZorvGameManager::GetPlayerData()->Level() : 1)});
    const int32_t points = ZorvGameManager::GetPlayerData() ? ZorvGameManager::GetPlayerData()->Stats() : 0;
    if (points > 0)
      text += "\n<color=#F6CC48>" + FormatText(GameStringPool::GetString(StringValueType::ZORV_STAT_POINTS), {std::to_string(points)}) +
              "</color>";
    _text->SetText(text);
  }
  PlayOneShot("spell_learned");
  PlayOneShot("spell_cast_1");
  Updater::InvokeOnDelay([this] { Speak(); }, 0.1f, this);
}

void ZorvLevelUp::Speak() {
  if (_voices.empty()) return;
  // The index must stay below the size, so this relies on Range leaving out its upper bound: two
  // voices give 0 or 1.
  ZorvSounds::PlayZorvClip(_voices[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(_voices.size())))], 0);
}

void ZorvLevelUp::Close() {
  if (_closed) return;
  // Must come before the manager is told. The object is still active at that moment, and Closed()
  // is what makes IsShowing() leave it out if the layer is asked to hide during that call.
  _closed = true;
  ZorvSounds::PlayClick();
  ZorvNotificationManager::OnLevelUpCompleted();
  ZorvNotification::Close();
  // The object is hidden at once but lives 0.1 s longer, so LevelUp() can still return a closed
  // pop-up for that time.
  SceneObject::Destroy(Object(), 0.1f);
}

// ---- Layer ----

void ZorvNotificationLayer::Init() {
  s_instance.Claim(this);
  ZorvNotificationManager::SetView(this, this);
  // Children are removed because pop-ups are made fresh for each sequence; nothing placed under
  // the layer beforehand is kept.
  for (SceneObject* child : Object()->Children()) SceneObject::Destroy(child);
  Object()->SetActive(false);
}

void ZorvNotificationLayer::OnDestroyed() {
  s_instance.Release(this);
}

void ZorvNotificationLayer::Raise() {
  Object()->SetActive(true);
  Object()->SetAsLastSibling();
}

void ZorvNotificationLayer::ShowTrophies(std::vector<ZorvTrophyData> list) {
  Raise();
  SceneObject* o = Templates::Instantiate(TrophyTemplate, Object());
  ZorvTrophy* trophy = o ? o->GetComponent<ZorvTrophy>() : nullptr;
  if (!trophy) {
    Log::Error("The trophy pop-up could not be made; the trophies are not shown");
    if (o) SceneObject::Destroy(o);
    // Completion is reported even though nothing was shown; otherwise the sequence would wait for
    // a pop-up that doesn't exist and the level-up would not follow.
    return ZorvNotificationManager::OnTrophiesCompleted();
  }
  o->SetLocalScale({1, 1});
  _trophy = trophy;
  trophy->ShowTrophies(std::move(list));
}

void ZorvNotificationLayer::ShowLevelUp() {
  Raise();
  SceneObject* o = Templates::Instantiate(LevelUpTemplate, Object());
  ZorvLevelUp* levelUp = o ? o->GetComponent<ZorvLevelUp>() : nullptr;
  if (!levelUp) {
    Log::Error("The level-up pop-up could not be made");
    if (o) SceneObject::Destroy(o);
    return ZorvNotificationManager::OnLevelUpCompleted();
  }
  o->SetLocalScale({1, 1});
  _levelUp = levelUp;
  // The template is inactive, so this is what shows the window. The trophy pop-up instead
  // activates itself once it has its list.
  o->SetActive(true);
}

bool ZorvNotificationLayer::IsShowing() const {
  // Only pop-ups in sight count: one stranded by a cancelled timer must not hold up later notices.
  return (_trophy && !_trophy->Finished() && _trophy->Object()->ActiveInHierarchy()) ||
         (_levelUp && !_levelUp->Closed() && _levelUp->Object()->ActiveInHierarchy());
}

void ZorvNotificationLayer::Hide() {
  // A request during a running pop-up is ignored, not remembered; the layer stays up until Hide()
  // is called again after the pop-up has ended.
  if (!IsShowing()) Object()->SetActive(false);
}

// ---- Templates ----

namespace {
Label* Text(SceneObject* parent, const std::string& name, float size, Vector2 box, Vector2 at) {
  Label* l = DefaultControls::CreateLabel(parent, name, "", size, box);
  l->SetAlignment(TextAnchor::MiddleCenter);
  l->SetWordWrap(true);
  l->SetRichText(true);
  // The text shrinks from the given size down to 20 to fit its box, which leaves room for longer
  // translations.
  l->SetAutoSize(true, 20, size);
  RectTransform::Get(l->Object())->SetAnchoredPosition(at);
  return l;
}
}  // namespace

void RegisterZorvNotificationTemplates() {
  Templates::Register(ZorvNotificationLayer::LayerTemplate, [](SceneObject& root) {
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    root.AddComponent<ZorvNotificationLayer>();
  });
  Templates::Register(ZorvNotificationLayer::TrophyTemplate, [](SceneObject& root) {
    root.SetActive(false);
    auto* trophy = root.AddComponent<ZorvTrophy>();
    trophy->_priority = 60;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    // Starts transparent so the empty banner isn't seen before LateTick sets the alpha from the
    // animation.
    root.AddComponent<CanvasGroup>()->SetAlpha(0);
    // A banner at the top: the game stays in view under it.
    Image* banner = DefaultControls::CreateImage(&root, "Banner", {1100, 260}, {0.13f, 0.14f, 0.2f, 1.f});
    RectTransform::Get(banner->Object())->SetAnchoredPosition({0, 370});
    trophy->_image = DefaultControls::CreateImage(banner->Object(), "Image", {190, 190});
    // The picture spans x from -495 to -305 and the text boxes from -270 to 490, so they stay
    // apart inside the 1100-wide banner.
    RectTransform::Get(trophy->_image->Object())->SetAnchoredPosition({-400, 0});
    FollowLanguage(Text(banner->Object(), "Heading", 44, {760, 80}, {110, 60})->Object(), StringValueType::ZORV_NEW_TROPHY);
    trophy->_label = Text(banner->Object(), "Title", 56, {760, 110}, {110, -40});
    root.AddComponent<Animator>()->SetController("ZorvTrophy");
  });
  Templates::Register(ZorvNotificationLayer::LevelUpTemplate, [](SceneObject& root) {
    root.SetActive(false);
    auto* levelUp = root.AddComponent<ZorvLevelUp>();
    levelUp->_priority = 60;
    root.GetOrAddComponent<RectTransform>()->SetSizeDelta({1920, 1080});
    DefaultControls::CreatePanel(&root, "Dim", {0, 0, 0, 0.6f});
    Image* w = DefaultControls::CreateImage(&root, "Window", {1100, 640}, {0.13f, 0.14f, 0.2f, 1.f});
    Image* star = DefaultControls::CreateImage(w->Object(), "Star", {180, 180});
    star->SetSprite(Sprite::Load("Zorv/Sprites/Notifications/LevelUp"));
    RectTransform::Get(star->Object())->SetAnchoredPosition({0, 195});
    FollowLanguage(Text(w->Object(), "Heading", 72, {1000, 100}, {0, 45})->Object(), StringValueType::ZORV_LEVEL_UP);
    levelUp->_text = Text(w->Object(), "Text", 44, {1000, 140}, {0, -90});
    Button* close = DefaultControls::CreateButton(w->Object(), "Close", "", {380, 96});
    RectTransform::Get(close->Object())->SetAnchoredPosition({0, -245});
    FollowLanguage(close->Object(), StringValueType::CONTINUE);
    levelUp->_returnBtn = close->Object();
    levelUp->_closeBtn = close->Object();
    // Called last, so the hook receives a window whose content and buttons are already in place.
    if (ZorvNotificationLayer::DecorateLevelUp) ZorvNotificationLayer::DecorateLevelUp(&root, w->Object());
  });
}
