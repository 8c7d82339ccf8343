#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TXMenuItem;
class TXMenuItems;
class TXPopupMenu;
class MenuPlatform;

// One entry of a popup menu. A caption of exactly "-" makes a separator.
class TXMenuItem {
 public:
  using ClickHandler = std::function<void(TXMenuItem& sender)>;

  TXMenuItem(const TXMenuItem&) = delete;
  TXMenuItem& operator=(const TXMenuItem&) = delete;
  ~TXMenuItem();

  // UTF-8. Setting it always redraws the entry into its list's picture;
  // the window shows it with the list's next push.
  const std::string& Caption() const;
  void SetCaption(std::string caption);
  bool IsSeparator() const;

  bool Checked() const;
  void SetChecked(bool checked);

  // A hidden entry takes no room and is not drawn.
  bool Visible() const;
  void SetVisible(bool visible);

  // Position in Parent(); -1 while in no list.
  int Index() const;
  TXMenuItems* Parent() const;
  TXMenuItems& SubItems();
  const TXMenuItems& SubItems() const;

  // The owner's key for FindItem.
  std::string Name;
  // A click toggles Checked before OnClick runs.
  bool AutoCheck = false;
  // The owner's payload; the menu never looks inside it.
  std::any Data;
  ClickHandler OnClick;

 private:
  friend class TXMenuItems;
  explicit TXMenuItem(TXMenuItems* parent);
  struct State;
  std::unique_ptr<State> state_;
};

// One level of a menu, shown in a popup window of its own.
class TXMenuItems {
 public:
  TXMenuItems(const TXMenuItems&) = delete;
  TXMenuItems& operator=(const TXMenuItems&) = delete;
  ~TXMenuItems();

  int Count() const;
  TXMenuItem& operator[](int index);
  const TXMenuItem& operator[](int index) const;

  // Appends an entry; its sub-list belongs to the same menu as this list.
  TXMenuItem& Add();
  // Frees every entry. From inside an entry's click handler the entries are
  // taken out at once and freed once the click is over.
  void Clear();

  // Shows the list at a screen point; see the placement rules.
  void Popup(int x, int y);
  // Hides the list and every list below it.
  void Hide();
  bool Shown() const;

  // The entry whose SubItems this is; null for a menu's root list.
  TXMenuItem* ParentItem() const;
  // The menu the list belongs to; null for a list built on its own.
  TXPopupMenu* Menu() const;

 private:
  friend class TXMenuItem;
  friend class TXPopupMenu;
  TXMenuItems(MenuPlatform& platform, TXPopupMenu* menu, TXMenuItem* parentItem);
  struct State;
  std::unique_ptr<State> state_;
};

// A menu tree with its events. Showing returns at once: the owner learns of
// choices through the entries' click handlers.
class TXPopupMenu {
 public:
  using Handler = std::function<void(TXPopupMenu& sender)>;
  using ListHandler = std::function<void(TXPopupMenu& sender, TXMenuItems& items)>;

  explicit TXPopupMenu(MenuPlatform& platform);
  TXPopupMenu(const TXPopupMenu&) = delete;
  TXPopupMenu& operator=(const TXPopupMenu&) = delete;
  ~TXPopupMenu();

  TXMenuItems& Items();

  // Hides the root if shown, fires OnPopup, then shows the root at the
  // screen point.
  void Popup(int x, int y);
  void Hide();
  bool IsShown() const;

  // The first entry named `name`, ignoring ASCII case: a list's own entries
  // first, then each entry's sub-list in order. Null when none is.
  TXMenuItem* FindItem(std::string_view name);

  Handler OnPopup;          // before the root is shown
  ListHandler OnShowItems;  // as any list of the tree is about to be shown
  ListHandler OnHideItems;  // after a list was hidden through Hide

 private:
  std::unique_ptr<TXMenuItems> root_;
};

}  // namespace qv
