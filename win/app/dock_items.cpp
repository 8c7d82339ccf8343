// The dock window's item list on disk and on screen: loading, saving and
// laying out.
#include "core/dock/item_file.h"
#include "core/dock/relayout.h"
#include "win/app/dock_window.h"
#include "win/app/startup_trace.h"

namespace qv::win {

void TfrmKelvDock::CreateSurfaces() {
  RECT bounds;
  ::GetWindowRect(Handle(), &bounds);
  renderContext_.DockWindow = Handle();
  renderContext_.LayerWindow = layerWindow_->Handle();
  renderContext_.ScreenWidth = ::GetSystemMetrics(SM_CXSCREEN);
  renderContext_.ScreenHeight = ::GetSystemMetrics(SM_CYSCREEN);
  renderer_ = std::make_unique<TDockRenderer>(renderContext_);
  renderer_->Resize(bounds.right - bounds.left, bounds.bottom - bounds.top);
}

void TfrmKelvDock::StartIconWorker() {
  uiQueue_.Attach(Handle());
  worker_.Start(uiQueue_, [this](const TIconRequest& request) { ImageLoaded(request); });
}

// A thumbnail reached its item (or one of its stack entries): the item's
// picture is composed again.
void TfrmKelvDock::ImageLoaded(const TIconRequest& request) {
  if (!renderer_ || !request.Dock)
    return;
  renderer_->PrepareItem(request.Dock, true);
  renderer_->DrawCaption();
  renderer_->CommitIcons();
  // How long the pictures take to fill in after the first frame.
  if (worker_.Outstanding() == 0 && StartupTrace().MarkOnce("pictures"))
    StartupTrace().Write();
}

void TfrmKelvDock::LoadDockItems() {
  itemEnvironment_ = std::make_unique<TItemEnvironment>(
      ItemImageContext{services_.settings, services_.skins, options_, worker_});
  std::string file = programFolder_ + "DockItems.xml";
  LoadItemsResult result = LoadItems(items_, file, *itemEnvironment_);
  itemSavesAllowed_ = result.SavesAllowed;
  LoadSpecialIcons(items_, file, *itemEnvironment_);
}

bool TfrmKelvDock::SaveDockItems() {
  if (!itemSavesAllowed_)
    return false;
  return SaveItems(items_, programFolder_ + "DockItems.xml", *itemEnvironment_);
}

void TfrmKelvDock::Relayout(bool rebuild, bool repaint) {
  ResizeResult fit =
      FitIconSize(items_, MakeLayoutInput(renderContext_), options_.ConfiguredIconSize,
                  options_.AutoResizeDock, state_.PanelWidth);
  if (fit.PanelChanged) {
    state_.PanelLeft = fit.PanelLeft;
    state_.PanelWidth = fit.PanelWidth;
    state_.IconSize = fit.IconSize;
    if (fit.Resized)
      repaint = true;
    if (!repaint)
      renderer_->DrawPanel(true);
    renderer_->EraseOutsidePanel();
  }
  if (rebuild)
    renderer_->RebuildAll();
  if (repaint) {
    renderer_->DrawPanel(true);
    renderer_->RepaintAll();
  }
}

}  // namespace qv::win
