#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "core/dock/dock_item.h"
#include "win/common/window_base.h"
#include "win/skins/skin_loader.h"
#include "win/graphics/gdip_dib.h"

namespace qv::win {

// The window that carries an icon away from its slot: it follows the
// pointer during a reorder drag, glides into the new slot after the drop,
// and, when an icon is dragged off the dock, plays the skin's five "poof"
// frames where the button is released. A borderless, topmost, per-pixel
// alpha tool window that never takes the focus.
//
// Positions passed to Follow and PlaceCentredOn as `client` are dock window
// points, which only differ from screen points in y; the window moves by
// their differences, so either works as long as one kind is used.
class TfrmMove : public TWindowBase {
 public:
  static constexpr UINT_PTR kPoofTimer = 1;
  static constexpr UINT kPoofIntervalMs = 50;
  static constexpr int kPoofFrames = 5;

  // `moveOpacity` gives the option "transmoveitem" as an opacity byte; it
  // is asked each time a picture is drawn, so a changed option applies at
  // once. Both must outlive the window.
  TfrmMove(const TSkinLoader& skin, std::function<uint8_t()> moveOpacity);

  bool Create(HWND owner);

  // Shows the item's picture, darkened and at the drag opacity, at the
  // window's place, topmost, without activating it; it then follows.
  void ShowItem(const TDock& item);
  // Pushes Surface to the screen at the window's place, with the dock's
  // blend; the window takes the surface's size.
  bool Present();
  // Hides a following window; forgets its item in any case.
  void HideWindow();
  // Moves a following window by the pointer's movement since the last
  // point; a poof stays where it plays.
  void Follow(int x, int y);
  // Puts the window's centre on the pointer for the item's picture and
  // makes `client` the point Follow measures from.
  void PlaceCentredOn(const TDock& item, POINT screen, POINT client);
  // The item is no longer carried (it is being deleted), but the window
  // keeps showing and following.
  void ForgetItem() { shownItem_ = nullptr; }

  // The drop: the window stops following but stays, remembering where it
  // starts from and where the glide ends. It carries the item until the
  // glide ends.
  void BeginGlide(POINT to);
  void MoveTo(int left, int top);
  // The glide has arrived: the window goes.
  void EndGlide();

  // The current poof frame, rows frame·(h div 5) up to the next frame of
  // the skin's Poof picture, stretched over the whole surface.
  void DrawPoofFrame();
  // Frame 0 now, one more frame every 50 ms, then the window hides.
  void StartPoof();

  // The item carried, from ShowItem until the window hides, forgets it or
  // its glide ends; the dock leaves that item's slot empty meanwhile.
  const TDock* ShownItem() const { return shownItem_; }
  bool Shown() const { return shown_; }
  bool Poofing() const { return poofing_; }
  int PoofFrame() const { return poofFrame_; }
  POINT LastPoint() const { return lastPoint_; }
  POINT GlideFrom() const { return glideFrom_; }
  POINT GlideTo() const { return glideTo_; }

  TGdipDIB Surface{1, 1};

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  POINT TopLeft() const;
  void Vanish();
  void PoofTick();
  void StopPoof();
  void TakeOverButton();
  void OnButtonReleased();

  const TSkinLoader& skin_;
  std::function<uint8_t()> moveOpacity_;
  const TDock* shownItem_ = nullptr;
  bool shown_ = false;
  bool poofing_ = false;
  int poofFrame_ = 0;
  POINT lastPoint_{};
  POINT glideFrom_{};
  POINT glideTo_{};
};

}  // namespace qv::win
