#pragma once

#include <windows.h>

namespace qv::win {

// The part of a surface drawn since it was last pushed to its window, so
// that a pointer move sends a few slots instead of the whole strip.
class DirtyRect {
 public:
  // Empty rectangles change nothing.
  void Add(const RECT& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top)
      return;
    if (empty_)
      rect_ = rect;
    else
      ::UnionRect(&rect_, &rect_, &rect);
    empty_ = false;
  }
  void AddAll() { all_ = true; }

  bool All() const { return all_; }
  bool Empty() const { return !all_ && empty_; }

  // What was drawn, cut to `bounds` (all of it after AddAll); the record
  // starts over.
  RECT Take(const RECT& bounds) {
    RECT taken{};
    if (all_)
      taken = bounds;
    else if (!empty_)
      ::IntersectRect(&taken, &rect_, &bounds);
    *this = DirtyRect();
    return taken;
  }

 private:
  RECT rect_{};
  bool empty_ = true;
  bool all_ = false;
};

}  // namespace qv::win
