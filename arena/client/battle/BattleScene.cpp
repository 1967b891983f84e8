/*
 * Puts the battle scene together in code. Binding comes first: the commands and the two
 * view-mediator pairs go to the context, then the scene build hangs the camera, the pools, the
 * field with its places and the interface canvas under one root. Unit figures are not built there;
 * a builder for each kind is registered as a template and runs when that template is asked for.
 * Interface pieces are tied to BattleView by object name, so the name constants used here and in
 * its Init must match. A port component on the root answers the rest of the client and reaches the
 * battle through singletons that may be absent.
 */
#include "arena/client/battle/BattleScene.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "arena/client/battle/camera/BattleCameraMediator.h"
#include "arena/client/battle/BattleCommands.h"
#include "arena/client/battle/BattleMediator.h"
#include "arena/client/battle/hud/BattleHud.h"
#include "arena/client/battle/hud/BattleItemSlotPanel.h"
#include "arena/client/battle/hud/InGameStatus.h"
#include "arena/client/battle/hud/Selector.h"
#include "arena/client/battle/units/UnitFloatingUI.h"
#include "arena/client/battle/BattleView.h"
#include "arena/data/LobbyContent.h"
#include "arena/client/kit/ports/BattlePort.h"
#include "arena/client/battle/units/PublicManager.h"
#include "arena/client/battle/hud/BattleTimer.h"
#include "arena/client/battle/units/CharacterSprites.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/body/CharacterBodyManager.h"
#include "arena/client/kit/body/CharacterFacialExpressionManager.h"
#include "arena/client/battle/units/Movable.h"
#include "arena/client/battle/units/Shaddow.h"
#include "arena/client/battle/hud/TargetSelection.h"
#include "arena/client/battle/units/Unit.h"
#include "arena/client/battle/hud/UnitTargetBox.h"
#include "arena/client/battle/effects/UnitEffectManager.h"
#include "arena/client/battle/VisualBattleManager.h"
#include "arena/client/data/LobbyData.h"
#include "arena/client/kit/effects/FloatingTexts.h"
#include "arena/client/kit/widgets/LfPrefabs.h"
#include "arena/client/kit/effects/SplashEffects.h"
#include "arena/rules/UnitInfo.h"
#include "foundation/GameStringPool.h"
#include "foundation/records/StringValueType.h"
#include "platform/anim/Animator.h"
#include "platform/binding/CommandBinder.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/binding/MediationBinder.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using platform::SceneObject;

// Has to run while the context is mapping its bindings, as BattlePackage does from MapBindings:
// the views of the built scene depend on these rows for their mediators.
void BindBattleScene(platform::CommandBinder& commands, platform::MediationBinder& mediation) {
  BindBattleCommands(commands);
  mediation.Bind<BattleView, BattleMediator>();
  mediation.Bind<BattleCameraView, BattleCameraMediator>();
}

namespace {

// What the battle answers for the rest of the client, lent from the scene's build to its end; it
// also ties the battle's units to the scene's effect pools.
class BattleSceneAnswers : public platform::Component, public BattlePort {
 public:
  void SetShaking(kit::CameraShake shake) override;
  void MakeCrowdScream() override;
  void MakeCrowdBoo() override;
  void InitBattleTimer(platform::SceneObject* pool) override;
  platform::SpritePtr ActionIcon(ActionEventName action) override;
  platform::SpritePtr EffectIcon(EffectName effect) override;
  void UseItemInBattle(std::shared_ptr<InventoryItem> item) override;
  void ShowBattleScreen(bool shown) override;
  bool TakesBackKey() override;

 protected:
  void Initialise() override {
    // The unit seams go in before the port is lent, so whoever reaches the battle through the port
    // finds them installed.
    UnitEffectManager::InstallUnitSeams(this);
    _lease = BattlePort::Lend(this);
  }
  // Replacing the lease with an empty one gives up the loan, so the port does not go on pointing
  // at a destroyed component.
  void OnDestroyed() override { _lease = {}; }

 private:
  platform::Lease _lease;
};

// The answer says whether a battle is there to take the key, not whether the press changed
// anything. With a mediator present it is true even if the view ignored the press; without one the
// caller may use the key itself.
bool BattleSceneAnswers::TakesBackKey() {
  BattleMediator* battle = BattleMediator::Instance();
  if (!battle) return false;
  battle->OnEscapePressed();
  return true;
}

// The kit and the camera each have their own shake enum, so values are matched by hand. A kit
// value without a line here does nothing, so a new shake needs its own line.
void BattleSceneAnswers::SetShaking(kit::CameraShake shake) {
  using M = CameraShackable::CameraShakingMotions;
  BattleCameraMediator* camera = BattleCameraMediator::Instance();
  if (!camera) return;
  if (shake == kit::CameraShake::Vertical_Shake) camera->SetShaking(M::Vertical_Shake);
  if (shake == kit::CameraShake::Down_Jump) camera->SetShaking(M::Down_Jump);
}

// Both crowd calls go through the camera mediator, which holds the crowd. If the mediator or the
// crowd is absent the call is dropped silently.
void BattleSceneAnswers::MakeCrowdScream() {
  if (BattleCameraMediator* camera = BattleCameraMediator::Instance())
    if (::PublicManager* crowd = camera->PublicManager()) crowd->MakeCrowdScream();
}

void BattleSceneAnswers::MakeCrowdBoo() {
  if (BattleCameraMediator* camera = BattleCameraMediator::Instance())
    if (::PublicManager* crowd = camera->PublicManager()) crowd->MakeCrowdBoo();
}

// A timer under the given pool wins; the one held by VisualBattleManager is used when the pool is
// null or has none. If neither exists, nothing is initialised.
void BattleSceneAnswers::InitBattleTimer(platform::SceneObject* pool) {
  ::BattleTimer* timer = pool ? pool->GetComponentInChildren<::BattleTimer>(true) : nullptr;
  if (!timer)
    if (VisualBattleManager* visuals = VisualBattleManager::Instance()) timer = visuals->BattleTimer.Get();
  if (timer) timer->Init();
}

// Walks the whole catalogue and returns the sprite of the first entry whose spell data carries
// this action. Null entries and entries without spell data are passed over, and an entry without a
// sprite id asks the pool for the empty name.
platform::SpritePtr BattleSceneAnswers::ActionIcon(ActionEventName action) {
  if (const auto* catalog = LobbyContent::CatalogExpanded())
    for (const auto& [id, entry] : *catalog)
      if (entry && entry->CustomCatalogSpellData &&
          entry->CustomCatalogSpellData->actionName == static_cast<int32_t>(action))
        return SpritePool::GetSpellSprite(entry->SpriteId().value_or(""));
  // Reached when there is no catalogue or no entry matches, so callers must be ready for a null
  // sprite.
  return nullptr;
}

// Effects are keyed by their number written as decimal text: an effect with the value 7 is looked
// up as "7". A missing catalogue or entry gives a null sprite.
platform::SpritePtr BattleSceneAnswers::EffectIcon(EffectName effect) {
  if (LobbyContent::TitleEffectCatalog)
    if (const EffectData* data = LobbyContent::TitleEffectCatalog->Find(std::to_string(static_cast<int32_t>(effect))))
      return SpritePool::GetSpellSprite(data->sprite_id);
  return nullptr;
}

void BattleSceneAnswers::UseItemInBattle(std::shared_ptr<InventoryItem> item) {
  if (BattleMediator* mediator = BattleMediator::Instance()) mediator->UseItem(item);
}

// Switches the canvas component and not the object, so the active flags of the panels stay as they
// were and the same panels are back when the screen is shown again.
void BattleSceneAnswers::ShowBattleScreen(bool shown) {
  BattleMediator* mediator = BattleMediator::Instance();
  if (BattleView* view = mediator ? mediator->View() : nullptr)
    if (auto* canvas = view->Object()->GetComponent<platform::Canvas>()) canvas->SetEnabled(shown);
}

}  // namespace

// Build this once the templates and bindings are set up. The order of creation matters on the
// canvas, where earlier children lie beneath later ones.
void BuildBattleScene(SceneObject& root) {
  root.AddComponent<BattleSceneAnswers>();
  BattleCameraView::Build(root);
  SceneObject* pool = SceneObject::Create("ObjectPooler", &root);
  pool->AddComponent<kit::ObjectPooler>();
  // The floating texts hang under the pool object, while the splatter manager sits directly under
  // the root.
  SceneObject::Create("FloatingTextManager", pool)->AddComponent<kit::FloatingTextManager>();
  SceneObject::Create("SplatterManager", &root)->AddComponent<kit::SplatterManager>();
  SceneObject* field = SceneObject::Create("VisualBattleManager", &root);
  field->AddComponent<VisualBattleManager>();
  SceneObject* places = SceneObject::Create("UnitPositionManager", field);
  places->AddComponent<UnitPositionManager>();
  // Team and place numbers count from zero. They are not handed to the components here: only the
  // object names and the order of creation carry them, so keep both when changing these loops.
  for (int32_t team = 0; team < GameSpecs::TEAM_LIMIT; ++team) {
    SceneObject* side = SceneObject::Create("Team" + std::to_string(team), places);
    side->AddComponent<UnitTeamPosition>();
    for (int32_t place = 0; place < GameSpecs::TEAM_POSITIONS_LIMIT; ++place) {
      SceneObject* spot = SceneObject::Create("Position" + std::to_string(place), side);
      spot->AddComponent<UnitPosition>();
      // Team 0 on the left, team 1 on the right, in two staggered rows.
      const float x = (team == 0 ? -1.f : 1.f) * (2.f + static_cast<float>(place / 2) * 1.5f);
      // Places fill column by column, two to a column. Team 1, place 3 gives x = 2 + 1 * 1.5 = 3.5
      // and y = -1 - 1.2 = -2.2; team 0, place 4 gives x = -(2 + 2 * 1.5) = -5 and y = -1.
      const float y = -1.f - static_cast<float>(place % 2) * 1.2f;
      spot->SetLocalPosition({x, y, 0});
    }
  }
  SceneObject* canvas = platform::DefaultControls::CreateCanvas("BattleCanvas", 10, &root)->Object();
  // The spells' screen dimmer: first on the canvas, so it darkens the field and not the panels.
  platform::Image* dim = platform::DefaultControls::CreateImage(canvas, "Dimmer", {1920, 1080}, {0, 0, 0, 0});
  // The dimmer covers the whole canvas, so as a raycast target it could catch presses even while
  // fully transparent.
  dim->SetRaycastTarget(false);
  platform::RectTransform::Get(dim->Object())->Stretch();
  dim->Object()->AddComponent<platform::Animator>()->SetController("ArenaEffectDimmer");
  dim->Object()->AddComponent<kit::EffectDimmer>()->Init();
  // The view is added before its panels exist. Its Init finds them by name, so Init must not run
  // until the rest of this function has created them.
  canvas->AddComponent<BattleView>();
  BattleAbilityPanel::Create(canvas, BattleView::ABILITY_PANEL, BattleView::BATTLE_INVENTORY);
  TargetSelection::Create(canvas, BattleView::TARGET_SELECTION);
  // The flee request of the main fighter's turn: bottom right, clear of the bar and the columns.
  platform::Button* quit = platform::DefaultControls::CreateButton(
      canvas, BattleView::QUIT_BUTTON, GameStringPool::GetString(StringValueType::QUIT), {240, 84});
  // Both anchors sit in the bottom right corner, so the offset below is measured from there: 140
  // to the left and 54 up, whatever the canvas size.
  platform::RectTransform::Get(quit->Object())->SetAnchors({1, 0}, {1, 0});
  platform::RectTransform::Get(quit->Object())->SetAnchoredPosition({-140, 54});
  // Starts hidden; BattleView::OnUIStateChanged shows it when the main fighter has a choice to
  // make.
  quit->Object()->SetActive(false);
  BuildBattleHud(*canvas);
  // Created after the heads-up pieces, so the item window and the status slots lie above them, the
  // end screens included.
  BattleItemWindow::Create(canvas);
  InGameStatusSlotManager::Create(canvas)->Object()->AddComponent<InGameStatusUpdater>();
}

// The wave pieces and the waiting screen are switched off right here. The two end screens are left
// active and are hidden by BattleView::Init, so a canvas built without that call would show them.
void BuildBattleHud(SceneObject& canvas) {
  BattleWaveDisplay::Create(&canvas)->Object()->SetActive(false);
  EnemyWaveCounter::Create(&canvas)->Object()->SetActive(false);
  SceneObject* field = SceneObject::Create(BattleView::TEXT_FIELD, &canvas);
  platform::RectTransform::Get(field)->SetAnchoredPosition({-620, -380});
  auto* line = platform::DefaultControls::CreateLabel(field, "Text", "", 30, {640, 320});
  // Anchoring the text at the lower left keeps the last line in place, so longer messages grow
  // upwards.
  line->SetAlignment(platform::TextAnchor::LowerLeft);
  field->AddComponent<BattleTextField>();
  GameMessageManager::Create(&canvas);
  EndGameScreen::Create(&canvas);
  GameOverScreen::Create(&canvas);
  WaitingScreen::Create(&canvas)->Object()->SetActive(false);
}

namespace {

constexpr const char* kShadowSprite = "Sprites/Arena/Battle/Shadow";
// How far in front of its target a unit stops to strike, in world units.
constexpr float kReach = 1.f;

// What a unit looks like: fighters wear the layered body their look dresses; creatures show their
// portrait (the question mark when the catalogue has none).
void BuildDrawnBody(SceneObject& animated, ::UnitNameType kind, const std::string& name) {
  SceneObject* drawn = SceneObject::Create("Sprites", &animated);
  drawn->AddComponent<CharacterSprites>();
  SceneObject* sizable = SceneObject::Create("Sizable", drawn);
  // The test relies on the order of the enum: kinds up to and including PlayerAI are fighters,
  // those after it are creatures. A new kind must be added on the right side of PlayerAI, here and
  // for the facing direction set in the template.
  const bool fighter = static_cast<int32_t>(kind) <= static_cast<int32_t>(::UnitNameType::PlayerAI);
  // The sheets are drawn small: a fighter stands about two world units tall on the field.
  drawn->SetLocalScale(fighter ? platform::Vector2{3.5f, 3.5f} : platform::Vector2{2.2f, 2.2f});
  // Feet on the shadow's line.
  drawn->SetLocalPosition({0, fighter ? 0.95f : 0.f, 0});
  if (fighter) {
    sizable->AddComponent<CharacterFacialExpressionManager>();  // the body manager finds its face on Init
    sizable->AddComponent<CharacterBodyManager>();
    using P = CharacterBodyPartType;
    // Back to front: the body, what it wears, the face, the hair and helmet, then what it holds.
    const P drawOrder[] = {P::Body, P::Armor, P::Boots, P::Gloves, P::Eyes, P::Brows,
                           P::Beard, P::Hair,  P::Helmet, P::Sword, P::Shield};
    // The position in the list becomes the sorting order: the body gets 0, the helmet 8 and the
    // shield 10. Moving an entry changes what covers what.
    int32_t order = 0;
    for (P type : drawOrder) {
      SceneObject* layer = SceneObject::Create(std::string(EnumToString(type)), sizable);
      layer->AddComponent<platform::SpriteRenderer>()->SetSortingOrder(order++);
      // The type tag tells which part the layer stands for. Its renderer has no sprite yet; the
      // fighter's look supplies that later.
      layer->AddComponent<CharacterBodyPart>()->type = type;
    }
    return;
  }
  std::string portrait = "unit_" + name;
  // Portrait names are lower case, so a kind named Rat asks for "unit_rat". The lambda takes an
  // unsigned char because std::tolower is undefined for negative values.
  std::transform(portrait.begin(), portrait.end(), portrait.begin(), [](unsigned char c) { return std::tolower(c); });
  SceneObject* picture = SceneObject::Create("Picture", sizable);
  picture->SetLocalPosition({0, 0.35f, 0});
  picture->AddComponent<platform::SpriteRenderer>()->SetSprite(SpritePool::GetUnitPortrait(portrait));
}

}  // namespace

// Only registers builders; no figure is made here. It must run before the first unit is created
// and before the template folder is listed, as BattleFixture does in SetUp.
void RegisterBattleUnitTemplates() {
  battle::Selector::RegisterTemplate();
  for (const auto& entry : EnumEntries(::UnitNameType{})) {
    // EnumLength marks the end of the enum and is no unit, so it gets no template.
    if (entry.value == ::UnitNameType::EnumLength) continue;
    const ::UnitNameType kind = entry.value;
    // The kind and the name are captured by value because the builder runs after this loop has
    // ended. Capturing the loop entry by reference would leave it dangling.
    auto build = [kind, name = std::string(entry.name)](SceneObject& figure) {
                                    // The body first: the unit finds its state machine there.
                                    SceneObject* body = SceneObject::Create("Movable", &figure);
                                    body->AddComponent<platform::Animator>()->SetController("Units/" + name + ".json");
                                    body->AddComponent<Movable>();
                                    // The animated body with its box, and the hold point a grabbed unit hangs on.
                                    SceneObject* animated = SceneObject::Create("Animatable", body);
                                    animated->AddComponent<Animatable>();
                                    animated->AddComponent<platform::BoxCollider2D>()->size = {1.f, 1.6f};
                                    BuildDrawnBody(*animated, kind, name);
                                    // A child of the animated object, so the hold point follows
                                    // the body's animation.
                                    SceneObject* hold = SceneObject::Create("Grabbable", animated);
                                    hold->SetLocalPosition({0.6f, 0.9f, 0});
                                    hold->AddComponent<Grabbable>();
                                    // Ground, target box and shadow are children of the figure and
                                    // not of the movable body, so moving the body within the
                                    // figure does not carry them along.
                                    SceneObject* ground = SceneObject::Create("Ground", &figure);
                                    ground->AddComponent<UnitGround>();
                                    ground->AddComponent<GroundTarget>();
                                    // The target box a reach in front of the unit; its marker shows only here.
                                    SceneObject* box = SceneObject::Create("TargetBox", &figure);
                                    box->SetLocalPosition({kReach, 0, 0});
                                    box->AddComponent<UnitTargetBox>();
                                    SceneObject::Create("Marker", box);
                                    SceneObject* shadow = SceneObject::Create("Shadow", &figure);
                                    shadow->AddComponent<Shaddow>();
                                    auto* shade = SceneObject::Create("ShadowSprite", shadow)->AddComponent<platform::SpriteRenderer>();
                                    shade->SetSprite(platform::Sprite::Load(kShadowSprite));
                                    shade->Object()->SetLocalScale({1.2f, 0.35f});
                                    // The unit component comes after the body it searches for. The
                                    // player check is made first, then the boss check, and every
                                    // remaining kind gets the plain Unit.
                                    Unit* unit = kind == ::UnitNameType::Player ? figure.AddComponent<battle::Player>()
                                                 : UnitInfo::IsBoss(kind)       ? figure.AddComponent<BossUnit>()
                                                                                : figure.AddComponent<Unit>();
                                    unit->UnitType = kind;
                                    // Creatures are drawn facing the fighters' side.
                                    if (static_cast<int32_t>(kind) > static_cast<int32_t>(::UnitNameType::PlayerAI))
                                      unit->_defaultFacingDirection = DirectionType::Left;
                                    // The effect objects also hang on the figure itself, with
                                    // ground effects and effects on the unit kept under separate
                                    // children.
                                    SceneObject* effects = SceneObject::Create("UnitEffectManager", &figure);
                                    effects->AddComponent<UnitEffectManager>();
                                    SceneObject::Create("GroundEffects", effects)->AddComponent<GroundEffects>();
                                    SceneObject::Create("OnUnitEffects", effects)->AddComponent<OnUnitEffects>();
                                    UnitFloatingUI::Create(&figure);
                                  };
    // The key is the folder, a slash and the kind's name. The builder is passed as a named object
    // and not moved, so it can be registered a second time for the player.
    platform::Templates::Register(std::string(LobbyData::UNIT_TEMPLATE_FOLDER) + "/" + std::string(entry.name), build);
    // The player's figure is also found by its own name, as LfPrefabs looks it up.
    if (kind == ::UnitNameType::Player) platform::Templates::Register(LfPrefabs::PLAYER_PREFAB, build);
  }
}
