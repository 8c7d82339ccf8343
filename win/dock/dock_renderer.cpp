/*
 * Handles the dock's drawing as a whole: sizing the surfaces, repainting or rebuilding the row,
 * redrawing one docklet and pushing the result to the windows. Drawing changes the surfaces first,
 * and CommitIcons then sends what dirty_ has gathered. CommitIcons takes no lock itself;
 * RepaintAll and RedrawDocklet call it while holding repaintLock_. RebuildAll only composes
 * pictures, so a repaint has to follow before they show.
 */
#include "win/dock/dock_renderer.h"

#include <unordered_set>

#include "core/dock/geometry.h"
#include "core/io/file_store.h"
#include "win/dock/layered_commit.h"

namespace qv::win {

TDockRenderer::TDockRenderer(RenderContext& context) : context_(context) {
  Hooks.FolderExists = [](const std::string& path) { return io::DirectoryExists(path); };
}

void TDockRenderer::Resize(int width, int height) {
  IconSurface.SetSize(width, height);
  PanelSurface.SetSize(width, height);
  // The panel's pieces meet edge to edge; smoothing would blur the seams.
  Gdiplus::DllExports::GdipSetSmoothingMode(PanelSurface.Graphics(), Gdiplus::SmoothingModeNone);
  dirty_.AddAll();
  pushedWindow_ = nullptr;
}

bool TDockRenderer::CommitPanel() {
  return CommitLayered(context_.LayerWindow, PanelSurface, nullptr);
}

bool TDockRenderer::CommitIcons() {
  const HWND window = context_.DockWindow;
  // A window that has not had a whole picture yet shows garbage outside
  // the part sent.
  if (window != pushedWindow_)
    dirty_.AddAll();
  if (dirty_.Empty())
    return true;
  // Read before Take, which resets the record and this flag with it.
  const bool whole = dirty_.All();
  const RECT part = dirty_.Take(IconSurface.BoundsRect());
  const bool pushed = CommitLayered(window, IconSurface, whole ? nullptr : &part);
  // Take has already emptied the record, so after a failed push the window is forgotten: the next
  // call then sends everything and the lost part is made good.
  pushedWindow_ = pushed ? window : nullptr;
  return pushed;
}

void TDockRenderer::DrawAll() {
  for (TDock* item = context_.Items.First(); item != nullptr; item = item->Next)
    DrawItem(item);
}

void TDockRenderer::RepaintAll() {
  const std::lock_guard lock(repaintLock_);
  IconSurface.Clear();
  // The old caption went with the rest; erasing its place again would cut
  // into icons drawn there since.
  context_.State.CaptionShown = false;
  ForgetGoneItems();
  DrawAll();
  if (!context_.AddOrDeleteAnimating)
    DrawCaption();
  // Clear touched the whole surface, so sending only the places drawn since would leave old icons
  // standing elsewhere in the window.
  dirty_.AddAll();
  CommitIcons();
}

void TDockRenderer::RebuildAll() {
  const std::lock_guard lock(repaintLock_);
  // The skin may have changed under the indicator.
  slotPictures_.clear();
  for (TDock* item = context_.Items.First(); item != nullptr; item = item->Next)
    PrepareItem(item, SlotDraw::Later);
}

void TDockRenderer::RepaintNeighbours(TDock* item) {
  if (item == nullptr || !context_.Options.EnableMagnification)
    return;
  const std::lock_guard lock(repaintLock_);
  TDock* next = item->Next;
  // Near the ends of the row these neighbours are null, so DrawItem must accept null. For C in A B
  // C D E the order is D, E, B, A, C.
  DrawItem(next);
  DrawItem(next != nullptr ? next->Next : nullptr);
  TDock* prev = item->Prev;
  DrawItem(prev);
  DrawItem(prev != nullptr ? prev->Prev : nullptr);
  DrawItem(item);
}

// Kept slot pictures are keyed by item address. The keys are only compared with the items now in
// the list and never followed, since a key's item may have been freed.
void TDockRenderer::ForgetGoneItems() {
  std::unordered_set<const TDock*> present;
  std::unordered_set<std::string> captions;
  for (const TDock* item = context_.Items.First(); item != nullptr; item = item->Next) {
    present.insert(item);
    captions.insert(item->Caption);
  }
  std::erase_if(slotPictures_, [&](const auto& kept) { return !present.contains(kept.first); });
  bubble_.KeepOnly(captions);
}

void TDockRenderer::EraseOutsidePanel() {
  const int left = context_.State.PanelLeft;
  // With PanelLeft 100, PanelWidth 400 and borders 12 wide, the strips erased are 0 to 112 and 488
  // to the right edge.
  const int innerLeft = left + context_.Skin.GetImage(SkinElement::LeftBorder).Width();
  const int innerRight =
      left + context_.State.PanelWidth - context_.Skin.GetImage(SkinElement::RightBorder).Width();
  const int height = IconSurface.Height();
  Erase(RECT{0, 0, innerLeft, height});
  Erase(RECT{innerRight, 0, IconSurface.Width(), height});
}

TDock* TDockRenderer::FindDocklet(int32_t dockletIndex, int32_t dockletId) const {
  for (TDock* item = context_.Items.First(); item != nullptr; item = item->Next) {
    if (item->DockletIndex == dockletIndex && item->DockletID == dockletId)
      return item;
  }
  return nullptr;
}

bool TDockRenderer::DockletItemRect(int32_t dockletIndex, int32_t dockletId, RECT& rect) const {
  const TDock* item = FindDocklet(dockletIndex, dockletId);
  if (item == nullptr)
    return false;
  const DockOptions& options = context_.Options;
  const int q = options.EnableMagnification ? options.LargeIconSize : context_.State.IconSize;
  rect = SlotOf(*item);
  rect.right = rect.left + q;
  rect.bottom = rect.top + q;
  return true;
}

void TDockRenderer::RedrawDocklet(int32_t dockletIndex, int32_t dockletId) {
  // The request may come from the docklet's own thread, so the lock is taken before the item list
  // is searched.
  const std::lock_guard lock(repaintLock_);
  TDock* item = FindDocklet(dockletIndex, dockletId);
  if (item == nullptr)
    return;
  PrepareItem(item, SlotDraw::Now);
  // Drawn after the item so that the bubble lies on top, and before the commit so that both go out
  // in one push.
  DrawCaption();
  CommitIcons();
}

}  // namespace qv::win
