#pragma once

#include <windows.h>

#include "win/common/unique_handle.h"

namespace qv::win {

// A window object that owns its HWND and receives its messages through a
// virtual handler. The static procedure finds the object through the
// window's user data and keeps every exception inside the callback.
class TWindowBase {
 public:
  TWindowBase() = default;
  TWindowBase(const TWindowBase&) = delete;
  TWindowBase& operator=(const TWindowBase&) = delete;
  virtual ~TWindowBase();

  HWND Handle() const { return window_.get(); }

 protected:
  struct CreateParams {
    const wchar_t* className;
    const wchar_t* caption;
    DWORD style;
    DWORD exStyle;
    RECT bounds;
    HWND owner;
  };

  bool CreateHandle(const CreateParams& params);
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void RegisterClassOnce(const wchar_t* className);

  UniqueWindow window_;
};

}  // namespace qv::win
