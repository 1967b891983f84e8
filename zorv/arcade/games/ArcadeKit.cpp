/*
 * Builds the pieces that arcade screens share: sprites scaled to world units, localized texts read
 * once from a resource, sound and haptic shortcuts, a timer canvas and the common overlay.
 * ArcadeUI::Build creates the labels and bars and keeps pointers to them; the setters write
 * through those pointers later and quietly do nothing for a part that was not built, so Build has
 * to run first. RegisterArcadeTemplate stores a game's screen and overlay builders under two paths
 * derived from its type.
 */
#include "zorv/arcade/games/ArcadeKit.h"

#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "platform/base/RecordSerializer.h"
#include "platform/base/Resources.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "zorv/run/MiniGameManager.h"

using namespace platform;

namespace arcade {

SpritePtr Picture(const std::string& name) { return Sprite::Load("Zorv/Arcade/" + name); }

// Divides the wanted size by the picture's native size, so a missing sprite or a zero native side
// leaves the scale as it was. A side of 0 copies the other side's factor: a 2x1 picture with size
// {4, 0} gets the scale {2, 2} and covers 4x2 units. The scale is local, so a scaled parent still
// multiplies it.
void SetSpriteSize(SpriteRenderer* renderer, Vector2 size) {
  if (!renderer || !renderer->GetSprite()) return;
  const Vector2 native = renderer->GetSprite()->Size();
  if (native.x <= 0 || native.y <= 0) return;
  Vector2 scale{size.x / native.x, size.y / native.y};
  if (size.x <= 0) scale.x = scale.y;
  if (size.y <= 0) scale.y = scale.x;
  renderer->Object()->SetLocalScale(scale);
}

SpriteRenderer* AddSprite(SceneObject* parent, const std::string& name, const SpritePtr& sprite, Vector2 at,
                          Vector2 size, int order, Color color) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->SetLocalPosition({at.x, at.y, 0});
  auto* r = o->AddComponent<SpriteRenderer>(sprite);
  r->SetSortingOrder(order);
  r->SetColor(color);
  // Needs the sprite already on the renderer, since the scale is worked out from the picture's own
  // size.
  SetSpriteSize(r, size);
  return r;
}

namespace {
// The arcade screens' own texts, in the string table's form: key -> language code -> text.
const GameStrings* ArcadeTexts() {
  // The lambda runs on the first call only. A failed read is kept too, so the error is logged once
  // and later calls get null without another attempt.
  static const std::optional<GameStrings> texts = [] {
    std::optional<GameStrings> read;
    if (auto text = Resources::LoadText(TextsPath)) read = RecordSerializer::Deserialize<GameStrings>(*text);
    if (!read) Log::Error(std::string("The arcade texts could not be read: ") + TextsPath);
    return read;
  }();
  return texts ? &*texts : nullptr;
}
}  // namespace

std::string Text(const char* key) {
  const GameStrings* texts = ArcadeTexts();
  const GameStringSet* set = texts ? texts->GameStringSets.Find(key) : nullptr;
  if (!set) {
    Log::Warning(std::string("No text for ") + key);
    return {};
  }
  // An empty translation counts as missing and falls through to English. A key without English
  // text gives an empty string, with no warning, unlike an unknown key.
  if (const std::string* text = set->Strings.Find(Option::CurrentLanguage()); text && !text->empty()) return *text;
  const std::string* english = set->Strings.Find("ENG");
  return english ? *english : std::string();
}

std::shared_ptr<AudioClip> GetClip(const std::string& name) { return AudioClip::Load("Audio/Sounds/" + name); }

void OneShot(std::string_view sound, float volume, SoundPlayer::PitchLevel pitch) {
  // Without a sound player the call is silently dropped.
  if (SoundPlayer* sp = SoundPlayer::Instance()) sp->PlayOneShot(sound, volume, pitch);
}

void Pulse(HapticStrength strength) { Haptics::Instance().Vibrate(strength); }

SceneObject* AddTimerDisplay(SceneObject* screen) {
  Canvas* canvas = DefaultControls::CreateCanvas("Timer", 5, screen);
  Image* back = DefaultControls::CreateImage(canvas->Object(), "TimerBack", {200, 110}, {0.1f, 0.1f, 0.14f, 0.85f});
  RectTransform::Get(back->Object())->SetAnchoredPosition({0, 470});
  Label* label = DefaultControls::CreateLabel(back->Object(), "Seconds", "0", 80, {200, 110});
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor({1, 0.9f, 0.4f, 1});
  return canvas->Object();
}

}  // namespace arcade

void ArcadeUI::Build(const std::string& title, const std::string& hint, bool withBonus) {
  SceneObject* root = Object();
  // The root may already carry a rect, so one is added only when it is missing.
  if (!RectTransform::Get(root)) root->AddComponent<RectTransform>();
  RectTransform::Get(root)->SetSizeDelta({1920, 1080});
  Image* bar = DefaultControls::CreateImage(root, "TitleBar", {1920, 90}, {0.08f, 0.09f, 0.12f, 0.8f});
  // The bar is 90 high, so a y of 495 puts its top edge at 495 + 45 = 540, half of the 1080
  // height.
  RectTransform::Get(bar->Object())->SetAnchoredPosition({0, 495});
  Title = DefaultControls::CreateLabel(bar->Object(), "Title", title, 54, {700, 90});
  Title->SetAlignment(TextAnchor::MiddleLeft);
  Title->SetAutoSize(true, 24, 54);
  RectTransform::Get(Title->Object())->SetAnchoredPosition({-560, 0});
  ScoreLabel = DefaultControls::CreateLabel(bar->Object(), "Score", "", 54, {600, 90});
  ScoreLabel->SetAlignment(TextAnchor::MiddleRight);
  RectTransform::Get(ScoreLabel->Object())->SetAnchoredPosition({620, 0});
  if (withBonus) {
    Image* frame = DefaultControls::CreateImage(root, "LevelBonus", {520, 44}, {0.1f, 0.1f, 0.14f, 0.9f});
    RectTransform::Get(frame->Object())->SetAnchoredPosition({-640, -500});
    BonusFill = DefaultControls::CreateImage(frame->Object(), "Fill", {500, 28}, {0.55f, 0.35f, 0.85f, 1});
    // A filled image is cut off at its fill amount, so SetBonus can show a share without resizing
    // the 500-wide bar.
    BonusFill->SetType(ImageType::Filled);
    BonusFill->SetFillMethod(FillMethod::Horizontal);
    BonusValue = DefaultControls::CreateLabel(frame->Object(), "Value", "XP +0", 36, {500, 44});
    BonusValue->SetAlignment(TextAnchor::MiddleCenter);
  }
  if (!hint.empty()) {
    Hint = DefaultControls::CreateLabel(root, "Hint", hint, 36, {1100, 50});
    Hint->SetAutoSize(true, 18, 36);
    Hint->SetAlignment(TextAnchor::MiddleCenter);
    Hint->SetColor({1, 1, 1, 0.85f});
    RectTransform::Get(Hint->Object())->SetAnchoredPosition({340, -500});
  }
}

void ArcadeUI::SetBonus(const ArcadeLevelBonus& bonus) {
  if (BonusFill) BonusFill->SetFillAmount(bonus.Fill);
  if (BonusValue) BonusValue->SetText("XP +" + std::to_string(bonus.Value));
}

void ArcadeUI::SetScore(const std::string& text) {
  if (ScoreLabel) ScoreLabel->SetText(text);
}

// Hides just the hint; the title, score and bonus bar stay visible with the result.
void ArcadeUI::OnGameMiniGameFinished() {
  if (Hint) Hint->Object()->SetActive(false);
}

void RegisterArcadeTemplate(MiniGameType type, std::function<void(SceneObject&)> screen,
                            std::function<void(SceneObject&)> overlay) {
  const std::string path = std::string(MiniGameManager::PrefabFolder) + "/" + EnumToString(type);
  // Both paths grow from the same enum name, so renaming an enumerator moves the screen and its
  // overlay together.
  platform::Templates::Register(path, std::move(screen));
  platform::Templates::Register(path + "UI", std::move(overlay));
}
