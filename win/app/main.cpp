#include <windows.h>

#include "core/config/languages.h"
#include "core/config/settings_store.h"
#include "win/app/application_window.h"
#include "win/app/dock_window.h"
#include "win/app/single_instance.h"
#include "win/app/startup_trace.h"
#include "win/common/program_folder.h"
#include "win/skins/skin_loader.h"
#include "win/graphics/gdiplus_session.h"
#include "win/dragdrop/ole_session.h"
#include "win/hook/hook_library.h"
#include "win/launch/launch_sounds.h"
#include "win/menu/popup_windows.h"
#include "win/settings/parameters_dialog.h"
#include "win/sound/scheme_sounds.h"

namespace {

using namespace qv;
using namespace qv::win;

void ReportFatal(TfrmKelvDock& dock, const StartupFailure& failure) {
  ::MessageBoxW(dock.Handle(), failure.message.c_str(), failure.title.c_str(), MB_ICONERROR);
  dock.SetHalting();
}

int RunMessageLoop(TfrmParameters& parameters) {
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The settings dialog is modeless: Tab, Enter and Escape reach it here.
    if (parameters.HandleDialogMessage(message))
      continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return 0;
}

// The forms, in the order the rest of the program relies on: the dock window
// first (its start-up builds the panel window), then the move, editor,
// preview, parameters and caption windows as they come to exist.
int RunDock(const DockServices& services, TSchemeSounds& sounds, HWND owner) {
  TfrmKelvDock dock(services);
  if (!dock.Create(owner))
    return 1;
  StartupTrace().Mark("dock-window");
  if (auto failure = dock.RunStartup()) {
    ReportFatal(dock, *failure);
    return 1;
  }
  if (!dock.CreateMoveWindow())
    return 1;
  dock.CreateStackSideWindows();
  StartupTrace().Mark("move-window");
  dock.ShowDock();
  StartupTrace().Mark("first-frame");
  StartupTrace().Write();
  // Its window is made when it is first asked for: listing the skins and
  // drawing the preview would otherwise stall the dock rising into view.
  TfrmParameters parameters(ParametersServices{services.settings, services.languages, sounds,
                                               services.skins, ProgramFolder(),
                                               dock.ParametersSide()});
  bool parametersMade = false;
  dock.UseParametersDialog([&parameters, &parametersMade] {
    if (!parametersMade)
      parametersMade = parameters.Create();
    if (parametersMade)
      parameters.ShowParameters();
  });
  const int result = RunMessageLoop(parameters);
  dock.UseParametersDialog(nullptr);
  return result;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  StartupTrace().Mark("main");
  RestrictLibrarySearch();
  UniqueHandle instance = ClaimSingleInstance();
  if (!instance)
    return 0;
  StartupTrace().Mark("single-instance");

  // Services live from here to the end of the process and outlive every
  // window; locals release them in the reverse order.
  TLanguages languages;
  TSettings settings;
  TGdiplusSession gdiplus;
  TOleSession ole;
  TSkinLoader skins;
  TSchemeSounds sounds;
  TPopupWindows popups(sounds);
  UseLaunchSounds(&sounds);
  StartupTrace().Mark("singletons");

  TApplicationWindow application;
  if (!application.Create())
    return 1;
  StartupTrace().Mark("application-window");
  const int result = RunDock(DockServices{settings, languages, skins, sounds, popups}, sounds,
                             application.Handle());
  UseLaunchSounds(nullptr);
  return result;
}
