#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/dock/dock_item.h"
#include "core/dock/slot_placement.h"
#include "win/dock/caption_bubble.h"
#include "win/dock/dirty_rect.h"
#include "win/dock/render_context.h"
#include "win/dock/scaled_picture.h"
#include "win/graphics/gdip_dib.h"

namespace qv::win {

// What other parts of the program add to the drawing. An unset hook does
// nothing: a docklet without a picture is drawn blank.
struct RenderHooks {
  // The picture a docklet instance shows now, handed over to the renderer.
  std::function<BitmapPtr(const TDock&)> DockletPicture;
  // Brings a docklet's Caption up to date before its caption is drawn.
  std::function<void(TDock&)> RefreshDockletCaption;
  // Moves an open stack window along with its slot.
  std::function<void(TfrmStack&)> PlaceStackWindow;
  // Whether the path is an existing folder: a shell drag over such an item
  // darkens it, as it takes the files. Asks the file system unless
  // replaced.
  std::function<bool(const std::string&)> FolderExists;
  // The item the drag window carries, if any: its slot stays empty
  // meanwhile.
  std::function<const TDock*()> CarriedItem;
};

// Whether DrawPanel pushes the panel to the layer window at once.
enum class PanelPush { Now, Later };
// Whether PrepareItem draws the item's slot once its pictures are composed,
// or leaves that to a later draw.
enum class SlotDraw { Now, Later };

// Draws the dock into its two surfaces and pushes them to the two layered
// windows: the skin panel into PanelSurface (shown by the layer window) and
// the icons, reflections, running indicators and hover caption into
// IconSurface (shown by the dock window above it).
//
// Each item's pictures are composed once at the largest size it is drawn at
// (PrepareItem); a pointer move only scales them into their slots
// (RepaintNeighbours, DrawCaption) and pushes the part that changed
// (CommitIcons). Everything runs on the main thread, except that a docklet
// may ask for a redraw from its own thread; RepaintAll, RebuildAll,
// RepaintNeighbours and RedrawDocklet hold RepaintLock, which the holding
// thread may take again.
class TDockRenderer {
 public:
  // The context must outlive the renderer.
  explicit TDockRenderer(RenderContext& context);
  TDockRenderer(const TDockRenderer&) = delete;
  TDockRenderer& operator=(const TDockRenderer&) = delete;

  // Both surfaces take the dock window's size; the next push is whole.
  void Resize(int width, int height);

  // The skin panel, tiled or stretched, at the panel opacity; pushed with
  // CommitPanel when asked to.
  void DrawPanel(PanelPush push);
  // Whole PanelSurface to the layer window. False when it would not take it.
  bool CommitPanel();
  // What changed in IconSurface since the last push, to the dock window.
  bool CommitIcons();

  // Composes the item's DisplayImage and ReflectionImage, then DrawItem
  // when asked to. Nothing for null.
  void PrepareItem(TDock* item, SlotDraw draw);
  // Gives the item copies of `twin`'s composed pictures: for items whose
  // pictures are known to look alike, such as the same placeholder.
  void PrepareItemAs(TDock* item, const TDock& twin);
  // While on, composing an item keeps its caption for WarmCaptions instead
  // of drawing the bubble there and then: the first frame needs no caption.
  void DeferCaptions(bool on) { deferCaptions_ = on; }
  // Draws the bubbles of the captions kept while deferring.
  void WarmCaptions();
  // One slot into IconSurface, without pushing it.
  void DrawItem(TDock* item);
  // The hover caption of HoverItem, without pushing it.
  void DrawCaption();
  // Erases a shown caption.
  void ClearCaption();
  // Clears IconSurface, draws every item and the caption, pushes it all.
  void RepaintAll();
  // Composes every item's pictures again (after an option or size change).
  void RebuildAll();
  // With magnification on: the item and the two on each side of it, the
  // only slots a pointer move changes.
  void RepaintNeighbours(TDock* item);
  // Every item, without clearing or pushing.
  void DrawAll();
  // Clears the item's slot over the full height (no commit).
  void EraseColumnOf(const TDock* item);
  // Clears IconSurface outside the panel's inner width, where icons may
  // have stood before the panel narrowed.
  void EraseOutsidePanel();

  // A docklet's slot, Q x Q from its top-left corner (Q the large icon size
  // with magnification, else the icon size). False, leaving rect alone,
  // when no item is that instance.
  bool DockletItemRect(int32_t dockletIndex, int32_t dockletId, RECT& rect) const;
  // A docklet's own redraw request: compose and draw it, the caption, push.
  void RedrawDocklet(int32_t dockletIndex, int32_t dockletId);

  const RECT& CaptionRect() const { return captionRect_; }
  std::recursive_mutex& RepaintLock() { return repaintLock_; }

  RenderHooks Hooks;
  TGdipDIB IconSurface;
  TGdipDIB PanelSurface;

 private:
  // An item's pictures as its slot last showed them.
  struct SlotPictures {
    TScaledPicture Display;
    TScaledPicture Reflection;
    TScaledPicture Indicator;
  };

  // Drawing one slot (item_painter.cpp).
  bool Skipped(const TDock& item) const;
  bool Darkened(const TDock& item) const;
  void EraseColumn(const RECT& slot);
  void DrawPicture(TScaledPicture& kept, const TGdipBitmap& picture, const RECT& box, uint8_t alpha,
                   float brightness);
  void DrawSeparator(const TDock& item, SlotPictures& kept, const RECT& slot);
  void DrawIndicator(const TDock& item, SlotPictures& kept, const RECT& icon);
  // What moves the item's pictures away from its slot now.
  SlotMotion MotionOf(const TDock& item) const;
  // Drops what was kept for items no longer on the dock.
  void ForgetGoneItems();
  // Draws the item's caption bubble ahead of the first hover.
  void PrepareCaption(const TDock& item);

  TDock* FindDocklet(int32_t dockletIndex, int32_t dockletId) const;
  RECT SlotOf(const TDock& item) const;
  void Erase(const RECT& rect);

  RenderContext& context_;
  std::recursive_mutex repaintLock_;
  DirtyRect dirty_;
  // The window the last push reached; another one needs a whole push.
  HWND pushedWindow_ = nullptr;
  RECT captionRect_{};
  TCaptionBubble bubble_;
  bool deferCaptions_ = false;
  // Texts, not items: an item may be freed before its caption is warmed.
  std::vector<std::string> deferredCaptions_;
  TPictureScaler scaler_;
  std::unordered_map<const TDock*, SlotPictures> slotPictures_;
  std::vector<uint32_t> captionPixels_;
};

}  // namespace qv::win
