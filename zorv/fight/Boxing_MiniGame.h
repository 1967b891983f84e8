#pragma once
// The fight screen of a fight node: background and opponent from the node, keyboard and pointer
// routed to blocks and punches, pause, interval damage of effects, combos with the announcer,
// the crowd, weak spots, and at the end the fight's rewards and records.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "zorv/boxing/BoxingFight.h"

namespace platform {
class SpriteRenderer;
}
class Boxer_Player;
class UI_Boxing;
class WeakSpot;
class ZorvSpectator;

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
  // The block zones' centres: Up, Down, Left, Right.
  platform::Vector2 _blockCentres[4] = {{0, 2}, {0, -1}, {-3, 0}, {3, 0}};
  int32_t _combo = 0, comboMax = 0;

  bool IsBlocking() const { return _isBlocking; }
  bool ControlsActive() const { return IsActive() && !IsPaused; }
  void TryBlock(Direction d);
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
  // Thrown objects under a tap are caught first; the crowd's throws are not part of this screen.
  bool CatchThrownObjects(platform::Vector2) { return false; }

  // Combos: the count, its announcer word and colour.
  void SetCombo(int32_t value);
  static std::string ComboWord(int32_t combo);
  static platform::Color GetComboColor(int32_t combo);
  // The crowd's chance of a throw, tried with this percent.
  void OnSpectatorThrow(int32_t chance) { (void)chance; }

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
  void ShowDamageText(const std::string& text, float x, float y, float scale) override;
  void ApplyDamage(const ZorvEffectInformation& buff) override;
  void ApplyDamage(float damage, ZorvDamageType type);
  // A completed cast: the spell's picture pops up and the run counts the spell.
  void OnSpellCast(const ZorvSpellData& spell);
  ClipPtr MusicClip() const override;

 protected:
  void Initialise() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  void LoadGameData();
  void LoadOpponent(BoxerUnitType kind);
  // Adds the fight's punches to the player's totals, once: a lost fight counts them before the
  // run's game over reads them.
  void CountHitTotals(int32_t received, int32_t thrown, int32_t landed);
  bool _hitTotalsCounted = false;
  bool _isBlocking = false;
  int32_t _seenCombo = 0;
};
