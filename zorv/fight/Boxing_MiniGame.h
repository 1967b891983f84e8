#pragma once
// The fight screen of a fight node: background and opponent from the node, keyboard and pointer
// routed to blocks and punches, pause, interval damage of effects, combos with the announcer,
// the crowd, weak spots, and at the end the fight's rewards and records.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/Texture.h"
#include "zorv/boxing/BoxingFight.h"
#include "zorv/fight/UI_Boxing.h"

namespace platform {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace platform
class Boxer_Player;
class UI_Boxing;
class SpectatorObject;
class WeakSpot;
class ZorvArmorPieces;
class ZorvSpectator;
struct ZorvItemData;

class Boxing_MiniGame : public BoxingFight {
 public:
  static constexpr const char* IS_DIMMED = "IsDimmed";
  static inline bool Has_Combos = true;
  static inline bool Has_Weakspots = true;
  static inline bool Has_Crowd_Throws = true;
  static inline bool IsBoss = false;

  Boxer_Player* Fighter = nullptr;
  std::vector<ZorvSpectator*> Spectators;
  std::vector<WeakSpot*> LiveWeakSpots;
  std::shared_ptr<::NodeData> NodeData;
  platform::SceneObject* _bg = nullptr;
  platform::SceneObject* _boxerParent = nullptr;
  platform::Vector3 backgroundOffset{0, 0, 0};
  // The screen's own animation (dimming, flicker, the player's death); the first among the children.
  platform::Animator* Animator = nullptr;
  // The four block zones; a block is raised at the centre of its zone.
  platform::BoxCollider2D* _block_left = nullptr;
  platform::BoxCollider2D* _block_right = nullptr;
  platform::BoxCollider2D* _block_front = nullptr;
  platform::BoxCollider2D* _block_top = nullptr;
  // The kinds this screen has an opponent template for; any other kind gets no opponent.
  std::vector<BoxerUnitType> _opponentTemplates;
  bool _isBgDimmed = false;
  // The cursor kept while the fight is paused.
  FightCursor cachedCursor = FightCursor::Default;
  int32_t _combo = 0, comboMax = 0;

  bool IsBlocking() const { return _isBlocking; }
  bool ControlsActive() const { return IsActive() && !IsPaused; }
  void TryBlock(Direction d);
  // The centre of a direction's block zone (its object's place while the zone is not in the world).
  platform::Vector2 BlockCentre(Direction d) const;
  void UnBlock();
  void TryToBlock(platform::Vector2 p, bool isDown, bool onDrag);
  void Lose();
  void MakeSpectatorsCheer(float time);
  void OnOutOfStamina();
  void OnGrabInterrupted();
  void OnGrabFinished();
  void TryDestroyCharge();
  void AddWeakSpot(WeakSpot* spot);
  void RemoveWeakSpot(WeakSpot* spot);
  void SaveBoxingData() override;
  // Thrown objects under a tap are caught first.
  bool CatchThrownObjects(platform::Vector2 p);

  // Combos: the count, its announcer word and colour.
  void SetCombo(int32_t value);
  static std::string ComboWord(int32_t combo);
  platform::Color GetComboColor(int32_t combo) const;
  // Colour of the combo texts, from a short combo to a long one.
  struct ColorGradient {
    platform::Color start, end;
    platform::Color Evaluate(float t) const { return platform::Color::Lerp(start, end, std::clamp(t, 0.f, 1.f)); }
  };
  ColorGradient _comboColor{{1, 0.85f, 0.1f, 1}, {1, 0, 0, 1}};
  // The crowd's throws: by chance (a coin, or a drink when the player needs one) and by need.
  void OnSpectatorThrow(int32_t chance);
  void OnSpectatorThrowUsable(int32_t chance);
  // What the throw would be (Null: none); the dice are drawn as for a real throw.
  static SpectatoObjectType ChooseCrowdThrow(int32_t chance);
  static SpectatoObjectType ChooseUsableThrow(int32_t chance);
  void OnItemCaught(SpectatorObject* object);
  void OnPickPocket();
  void OnItemUsed(const ZorvItemData& item) override;
  void OnPlayerArmorBroke();

  // Backgrounds by chapter (0, 1, 2 and above), overlays (by chapter, then boss rooms), boss rooms
  // of the three bosses, and the boss fights' music.
  std::vector<platform::SpritePtr> _boxingBG_0, _boxingBG_1, _boxingBG_2, _overlap_BG_Sprites, _bossRoom;
  platform::SpriteRenderer* _overlapBG = nullptr;
  // Resource paths; a clip is loaded only when a boss fight starts.
  std::vector<std::string> _bossMusic;
  ZorvArmorPieces* _playerArmor = nullptr;
  // Sound names of the board: the drop, the grab, and the voices when stamina runs out.
  std::string _dropSound = "dust", _grabSound = "hit_wood";
  std::vector<std::string> _outOfStamina{"male_on_effect_0", "male_on_effect_1"};
  void MakeGrabSound(float volume) override;
  void LoadBackground(int32_t story, int32_t seed, BoxerUnitType kind);

  void SetPaused(bool paused) override;
  void OnGameStart() override;
  void OnPointerDown(platform::Vector2 p) override;
  void OnPointerUp(platform::Vector2 p) override;
  void OnWin() override;
  void FinishGame() override;
  void RefreshEndResults() override;
  void IsDimmed(bool dimmed) override;
  void ShakeDown() override;
  void Flicker() override;
  void PlayDropSound() override;
  // How far apart damage numbers at one spot stand, and how wide a spot is (world units).
  static constexpr float DamageTextStep = 0.75f;
  static constexpr float DamageTextWidth = 1.5f;
  void ShowDamageText(const std::string& text, float x, float y, float scale) override;
  void ApplyDamage(const ZorvEffectInformation& buff) override;
  // Effect and spell damage: positive hurts the opponent whatever the target, negative heals the player.
  void ApplyDamage(float damage, ZorvDamageType type, ZorvBuffTarget target);
  void RemoveBuff(const ZorvEffectInformation& buff) override;
  void AddBuff(const ZorvEffectInformation& buff);
  // A completed cast: the spell's picture pops up and the run counts the spell.
  void OnSpellCast(const ZorvSpellData& spell);
  ClipPtr MusicClip() const override;

 protected:
  void Initialise() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  static void SetGamePaused(bool paused);
  void LoadGameData();
  void LoadOpponent(BoxerUnitType kind);
  // Adds the fight's punches to the player's totals, once: a lost fight counts them before the
  // run's game over reads them.
  void CountHitTotals(int32_t received, int32_t thrown, int32_t landed);
  bool _hitTotalsCounted = false;
  bool _isBlocking = false;
  int32_t _seenCombo = 0;
  // The combo word or count now showing: a new one takes its place instead of printing over it.
  platform::Ref<MiniGameEffect> _comboText;
  // Damage numbers still showing; a new one stacks above those at its spot.
  std::vector<platform::Ref<platform::SceneObject>> _damageTexts;
};
