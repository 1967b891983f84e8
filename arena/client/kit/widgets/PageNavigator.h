#pragma once
// A row of numbered page buttons between a left and a right arrow, with "..." slots that jump to
// the first and the last page. Its owner (a book of pages) sets the page count and hears which
// page is current.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/SceneObject.h"

namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

class PageNavigator;

class PageNavigatorSlot : public platform::Component {
 public:
  enum class PageNavigatorSlotType : int32_t { Value = 0, Jump_First = 1, Jump_Last = 2 };

  int32_t SlotID = 0;
  PageNavigatorSlotType Type = PageNavigatorSlotType::Value;
  int32_t PageNumber = 0;
  platform::Image* Image = nullptr;
  platform::Label* Text = nullptr;
  ::PageNavigator* PageNavigator = nullptr;

  void Init(::PageNavigator* navigator, int32_t id);
  void SetValue(int32_t page);
  void SetAsJumpToFirst();
  void SetAsJumpToLast();
  void SetSelected(bool value);
  void OnSelect();

 private:
  bool _bound = false;
};

class PageNavigator : public platform::Component {
 public:
  // The book of pages: told the page that became current.
  using PageOwner = std::function<void(int32_t page)>;

  std::vector<PageNavigatorSlot*> Slots;
  int32_t NumberOfPages = 0;
  int32_t currentPageId = -1;
  platform::Button* BtnLeft = nullptr;
  platform::Button* BtnRight = nullptr;
  PageOwner IngredientsBook;

  void Init(PageOwner book);
  void UpdatePageCount(int32_t n);
  int32_t CurrentPageID() const { return currentPageId; }
  void SetCurrentPageID(int32_t page);
  void OnLeftPressed();
  void OnRightPressed();
  void SelectSlot(const PageNavigatorSlot& slot);
  void SelectRightfulSlot();
  void OnPageChanged();
  void SelectAppropriateSlot();
  void OnPageNumberUpdated();

 private:
  int32_t Wrapped(int32_t page) const;
  void GoTo(int32_t page);
  void SetArrowImage(platform::Button* arrow, bool on);
};
