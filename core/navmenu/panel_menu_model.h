#pragma once

#include <list>
#include <string>

#include "core/navmenu/panel_items.h"
#include "core/util/geometry_types.h"

namespace qv::navmenu {

// What the model asks of its window. Every call happens inside a model
// operation; the defaults ignore it.
class TPanelMenuEvents {
 public:
  virtual ~TPanelMenuEvents() = default;
  virtual void Repaint() {}
  virtual void ClickItem(TXPanelItem& /*item*/) {}
  virtual void ClickGroup(TXPanelGroup& /*group*/) {}
  // The group's arrow turns: tick it with TickArrow every 30 ms, under
  // group.TimerID, until TickArrow says it stopped.
  virtual void StartArrowTimer(TXPanelGroup& /*group*/) {}
  virtual void StopArrowTimer(TXPanelGroup& /*group*/) {}
  // A displaced item slides into place: TickSlide every 50 ms.
  virtual void StartSlideTimer() {}
  virtual void StopSlideTimer() {}
};

enum class TMenuKey { Down, Up, Left, Right };

struct TMenuPoint {
  int X = 0;
  int Y = 0;
};

// Where a drag picture goes: the pointer plus this offset (client pixels).
struct TDragStart {
  TXPanelItem* Item = nullptr;
  int OffsetX = 0;
  int OffsetY = 0;
};

// The side navigation control without its window: groups of items, their
// layout in a control of a given size, scrolling, selection, the mouse and
// key rules, the arrow turn and the drag reorder. Points are client pixels;
// rectangles from GroupRect/ItemRect are in content coordinates (client y +
// ScrollOffset).
class TPanelMenuModel {
 public:
  explicit TPanelMenuModel(TPanelMenuEvents& events) : events_(events) {}
  TPanelMenuModel(const TPanelMenuModel&) = delete;
  TPanelMenuModel& operator=(const TPanelMenuModel&) = delete;

  TXPanelGroup& AddGroup();
  TXPanelItem& AddItem(TXPanelGroup& group);
  void DeleteItem(TXPanelItem& item);
  void DeleteGroup(TXPanelGroup& group);
  void Clear();
  std::list<TXPanelGroup>& Groups() { return groups_; }
  const std::list<TXPanelGroup>& Groups() const { return groups_; }

  bool ExpandGroups = true;
  bool MoveItems = true;
  bool ShowBorders = true;
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);
  // From the theme; the empty theme has a zero-width bar and no arrows.
  int ScrollBarWidth = 0;
  int UpArrowHeight = 0;
  int DownArrowHeight = 0;

  void SetSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Layout.
  int ContentHeight() const;
  bool NeedsScroll() const { return ContentHeight() > height_; }
  Rect GroupRect(const TXPanelGroup& group) const;
  Rect ItemRect(const TXPanelItem& item) const;
  TXPanelGroup* GroupAt(int x, int y);
  TXPanelItem* ItemAt(int x, int y);
  Rect ScrollBarRect() const;

  int ScrollOffset() const { return scrollOffset_; }
  void ScrollTo(int y);

  TXPanelItem* SelectedItem() const { return selected_; }
  void SelectItem(TXPanelItem* item);
  void SetExpanded(TXPanelGroup& group, bool expanded);
  // One 30-ms step of the group's arrow; false once it has stopped.
  bool TickArrow(TXPanelGroup& group);

  // Input.
  void MouseDown(int x, int y);
  // Returns the drag to start, if this move starts one (Item set).
  TDragStart MouseMove(int x, int y);
  // True when a drag was running: its picture should go home now.
  bool MouseUp(int x, int y);
  void Wheel(int delta);
  void Key(TMenuKey key);

  // The item drag, from the start threshold to the picture's arrival.
  TXPanelItem* DragItem() const { return dragItem_; }
  // The dragged item's place (client pixels) where its picture goes home:
  // its left + 6 and its top.
  TMenuPoint DragHome() const;
  void EndDrag();
  TXPanelItem* SlidingItem() const { return slideItem_; }
  int SlideStep() const { return slideStep_; }
  // How far the item is drawn from its place this frame (0 unless sliding).
  int SlideOffset(const TXPanelItem& item) const;
  bool TickSlide();
  void FinishSlide();

 private:
  int Left() const { return ShowBorders ? 1 : 0; }
  int Right() const;
  int MaxScroll() const;
  void ClampScroll();
  void ScrollIntoView(const TXPanelItem& item);
  TXPanelItem* NextItem(TXPanelItem& item);
  TXPanelItem* PreviousItem(TXPanelItem& item);
  void SelectAndClick(TXPanelItem* item);
  void KeyDown();
  void KeyUp();
  void KeyLeft();
  void KeyRight();
  void DragOver(int x, int y);
  int NextTimerId();

  TPanelMenuEvents& events_;
  std::list<TXPanelGroup> groups_;
  int itemHeight_ = 16;
  int width_ = 150;
  int height_ = 200;
  int scrollOffset_ = 0;
  TXPanelItem* selected_ = nullptr;
  TXPanelItem* pressedItem_ = nullptr;
  TXPanelGroup* pressedGroup_ = nullptr;
  TMenuPoint pressPoint_{};
  bool pressed_ = false;
  bool returning_ = false;
  TXPanelItem* dragItem_ = nullptr;
  TXPanelItem* slideItem_ = nullptr;
  int slideStep_ = 0;
  bool slideFromBelow_ = false;
  int nextTimerId_ = 10;
};

}  // namespace qv::navmenu
