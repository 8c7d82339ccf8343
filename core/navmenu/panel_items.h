#pragma once

#include <list>
#include <memory>
#include <string>

namespace qv {
// The picture stays opaque here; the Windows side draws it.
class TGdipBitmap;
}  // namespace qv

namespace qv::navmenu {

struct TXPanelGroup;

struct TXPanelItem {
  std::string Caption;
  // The owner's key for the item (the settings dialog keeps a page name here).
  std::string Name;
  // Shared with whoever else shows the same image, so it is disposed once,
  // by the last holder.
  std::shared_ptr<TGdipBitmap> Picture;
  TXPanelGroup* Group = nullptr;
};

struct TXPanelGroup {
  std::string Caption;
  std::string Name;
  bool Expanded = false;
  bool Animating = false;
  // Arrow angle in steps of 22.5 degrees: 0 points right (collapsed), 4 down.
  int ArrowStep = 0;
  int TimerID = 0;
  // A list so that items keep their address while others come, go or move.
  std::list<TXPanelItem> Items;
};

constexpr int kHeaderHeight = 16;
constexpr int kGroupGap = 10;
constexpr int kArrowSteps = 4;

}  // namespace qv::navmenu
