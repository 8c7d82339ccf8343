#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "win/common/unique_handle.h"

namespace qv::win {

// The hook library that reports pointer moves and other programs' minimizing
// from the whole desktop. It is loaded from the program folder by its full
// path only.
class THookLibrary {
 public:
  enum class LoadError { None, LibraryNotFound, ExportNotFound };

  LoadError Load(const std::string& programFolder);
  bool Loaded() const { return static_cast<bool>(module_); }

  void Arm(HWND target);
  void Disarm();

  // Both numbers are registered names, so every process agrees on them.
  UINT MouseMoveMessage() const { return mouseMove_; }
  UINT MinMaxMessage() const { return minMax_; }

  void Unload() { module_.reset(); }

 private:
  using HookProc = BOOL(WINAPI*)(uint32_t on, uint32_t window);

  UniqueModule module_;
  HookProc hook_ = nullptr;
  UINT mouseMove_ = 0;
  UINT minMax_ = 0;
};

// Removes the current directory and PATH from the DLL search order for the
// rest of the process; libraries then load from the system folder or by full
// path.
void RestrictLibrarySearch();

}  // namespace qv::win
