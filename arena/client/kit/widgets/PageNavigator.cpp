/*
 * Keeps the current page of a book and shows it in a row of slots. Arrow presses, slot presses and
 * SetCurrentPageID all end in GoTo, which ignores the page already current and otherwise runs
 * OnPageChanged. That relabels the slots, switches the arrow images, highlights the current page
 * and tells the owner through IngredientsBook. Init comes first, since it binds the buttons and
 * the owner; UpdatePageCount then sets the range that wrapping relies on.
 */
#include "arena/client/kit/widgets/PageNavigator.h"

#include <deque>
#include <string>

#include "foundation/records/TextFormat.h"
#include "platform/base/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using Type = PageNavigatorSlot::PageNavigatorSlotType;

void PageNavigatorSlot::Init(::PageNavigator* navigator, int32_t id) {
  SlotID = id;
  PageNavigator = navigator;
  Image = Object()->GetComponent<platform::Image>();
  platform::SceneObject* first = Object()->GetChild(0);
  Text = first ? first->GetComponentInChildren<platform::Label>(true) : nullptr;
  // Init can run again for the same slot; the flag keeps a second listener from being added, which
  // would handle each press twice.
  if (first && !_bound)
    if (auto* button = first->GetComponent<platform::Button>()) {
      _bound = true;
      button->onClick.Add(this, [this] { OnSelect(); });
    }
}

void PageNavigatorSlot::SetValue(int32_t page) {
  Type = Type::Value;
  PageNumber = page;
  if (Text) Text->SetText(std::to_string(page + 1));
}

void PageNavigatorSlot::SetAsJumpToFirst() {
  Type = Type::Jump_First;
  if (Text) Text->SetText("...");
}

void PageNavigatorSlot::SetAsJumpToLast() {
  Type = Type::Jump_Last;
  if (Text) Text->SetText("...");
}

void PageNavigatorSlot::SetSelected(bool value) {
  if (Image) Image->SetEnabled(value);
  platform::Log::Debug(
      FormatText("Setting selected slot {0} to Image: {1}", {std::to_string(SlotID), value ? "True" : "False"}));
}

void PageNavigatorSlot::OnSelect() {
  if (PageNavigator) PageNavigator->SelectSlot(*this);
}

void PageNavigator::Init(PageOwner book) {
  IngredientsBook = std::move(book);
  Slots = Object()->GetComponentsInChildren<PageNavigatorSlot>(true);
  for (size_t i = 0; i < Slots.size(); ++i) Slots[i]->Init(this, static_cast<int32_t>(i));
  const size_t children = Object()->ChildCount();
  if (children > 0) {
    BtnLeft = Object()->GetChild(0)->GetComponentInChildren<platform::Button>(true);
    BtnRight = Object()->GetChild(children - 1)->GetComponentInChildren<platform::Button>(true);
    if (BtnLeft) {
      BtnLeft->onClick.Clear();
      BtnLeft->onClick.Add(this, [this] { OnLeftPressed(); });
    }
    // With a single child both lookups find the same button, which then serves as the left arrow
    // only.
    if (BtnRight && BtnRight != BtnLeft) {
      BtnRight->onClick.Clear();
      BtnRight->onClick.Add(this, [this] { OnRightPressed(); });
    }
  }
  currentPageId = -1;
}

// Past either end the page goes to the opposite end: with 5 pages, 5 gives 0 and -1 gives 4. This
// is not a modulo, so 7 gives 0 as well.
int32_t PageNavigator::Wrapped(int32_t page) const {
  if (page >= NumberOfPages) page = 0;
  if (page < 0) page = NumberOfPages - 1;
  return page;
}

void PageNavigator::GoTo(int32_t page) {
  if (page == currentPageId) return;
  currentPageId = page;
  OnPageChanged();
}

void PageNavigator::SetCurrentPageID(int32_t page) { GoTo(Wrapped(page)); }

void PageNavigator::OnLeftPressed() {
  platform::Log::Debug("Go left");
  GoTo(Wrapped(currentPageId - 1));
}

void PageNavigator::OnRightPressed() {
  platform::Log::Debug("Go right");
  GoTo(Wrapped(currentPageId + 1));
}

void PageNavigator::SelectSlot(const PageNavigatorSlot& slot) {
  switch (slot.Type) {
    case Type::Jump_Last: GoTo(NumberOfPages - 1); break;
    case Type::Jump_First: GoTo(0); break;
    case Type::Value: GoTo(Wrapped(slot.PageNumber)); break;
  }
}

void PageNavigator::SelectRightfulSlot() {
  for (PageNavigatorSlot* slot : Slots)
    if (slot->PageNumber == currentPageId) {
      SelectSlot(*slot);
      return;
    }
}

void PageNavigator::SetArrowImage(platform::Button* arrow, bool on) {
  if (!arrow) return;
  if (auto* image = arrow->Object()->GetComponent<platform::Image>()) image->SetEnabled(on);
}

void PageNavigator::OnPageChanged() {
  const int32_t c = currentPageId;
  const int32_t pages = NumberOfPages;
  const auto count = static_cast<int32_t>(Slots.size());
  platform::Log::Debug("CurrentPage: " + std::to_string(c));
  // Pages around the current one, a page either side per round; the count is checked only after
  // both sides, so the row can hold one page more than there are slots.
  std::deque<int32_t> pagesShown{c};
  int32_t remaining = count - 1;
  // With 5 slots, 10 pages and page 5 current, the rounds add 4 and 6, then 3 and 7, giving 3 to
  // 7. At page 0 only the right side grows, giving 0 to 4. The limit of 1000 rounds ends the loop
  // when both sides run out of pages before the slots are filled.
  for (int32_t k = 0; k < 1000 && remaining >= 1; ++k) {
    if (c - 1 - k >= 0) pagesShown.push_front(c - 1 - k), --remaining;
    if (c + 1 + k < pages) pagesShown.push_back(c + 1 + k), --remaining;
  }
  if (count >= 1 && pages >= 2) {
    const int32_t first = pagesShown.front(), last = pagesShown.back();
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(pagesShown.size()); ++i)
      Slots[static_cast<size_t>(i)]->SetValue(pagesShown[static_cast<size_t>(i)]);
    // A row of 3 to 7 out of 10 pages reaches neither end, so both outer slots become jumps; a row
    // of 0 to 4 changes only the last slot.
    if (first != 0 && last + 1 != pages) {
      Slots.front()->SetAsJumpToFirst();
      Slots.back()->SetAsJumpToLast();
    } else if (first != 0) {
      Slots.front()->SetAsJumpToFirst();
    } else if (last + 1 != pages) {
      Slots.back()->SetAsJumpToLast();
    }
  }
  SetArrowImage(BtnLeft, c != 0 && pages > 1);
  SetArrowImage(BtnRight, c + 1 != pages && pages > 1);
  SelectAppropriateSlot();
  // Comes last, so the slots and arrows already match the page when the owner's callback runs.
  OnPageNumberUpdated();
}

void PageNavigator::SelectAppropriateSlot() {
  for (PageNavigatorSlot* slot : Slots) slot->SetSelected(slot->PageNumber == currentPageId);
}

void PageNavigator::OnPageNumberUpdated() {
  if (IngredientsBook) IngredientsBook(currentPageId);
}

void PageNavigator::UpdatePageCount(int32_t n) {
  if (n == 0) {
    platform::Log::Debug("Page number cannot be 0");
    return;
  }
  if (n < 0) {
    platform::Log::Warning("A page navigator was given " + std::to_string(n) + " pages; it keeps its " +
                           std::to_string(NumberOfPages));
    return;
  }
  // Fetched afresh, hidden slots included, because the loop below drops the ones it hides;
  // otherwise a count that shrank could not grow back.
  Slots = Object()->GetComponentsInChildren<PageNavigatorSlot>(true);
  NumberOfPages = n;
  // Goes from the back so that erasing does not shift the indexes still to visit. With 5 slots and
  // 3 pages, slots 4 and 3 go; with one page they all do.
  for (size_t i = Slots.size(); i-- > 0;) {
    const bool active = n > 1 && static_cast<int32_t>(i) < n;
    Slots[i]->Object()->SetActive(active);
    if (!active) Slots.erase(Slots.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Set directly, because GoTo would skip the refresh when page 0 is already current, and the
  // labels depend on the new count.
  currentPageId = 0;
  OnPageChanged();
}
