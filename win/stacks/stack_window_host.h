#pragma once

#include <windows.h>

#include <string>

#include "core/dock/dock_item.h"
#include "core/menu/menu_platform.h"
#include "core/util/geometry_types.h"

namespace qv {

class TfrmHotText;

// Whether the dock window takes the foreground back after a stack came to
// the front.
enum class KeepDockFocus { No, Yes };

// Where a stack window stands: its dock item's slot in dock window
// coordinates, the dock window's top and the screen's width.
struct StackAnchor {
  Rect Slot;
  int32_t DockTop = 0;
  int32_t ScreenWidth = 0;
};

// What a stack window asks of the dock window. Every call comes on the UI
// thread; none of them frees the window that makes it.
class StackWindowHost {
 public:
  virtual ~StackWindowHost() = default;

  virtual StackAnchor AnchorOf(const TDock& item) = 0;
  // An entry was clicked and the window began to close: the item shows
  // closed again and the window is watched until it has hidden.
  virtual void EntryChosen(TfrmStack& window) = 0;
  // A close requested while opening runs now that the window is open.
  virtual void CloseWhenShownDue(TfrmStack& window) = 0;
  // The hide animation ended: the window is hidden and waits to be freed.
  virtual void StackHidden(TfrmStack& window) = 0;
  virtual void ActivateStack(TDock* item, KeepDockFocus keep) = 0;
  // The entry is about to be freed: every window of its item lets go of it
  // and the icon worker withdraws its picture.
  virtual void EntryFreeing(TDock& item, const TStack& entry) = 0;
  // An entry was deleted from the window's menu: the items are saved.
  virtual void EntriesChanged(TDock& item) = 0;
  // The last entry went: the window is hidden already and must be freed
  // from outside its own call.
  virtual void StackEmptied(TfrmStack& window) = 0;
  virtual void GiveDockFocus() = 0;
  // The window lost the focus to `receiving`: the dock treats it as its own
  // loss, later, outside the window's call.
  virtual void StackFocusLost(HWND receiving) = 0;
  virtual HWND DockHandle() const = 0;
  virtual MenuPlatform& Menus() = 0;
  virtual std::string Text(int textId) = 0;
  virtual void PlayStackSound(const char* event) = 0;
  // The program's one label for whole grid captions; null when it could
  // not be made.
  virtual TfrmHotText* HoverCaption() = 0;
  // Whether a held press on an entry with this command opens the preview
  // (a picture or a video), and the preview itself.
  virtual bool Previewable(const std::string& cmd) = 0;
  virtual void PreviewFile(const std::string& cmd) = 0;
  // The item editor for one of the window's entries. True when OK changed
  // the entry: its picture is made anew and the items are saved; the window
  // redraws it.
  virtual bool EditEntry(TfrmStack& window, TStack& entry) = 0;
};

}  // namespace qv
