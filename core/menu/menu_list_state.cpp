/*
 * Runs one list of a popup menu: it measures and places the list, paints it through its window,
 * and turns pointer, timer and focus reports into highlights, sub-lists, clicks and closing.
 * Painting works from a snapshot built by Look, so state has to change before the snapshot is
 * taken. Owner handlers can clear or destroy the list in the middle of a call, so the methods that
 * run them hold a MenuEventScope, which puts off parked frees, and test self again before using
 * the list.
 */
#include "core/menu/menu_list_state.h"

#include <algorithm>

namespace qv {

TXMenuItems::State::State(TXMenuItems& list, MenuPlatform& platformRef, TXPopupMenu* menuPtr,
                          TXMenuItem* parent)
    : self(&list), platform(platformRef), menu(menuPtr), parentItem(parent) {
  id = platform.Registry().Add(list);
  window = platform.MakeListWindow(list, *this);
}

TXMenuItems::State::~State() {
  platform.Registry().Remove(id);
}

TXMenuItems* TXMenuItems::State::ParentList() const {
  return parentItem ? parentItem->Parent() : nullptr;
}

std::vector<MenuEntryShape> TXMenuItems::State::Shapes() const {
  std::vector<MenuEntryShape> shapes;
  shapes.reserve(items.size());
  for (const auto& entry : items) {
    // The caption width stays 0 because only Measure needs it; hit tests and row rectangles take
    // the list's width from bounds.
    shapes.push_back(MenuEntryShape{entry->Visible(), entry->IsSeparator(), 0});
  }
  return shapes;
}

std::vector<Rect> TXMenuItems::State::ItemRects() const {
  return MenuItemRects(Shapes(), bounds.Width(), Level(), direction);
}

MenuListLook TXMenuItems::State::Look() const {
  MenuListLook look;
  look.Extent = Size{bounds.Width(), bounds.Height()};
  look.Level = Level();
  look.Direction = direction;
  look.FadeStep = fadeStep;
  const std::vector<Rect> rects = ItemRects();
  look.Rows.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const TXMenuItem& entry = *items[i];
    look.Rows.push_back(MenuRowLook{rects[i], entry.Caption(), entry.Visible(), entry.IsSeparator(),
                                    static_cast<int32_t>(i) == itemIndex, entry.Checked(),
                                    entry.SubItems().Count() > 0});
  }
  return look;
}

int32_t TXMenuItems::State::HitTest(int32_t x, int32_t y) const {
  const std::vector<MenuEntryShape> shapes = Shapes();
  const std::vector<Rect> rects = MenuItemRects(shapes, bounds.Width(), Level(), direction);
  return MenuHitTest(shapes, rects, x, y).value_or(-1);
}

bool TXMenuItems::State::AnyVisible() const {
  return std::any_of(items.begin(), items.end(), [](const auto& e) { return e->Visible(); });
}

bool TXMenuItems::State::Holds(const TXMenuItem* entry) const {
  return std::any_of(items.begin(), items.end(),
                     [entry](const auto& e) { return e.get() == entry; });
}

void TXMenuItems::State::Measure() {
  std::vector<MenuEntryShape> shapes = Shapes();
  for (size_t i = 0; i < items.size(); ++i) {
    if (shapes[i].Visible) {
      shapes[i].CaptionWidth = platform.CaptionWidth(items[i]->Caption());
    }
  }
  const Size size = MeasureMenu(shapes, Level());
  bounds.Right = bounds.Left + size.Width;
  bounds.Bottom = bounds.Top + size.Height;
}

void TXMenuItems::State::RedrawAll() {
  const MenuListLook look = Look();
  window->DrawBackground(look);
  for (size_t i = 0; i < look.Rows.size(); ++i) {
    if (look.Rows[i].Visible) {
      window->DrawRow(look, static_cast<int32_t>(i));
    }
  }
  window->Push(bounds);
}

void TXMenuItems::State::DrawEntry(int32_t index) {
  if (!Valid(index) || !items[index]->Visible()) {
    return;
  }
  window->DrawRow(Look(), index);
}

void TXMenuItems::State::Remeasure() {
  Measure();
  const MenuListLook look = Look();
  window->DrawBackground(look);
  for (size_t i = 0; i < look.Rows.size(); ++i) {
    if (look.Rows[i].Visible) {
      window->DrawRow(look, static_cast<int32_t>(i));
    }
  }
}

void TXMenuItems::State::SetHighlight(int32_t index) {
  const int32_t old = itemIndex;
  // The index changes before Look is called, since the snapshot marks the highlighted row from it.
  // Either index may be -1, which Valid filters out.
  itemIndex = index;
  const MenuListLook look = Look();
  for (int32_t i : {old, index}) {
    if (Valid(i) && look.Rows[i].Visible) {
      window->DrawRow(look, i);
    }
  }
  window->Push(bounds);
}

void TXMenuItems::State::Popup(int32_t x, int32_t y) {
  if (!self) {
    return;
  }
  MenuEventScope scope(platform.Registry());
  if (menu && menu->OnShowItems) {
    // The handler is copied so that it can replace or clear OnShowItems while it runs. It may also
    // fill the list, which is why visibility and size are worked out only afterwards.
    const TXPopupMenu::ListHandler handler = menu->OnShowItems;
    handler(*menu, *self);
    if (!self) {
      return;
    }
  }
  if (!AnyVisible()) {
    return;
  }
  Measure();
  std::optional<int32_t> parentWidth;
  if (parentItem) {
    const TXMenuItems* parentList = ParentList();
    parentWidth = parentList ? parentList->state_->bounds.Width() : 0;
  }
  const Size size{bounds.Width(), bounds.Height()};
  const MenuPlacement at = PlaceMenu(x, y, size, platform.ScreenSize(), parentWidth);
  bounds = Rect{at.Left, at.Top, at.Left + size.Width, at.Top + size.Height};
  direction = at.Direction;
  itemIndex = -1;
  fadeStep = 0;
  RedrawAll();
  shown = true;
  window->Show(bounds);
  window->StartTimer(MenuTimer::Fade, kMenuFadeIntervalMs);
  platform.PlaySound("OnPopupMenu");
}

void TXMenuItems::State::Hide(HideKind kind) {
  if (!shown) {
    return;
  }
  MenuEventScope scope(platform.Registry());
  // Cleared before the handler runs, so that a handler calling Hide again returns at the test
  // above and is not fired twice.
  shown = false;
  window->StopTimer(MenuTimer::Fade);
  window->StopTimer(MenuTimer::SubMenu);
  window->Hide();
  for (const auto& entry : items) {
    // A list that is not shown returns at once, so this descends only along open sub-lists. It
    // runs before the handler, which may change items.
    entry->SubItems().state_->Hide(HideKind::Quiet);
  }
  if (kind == HideKind::Quiet) {
    return;
  }
  if (menu && menu->OnHideItems && self) {
    const TXPopupMenu::ListHandler handler = menu->OnHideItems;
    handler(*menu, *self);
  }
  platform.PlaySound("OnHidePopupMenu");
}

void TXMenuItems::State::DetachMenu() {
  menu = nullptr;
  for (const auto& entry : items) {
    entry->SubItems().state_->DetachMenu();
  }
}

void TXMenuItems::State::ClearQuietly() {
  for (const auto& entry : items) {
    // A null parent stops CloseWholeMenu from climbing out of a removed entry's sub-list into this
    // list; DetachMenu below keeps that branch from calling the handlers of a menu that may be
    // gone.
    entry->state_->parent = nullptr;
    entry->state_->index = -1;
    TXMenuItems::State& sub = *entry->SubItems().state_;
    sub.Hide(HideKind::Quiet);
    sub.DetachMenu();
  }
}

void TXMenuItems::State::Clear() {
  itemIndex = -1;
  if (items.empty()) {
    return;
  }
  MenuRegistry& registry = platform.Registry();
  if (!registry.InEvent()) {
    items.clear();
    return;
  }
  // The entries may be the ones a running handler belongs to: they leave the
  // list now and are freed when the event is over.
  ClearQuietly();
  auto parked = std::make_shared<std::vector<std::unique_ptr<TXMenuItem>>>(std::move(items));
  items.clear();
  registry.Park(std::move(parked));
}

void TXMenuItems::State::Retire() {
  Hide(HideKind::Quiet);
  ClearQuietly();
  DetachMenu();
  platform.Registry().Remove(id);
  // From here on, window reports that still arrive are dropped by the self test at the top of each
  // event method.
  self = nullptr;
}

void TXMenuItems::State::HideSubMenuOf(int32_t index) {
  if (Valid(index)) {
    items[index]->SubItems().Hide();
  }
}

void TXMenuItems::State::Hover(int32_t x, int32_t y) {
  if (!self) {
    return;
  }
  MenuEventScope scope(platform.Registry());
  const int32_t hit = HitTest(x, y);
  if (hit == itemIndex) {
    return;
  }
  // Closing the old sub-list can run OnHideItems, which may retire this list or shorten it; hence
  // the self test and the second check of hit below.
  HideSubMenuOf(itemIndex);
  if (!self) {
    return;
  }
  if (hit < 0 || !Valid(hit)) {
    SetHighlight(-1);
    return;
  }
  // Stopping first restarts the delay for the new entry; a timer left from the previous one could
  // open this sub-list too early.
  window->StopTimer(MenuTimer::SubMenu);
  SetHighlight(hit);
  if (items[hit]->SubItems().Count() > 0) {
    window->StartTimer(MenuTimer::SubMenu, kMenuSubMenuDelayMs);
  }
}

void TXMenuItems::State::Leave() {
  if (!self || !Valid(itemIndex)) {
    return;
  }
  MenuEventScope scope(platform.Registry());
  TXMenuItems& sub = items[itemIndex]->SubItems();
  // Moving from an entry into its own open sub-list also leaves this window; the highlight then
  // stays on the entry the sub-list hangs off.
  if (platform.ListUnderPointer() == &sub) {
    return;
  }
  sub.Hide();
  if (self) {
    SetHighlight(-1);
  }
}

void TXMenuItems::State::OpenHighlightedSubMenu() {
  if (!Valid(itemIndex)) {
    return;
  }
  const Rect item = ItemRects()[itemIndex];
  // With bounds at (100, 200), a width of 150 and an entry top of 21, the sub-list is asked to
  // show at (250, 213): the right edge, 8 above the entry.
  items[itemIndex]->SubItems().Popup(bounds.Left + bounds.Width(), item.Top + bounds.Top - 8);
}

void TXMenuItems::State::TimerFired(MenuTimer timer) {
  if (!self) {
    return;
  }
  MenuEventScope scope(platform.Registry());
  if (timer == MenuTimer::SubMenu) {
    window->StopTimer(MenuTimer::SubMenu);
    OpenHighlightedSubMenu();
    return;
  }
  // Popup paints step 0, then the timer brings 1, 2 and 3; it stops at 3, and the redraw below
  // still paints that last step.
  fadeStep = std::min(fadeStep + 1, kMenuFadeSteps);
  if (fadeStep == kMenuFadeSteps) {
    window->StopTimer(MenuTimer::Fade);
  }
  RedrawAll();
}

void TXMenuItems::State::CloseWholeMenu() {
  TXMenuItems::State* top = this;
  // Climbs until a list has no parent entry, or its parent entry was taken out of its list. Hiding
  // only the top one directly means one handler call and one sound for the whole tree.
  while (top->parentItem && top->parentItem->Parent()) {
    top = top->parentItem->Parent()->state_.get();
  }
  top->Hide(HideKind::Direct);
}

void TXMenuItems::State::Press(int32_t x, int32_t y) {
  if (!self) {
    return;
  }
  const int32_t hit = HitTest(x, y);
  if (!Valid(hit)) {
    return;
  }
  MenuEventScope scope(platform.Registry());
  // The handler may clear or free this very list: everything needed after it
  // is read now, and the entry is afterwards only compared, never touched.
  TXMenuItem* const entry = items[hit].get();
  const bool autoCheck = entry->AutoCheck;
  const TXMenuItem::ClickHandler handler = entry->OnClick;
  const bool hasHandler = static_cast<bool>(handler);
  const bool hasSubItems = entry->SubItems().Count() > 0;
  if (autoCheck) {
    entry->SetChecked(!entry->Checked());
  }
  if (hasHandler) {
    handler(*entry);
  }
  if (self) {
    const bool stillListed = Holds(entry);
    // An entry with sub-items and no handler leaves the menu open. With a handler the menu closes
    // if the entry is still listed; if the handler took it out, the menu closes only when the
    // entry had no sub-items.
    if ((stillListed && hasHandler) || !hasSubItems) {
      CloseWholeMenu();
    }
  }
  platform.PlaySound("OnSelectPopupMenu");
}

void TXMenuItems::State::FocusLost(FocusTaker taker) {
  if (!self || !shown || taker != FocusTaker::ForeignWindow) {
    return;
  }
  MenuEventScope scope(platform.Registry());
  CloseWholeMenu();
}

}  // namespace qv
