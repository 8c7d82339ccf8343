#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/graphics/argb.h"
#include "core/menu/popup_menu.h"
#include "core/stacks/fan_layout.h"
#include "core/stacks/grid_layout.h"
#include "core/stacks/stack_hit_map.h"
#include "core/stacks/stack_window_anim.h"
#include "core/stacks/stack_window_entries.h"
#include "core/stacks/stack_window_setup.h"
#include "win/common/window_base.h"
#include "win/dock/scaled_picture.h"
#include "win/graphics/gdip_dib.h"
#include "win/stacks/stack_window_host.h"

namespace qv {

// The fan or grid of one open stack: a borderless, topmost, per-pixel-alpha
// tool window, made when the stack opens and freed by the dock after it
// has hidden again. Its options are copied when it is made.
class TfrmStack : public win::TWindowBase {
 public:
  enum Timer : UINT_PTR {
    TimerShow = 1,
    TimerHide = 2,
    TimerHotStackMove = 3,
    TimerHotStackShow = 4,
    TimerHotText = 5,
    WaitForPreviewTimer = 6
  };
  static constexpr UINT kStepMs = 30;

  TfrmStack(StackWindowHost& host, TDock& item, StackWindowSetup setup);
  ~TfrmStack() override;

  bool Create();

  // Chooses the view, lays out, shows the window and starts the show
  // animation; nothing for a stack without entries.
  void OpenStack();
  // Starts the hide animation; nothing when hidden.
  void CloseStack();
  // Follows the dock item's slot.
  void PlaceWindow();
  void SetWindowAlpha(uint8_t alpha);
  // A close asked for while the window opens runs once it is open.
  void CloseWhenShown() { anim_.CloseWhenShown(); }
  // Hides at once and stops every timer (the item is going).
  void Vanish();
  // The entry is about to be freed.
  void EntryFreeing(const TStack& entry);
  // The stack's entries were replaced (its folder changed): the window lets
  // go of the old ones and, while it shows, lays the new ones out.
  void EntriesRefilled();
  // A picture of an entry arrived.
  void EntryPictureChanged(const TStack& entry);

  TDock& Dock() const { return dock_; }
  bool Busy() const { return anim_.Busy(); }
  // True while one of its own handlers runs: it must not be freed then.
  bool InCall() const { return callDepth_ > 0; }
  uint8_t WindowAlpha() const { return windowAlpha_; }
  StackView View() const { return view_; }
  int32_t Step() const { return anim_.Step(); }
  const StackEntryRefs& Refs() const { return refs_; }
  // The entry under a window point, or null.
  TStack* EntryAt(int x, int y);
  Rect EntryRect(int32_t index) const;
  // The pointer left the entries: the highlight fades and the whole-caption
  // label hides.
  void EndHover();

  TGdipDIB Surface{1, 1};
  const TStackHitMap& HitMap() const { return hitMap_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void LayoutWindow();
  void RenderAll(bool rebuild);
  void BuildEntryImage(TStack& entry);
  void DrawEntry(TStack& entry, int32_t index, bool erase);
  void DrawFanEntry(TStack& entry, int32_t index);
  void DrawGridEntry(TStack& entry, int32_t index, bool erase);
  // Scales in memory, as the dock does: a grid opening draws every entry
  // each frame, and GDI+ needs a millisecond for each under Wine.
  void DrawScaled(const TGdipBitmap& picture, const RECT& box, uint8_t alpha, float brightness);
  void ScaleInto(TGdipBitmap& display, const TGdipBitmap& source);
  void DrawGridPanel();
  bool EntryVisible(int32_t index) const;
  bool Present();
  void RedrawEntry(TStack& entry);
  void MoveOpenFolderEntry(bool toFront);
  void FreeDisplayImages();
  void StopTimers(StackEntryTimer timers);

  // The grid's hover highlight.
  Argb PanelColour() const;
  void FollowHover(TStack* entry);
  void OnHotMoveTick();
  void OnHotShowTick();
  void EraseHover();
  void DrawHoverHighlight();
  // The whole-caption label for a cut grid caption.
  void FollowCaption(TStack* entry);
  void OnHotTextTick();
  void HideHoverCaption();

  void OnShowTick();
  void OnHideTick();
  void OnButtonDown(UINT message, POINT at);
  void OnLeftUp(POINT at);
  void OnMouseMove(POINT at);
  void OnMouseLeave();
  // A press held on a picture or video opens the preview.
  void OnPreviewWaitTick();
  void ReleasePress();
  void DragEntryOut(TStack& entry);
  void PopupEntryMenu();
  void BuildMenu();
  void DeleteMenuEntry();
  void EditMenuEntry();
  int32_t IndexOf(const TStack* entry) const;
  TStack* EntryAtIndex(int32_t index);

  StackWindowHost& host_;
  TDock& dock_;
  StackWindowSetup setup_;
  StackView view_ = StackView::Fan;
  StackAnimation anim_;
  StackEntryRefs refs_;
  uint8_t windowAlpha_ = kActiveStackAlpha;
  FanShape fan_;
  GridShape grid_;
  Size size_;
  int32_t dockGap_ = 0;
  bool drawHitMap_ = false;
  TStackHitMap hitMap_;
  win::TPictureScaler scaler_;
  win::TScaledPicture scaled_;
  bool mouseIsDown_ = false;
  POINT mouseDownPos_{};
  bool visible_ = false;
  int callDepth_ = 0;
  Rect hotRect_;
  Rect hotFrom_;
  Rect hotTo_;
  int32_t hotLevel_ = 0;
  bool hotFadingOut_ = false;
  int32_t hotMoveStep_ = 8;
  bool hotShowRunning_ = false;
  std::unique_ptr<TXPopupMenu> popupMenu_;
};

}  // namespace qv
