/*
 * Shows pages of a backend leaderboard and turns a player's trophies into a strip of item tokens.
 * A statistic button or page arrow ends in GetLeadersFor, whose reply passes through
 * OnPlayerLeadersReceived to OnPlayerLeaderboardsFound, which fills the rows, opens the page if it
 * is hidden and sets the arrows. The statistics screen hands its pages straight to
 * OnPlayerLeaderboardsFound, so both routes share FirstIndex and LeaderboardStatisticName, from
 * which the arrows work out the next request. Init has to run before results arrive, because it
 * finds the panel and binds the buttons. A pressed row goes back to the screen, which loads that
 * player's profile.
 */
#include "arena/client/accounts/rankings/LeaderBoards.h"

#include <algorithm>

#include "arena/client/accounts/rankings/PlayerStatisticsManager.h"
#include "arena/client/data/SpritePool.h"
#include "arena/client/kit/widgets/Content.h"
#include "arena/client/kit/ports/DescriptionSeams.h"
#include "arena/client/kit/menu/SubMenu.h"
#include "arena/data/LobbyContent.h"
#include "arena/rules/GameColors.h"
#include "arena/rules/InventoryItem.h"
#include "arena/rules/ItemInfo.h"
#include "arena/rules/TrophyInfo.h"
#include "foundation/GameStringPool.h"
#include "foundation/Option.h"
#include "foundation/SoundPlayer.h"
#include "foundation/records/StringValueType.h"
#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/render/RichText.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "arena/client/kit/ports/HubPort.h"

using namespace platform;
using Board = LeaderboardStatisticName;

namespace {

// The same colour is written out in the tags of SetResult; change both together to keep the
// player's own row and the selected button's caption alike.
constexpr const char* kGold = "#ffd200ff";

// The caption is looked for on the button's first child only, so reordering the children in the
// prefab makes this return null. Callers then leave the text and colour alone.
Label* CaptionOf(Button* button) {
  if (!button) return nullptr;
  auto children = button->Object()->Children();
  return children.empty() ? nullptr : children.front()->GetComponent<Label>();
}

}  // namespace

void LeaderBoardSlot::Init(::PlayerStatisticsManager* screen) { PlayerStatisticsManager = screen; }

// Rows are reused from page to page: null clears and hides the row, an entry fills it and shows it
// again. The entry is copied, so the pointer need not outlive the call.
void LeaderBoardSlot::SetResult(const BackendLeaderboardEntry* entry) {
  // The click handler is added on the first call only; adding it for each page would make one
  // press open the profile several times.
  if (!isInitialized) {
    isInitialized = true;
    if (auto* button = Object()->GetComponent<Button>()) button->onClick.Add(this, [this] { OnPressed(); });
  }
  LeaderboardResult = entry ? std::optional(*entry) : std::nullopt;
  if (!entry) {
    Object()->SetActive(false);
    return;
  }
  // The name is a player's: shown as written, never read as markup.
  // A position below 0 (outside data) counts as the first.
  std::string title = FormatText("{0}\t{1}", {std::to_string(std::max<int64_t>(0, entry->Position) + 1),
                                             RichText::Escape(entry->DisplayName)});
  std::string score = std::to_string(entry->StatValue);
  // The player's own row is recognised by display name, not by id.
  const std::optional<std::string> own = PlayerStatisticsManager::OwnDisplayName();
  // The backend always gives a name (perhaps empty); an absent own name matches none.
  if (own && *own == entry->DisplayName) {
    // The colour tag goes round the title after the name was escaped, so this tag still works as
    // markup while anything similar inside the name stays text.
    title = FormatText("<color=#ffd200ff>{0}</color>", {title});
    score = FormatText("<color=#ffd200ff>{0}</color>", {score});
  }
  if (_titleTxt) _titleTxt->SetText(title);
  if (_scoreTxt) _scoreTxt->SetText(score);
  Object()->SetActive(true);
}

// A row without a result has nothing to open. The loading pop-up shown here stays up while the
// screen fetches the profile and is closed by the screen's reply or error handler.
void LeaderBoardSlot::OnPressed() {
  if (isDestroyed || !LeaderboardResult) return;
  PlayRankingsSound("click");
  Log::Debug(FormatText("Player  {0} Clicked!", {LeaderboardResult->DisplayName}));
  ShowRankingsLoading();
  if (PlayerStatisticsManager)
    PlayerStatisticsManager->RequestOpenPlayerViewerBy_BackendId(LeaderboardResult->PlayerId,
                                                                 LeaderboardResult->DisplayName);
}

void LeaderBoardSlot::OnPlayerDataLoaded() {
  if (isDestroyed) return;
  CloseRankingsLoading();
  PlayRankingsSound("page_flip");
}

// Rows are the direct children of the content object that carry a slot, taken in child order, so
// the first child shows the first entry of a page. Without a content object the panel has no rows.
// The list is rebuilt from empty, so a second call does not double it.
void LeaderBoardPanel::Init(::PlayerStatisticsManager* screen) {
  Slots.clear();
  auto* content = Object()->GetComponentInChildren<Content>(true);
  if (!content) return;
  for (SceneObject* child : content->Object()->Children())
    if (auto* slot = child->GetComponent<LeaderBoardSlot>()) {
      slot->PlayerStatisticsManager = screen;
      Slots.emplace_back(slot);
    }
}

// Walks the rows, not the entries: with 14 rows and 5 entries, rows 0 to 4 are filled and rows 5
// to 13 get null and hide. Entries beyond the last row are not shown. A null list counts as an
// empty page.
void LeaderBoardPanel::DisplayResults(const LeaderboardEntries* entries) {
  for (size_t i = 0; i < Slots.size(); ++i)
    if (LeaderBoardSlot* slot = Slots[i].Get())
      slot->SetResult(entries && i < entries->size() ? &(*entries)[i] : nullptr);
  if (Label* empty = _emptyTxt.Get()) empty->Object()->SetActive(!entries || entries->empty());
}

// The panel and the button list are looked up afresh on each call, while the click handlers are
// bound once, guarded by isInitialized. The screen calls this from its own Init.
void LeaderBoardManager::Init(::PlayerStatisticsManager* screen) {
  PlayerStatisticsManager = screen;
  LeaderBoardPanel = Object()->GetComponentInChildren<::LeaderBoardPanel>(true);
  if (LeaderBoardPanel) LeaderBoardPanel->Init(screen);
  // HighlightButton and OnHidden walk this list to reset the buttons, so a new statistic button
  // has to be added here as well as bound below.
  Buttons = {_btnTopStory, _btnTop1v1, _btnTopTeams, _btnCoop, _btnWorld, _btnEndless};
  if (isInitialized) return;
  isInitialized = true;
  // Takes a member function pointer so that one helper serves the statistic buttons and the
  // arrows; a button absent from the prefab is skipped.
  auto bind = [this](const Ref<Button>& button, void (LeaderBoardManager::*method)()) {
    if (button) button->onClick.Add(this, [this, method] { (this->*method)(); });
  };
  bind(_btnTopStory, &LeaderBoardManager::GetTop_Story);
  bind(_btnTop1v1, &LeaderBoardManager::GetTop_1v1);
  bind(_btnTopTeams, &LeaderBoardManager::GetTop_Teams);
  bind(_btnCoop, &LeaderBoardManager::GetTop_Coop);
  bind(_btnEndless, &LeaderBoardManager::GetTop_Endless);
  bind(_btnWorld, &LeaderBoardManager::GetTop_World);
  bind(_btnLeft, &LeaderBoardManager::GoToLeft);
  bind(_btnRight, &LeaderBoardManager::GoToRight);
}

void LeaderBoardManager::OnFirstFrame() {
  const std::pair<Ref<Button>, Board> labels[] = {{_btnTopStory, Board::Single},   {_btnTop1v1, Board::PvP_Solo},
                                                 {_btnTopTeams, Board::PvP_Team}, {_btnCoop, Board::Coop},
                                                 {_btnEndless, Board::Endless},   {_btnWorld, Board::World}};
  for (const auto& [button, statistic] : labels)
    if (Label* label = CaptionOf(button.Get()))
      label->SetText(GameStringPool::GetString(
          static_cast<StringValueType>(LeaderboardInfoServer::GetStatisticName(statistic))));
  // The button's parent is hidden, not just the button, so whatever surrounds it goes too.
  if (Option::CoopLocked && _btnCoop && _btnCoop->Object()->Parent()) _btnCoop->Object()->Parent()->SetActive(false);
}

// Clears the selection when the page is hidden, so it does not reopen with an old button still
// enlarged.
void LeaderBoardManager::OnHidden() {
  for (auto& button : Buttons) UnHighlightButton(button.Get());
}

// The start and the statistic are stored before the request goes out, because the reply carries
// entries only: the handler reads the statistic to pick the button to highlight, and the arrows
// read both to page on.
void LeaderBoardManager::GetLeadersFor(Board statistic, int32_t start) {
  FirstIndex = start;
  PlayRankingsSound("page_flip");
  LeaderboardStatisticName = statistic;
  Log::Debug(FormatText("<color=yellow> ----- LEADERS OPENINING... {0} start: {1}</color>",
                        {EnumToString(statistic), std::to_string(start)}));
  const std::optional<std::string> board = LeaderboardInfoServer::GetLeaderboardName(statistic);
  if (!board) {
    // A statistic with no leaderboard asks nothing: an empty page.
    OnPlayerLeadersReceived(nullptr);
    return;
  }
  ShowRankingsLoading();
  GameBackend::Instance().GetLeaderboard(
      *board, start, leaders_request_count, {this, [this](const LeaderboardEntries& r) { OnPlayerLeadersReceived(&r); }},
      {this, [this](const BackendError& e) { OnError(e); }});
}

void LeaderBoardManager::GoToLeft() {
  // One page back, stopping at the top: from 20 the next start is 6, and from 6 it is 0 rather
  // than -8.
  GetLeadersFor(LeaderboardStatisticName, std::max(0, FirstIndex - leaders_request_count));
}

void LeaderBoardManager::GoToRight() {
  // A page at the very end of the list stays there rather than overflowing.
  const int32_t next = FirstIndex > INT32_MAX - leaders_request_count ? FirstIndex : FirstIndex + leaders_request_count;
  GetLeadersFor(LeaderboardStatisticName, next);
}

// Must agree with the bindings in Init, or the wrong button lights up after a page loads.
Button* LeaderBoardManager::ButtonOf(Board statistic) const {
  switch (statistic) {
    case Board::Single: return _btnTopStory.Get();
    case Board::PvP_Solo: return _btnTop1v1.Get();
    case Board::PvP_Team: return _btnTopTeams.Get();
    case Board::Coop: return _btnCoop.Get();
    case Board::Endless: return _btnEndless.Get();
    case Board::World: return _btnWorld.Get();
    default: return nullptr;
  }
}

// The route for pages asked for by button or arrow. It differs from OnPlayerLeaderboardsFound by
// lighting the button of the current statistic; pages around the player skip that step.
void LeaderBoardManager::OnPlayerLeadersReceived(const LeaderboardEntries* result) {
  OnPlayerLeaderboardsFound(result);
  if (Button* button = ButtonOf(LeaderboardStatisticName)) HighlightButton(button);
}

void LeaderBoardManager::OnError(const BackendError& error) {
  Log::Warning("The leaderboard page could not be read: " + error.ErrorMessage);
  // A failed request is shown as an empty page, which also hides both arrows.
  OnPlayerLeadersReceived(nullptr);
  CloseRankingsLoading();
}

// Both routes end here. Null means no page could be had, and is shown like an empty one.
void LeaderBoardManager::OnPlayerLeaderboardsFound(const LeaderboardEntries* entries) {
  CloseRankingsLoading();
  // Keeps its own copy, since the caller's list is only borrowed for the call.
  CurrentEntries = entries ? std::optional(*entries) : std::nullopt;
  bool left = false, right = false;
  if (entries && !entries->empty()) {
    // The page's real start replaces the requested one. A page around the player may begin at
    // position 40, after which the right arrow asks from 54 and the left one from 26. A negative
    // position counts as 0.
    FirstIndex = std::max(0, entries->front().Position);
    left = FirstIndex != 0;
    // A full page is the only hint that more may follow: 14 entries show the right arrow, 13 mean
    // the list has ended.
    right = entries->size() >= static_cast<size_t>(leaders_request_count);
    for (const auto& e : *entries)
      Log::Debug(FormatText("Entry {2}: {0} value: {1}",
                            {e.DisplayName, std::to_string(e.StatValue), std::to_string(e.Position)}));
  }
  if (LeaderBoardPanel) LeaderBoardPanel->DisplayResults(entries);
  // Results may arrive while another page of the menu is open; this one then brings itself
  // forward.
  if (!Object()->ActiveInHierarchy())
    if (auto* page = Object()->GetComponent<SubMenu>()) page->GoToSubMenu(page);
  if (_btnLeft) _btnLeft->Object()->SetActive(left);
  if (_btnRight) _btnRight->Object()->SetActive(right);
}

// Makes the given button the single highlighted one. Null highlights none and so resets them all,
// which the screen uses when a score slot is pressed.
void LeaderBoardManager::HighlightButton(Button* button) {
  if (button) {
    button->Object()->SetLocalScale({1.2f, 1.2f});
    if (Label* label = CaptionOf(button)) label->SetColor(GameColors::GetColor(kGold));
    if (Graphic* image = button->TargetGraphic()) image->SetColor({1, 1, 1, 1});
  }
  for (auto& other : Buttons)
    if (other && other.Get() != button) UnHighlightButton(other.Get());
}

// Undoes the three changes HighlightButton makes: scale, image tint and caption colour. A change
// added there needs its reverse here.
void LeaderBoardManager::UnHighlightButton(Button* button) {
  if (!button) return;
  button->Object()->SetLocalScale({1, 1});
  if (Graphic* image = button->TargetGraphic()) image->SetColor({0.8f, 0.8f, 0.8f, 1});
  if (Label* label = CaptionOf(button)) label->SetColor(GameColors::GetColor("#ffffffff"));
}

void LeaderBoardManager::PlayMissSound() { PlayRankingsSound("miss", 0.5f); }

// Takes over the entry, sets its sprite and makes the token visible.
void LeaderboardToken::Init(CatalogItemExpanded::Ptr entry) {
  CatalogItemExpanded = std::move(entry);
  if (_img && CatalogItemExpanded)
    _img->SetSprite(SpritePool::GetItemSprite(CatalogItemExpanded->SpriteId().value_or("")));
  if (auto* button = Object()->GetComponentInChildren<Button>(true)) {
    // Old handlers go first, so calling Init again on the same token leaves one handler instead of
    // two.
    button->onClick.Clear();
    button->onClick.Add(this, [this] { OnPressed(); });
  }
  Object()->SetActive(true);
}

// The click sounds even when the token has no item, but then no description opens. The catalogue
// entry is wrapped in a temporary inventory item because the description is asked for with one.
void LeaderboardToken::OnPressed() {
  SoundPlayer::PlayClick();
  if (!CatalogItemExpanded) return;
  HubPort::Get().ShowItemDescription(std::make_shared<InventoryItem>(CatalogItemExpanded), DescriptionType::Nothing);
}

// Has to run before UpdateTokens: without Content, AddToken and ClearAll do nothing. The strip
// starts hidden until a player with suitable trophies is loaded.
void LeaderboardTokenManager::Init() {
  LeaderboardTokenTemplate = Object()->GetComponentInChildren<LeaderboardToken>(true);
  if (auto* content = Object()->GetComponentInChildren<::Content>(true)) Content = content->Object();
  if (Content) Content->SetActive(true);
  if (LeaderboardTokenTemplate && LeaderboardTokenTemplate->Object()->Parent())
    LeaderboardTokenTemplate->Object()->Parent()->SetActive(false);
  Object()->SetActive(false);
}

// Maps each trophy to its item, drops those without an item or catalogue entry, and shows at most
// two tokens from the rest. A null list, or one that yields no items, hides the strip.
void LeaderboardTokenManager::UpdateTokens(const std::vector<TrophyProgessData>* trophies) {
  if (!trophies) {
    Object()->SetActive(false);
    return;
  }
  std::vector<CatalogItemExpanded::Ptr> candidates;
  for (const TrophyProgessData& record : *trophies) {
    const std::optional<std::string> id = ItemInfo::GetItemFromTrophy(record.TrophyId);
    if (!id) continue;
    if (CatalogItemExpanded::Ptr entry = LobbyContent::GetCatalogItem(*id)) candidates.push_back(entry);
  }
  if (candidates.empty()) {
    Object()->SetActive(false);
    return;
  }
  ClearAll();
  // Returns the first match, so a trophy held twice still gives one token.
  auto first = [&](const char* id) -> CatalogItemExpanded::Ptr {
    for (auto& c : candidates)
      if (c->ItemId() == id) return c;
    return nullptr;
  };
  if (auto dev = first("484")) AddToken(dev, 1);
  // The order of the list is the order of preference, and the break keeps just one. With items
  // 484, 486 and 487 held, the strip shows 484 and 486.
  for (const char* rank : {"485", "486", "487"})
    if (auto best = first(rank)) {
      AddToken(best, 1);
      break;
    }
  Object()->SetActive(true);
}

// Removes the tokens of the previous player. The template is spared even if it lies under Content.
// The tokens are collected before the first is destroyed, so the loop does not depend on the
// changing child list.
void LeaderboardTokenManager::ClearAll() {
  if (!Content) return;
  auto tokens = Content->GetComponentsInChildren<LeaderboardToken>(true);
  for (auto it = tokens.rbegin(); it != tokens.rend(); ++it)
    if (*it != LeaderboardTokenTemplate.Get()) SceneObject::Destroy((*it)->Object());
}

void LeaderboardTokenManager::AddToken(CatalogItemExpanded::Ptr entry, int32_t /*qty*/) {
  if (!Content) return;
  SceneObject* copy = Templates::Instantiate(TokenTemplate, Content.Get());
  // If the prefab gives no object, or one without a token component, the entry is dropped.
  if (auto* token = copy ? copy->GetComponent<LeaderboardToken>() : nullptr) token->Init(std::move(entry));
}
