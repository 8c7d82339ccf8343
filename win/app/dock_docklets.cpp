// The dock window's side of the docklet plug-ins: loading them with the
// store of their values, their Add menu entries, and their items' pictures,
// captions, clicks and pointer moves.
#include <windows.h>

#include <thread>

#include "core/io/file_store.h"
#include "win/app/dock_window.h"
#include "win/common/utf.h"
#include "win/graphics/gdiplus_api.h"

namespace qv::win {
namespace {

constexpr UINT kDockletsSaveDelayMs = 2000;

// Floats are stored with the separator the user's locale writes.
std::string DecimalSeparator() {
  wchar_t separator[8] = {};
  if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                        static_cast<int>(std::size(separator))) <= 1)
    return ".";
  return Narrow(separator);
}

// Why files in the Docklets folder were skipped, for whoever wonders why a
// plug-in is missing from the Add menu. No file when nothing was skipped.
void WriteDockletLog(const std::string& path, const std::vector<std::string>& lines) {
  if (lines.empty()) {
    ::DeleteFileW(Widen(path).c_str());
    return;
  }
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  io::WriteFileAtomically(path, text);
}

// The plug-in's image, cloned; null when it gave none or something that is
// no bitmap. The plug-in's own image is disposed of either way.
BitmapPtr TakePluginImage(void* image) {
  if (image == nullptr)
    return nullptr;
  auto* gpImage = static_cast<Gdiplus::GpImage*>(image);
  Gdiplus::ImageType type = Gdiplus::ImageTypeUnknown;
  BitmapPtr picture;
  if (Gdiplus::DllExports::GdipGetImageType(gpImage, &type) == Gdiplus::Ok &&
      type == Gdiplus::ImageTypeBitmap) {
    picture = BitmapPtr(new TGdipBitmap());
    picture->CreateFromImage(gpImage);
  }
  Gdiplus::DllExports::GdipDisposeImage(gpImage);
  return picture && picture->Width() > 0 ? std::move(picture) : nullptr;
}

}  // namespace

void TfrmKelvDock::DockletInstances::DockletInstanceFreed(int32_t dockletIndex, int32_t dockletId) {
  if (TXData* host = dock_.DockletHost(dockletIndex))
    host->RemoveInstance(dockletId);
}

void TfrmKelvDock::LoadDocklets() {
  dockletsData_.FileName = programFolder_ + "DockletsData.xml";
  dockletsData_.Load();
  dockletsSaved_ = dockletsData_.Changes();
  dockletServices_.DecimalSeparator = DecimalSeparator();
  dockletServices_.OnValueStored = [this] { DockletValueStored(); };
  plugins_ = std::make_unique<TDockPlugins>(dockletServices_);
  plugins_->Scan(programFolder_ + "Docklets");
  for (size_t i = 0; i < plugins_->Count(); ++i)
    plugins_->Load(i);
  WriteDockletLog(programFolder_ + "Docklets.log", plugins_->Log());
  items_.SetObserver(&dockletInstances_);
}

void TfrmKelvDock::ConnectDocklets() {
  RECT bounds{};
  ::GetWindowRect(Handle(), &bounds);
  for (size_t i = 0; i < plugins_->Count(); ++i) {
    TXData* host = plugins_->At(i).XData.get();
    if (host == nullptr)
      continue;
    host->DockLeft = bounds.left;
    host->DockTop = bounds.top;
    host->OnGetItemRect = [this](int32_t plugin, int32_t position, RECT& rect) {
      return renderer_->DockletItemRect(plugin, position, rect);
    };
    host->OnRedraw = [this](int32_t plugin, int32_t position) {
      return RedrawDockletFor(plugin, position);
    };
  }
  renderer_->Hooks.DockletPicture = [this](const TDock& item) { return DockletPicture(item); };
  renderer_->Hooks.RefreshDockletCaption = [this](TDock& item) { RefreshDockletCaption(item); };
}

void TfrmKelvDock::DetachDocklets() {
  for (size_t i = 0; plugins_ && i < plugins_->Count(); ++i) {
    if (TXData* host = plugins_->At(i).XData.get())
      host->DetachDock();
  }
}

void TfrmKelvDock::UnloadDocklets() {
  if (!plugins_)
    return;
  items_.SetObserver(nullptr);
  plugins_.reset();
  dockletsData_.Save();
}

TXData* TfrmKelvDock::DockletHost(int32_t plugin) const {
  if (!plugins_ || plugin < 0 || static_cast<size_t>(plugin) >= plugins_->Count())
    return nullptr;
  return plugins_->At(static_cast<size_t>(plugin)).XData.get();
}

void TfrmKelvDock::AddDockletMenuEntries() {
  TXMenuItem* add = dockMenu_->FindItem("N14");
  if (add == nullptr || !plugins_ || plugins_->Count() == 0)
    return;
  add->SubItems().Add().SetCaption("-");
  for (size_t i = 0; i < plugins_->Count(); ++i) {
    const TXData* host = plugins_->At(i).XData.get();
    if (host == nullptr)
      continue;
    TXMenuItem& entry = add->SubItems().Add();
    entry.SetCaption(host->Name);
    entry.OnClick = [this, plugin = static_cast<int32_t>(i)](TXMenuItem&) {
      AddDockletItem(items_.Refs.MenuTarget, plugin);
    };
  }
}

void TfrmKelvDock::AddDockletItem(TDock* target, int32_t plugin) {
  TXData* host = DockletHost(plugin);
  if (host == nullptr)
    return;
  TDock* item = items_.NewItem(StillOnDock(target), ItemKind::Normal);
  item->DockletIndex = plugin;
  item->DockletID = host->AddInstance(0);
  FinishAdding(*item, AddMotion::Animated);
}

BitmapPtr TfrmKelvDock::DockletPicture(const TDock& item) {
  TXData* host = DockletHost(item.DockletIndex);
  if (host == nullptr || host->Entries().OnGetImage == nullptr)
    return nullptr;
  void* image = nullptr;
  // A Redraw the plug-in asks for from in here would wait for itself.
  composingDocklet_ = true;
  host->Entries().OnGetImage(item.DockletID, &image);
  composingDocklet_ = false;
  return TakePluginImage(image);
}

void TfrmKelvDock::RefreshDockletCaption(TDock& item) {
  const TXData* host = DockletHost(item.DockletIndex);
  const TXDataItem* instance = host != nullptr ? host->Instances.At(item.DockletID) : nullptr;
  if (instance != nullptr)
    item.Caption = instance->Caption;
}

BounceRequest TfrmKelvDock::ClickDocklet(TDock& item) {
  TXData* host = DockletHost(item.DockletIndex);
  if (host == nullptr)
    return BounceRequest::None;
  if (host->Entries().OnClick != nullptr)
    host->Entries().OnClick(item.DockletID);
  return host->BounceOnClick ? BounceRequest::Bounce : BounceRequest::None;
}

void TfrmKelvDock::ConfigureDocklet(TDock* target) {
  TDock* item = StillOnDock(target);
  TXData* host = item != nullptr ? DockletHost(item->DockletIndex) : nullptr;
  if (host != nullptr && host->Entries().OnConfigure != nullptr)
    host->Entries().OnConfigure(item->DockletID);
}

void TfrmKelvDock::DockletMouseMove(const TDock& item, PointerPoint client) {
  TXData* host = DockletHost(item.DockletIndex);
  if (host != nullptr && host->Entries().OnMouseMove != nullptr)
    host->Entries().OnMouseMove(item.DockletID, client.X, client.Y);
}

// Plug-ins call from threads of their own; everything that touches the
// items runs on the UI thread, so such a call is handed over. So is one
// made while the plug-in's picture is being composed, which would
// otherwise compose it again inside itself.
bool TfrmKelvDock::RedrawDockletFor(int32_t plugin, int32_t position) {
  const bool uiThread = ::GetWindowThreadProcessId(Handle(), nullptr) == ::GetCurrentThreadId();
  if (!uiThread || composingDocklet_) {
    uiQueue_.Post([this, plugin, position] {
      if (renderer_)
        renderer_->RedrawDocklet(plugin, position);
    });
    return true;
  }
  if (!renderer_)
    return false;
  renderer_->RedrawDocklet(plugin, position);
  return true;
}

void TfrmKelvDock::DockletValueStored() {
  if (dockletSavePosted_.exchange(true))
    return;
  uiQueue_.Post([this] {
    dockletSavePosted_ = false;
    timers_.Start(DockTimer::DockletsSave, kDockletsSaveDelayMs);
  });
}

// Values stored since the last save would be lost in a crash: they are
// written once the plug-in has been quiet for a moment.
void TfrmKelvDock::OnDockletsSaveTick() {
  timers_.Stop(DockTimer::DockletsSave);
  const uint64_t changes = dockletsData_.Changes();
  if (changes == dockletsSaved_)
    return;
  if (dockletsData_.Save())
    dockletsSaved_ = changes;
}

}  // namespace qv::win
