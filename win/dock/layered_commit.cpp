/*
 * Pushes an in-memory surface to a layered window, trying the partial update first and the full
 * one after it. CommitLayered checks its input, flushes GDI and reads the window's rectangle;
 * PushPart and PushWhole both send that same rectangle, so a push neither moves nor resizes the
 * window.
 */
#include "win/dock/layered_commit.h"

namespace qv::win {
namespace {

using IndirectUpdate = BOOL(WINAPI*)(HWND, const UPDATELAYEREDWINDOWINFO*);

// Looked up once: systems before Vista lack the call.
IndirectUpdate IndirectUpdateFunction() {
  // The lambda runs on the first call only. A missing export is remembered as null, and PushPart
  // then returns false each time without another lookup.
  static const IndirectUpdate function = [] {
    const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    FARPROC found =
        user32 != nullptr ? ::GetProcAddress(user32, "UpdateLayeredWindowIndirect") : nullptr;
    return reinterpret_cast<IndirectUpdate>(reinterpret_cast<void*>(found));
  }();
  return function;
}

bool PushPart(HWND window, const TGdipDIB& surface, POINT place, SIZE size, const RECT& dirty) {
  const IndirectUpdate update = IndirectUpdateFunction();
  if (update == nullptr)
    return false;
  POINT source{0, 0};
  const BLENDFUNCTION blend = DockBlend();
  // Zeroing leaves the fields not set below, such as the destination DC and the colour key, at
  // null or 0; cbSize must be filled in for the call to be accepted.
  UPDATELAYEREDWINDOWINFO info{};
  info.cbSize = sizeof(info);
  info.pptDst = &place;
  info.psize = &size;
  info.hdcSrc = surface.DC();
  info.pptSrc = &source;
  info.pblend = &blend;
  info.dwFlags = ULW_ALPHA;
  info.prcDirty = &dirty;
  return update(window, &info) != FALSE;
}

bool PushWhole(HWND window, const TGdipDIB& surface, POINT place, SIZE size) {
  POINT source{0, 0};
  BLENDFUNCTION blend = DockBlend();
  return ::UpdateLayeredWindow(window, nullptr, &place, &size, surface.DC(), &source, 0, &blend,
                               ULW_ALPHA) != FALSE;
}

}  // namespace

BLENDFUNCTION DockBlend() {
  BLENDFUNCTION blend{};
  blend.BlendOp = AC_SRC_OVER;
  blend.BlendFlags = 0;
  blend.SourceConstantAlpha = 255;
  blend.AlphaFormat = AC_SRC_ALPHA;
  return blend;
}

bool CommitLayered(HWND window, const TGdipDIB& surface, const RECT* dirty) {
  RECT bounds{};
  if (window == nullptr || surface.DC() == nullptr || !::GetWindowRect(window, &bounds))
    return false;
  // GDI must be done with the section before another process reads it.
  ::GdiFlush();
  const POINT place{bounds.left, bounds.top};
  const SIZE size{bounds.right - bounds.left, bounds.bottom - bounds.top};
  if (dirty != nullptr && PushPart(window, surface, place, size, *dirty))
    return true;
  return PushWhole(window, surface, place, size);
}

}  // namespace qv::win
