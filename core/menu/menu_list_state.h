#pragma once

// The insides of entries and lists, shared by the files of the menu.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/menu/menu_layout.h"
#include "core/menu/menu_look.h"
#include "core/menu/menu_platform.h"
#include "core/menu/popup_menu.h"

namespace qv {

struct TXMenuItem::State {
  std::string caption;
  bool checked = false;
  bool visible = true;
  int index = -1;
  TXMenuItems* parent = nullptr;
  std::unique_ptr<TXMenuItems> subItems;
};

// Hiding a list directly tells the owner and plays a sound; the lists below
// it go quietly.
enum class HideKind { Direct, Quiet };

struct TXMenuItems::State final : MenuListEvents {
  State(TXMenuItems& list, MenuPlatform& platform, TXPopupMenu* menu, TXMenuItem* parentItem);
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State();

  // MenuListEvents
  void Hover(int32_t x, int32_t y) override;
  void Press(int32_t x, int32_t y) override;
  void Leave() override;
  void TimerFired(MenuTimer timer) override;
  void FocusLost(FocusTaker taker) override;

  void Popup(int32_t x, int32_t y);
  void Hide(HideKind kind);
  void Clear();
  // The list object is going away: hide the tree quietly and cut the links
  // that would lead back to it or to the menu.
  void Retire();

  // Redraws entry i into the picture without pushing it.
  void DrawEntry(int32_t index);
  // Measures again and redraws the picture without pushing it.
  void Remeasure();

  MenuLevel Level() const { return parentItem ? MenuLevel::Sub : MenuLevel::Root; }
  TXMenuItems* ParentList() const;

  // Null once the list object is gone and this only waits to be freed.
  TXMenuItems* self;
  MenuPlatform& platform;
  TXPopupMenu* menu;
  TXMenuItem* parentItem;
  uint64_t id = 0;
  std::vector<std::unique_ptr<TXMenuItem>> items;
  std::unique_ptr<MenuListWindow> window;
  Rect bounds;  // on the screen
  MenuDirection direction = MenuDirection::RightDown;
  int32_t itemIndex = -1;
  int32_t fadeStep = 0;
  bool shown = false;

 private:
  std::vector<MenuEntryShape> Shapes() const;
  std::vector<Rect> ItemRects() const;
  MenuListLook Look() const;
  int32_t HitTest(int32_t x, int32_t y) const;
  bool AnyVisible() const;
  void Measure();
  void RedrawAll();
  void SetHighlight(int32_t index);
  void HideSubMenuOf(int32_t index);
  void OpenHighlightedSubMenu();
  void CloseWholeMenu();
  void ClearQuietly();
  void DetachMenu();
  bool Valid(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(items.size());
  }
  bool Holds(const TXMenuItem* entry) const;
};

}  // namespace qv
