// A grid caption that had to be cut shows whole in the program's label
// when the pointer rests on its entry for a moment.
#include "win/stacks/hover_caption_window.h"
#include "win/stacks/stack_window.h"

namespace qv {
namespace {

constexpr UINT kHotTextMs = 600;

Rect ScreenRectOf(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

void TfrmStack::FollowCaption(TStack* entry) {
  if (!setup_.WholeGridCaptions || view_ != StackView::Grid || entry == refs_.CaptionEntry)
    return;
  HideHoverCaption();
  refs_.CaptionEntry = entry;
  if (entry != nullptr && entry->CaptionCut)
    ::SetTimer(Handle(), TimerHotText, kHotTextMs, nullptr);
}

void TfrmStack::OnHotTextTick() {
  ::KillTimer(Handle(), TimerHotText);
  TfrmHotText* label = host_.HoverCaption();
  TStack* entry = refs_.CaptionEntry;
  if (Busy() || label == nullptr || entry == nullptr || !entry->CaptionCut)
    return;
  label->ShowFor(*this, entry->Caption, ScreenRectOf(Handle()), EntryRect(IndexOf(entry)));
}

void TfrmStack::HideHoverCaption() {
  ::KillTimer(Handle(), TimerHotText);
  if (TfrmHotText* label = host_.HoverCaption())
    label->HideCaption();
}

// The pointer may have gone onto the label, which stands over the cell:
// that is no leaving.
void TfrmStack::OnMouseLeave() {
  POINT at{};
  ::GetCursorPos(&at);
  TfrmHotText* label = host_.HoverCaption();
  if (label != nullptr && label->Handle() != nullptr && ::WindowFromPoint(at) == label->Handle())
    return;
  EndHover();
}

}  // namespace qv
