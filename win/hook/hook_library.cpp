/*
 * Loads the hook library, finds its one export and switches reporting on and off through it; Load
 * must succeed before Arm has an effect.
 */
#include "win/hook/hook_library.h"

#include "win/common/utf.h"

namespace qv::win {

void RestrictLibrarySearch() {
  ::SetDllDirectoryW(L"");
  ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_USER_DIRS);
}

THookLibrary::LoadError THookLibrary::Load(const std::string& programFolder) {
  // The name is appended as is, so programFolder must end with a separator.
  std::wstring path = Widen(programFolder + "winh.dll");
  module_.reset(::LoadLibraryExW(path.c_str(), nullptr,
                                 LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32));
  if (!module_)
    return LoadError::LibraryNotFound;
  hook_ =
      reinterpret_cast<HookProc>(reinterpret_cast<void*>(::GetProcAddress(module_.get(), "Hook")));
  if (!hook_)
    return LoadError::ExportNotFound;
  // The hook library registers these same strings; changing one side alone breaks the match.
  mouseMove_ = ::RegisterWindowMessageW(L"WM_HMOUSEMOVE");
  minMax_ = ::RegisterWindowMessageW(L"WM_HWINDOWMINMAX");
  return LoadError::None;
}

void THookLibrary::Arm(HWND target) {
  if (!hook_)
    return;
  // Window handles fit in 32 bits, and Hook sign-extends the value back.
  auto handle = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(target));
  hook_(1, handle);
}

void THookLibrary::Disarm() {
  if (hook_)
    hook_(0, 0);
}

}  // namespace qv::win
