// The dock window's item list on disk and on screen: loading, saving and
// laying out.
#include <map>
#include <mutex>
#include <utility>

#include "core/dock/geometry.h"
#include "core/dock/item_file.h"
#include "core/dock/item_kind.h"
#include "core/dock/relayout.h"
#include "win/app/dock_window.h"
#include "win/app/startup_trace.h"

namespace qv::win {
namespace {

// Every item starts with 1 x 1 blank pictures; composing gives them the size
// the item is drawn at.
bool IsComposed(const TDock& item) {
  return item.DisplayImage && item.DisplayImage->Width() > 1;
}

// Items still waiting for the worker show copies of one placeholder per
// size; a dock of programs starts with mostly those. One of each is composed
// and the others take copies, which costs a fraction of composing.
class PlaceholderTwins {
 public:
  explicit PlaceholderTwins(const TIconWorker& worker) : worker_(worker) {}

  // An item already composed that looks as `item` would; null when none.
  const TDock* TwinOf(const TDock& item, const RenderContext& context) const {
    if (!IsPlaceholder(item, context))
      return nullptr;
    const auto found = composed_.find(SizeOf(item));
    return found == composed_.end() ? nullptr : found->second;
  }

  void Composed(const TDock& item, const RenderContext& context) {
    if (IsPlaceholder(item, context))
      composed_.emplace(SizeOf(item), &item);
  }

 private:
  static std::pair<int, int> SizeOf(const TDock& item) {
    return {item.Image->Width(), item.Image->Height()};
  }

  // Only plain items show their Image as it is; a growing one is drawn
  // smaller.
  bool IsPlaceholder(const TDock& item, const RenderContext& context) const {
    const DockItemKind kind = KindOf(item);
    const bool plain = kind == DockItemKind::Folder || kind == DockItemKind::Special ||
                       kind == DockItemKind::Shortcut;
    return plain && item.Image && &item != context.Items.Refs.GrowItem &&
           worker_.Awaits(item.Image.get());
  }

  const TIconWorker& worker_;
  std::map<std::pair<int, int>, const TDock*> composed_;
};

// Composing an item costs milliseconds, and a dock wider than its window
// holds items that cannot be seen: composing all of them made the first
// frame of a long dock wait seconds. Only the items within reach of the
// window are composed; the others when a relayout brings them within reach.
// Recomposing drops the pictures of the others, so that they are made again
// at the new size when they are needed.
void ComposeItemsInReach(TDockRenderer& renderer, const RenderContext& context, Recompose mode,
                         const TIconWorker& worker) {
  // A docklet may ask for its own redraw from another thread meanwhile.
  const std::lock_guard lock(renderer.RepaintLock());
  const DockLayout layout =
      ComputeLayout(context.Items, MakeLayoutInput(context), context.State.PanelLeft);
  // A slot slides or bounces a little beyond its place.
  const int reach = context.Options.LargeIconSize;
  const int right = renderer.IconSurface.Width() + reach;
  PlaceholderTwins twins(worker);
  TDock* item = context.Items.First();
  for (const ItemLayout& placed : layout.Items) {
    const bool inReach = placed.Slot.Right > -reach && placed.Slot.Left < right;
    if (inReach && (mode == Recompose::All || !IsComposed(*item))) {
      if (const TDock* twin = twins.TwinOf(*item, context)) {
        renderer.PrepareItemAs(item, *twin);
      } else {
        renderer.PrepareItem(item, SlotDraw::Later);
        twins.Composed(*item, context);
      }
    } else if (!inReach && mode == Recompose::All && IsComposed(*item)) {
      item->DisplayImage = NewBlankBitmap(1, 1);
      item->ReflectionImage = NewBlankBitmap(1, 1);
    }
    item = item->Next;
  }
}

// Lends a load of the item file one picture batch.
class PictureBatchScope {
 public:
  PictureBatchScope(TItemEnvironment& environment, TSettings& settings, const TSkinLoader& skins)
      : environment_(environment), batch_(settings, skins) {
    environment_.UseBatch(&batch_);
  }
  ~PictureBatchScope() { environment_.UseBatch(nullptr); }
  PictureBatchScope(const PictureBatchScope&) = delete;
  PictureBatchScope& operator=(const PictureBatchScope&) = delete;

 private:
  TItemEnvironment& environment_;
  TPictureBatch batch_;
};

}  // namespace

void TfrmKelvDock::CreateSurfaces() {
  RECT bounds;
  ::GetWindowRect(Handle(), &bounds);
  renderContext_.DockWindow = Handle();
  renderContext_.LayerWindow = layerWindow_->Handle();
  renderContext_.ScreenWidth = ::GetSystemMetrics(SM_CXSCREEN);
  renderContext_.ScreenHeight = ::GetSystemMetrics(SM_CYSCREEN);
  renderer_ = std::make_unique<TDockRenderer>(renderContext_);
  renderer_->Hooks.CarriedItem = [this]() -> const TDock* {
    return dragWindow_ ? dragWindow_->ShownItem() : nullptr;
  };
  renderer_->Resize(bounds.right - bounds.left, bounds.bottom - bounds.top);
}

void TfrmKelvDock::StartIconWorker() {
  uiQueue_.Attach(Handle());
  worker_.Start(uiQueue_, [this](const TIconRequest& request) { ImageLoaded(request); });
}

// A picture reached its item (or one of its stack entries): the item's
// picture is composed again. One that is not composed yet is out of sight
// and gets the new picture when it is composed.
void TfrmKelvDock::ImageLoaded(const TIconRequest& request) {
  // How long the pictures take to fill in after the first frame.
  if (worker_.Outstanding() == 0 && StartupTrace().MarkOnce("pictures"))
    StartupTrace().Write();
  if (request.Dock && request.Stack && request.Dock->StackWindow)
    request.Dock->StackWindow->EntryPictureChanged(*request.Stack);
  if (!renderer_ || !request.Dock || !IsComposed(*request.Dock))
    return;
  renderer_->PrepareItem(request.Dock, SlotDraw::Now);
  QueueIconCommit();
}

// Pictures arrive in bursts, and each push costs as much as the window is
// large (under Wine): one push after the burst shows them all.
void TfrmKelvDock::QueueIconCommit() {
  if (iconCommitQueued_)
    return;
  iconCommitQueued_ = true;
  uiQueue_.Post([this] {
    iconCommitQueued_ = false;
    if (!renderer_)
      return;
    PresentIcons();
  });
}

void TfrmKelvDock::PresentIcons() {
  renderer_->DrawCaption();
  renderer_->CommitIcons();
}

void TfrmKelvDock::LoadDockItems() {
  itemEnvironment_ = std::make_unique<TItemEnvironment>(
      ItemImageContext{services_.settings, services_.skins, options_, worker_},
      services_.languages);
  itemEnvironment_->UseDocklets(plugins_.get());
  itemEnvironment_->UseWatcher(finderChanges_.get());
  const PictureBatchScope batch(*itemEnvironment_, services_.settings, services_.skins);
  std::string file = programFolder_ + "DockItems.xml";
  LoadItemsResult result = LoadItems(items_, file, *itemEnvironment_);
  itemSavesAllowed_ = result.SavesAllowed;
  LoadSpecialIcons(items_, file, *itemEnvironment_);
}

bool TfrmKelvDock::SaveDockItems() {
  if (!itemSavesAllowed_)
    return false;
  const std::string file = programFolder_ + "DockItems.xml";
  const io::WriteResult saved = SaveItems(items_, file, *itemEnvironment_);
  TellIfSaveFailed(file, saved);
  return saved.Ok;
}

void TfrmKelvDock::Relayout(Recompose recompose, Repaint repaint) {
  ResizeResult fit =
      FitIconSize(items_, MakeLayoutInput(renderContext_), options_.ConfiguredIconSize,
                  options_.AutoResizeDock, state_.PanelWidth);
  if (fit.PanelChanged) {
    state_.PanelLeft = fit.PanelLeft;
    state_.PanelWidth = fit.PanelWidth;
    state_.IconSize = fit.IconSize;
    if (fit.Resized)
      repaint = Repaint::All;
    if (repaint == Repaint::WhatChanged)
      renderer_->DrawPanel(PanelPush::Now);
    renderer_->EraseOutsidePanel();
  }
  ComposeItemsInReach(*renderer_, renderContext_, recompose, worker_);
  if (repaint == Repaint::All) {
    renderer_->DrawPanel(PanelPush::Now);
    renderer_->RepaintAll();
  }
}

}  // namespace qv::win
