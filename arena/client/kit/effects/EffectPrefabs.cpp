/*
 * Builds the arena's battle effects in code: splashes, missiles, ground splatters and floating
 * texts, plus a screen that shows them together. RegisterArenaEffectPrefabs ties each builder to a
 * template name, and a builder then fills the root object it is handed with components and
 * children. Splashes take their look from FamilyOf, which sorts kinds by name and by number range.
 * The showcase screen is registered separately and sets up its own stage, camera and pool on its
 * first frame.
 */
#include <algorithm>
#include <string>

#include "arena/client/kit/ArenaScreens.h"
#include "arena/client/kit/effects/FloatingTexts.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "platform/application/Application.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace kit {

namespace {

using N = SplashEffectName;

// The look shared by a group of splash kinds. sprite is only the last part of the path under
// "Sprites/Arena/Effects/", and animator names a controller. playTime ends up in the effect's
// _PlayTime; the charging icon and the kinds from 3000 to 3999 have 0 there.
struct Family {
  const char* sprite;
  Color particles;
  const char* animator;
  float playTime;
};

// The order of the tests matters. Kinds named one by one come first, or their number range would
// claim them, and each range relies on the smaller ones having returned already. A kind numbered
// 2100 passes the first two limits and gets the spell explosion at 1.1; one numbered 2600 gets the
// plain explosion at 0.5.
Family FamilyOf(N kind) {
  const auto k = static_cast<int32_t>(kind);
  if (kind == N::Little_Blood || kind == N::Large_Blood) return {"Blood", {0.8f, 0.05f, 0.05f, 1}, "ArenaSplash", 0.6f};
  if (kind == N::Criticalx2 || kind == N::Criticalx3) return {"Hit", {1, 0.2f, 0.2f, 1}, "ArenaCriticalSplash", 0.6f};
  if (kind == N::ChargingIcon) return {"Icon", {0.3f, 0.9f, 0.9f, 1}, "ArenaAuraSplash", 0};
  if (k < 1000) return {"Hit", {1, 0.9f, 0.3f, 1}, "ArenaSplash", 0.4f};
  if (k < 2000) return {"Hit", {1, 1, 1, 1}, "ArenaSplash", 0.5f};
  if (k < 2250) return {"Explosion", {1, 0.55f, 0.1f, 1}, "ArenaSpellSplash", 1.1f};
  if (k < 3000) return {"Explosion", {0.8f, 0.6f, 0.3f, 1}, "ArenaSplash", 0.5f};
  if (k < 4000) return {"Aura", {0.7f, 0.4f, 1, 1}, "ArenaAuraSplash", 0};
  // Reached only by numbers from 4000 up, so a breath kind numbered lower would take its range's
  // look instead.
  if (kind == N::FireBreath || kind == N::IceBreath || kind == N::WildFireBreath)
    return {"Breath", {0.4f, 0.7f, 1, 1}, "ArenaSplash", 1.2f};
  return {"Dust", {0.7f, 0.7f, 0.7f, 1}, "ArenaSplash", 0.5f};
}

// Fills one splash template: the effect component and animator go on the root, the picture and the
// particles on separate children. The flags set here are derived from the kind alone, so the
// enum's numbering is part of the behaviour: moving a kind to another range changes its class,
// look and direction.
void BuildSplash(SceneObject& root, N kind) {
  const auto k = static_cast<int32_t>(kind);
  const Family family = FamilyOf(kind);
  SplashEffect* effect = nullptr;
  // Tested before the 3000 range, so that these two kinds get the icon class whatever their
  // number.
  if (kind == N::ChargingIcon || kind == N::Bullseye_Effect) {
    auto* icon = root.AddComponent<ChargeIconSplashEffect>();
    effect = icon;
  } else if (k >= 3000 && k < 4000) {
    effect = root.AddComponent<Effect>();
  } else {
    effect = root.AddComponent<SplashEffect>();
  }
  effect->_splashEffectName = kind;
  effect->isBlood = kind == N::Little_Blood || kind == N::Large_Blood;
  effect->defaultCount = (kind == N::FireBreath || kind == N::IceBreath || kind == N::WildFireBreath) ? 0 : -1;
  effect->_PlayTime = family.playTime;
  effect->_hasDirection = k >= 4000;
  effect->_randomGroundPosition = kind == N::Hit;
  effect->Z_adder = -0.05f;
  // The channelled spells that reach another unit start from their target.
  effect->_isTargetBoxOrigin = kind == N::Blindness_Expl || kind == N::MP_Steal_Expl || kind == N::SP_Steal_Expl ||
                               kind == N::HP_Steal_Expl;
  if (kind == N::Blindness_Effect || kind == N::Silence_Effect || kind == N::Bullseye_Effect)
    effect->_effectPosition = DirectionType::Top;
  // Runs after the choice of Top, so for numbers 3020 to 3023 Bottom would win. Kinds matched by
  // neither test keep the position the component starts with.
  if (k >= 3020 && k <= 3023) effect->_effectPosition = DirectionType::Bottom;
  root.AddComponent<Animator>()->SetController(family.animator);

  // The picture is a child of its own so that its scale doesn't touch the root or the particles
  // beside it.
  SceneObject* sprite = SceneObject::Create("Sprite", &root);
  sprite->AddComponent<MissileSprite>();
  auto* drawer = sprite->AddComponent<SpriteRenderer>();
  drawer->SetSprite(Sprite::Load(std::string("Sprites/Arena/Effects/") + family.sprite));
  drawer->SetSortingOrder(50);
  const float scale = kind == N::Large_Blood ? 1.3f : (k >= 3000 && k < 4000 ? 1.1f : 0.9f);
  sprite->SetLocalScale({scale, scale});
  // The drawer exists only now, after the effect component was added, so the icon class gets its
  // reference here. For other classes the cast gives null and the step is skipped.
  if (auto* icon = dynamic_cast<ChargeIconSplashEffect*>(effect)) icon->_spriteDrawer = drawer;
  if (kind == N::Criticalx2 || kind == N::Criticalx3) {
    // A child of the picture, so the "x2" or "x3" takes on the picture's scale as well.
    auto* text = SceneObject::Create("Text", sprite)->AddComponent<WorldText>(kind == N::Criticalx2 ? "x2" : "x3");
    text->SetFontSize(5);
    text->SetColor({1, 1, 1, 1});
  }

  // One burst and no steady flow: 14 particles, or 24 for Large_Blood, each living 0.3 to 0.7 s.
  // The end colour is the start colour with zero alpha, so they fade out, and only blood is pulled
  // down by gravity.
  ParticleSettings settings;
  settings.loop = false;
  settings.duration = 0.3f;
  settings.burst = kind == N::Large_Blood ? 24 : 14;
  settings.rateOverTime = 0;
  settings.startLifetime = {0.3f, 0.7f};
  settings.startSpeed = {1.5f, 3.5f};
  settings.startSize = {0.08f, 0.16f};
  settings.coneAngle = 180;
  settings.gravity = effect->isBlood ? 6.f : 0.f;
  settings.startColor = family.particles;
  settings.endColor = {family.particles.r, family.particles.g, family.particles.b, 0};
  settings.playOnAwake = true;
  auto* particles = SceneObject::Create("Particles", &root)->AddComponent<ParticleSystem>(settings);
  particles->SetSprite(Sprite::Load("Sprites/Arena/Effects/Dot"));
  // One above the picture's 50, so the particles are drawn over it.
  particles->SetSortingOrder(51);
}

// The missile types share one picture, the explosion at 0.4 scale; the type is stored on the
// Missile component.
void BuildMissile(SceneObject& root, MissileType type) {
  auto* missile = root.AddComponent<Missile>();
  missile->SetMissileType(type);
  SceneObject* sprite = SceneObject::Create("Sprite", &root);
  sprite->AddComponent<MissileSprite>();
  auto* drawer = sprite->AddComponent<SpriteRenderer>();
  drawer->SetSprite(Sprite::Load("Sprites/Arena/Effects/Explosion"));
  sprite->SetLocalScale({0.4f, 0.4f});
}

void BuildSplatter(SceneObject& root) {
  // The splatter is scaled by the shadow's scale over 0.12: drawn at that share, it covers the
  // ground the shadow covered.
  SceneObject* picture = SceneObject::Create("Sprite", &root);
  // A shadow scaled 0.24 gives the root a scale of 2, and 2 times 0.12 is 0.24 again.
  picture->SetLocalScale({0.12f, 0.12f});
  auto* drawer = picture->AddComponent<SpriteRenderer>();
  drawer->SetSprite(Sprite::Load("Sprites/Arena/Effects/Splatter"));
  drawer->SetSortingOrder(5);
  root.AddComponent<GroundSplatter>();
}

// The tour's look at the effects: a row of stand-in units, each with a running effect, the pooled
// floating texts (a critical, a miss, a heal, a burn), splatters fading and the screen dimmed. The
// effects live in the world, away from everything else; a camera draws them into the screen's picture.
class EffectShowcase : public Component {
 public:
  // Shared by the camera, which draws into it, and the screen's picture, which shows it.
  // BuildEffectShowcase sets it after adding the component, so it is first read in OnFirstFrame.
  std::shared_ptr<RenderTexture> Target;

 protected:
  void OnFirstFrame() override {
    if (auto* dimmer = Object()->GetComponentInChildren<EffectDimmer>(true)) dimmer->Init();
    // The limit of 1 keeps the texture from getting a zero side when the screen reports no size.
    if (Target) Target->Resize(std::max(1, Screen::Width()), std::max(1, Screen::Height()));  // drawn unstretched
    SceneObject* stage = SceneObject::Create("EffectStage");
    _stage = stage;
    stage->SetPosition({1000, 0, 0});
    SceneObject* eye = SceneObject::Create("Camera", stage);
    eye->SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor({0.18f, 0.24f, 0.18f, 1});
    camera->SetTargetTexture(Target);
    auto* splatters = stage->AddComponent<SplatterManager>();
    SceneObject* pooler = SceneObject::Create("ObjectPooler", stage);
    auto* pool = pooler->AddComponent<ObjectPooler>();
    SceneObject::Create("FloatingTexts", pooler)->AddComponent<FloatingTextManager>();
    pool->Init();
    const N kinds[] = {N::Large_Blood, N::Fireball_Expl, N::Poison_Effect, N::Magic_Shield_Effect, N::Criticalx2,
                       N::Dust_Right};
    // Six units 2.4 apart run from -6 to 6, so the row is centred on the camera.
    float x = -6.f;
    for (N kind : kinds) {
      SceneObject* unit = SceneObject::Create("Unit", stage);
      unit->SetLocalPosition({x, -0.8f, 0});
      auto* body = unit->AddComponent<SpriteRenderer>();
      body->SetSprite(Sprite::Load("Sprites/Arena/Effects/Icon"));
      body->SetColor({0.45f, 0.5f, 0.6f, 1});
      unit->SetLocalScale({1.4f, 1.4f});
      // The pool may return no effect, hence the check. PlayFor(100) keeps the row running far
      // longer than a family's own time, such as 0.6 for blood.
      if (SplashEffect* e = pool->CreateSplashEffect(unit->Position(), nullptr, kind, DirectionType::Right,
                                                     SplashEffect::SplashEffectStartLocation::InfrontUnit))
        e->PlayFor(100);
      x += 2.4f;
    }
    SceneObject* ground = SceneObject::Create("Ground", stage);
    // One ground object is moved along and used for all three splatters. The scale 2 / 0.12 is
    // about 16.7, which on a picture drawn at 0.12 comes to 2.
    for (float gx : {-5.f, 0.f, 5.f}) {
      ground->SetLocalPosition({gx, -3.2f, 0});
      splatters->SetSplatterOn(ground, GroundSplatter::GroundSplatterType::Explosion, 2.f / 0.12f);
    }
    if (auto* texts = FloatingTextManager::Instance()) {
      const std::vector<std::vector<BattleDamageData>> records = {
          {{1, 0, -120, 0}}, {{0, 0, 0, 178}}, {{8, 0, 30, 0}}, {{6, 0, -45, 180}}, {{0, 0, -12, 0}}, {{9, 0, 15, 0}}};
      float tx = -6.f;
      for (const auto& record : records) {
        // Texts are placed in world coordinates, so the stage's offset of 1000 is added by hand;
        // the units above get theirs from their parent.
        texts->ShowBattleText(record, {{1000 + tx, 1.8f, 0}, nullptr});
        tx += 2.4f;
      }
    }
  }
  // Once the splashes' flickers are over, a spell on all enemies holds the screen dimmed.
  void Tick() override {
    // _dimmed is tested first, so once the dimming has been done the clock stops and the rest of
    // Tick is skipped.
    if (_dimmed || (_waited += Time::DeltaTime()) < 0.3f) return;
    _dimmed = true;
    if (EffectDimmer* dimmer = EffectDimmer::Instance()) {
      dimmer->SetDim(false);
      dimmer->SetDim(true);
    }
  }
  void OnDestroyed() override {
    // The stage was created without a parent, so it doesn't go away with the screen and has to be
    // destroyed here. The Ref covers a stage that is already gone.
    if (SceneObject* stage = _stage.Get()) SceneObject::Destroy(stage);
  }

 private:
  Ref<SceneObject> _stage;
  float _waited = 0;
  bool _dimmed = false;
};

void Stretch(SceneObject* object) { RectTransform::Get(object)->Stretch(); }

// The dimmer is created after the picture so that it lies over it, and starts fully transparent.
// Neither takes raycasts, so they don't catch taps.
void BuildEffectShowcase(SceneObject& root) {
  RectTransform::Get(&root)->Stretch();
  auto target = std::make_shared<RenderTexture>(1920, 1080);
  RawImage* picture = DefaultControls::CreateRawImage(&root, "Picture", {1920, 1080});
  picture->SetRenderTexture(target);
  picture->SetRaycastTarget(false);
  Stretch(picture->Object());
  Image* dim = DefaultControls::CreateImage(&root, "Dimmer", {1920, 1080}, {0, 0, 0, 0});
  dim->SetRaycastTarget(false);
  Stretch(dim->Object());
  dim->Object()->AddComponent<Animator>()->SetController("ArenaEffectDimmer");
  dim->Object()->AddComponent<EffectDimmer>();
  root.AddComponent<EffectShowcase>()->Target = target;
}

}  // namespace

void RegisterArenaEffectScreens() {
  Templates::Register("Prefabs/Tour/BattleEffects", BuildEffectShowcase);
  // The last field must equal the template name registered just above, since that is how the
  // screen finds its builder.
  ArenaScreens::Add({"kit", "kit-battle-effects", "Prefabs/Tour/BattleEffects"});
}

// The animator sits on the root and the text on a child. The sorting order of 120 puts the label
// over splash pictures at 50 and their particles at 51.
void BuildFloatingText(SceneObject& root) {
  auto* text = root.AddComponent<FloatingText>();
  (void)text;
  root.AddComponent<Animator>()->SetController("ArenaFloatingText");
  auto* label = SceneObject::Create("Label", &root)->AddComponent<WorldText>();
  label->SetRichText(true);
  label->SetFontSize(4);
  label->SetAlignment(TextAlign::Center);
  label->SetSortingOrder(120);
}

// Walks the enums' entries, so a new splash kind or missile type gets its template without a
// change here. The entry's name is part of the key: renaming a member also renames its template.
void RegisterArenaEffectPrefabs() {
  for (const auto& entry : EnumEntries(SplashEffectName{})) {
    if (entry.value == N::Nothing) continue;
    const N kind = entry.value;
    // The builder runs later, when the loop's variables are gone, so the kind is captured by
    // value.
    Templates::Register(std::string(ObjectPooler::Folder) + std::string(entry.name),
                        [kind](SceneObject& root) { BuildSplash(root, kind); });
  }
  for (const auto& entry : EnumEntries(MissileType{})) {
    if (entry.value == MissileType::Null) continue;
    const MissileType type = entry.value;
    // Missiles share the splashes' folder; the prefix keeps the two sets of names apart.
    Templates::Register(std::string(ObjectPooler::Folder) + "Missile_" + std::string(entry.name),
                        [type](SceneObject& root) { BuildMissile(root, type); });
  }
  Templates::Register(std::string(SplatterManager::Folder) + "/Explosion_Splatter", BuildSplatter);
  Templates::Register(FloatingTextManager::TextTemplate, BuildFloatingText);
}

}  // namespace kit
