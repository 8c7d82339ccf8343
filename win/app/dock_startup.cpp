// The dock window's start-up sequence, kept in one place and in its order.
// Steps that belong to parts of the dock still to come are named where they
// will run.
#include <windows.h>

#include "win/app/dock_window.h"
#include "win/app/startup_trace.h"
#include "win/common/program_folder.h"
#include "core/config/languages.h"
#include "win/common/utf.h"

namespace qv::win {

std::optional<StartupFailure> TfrmKelvDock::RunStartup() {
  programFolder_ = ProgramFolder();

  // The hook library, loaded by its full path only.
  switch (hook_.Load(programFolder_)) {
    case THookLibrary::LoadError::LibraryNotFound:
      return StartupFailure{L"LoadLibrary: \"winh.dll\" was not found!"};
    case THookLibrary::LoadError::ExportNotFound:
      return StartupFailure{L"GetProcAddress: \"Hook\" was not found!"};
    case THookLibrary::LoadError::None:
      break;
  }
  StartupTrace().Mark("hook-library");

  // Nothing hovered, pressed, dragged or animating.
  items_.Refs = {};

  // The dock menu and the stack menu are built once the dock is shown:
  // nothing can open them before the message loop runs.

  // The options.
  services_.settings.FileName = programFolder_ + "Settings.xml";
  LoadDockOptions();
  StartupTrace().Mark("options");

  // The language.
  if (!ChooseLanguage())
    return StartupFailure{L"Anyone of languages was found!"};
  StartupTrace().Mark("language");

  // Relative paths in the item and skin files are relative to the
  // program folder.
  ::SetCurrentDirectoryW(Widen(programFolder_).c_str());

  // The skin.
  if (!ChooseStartupSkin(services_.skins, services_.settings, programFolder_)) {
    return StartupFailure{
        Widen(TextOr(services_.languages, TextId::SkinNotFound, "No skin could be loaded.")),
        Widen(TextOr(services_.languages, TextId::ErrorTitle, "Error"))};
  }
  StartupTrace().Mark("skin");
  // The docklets, with the store of their values.
  LoadDocklets();
  StartupTrace().Mark("docklets");

  // Both windows present per-pixel alpha the same way.
  blend_ = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};

  // The panel window, and the icon window above it.
  if (!CreateLayerWindow())
    return StartupFailure{L"The dock window could not be created."};
  // Presses on the panel reach the dock through LayerEvents.
  if (options_.ShowAbove)
    PlaceTopmost(layerWindow_->Handle());
  AdoptDockWindowStyle();
  StartupTrace().Mark("windows");

  // The drawing surfaces.
  CreateSurfaces();
  StartupTrace().Mark("surfaces");
  // The resize cursor is installed here.
  // The icon worker, then the folder watcher.
  StartIconWorker();
  StartFolderWatcher();
  StartupTrace().Mark("worker");
  // The docklets learn the dock's place.
  ConnectDocklets();
  // The items, and the pictures chosen for folder stack entries. Their
  // pictures are made once the dock is shown: until then the worker would
  // only take processor time from the first frame.
  worker_.Pause();
  LoadDockItems();
  StartupTrace().Mark("items");
  ConnectDropTarget();
  // The task tracker, with its first poll.
  StartTaskTracking();
  StartupTrace().Mark("tasks");
  // The dock laid out and painted. Caption bubbles are drawn once it is
  // shown: a pointer can't reach an icon before that.
  renderer_->DeferCaptions(true);
  Relayout(Recompose::All, Repaint::All);
  renderer_->DeferCaptions(false);
  // The icon window has had its first picture.
  StartupTrace().Mark("layout-and-first-push");

  // Pointer and minimize reports start.
  ArmHook();
  StartupTrace().Mark("hook-armed");

  // Runs when the message loop starts, after the windows are shown: the
  // first frame waits neither for the disk nor for the worker.
  uiQueue_.Post([this] {
    // The options file now holds every option that was read. A failed
    // save is not fatal: the dock runs on and saves again later.
    TellIfSaveFailed(services_.settings.FileName, services_.settings.Save());
    BuildMenus();
    ApplyLanguageTexts();
    services_.sounds.ChooseScheme(programFolder_ + "Sounds",
                                  services_.settings.ReadString("sounds", "Default"));
    worker_.Resume();
    renderer_->WarmCaptions();
  });
  return std::nullopt;
}

}  // namespace qv::win
