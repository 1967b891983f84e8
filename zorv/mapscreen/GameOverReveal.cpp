/*
 * Copies the run's end values into the game-over overlay and reveals its lines one by one, each
 * line starting the next. Initialise hides the lines and schedules the first ShowNext; after that
 * the chain runs through the callback given to a line's roll or through a short delay.
 * BuildGameOverUI sets the order by appending to _objectsToShow, and the roll type on each line
 * tells ShowNext which value to put there.
 */
#include "zorv/mapscreen/GameOverReveal.h"

#include <cmath>
#include <cstdio>

#include "foundation/TextUpdater.h"
#include "foundation/GameStringPool.h"
#include "foundation/core/Updater.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "zorv/mapscreen/ZorvWidgets.h"
#include "zorv/play/ZorvSpritePool.h"
#include "zorv/run/MiniGameManager.h"
#include "zorv/run/ZorvGameManager.h"

using namespace platform;
using RollType = ZorvTextValueRoll::ZorvTextValueRollType;


// Rounding happens here and not in the format: 61.25 becomes 612.5 tenths, rounds to 613 and
// prints as 61.3, where printing 61.25 directly could give 61.2. NaN and infinity count as 0, so
// the line still shows a number.
std::string UI_GameOver::HitRateText(float rate) {
  if (!std::isfinite(rate)) rate = 0;
  // One decimal, halves away from zero.
  const double tenths = std::round(static_cast<double>(rate) * 10);
  char number[32];
  std::snprintf(number, sizeof number, "%.1f", tenths / 10);
  return FormatText(GameStringPool::GetString(StringValueType::ZORV_GAME_OVER_HIT_RATE), {number});
}

std::string UI_GameOver::HitsReceivedText(int32_t hits) {
  return FormatText(GameStringPool::GetString(StringValueType::ZORV_GAME_OVER_HITS_RECEIVED), {std::to_string(hits)});
}

void UI_GameOver::Initialise() {
  MiniGameUI::Initialise();
  // The screen needs its own copies because the gold line resets the run's cache while later lines
  // are still waiting. Without a run the fields keep their zeros.
  if (const auto& run = ZorvGameManager::GameData) {
    score = run->EndGameScore;
    gold = run->EndGameGold;
    gem = run->EndGameGem;
    hitRate = run->EndHitRate;
    hitsReceived = run->EndGameHits;
  }
  CursorManager::SetCursorType(CursorManager::CursorType::Default);
  for (auto& line : _objectsToShow)
    if (line) line->SetActive(false);
  Updater::InvokeOnDelay([this] { ShowNext(); }, FirstLineDelay, this);
}

void UI_GameOver::ShowNext() {
  ++index;
  if (index < 0 || index >= static_cast<int>(_objectsToShow.size())) return;
  SceneObject* line = _objectsToShow[static_cast<size_t>(index)].Get();
  if (!line) return;
  line->SetActive(true);
  auto* roll = line->GetComponentInChildren<ZorvTextValueRoll>(true);
  if (!roll) return;
  auto next = [this] { ShowNext(); };
  switch (roll->Type()) {
    // The callback goes along with the value, so the next line waits until this number has
    // finished counting.
    case RollType::Score: roll->SetValue(score, next); break;
    case RollType::Gold:
      // The roll receives the screen's copy of the gold, so resetting the run's cache just below
      // does not disturb the count.
      roll->SetValue(gold, next);
      ZorvStats::ShowCurrency();
      ZorvGameManager::ResetCache();
      break;
    case RollType::Gem:
      // Gems earned in a run are not counted on this screen: the line goes again at once.
      roll->SetMethod(next);
      line->SetActive(false);
      ZorvGameManager::ResetCache();
      break;
    // SetString takes no callback, so the delay of 0.1 s carries the chain on; without it the
    // reveal would stop at this line.
    case RollType::HitRate:
      roll->SetString(HitRateText(hitRate));
      Updater::InvokeOnDelay(next, LineDelay, this);
      break;
    case RollType::Hits_Received:
      roll->SetString(HitsReceivedText(hitsReceived));
      Updater::InvokeOnDelay(next, LineDelay, this);
      break;
    // No value to show: the roll gets just the callback, so the chain moves on.
    case RollType::Null: roll->SetMethod(next); break;
  }
}

void UI_GameOver::OnReturn() { ZorvGameManager::GoToTapScreen(); }

namespace {
Label* AddLabel(SceneObject* parent, const std::string& name, const std::string& text, float size, Vector2 box,
                Vector2 at, TextAnchor anchor, Color colour) {
  Label* label = DefaultControls::CreateLabel(parent, name, text, size, box);
  label->SetAlignment(anchor);
  label->SetColor(colour);
  RectTransform::Get(label->Object())->SetAnchoredPosition(at);
  return label;
}

// A line of a caption on the left and a rolling number on the right, under an icon.
SceneObject* AddValueLine(UI_GameOver* ui, SceneObject* root, const std::string& name, StringValueType caption,
                          ZorvIconName icon, RollType type, float y) {
  const Color paper{0.95f, 0.93f, 0.87f, 1};
  Image* back = DefaultControls::CreateImage(root, name, {900, 96}, {0.16f, 0.12f, 0.14f, 0.85f});
  // The backing is decoration and must not take pointer events.
  back->SetRaycastTarget(false);
  RectTransform::Get(back->Object())->SetAnchoredPosition({0, y});
  Image* picture = DefaultControls::CreateImage(back->Object(), "Icon", {72, 72});
  picture->SetSprite(ZorvSpritePool::GetZorvIcon(icon));
  RectTransform::Get(picture->Object())->SetAnchoredPosition({-390, 0});
  SetKeyedText(AddLabel(back->Object(), "Caption", GameStringPool::GetString(caption), 52, {460, 90}, {-100, 0},
                        TextAnchor::MiddleLeft, paper),
               caption);
  Label* value = AddLabel(back->Object(), "Value", "0", 60, {300, 90}, {280, 0}, TextAnchor::MiddleRight,
                          {1, 0.85f, 0.35f, 1});
  value->SetBold(true);
  // The roll sits on the very object that is added to the list, where ShowNext looks for it.
  auto* roll = back->Object()->AddComponent<ZorvTextValueRoll>();
  roll->_type = type;
  roll->_text = value;
  ui->_objectsToShow.emplace_back(back->Object());
  return back->Object();
}

// A grey line of text filled whole by its roll.
void AddTextLine(UI_GameOver* ui, SceneObject* root, const std::string& name, RollType type, float y) {
  // The label is itself the line, with no backing or caption. It starts empty because the
  // localised text arrives whole, number included, when the line is revealed.
  Label* text = AddLabel(root, name, "", 44, {900, 64}, {0, y}, TextAnchor::MiddleCenter, Color::White());
  auto* roll = text->Object()->AddComponent<ZorvTextValueRoll>();
  roll->_type = type;
  roll->_text = text;
  ui->_objectsToShow.emplace_back(text->Object());
}

// The order of the calls below is the order of the reveal; the y positions only place the lines.
// Moving a call changes when its line appears, not where.
void BuildGameOverUI(SceneObject& root) {
  auto* rect = root.AddComponent<RectTransform>();
  // Anchors at opposite corners with no extra size stretch the root over its whole parent.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  auto* ui = root.AddComponent<UI_GameOver>();
  ui->_type = MiniGameType::GameOver;
  Image* skull = DefaultControls::CreateImage(&root, "Icon", {150, 150});
  skull->SetSprite(ZorvSpritePool::GetZorvIcon(ZorvIconName::Cross));
  RectTransform::Get(skull->Object())->SetAnchoredPosition({0, 370});
  ui->_title = AddLabel(&root, "Title", GameStringPool::GetString(StringValueType::DEFEAT), 120, {1400, 190},
                        {0, 210}, TextAnchor::MiddleCenter, {0.92f, 0.32f, 0.3f, 1});
  SetKeyedText(ui->_title.Get(), StringValueType::DEFEAT);
  ui->_title->SetBold(true);
  // The value lines are 110 apart and 96 high, which leaves a gap of 14 between them.
  AddValueLine(ui, &root, "Score", StringValueType::SCORE, ZorvIconName::Crown, RollType::Score, 60);
  AddValueLine(ui, &root, "Gold", StringValueType::GOLD, ZorvIconName::Coin, RollType::Gold, -50);
  // Shown only for the moment it takes to hide it again, so it shares the next line's place.
  AddValueLine(ui, &root, "Gem", StringValueType::ZORV_GEMS, ZorvIconName::Gem, RollType::Gem, -160);
  AddTextLine(ui, &root, "HitRate", RollType::HitRate, -150);
  AddTextLine(ui, &root, "HitsReceived", RollType::Hits_Received, -215);
  // The last line carries no roll: the reveal stops on the way back.
  Button* back = DefaultControls::CreateButton(&root, "ReturnButton", GameStringPool::GetString(StringValueType::CONTINUE),
                                               {420, 110});
  SetKeyedCaption(back->Object(), StringValueType::CONTINUE);
  RectTransform::Get(back->Object())->SetAnchoredPosition({0, -370});
  // The button is registered twice: as the way back, and as the last line so that it stays hidden
  // until the results have been shown.
  ui->_returnButton = back->Object();
  ui->_objectsToShow.emplace_back(back->Object());
}
}  // namespace

void RegisterGameOverScreen() {
  Templates::Register(std::string(MiniGameManager::PrefabFolder) + "/GameOverUI", BuildGameOverUI);
}
