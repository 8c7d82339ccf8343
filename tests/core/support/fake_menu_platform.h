/*
 * Lets menu code run in a test without a screen or real time. The platform makes the list windows
 * but does not own them: each one enters itself in Windows when built and leaves when destroyed,
 * so the platform must outlive them. Timers are kept in the windows, while the clock is the
 * platform's Now, and Advance brings the two together by calling back into MenuListEvents.
 */
#pragma once

// A menu platform without windows: list windows record what they are asked
// to do, timers run on a clock the test advances.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/menu/menu_platform.h"
#include "core/menu/popup_menu.h"

namespace qv::test {

class FakeMenuPlatform;

class FakeListWindow final : public MenuListWindow {
 public:
  FakeListWindow(FakeMenuPlatform& platform, TXMenuItems& list, MenuListEvents& events);
  ~FakeListWindow() override;

  void DrawBackground(const MenuListLook& look) override {
    ++Backgrounds;
    Look = look;
    // A new background starts a new picture, so RowsDrawn holds just the rows drawn since then.
    RowsDrawn.clear();
  }
  void DrawRow(const MenuListLook& look, int32_t row) override {
    Look = look;
    RowsDrawn.push_back(row);
  }
  void Push(const Rect& screen) override {
    ++Pushes;
    PushedAt = screen;
  }
  void Show(const Rect& screen) override {
    Visible = true;
    ShownAt = screen;
  }
  void Hide() override { Visible = false; }
  void StartTimer(MenuTimer timer, int32_t intervalMs) override;
  void StopTimer(MenuTimer timer) override { Timers.erase(timer); }

  bool Running(MenuTimer timer) const { return Timers.contains(timer); }

  struct Timer {
    int32_t Interval = 0;
    int64_t Due = 0;
  };
  FakeMenuPlatform& Platform;
  TXMenuItems& List;
  MenuListEvents& Events;
  bool Visible = false;
  Rect ShownAt;
  Rect PushedAt;
  int Backgrounds = 0;
  int Pushes = 0;
  std::vector<int32_t> RowsDrawn;
  MenuListLook Look;
  std::map<MenuTimer, Timer> Timers;
};

class FakeMenuPlatform final : public MenuPlatform {
 public:
  std::unique_ptr<MenuListWindow> MakeListWindow(TXMenuItems& list,
                                                 MenuListEvents& events) override {
    return std::make_unique<FakeListWindow>(*this, list, events);
  }
  // Six pixels a byte keeps expected widths easy to work out.
  int32_t CaptionWidth(std::string_view utf8) override {
    return static_cast<int32_t>(utf8.size()) * 6;
  }
  Size ScreenSize() override { return Screen; }
  TXMenuItems* ListUnderPointer() override { return UnderPointer; }
  void PlaySound(std::string_view event) override { Sounds.emplace_back(event); }

  // Finds the window by the address of its list; the list must have a living window.
  FakeListWindow& WindowOf(const TXMenuItems& list) {
    auto it = std::find_if(Windows.begin(), Windows.end(),
                           [&](FakeListWindow* w) { return &w->List == &list; });
    return **it;
  }

  // Runs every timer that falls due within the next `ms` milliseconds.
  void Advance(int64_t ms) {
    const int64_t end = Now + ms;
    for (;;) {
      FakeListWindow* next = nullptr;
      MenuTimer which = MenuTimer::Fade;
      // One past the end, so that a timer due exactly at the end still fires.
      int64_t due = end + 1;
      for (FakeListWindow* w : Windows) {
        for (const auto& [timer, t] : w->Timers) {
          if (t.Due < due) {
            due = t.Due;
            next = w;
            which = timer;
          }
        }
      }
      if (!next) {
        break;
      }
      Now = due;
      // Rearmed before the call, because the handler may stop this timer or destroy its window.
      // The interval must be above zero, or the timer stays due at the same instant.
      next->Timers[which].Due += next->Timers[which].Interval;
      next->Events.TimerFired(which);
    }
    Now = end;
  }

  Size Screen{1024, 768};
  TXMenuItems* UnderPointer = nullptr;
  std::vector<std::string> Sounds;
  int64_t Now = 0;
  std::vector<FakeListWindow*> Windows;
};

inline FakeListWindow::FakeListWindow(FakeMenuPlatform& platform, TXMenuItems& list,
                                      MenuListEvents& events)
    : Platform(platform), List(list), Events(events) {
  Platform.Windows.push_back(this);
}

inline FakeListWindow::~FakeListWindow() {
  std::erase(Platform.Windows, this);
}

// Starting a running timer again replaces it and counts the full interval from now.
inline void FakeListWindow::StartTimer(MenuTimer timer, int32_t intervalMs) {
  Timers[timer] = Timer{intervalMs, Platform.Now + intervalMs};
}

}  // namespace qv::test
