// The dock's side of the settings dialog: what it shows the dialog, and how
// a confirm takes the new skin, language and options without a restart.
#include <windows.h>

#include "core/dock/dock_bounds.h"
#include "core/io/file_store.h"
#include "core/skins/skin_pictures.h"
#include "core/text/pattern.h"
#include "win/app/dock_window.h"
#include "win/common/utf.h"
#include "win/skins/skin_switch.h"

namespace qv::win {
namespace {

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Messages the confirm sends itself, so that a failure is never silent.
void TellError(const std::string& text, const std::string& title) {
  ::MessageBoxW(nullptr, Widen(text).c_str(), Widen(title).c_str(),
                MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
}

}  // namespace

DockFigures TfrmKelvDock::Figures() const {
  return {options_.ConfiguredIconSize, options_.LargeIconSize, options_.PanelHideIn,
          options_.MaxGridItems};
}

std::string TfrmKelvDock::LoadedSkinFile() const {
  return FileNameOf(services_.skins.FileName);
}

void TfrmKelvDock::OpenParameters(TDock*) {
  if (showParameters_)
    showParameters_();
}

void TfrmKelvDock::BeginConfirm() {
  ::ShowWindow(Handle(), SW_HIDE);
  ::ShowWindow(layerWindow_->Handle(), SW_HIDE);
  // Whatever the hiding set off (paints, focus changes) runs before the
  // skin and the options change under it.
  MSG message;
  for (int i = 0; i < 64 && ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

bool TfrmKelvDock::SaveOptions() {
  const io::WriteResult saved = services_.settings.Save();
  TellIfSaveFailed(services_.settings.FileName, saved);
  return saved.Ok;
}

// The items' skin pictures are copies: they are made again from the skin
// now loaded, whichever that is.
void TfrmKelvDock::GiveSkinPictures() {
  const SkinPictureTargets targets =
      FindSkinPictures(items_, [](const std::string& path) { return io::DirectoryExists(path); });
  const TIconWorker::PauseScope paused(worker_);
  for (TDock* item : targets.Items)
    itemEnvironment_->RequestItemPicture(*item);
  for (const SkinPictureTargets::Entry& entry : targets.Entries)
    itemEnvironment_->RequestEntryPicture(*entry.Stack, *entry.Item);
  for (const SkinPictureTargets::Entry& entry : targets.OpenFolderEntries) {
    worker_.WithdrawBitmap(entry.Item->Image.get());
    entry.Item->Image = itemEnvironment_->OpenFolderPicture();
  }
}

bool TfrmKelvDock::SwitchSkin(const std::string& package) {
  const std::string previous = services_.skins.FileName;
  const SkinSwitch result =
      SwitchSkinPackage(services_.skins, package, programFolder_ + "Skins\\Current\\");
  if (result == SkinSwitch::NoneLoaded) {
    TellError(TextOr(services_.languages, TextId::SkinNotFound, "No skin could be loaded."),
              TextOr(services_.languages, TextId::ErrorTitle, "Error"));
    ::PostMessageW(Handle(), WM_CLOSE, 0, 0);
    return false;
  }
  const bool switched = result == SkinSwitch::Switched;
  if (!switched) {
    services_.settings.WriteString("skin", "Skins\\" + FileNameOf(previous));
    SaveOptions();
    TellError(FormatPattern(TextOr(services_.languages, TextId::SkinIncorrect,
                                   "The skin package %s is damaged."),
                            FileNameOf(package)),
              TextOr(services_.languages, TextId::ErrorTitle, "Error"));
  }
  GiveSkinPictures();
  return switched;
}

void TfrmKelvDock::PlaceWindowsAsAtStart() {
  const RECT r = StartupBounds();
  for (HWND window : {layerWindow_->Handle(), Handle()}) {
    ::SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOACTIVATE | SWP_NOZORDER);
    ::SetWindowPos(window, options_.ShowAbove ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  }
  renderer_->Resize(r.right - r.left, r.bottom - r.top);
}

void TfrmKelvDock::EndConfirm(bool refillFolderStacks) {
  // The options as they stand in memory: a save that failed must not lose
  // what the dialog set.
  options_ = ReadOptions(services_.settings);
  state_.IconSize = options_.ConfiguredIconSize;
  timers_.Stop(DockTimer::PanelSlide);
  state_.Hide = HideState::Shown;

  for (TDock* item = items_.First(); item != nullptr; item = item->Next)
    item->IsRunning = false;
  tasks_.SetEnabled(options_.ShowIndicators);
  if (options_.ShowIndicators)
    RefreshTaskMarks();

  PlaceWindowsAsAtStart();
  Relayout(Recompose::All, Repaint::All);
  ApplyPanelStep(panelSlide_.ShowAtOnce(DockShownTop(MakeLayoutInput(renderContext_))));
  // Each refill recomposes its own stack; the slots keep their places.
  if (refillFolderStacks) {
    for (TDock* item = items_.First(); item != nullptr; item = item->Next) {
      if (item->IsStack && item->StackIsFolder)
        RefillFolderStack(*item);
    }
  }
  ShowBothWindows();
}

}  // namespace qv::win
