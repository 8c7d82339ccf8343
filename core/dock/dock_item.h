#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "core/dock/minimized_window.h"
#include "core/graphics/bitmap_handle.h"
#include "core/stacks/stack_entry.h"

namespace qv {

class TfrmStack;

// A stack's StackShow: 0 chosen by its size, 1 fan, 2 grid, 3 menu.
inline constexpr uint8_t kStackViewMenu = 3;

// One icon on the dock. Records are created and linked only by TDockList,
// which owns them; every other part of the program reads and writes the
// fields directly. Texts are UTF-8.
struct TDock {
  TDock() = default;
  // Linked records must stay where the list put them.
  TDock(const TDock&) = delete;
  TDock& operator=(const TDock&) = delete;

  std::string Caption;
  std::string Cmd;
  std::string Arguments;
  std::string WorkDir;
  // The drawing code relies on these two always being there.
  BitmapPtr DisplayImage = NewBlankBitmap(1, 1);
  BitmapPtr ReflectionImage = NewBlankBitmap(1, 1);
  BitmapPtr StackIconImage;
  std::string StackIcon;
  std::string Icon;
  int32_t DockletIndex = -1;
  int32_t DockletID = -1;
  // Derived from MinMaxWindow so the two can never disagree.
  bool IsMinimizedWindow() const { return MinMaxWindow != nullptr; }
  std::unique_ptr<MinimizedWindow> MinMaxWindow;
  bool IsLocked = false;
  bool IsBreak = false;
  // True exactly while the list's launch records hold one for this item.
  bool Launching = false;
  bool IsDirectory = false;
  bool IsStack = false;
  bool IsRunning = false;
  bool StackOpen = false;
  uint8_t StackType = 0;
  bool StackIsFolder = false;
  uint8_t StackShow = 0;
  uint8_t StackSort = 0;
  std::list<TStack> StackItems;
  TfrmStack* StackWindow = nullptr;  // not owned; set while the window exists
  BitmapPtr Image;
  TDock* Prev = nullptr;
  TDock* Next = nullptr;
};

}  // namespace qv
