/*
 * Draws the player's figure and arms to match health and worn items. The share of HP left picks
 * one of four bands, and the band picks the face, the body picture and the animation speed. Items
 * switch overlay parts on. Late in the frame, overlays and gloved arms are matched to the base
 * sprite then showing, through maps keyed by that sprite. Those late steps rely on flags set by
 * Refresh, so it has to run after an item changes.
 */
#include "zorv/lobby/PlayerBody.h"

#include "foundation/SoundPlayer.h"
#include "foundation/core/Updater.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "zorv/boxing/BoxerRigs.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;

int32_t HpBand(float r) {
  if (r > 0.8f) return 0;
  if (r > 0.6f) return 1;
  if (r > 0.3f) return 2;
  return 3;
}

// ---- Arm ----

void PlayerArm::Initialise() {
  if (!_renderer) _renderer = Object()->GetComponentInChildren<SpriteRenderer>(true);
  ZorvGameManager::OnAttributesRefreshed.Add(this, [this] { Refresh(); });
}

void PlayerArm::OnFirstFrame() {
  // A negative DefaultFrame means the arm asks for no starting frame, and a sprite that is already
  // set is kept.
  if (DefaultFrame < 0 || !_renderer || _renderer->GetSprite()) return;
  const PlayerSprites* sets = ZorvSpritePool::GetPlayerSprites();
  if (!sets || sets->Default_Arms.empty()) {
    Log::Warning("The arm " + Object()->Name() + " has no arm frames to show");
    return;
  }
  // An index past the end falls back to the last frame: 5 with only four frames shows frame 3.
  _renderer->SetSprite(sets->Default_Arms[std::min<size_t>(static_cast<size_t>(DefaultFrame), sets->Default_Arms.size() - 1)]);
}

void PlayerArm::OnShown() { Updater::InvokeAtEndOfFrame([this] { Refresh(); }, this); }

// Rebuilds the map from each default frame to the look at the same index. If the glove list is
// shorter, the frames beyond it get no entry and keep their default look. With bare hands each
// frame maps to itself, and isActive keeps LateTick from doing any work.
void PlayerArm::Refresh() {
  const bool gloves = ZorvGameManager::HasItem(ZorvItemName::Padded_Gloves);
  isActive = gloves;
  const PlayerSprites* sets = ZorvSpritePool::GetPlayerSprites();
  if (!sets) return;
  Sprites = gloves ? sets->Padded_Gloves : sets->Default_Arms;
  Log::Debug("Refreshing arm " + Object()->Name());
  Dictionary.clear();
  for (size_t i = 0; i < sets->Default_Arms.size() && i < Sprites.size(); ++i)
    Dictionary[sets->Default_Arms[i].get()] = Sprites[i];
}

void PlayerArm::LateTick() {
  if (!isActive || !_renderer || !_renderer->GetSprite()) return;
  // The arm's frames stay the default ones; the worn look replaces them after each frame.
  auto it = Dictionary.find(_renderer->GetSprite().get());
  if (it != Dictionary.end() && it->second) _renderer->SetSprite(it->second);
}

// ---- Body ----

int32_t PlayerBody::GetBodyDmgIndex() { return HpBand(ZorvGameManager::HPRatio()); }

void PlayerBody::Initialise() {
  // Pieces are paired with body pictures by index, and the maps are filled only here, so the
  // sprite lists have to be in place before this runs.
  for (size_t i = 0; i < _bodySprites.size(); ++i) {
    if (!_bodySprites[i]) continue;
    if (i < _vestSprites.size()) Vests[_bodySprites[i].get()] = _vestSprites[i];
    if (i < _neckBandsSprites.size()) NeckBands[_bodySprites[i].get()] = _neckBandsSprites[i];
  }
  // The leading :: picks the type, because inside this class the plain name means the member.
  PlayerHead = Object()->GetComponentInChildren<::PlayerHead>(true);
  BoxerBody = Object()->GetComponentInChildren<::BoxerBody>(true);
}

void PlayerBody::OnShown() { Refresh(); }

void PlayerBody::Refresh() {
  Log::Debug("REfreshing BODY...");
  hasVest = ZorvGameManager::HasItem(ZorvItemName::Streak_Vest);
  hasNeckband = ZorvGameManager::HasItem(ZorvItemName::Neckband);
  if (_vest) _vest->Object()->SetActive(hasVest);
  if (_neckbands) _neckbands->Object()->SetActive(hasNeckband);
  FistSet = ZorvGameManager::HasItem(ZorvItemName::Padded_Gloves) ? 1 : 0;
  for (FistPart& part : _fists)
    if (part.Renderer && !part.Sets[FistSet].empty()) part.Renderer->SetSprite(part.Sets[FistSet].front());
  if (PlayerHead) PlayerHead->Refresh();
  UpdateAnimator();
}

void PlayerBody::UpdateAnimator() {
  const float r = ZorvGameManager::HPRatio();
  int32_t variant = 3;
  float speed = 0.4f;
  if (r > 0.8f) variant = 0, speed = 1.4f;
  else if (r > 0.6f) variant = 1, speed = 0.8f;
  else if (r > 0.3f) variant = 2, speed = 0.6f;
  // An unchanged band leaves early, so repeated refreshes don't fire the trigger again or
  // overwrite the speed and picture.
  if (variant == AnimId) return;
  AnimId = variant;
  Log::Debug(" Update Animator: " + std::to_string(variant) + " R:" + std::to_string(r));
  if (auto* a = Object()->GetComponent<Animator>()) {
    a->speed = speed;
    if (a->HasParameter("OnStateChanged")) a->SetTrigger("OnStateChanged");
    if (a->HasParameter("IdleId")) a->SetInteger("IdleId", variant);
  }
  if (_body)
    if (SceneObject* parent = _body->Object()->Parent())
      if (auto* a = parent->GetComponent<Animator>()) a->speed = speed;
  // Without a body clip the variant's own picture shows.
  if (_body && variant < static_cast<int32_t>(_bodySprites.size())) _body->SetSprite(_bodySprites[variant]);
}

// Late in the frame, so the vest and neckband follow a body picture changed earlier in it. A
// picture that isn't in the map leaves the overlay on its last sprite.
void PlayerBody::LateTick() {
  if (!_body || !_body->GetSprite()) return;
  const Sprite* shown = _body->GetSprite().get();
  if (hasVest && _vest)
    if (auto it = Vests.find(shown); it != Vests.end()) _vest->SetSprite(it->second);
  if (hasNeckband && _neckbands)
    if (auto it = NeckBands.find(shown); it != NeckBands.end()) _neckbands->SetSprite(it->second);
}

void PlayerBody::SetColor(Color colour) {
  for (SpriteRenderer* r : Object()->GetComponentsInChildren<SpriteRenderer>(true)) r->SetColor(colour);
}

void PlayerBody::SetBodyEnabled(int32_t value) {
  // Only the value 1 enables the animator; 0, 2 or -1 turn it off.
  if (BoxerBody && BoxerBody->Animator) BoxerBody->Animator->SetEnabled(value == 1);
}

void PlayerBody::PlayClip(const std::string& clip) {
  SoundPlayer::PlayClip(AudioClip::Load("Audio/Sounds/" + clip));
}

// ---- Head ----

void PlayerHead::OnFirstFrame() {
  Refresh();
  ZorvGameManager::OnHPUpdated.Add(this, [this] { Refresh(); });
}

void PlayerHead::Refresh() {
  // The band is the index into each picture list: at half HP it is 2, the third picture.
  const size_t b = static_cast<size_t>(PlayerBody::GetBodyDmgIndex());
  auto show = [b](const std::vector<SpritePtr>& list, SpriteRenderer* r, Image* image, bool on) {
    // A list too short for the band gives no sprite; the part is still switched on or off but
    // keeps the picture it had.
    const SpritePtr s = b < list.size() ? list[b] : nullptr;
    if (r) {
      r->Object()->SetActive(on);
      if (on && s) r->SetSprite(s);
    }
    if (image) {
      image->Object()->SetActive(on);
      if (on && s) image->SetSprite(s);
    }
  };
  show(_head, _headSpriteRendrerer.Get(), _headImage.Get(), true);
  show(_banana, _bananaSpriteRendrerer.Get(), _bananaImage.Get(), ZorvGameManager::HasItem(ZorvItemName::Bandana));
  show(_glasses, _glassesSpriteRendrerer.Get(), _glassesImage.Get(), ZorvGameManager::HasItem(ZorvItemName::Lensmar_Glasses));
  show(_hat, _hatSpriteRendrerer.Get(), _hatImage.Get(), ZorvGameManager::HasItem(ZorvItemName::Hat));
}

// ---- The figure ----

namespace {
constexpr const char* Folder = "Sprites/Zorv/Player/";

std::vector<SpritePtr> Sheet(const char* name, int cells) {
  std::vector<SpritePtr> out;
  for (auto& s : Sprite::Split(Texture::TryLoad(std::string(Folder) + name), cells, 1, 100)) out.push_back(s);
  return out;
}

SpriteRenderer* Part(SceneObject* parent, const char* name, SpritePtr sprite, int order, Vector3 at = {0, 0, 0}) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->SetLocalPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>(std::move(sprite));
  r->SetSortingOrder(order);
  return r;
}
}  // namespace

// The figure takes eight sorting orders from the given one up: body, vest and neckband at +0 to
// +2, the head's parts at +3 to +6, both fists at +7. Figures that overlap need bases at least 8
// apart, or their parts interleave.
PlayerBody* BuildPlayerBody(SceneObject* parent, int order) {
  SceneObject* root = SceneObject::Create("PlayerBody", parent);
  SceneObject* rig = SceneObject::Create("Body", root);
  auto bodies = Sheet("Body", 4), vests = Sheet("Vest", 4), necks = Sheet("Neckband", 4);
  SpriteRenderer* bodyPart = Part(rig, "BodySprite", bodies.empty() ? nullptr : bodies[0], order);
  SpriteRenderer* vestPart = Part(rig, "Vest", vests.empty() ? nullptr : vests[0], order + 1);
  SpriteRenderer* neckPart = Part(rig, "Neckband", necks.empty() ? nullptr : necks[0], order + 2);
  SceneObject* headObject = SceneObject::Create("Head", root);
  headObject->SetLocalPosition({0, 2.1f, 0});
  auto* head = headObject->AddComponent<PlayerHead>();
  head->_head = Sheet("Head", 4);
  head->_banana = Sheet("Bandana", 4);
  head->_glasses = Sheet("Glasses", 4);
  head->_hat = Sheet("Hat", 4);
  head->_headSpriteRendrerer = Part(headObject, "Face", nullptr, order + 3);
  head->_bananaSpriteRendrerer = Part(headObject, "Bandana", nullptr, order + 4);
  head->_glassesSpriteRendrerer = Part(headObject, "Glasses", nullptr, order + 5);
  head->_hatSpriteRendrerer = Part(headObject, "Hat", nullptr, order + 6);
  auto fists = Sheet("Fists", 2);
  auto* body = root->AddComponent<PlayerBody>();
  body->_body = bodyPart;
  body->_vest = vestPart;
  body->_neckbands = neckPart;
  body->_bodySprites = bodies;
  body->_vestSprites = vests;
  body->_neckBandsSprites = necks;
  for (int side = 0; side < 2; ++side) {
    PlayerBody::FistPart part;
    part.Renderer = Part(root, side == 0 ? "FistLeft" : "FistRight", fists.empty() ? nullptr : fists[0], order + 7,
                         {side == 0 ? -1.35f : 1.35f, 0.9f, 0});
    // The sets stay empty unless the sheet gave both looks; Refresh then passes the fist over and
    // it keeps the sprite given above.
    if (fists.size() >= 2) {
      part.Sets[0] = {fists[0]};
      part.Sets[1] = {fists[1]};
    }
    body->_fists.push_back(std::move(part));
  }
  return body;
}
