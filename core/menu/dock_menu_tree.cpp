/*
 * Decides which dock menu entries show and which are checked, as a list of choices without
 * touching a menu. The list starts by hiding the entries that depend on the target, and later
 * choices for the same name override that, so the order of the calls matters.
 */
#include "core/menu/dock_menu_tree.h"

namespace qv {
namespace {

// Indexed by StackSort, not in display order: 2 checks "N23", which the menu shows as "Date
// modified".
constexpr std::array<std::string_view, 5> kSortEntries = {"N21", "N22", "N23", "N24", "N25"};
// Indexed by StackView: 3 checks "N44", the menu view.
constexpr std::array<std::string_view, 4> kViewEntries = {"N15", "N17", "N18", "N44"};

class Choices {
 public:
  void Show(std::string_view name, bool visible = true) { list_.push_back({name, visible, {}}); }
  void Hide(std::string_view name) { Show(name, false); }
  // Also makes the entry visible, so checking needs no separate Show().
  void Check(std::string_view name, bool checked) { list_.push_back({name, true, checked}); }
  std::vector<DockMenuChoice> Take() { return std::move(list_); }

 private:
  std::vector<DockMenuChoice> list_;
};

template <std::size_t N>
void CheckOneOf(Choices& choices, const std::array<std::string_view, N>& names, int chosen) {
  // Every entry gets a choice, so the previous mark is cleared. A value outside the array leaves
  // none checked.
  for (std::size_t i = 0; i < N; ++i)
    choices.Check(names[i], static_cast<int>(i) == chosen);
}

void ChooseStackEntries(Choices& choices, const DockMenuTarget& target) {
  for (std::string_view name : {"N39", "N16", "N22", "N23", "N24"})
    choices.Show(name);
  choices.Show("N41", target.StackHasOwnIcon);
  // The view can't change under an open stack window.
  choices.Show("N19", !target.StackOpen);
  // The next two exclude each other: a folder stack can be shown in Explorer, any other stack can
  // be added to.
  choices.Show("N27", !target.StackIsFolder);
  choices.Show("N30", target.StackIsFolder);
  CheckOneOf(choices, kSortEntries, target.StackSort);
  CheckOneOf(choices, kViewEntries, target.StackView);
}

}  // namespace

std::vector<DockMenuChoice> ChooseDockMenuEntries(const DockMenuTarget& target) {
  Choices choices;
  for (std::string_view name : {"N16", "N19", "N9", "N2", "N27", "N8", "N30", "N22", "N23", "N24",
                                "N39", "N42", "N43", "N45"}) {
    choices.Hide(name);
  }
  choices.Show("N14");
  // On empty dock space only "N14" is shown from this list; entries not named here, such as "N20",
  // stay as they are.
  if (!target.Present)
    return choices.Take();
  if (target.IsStack)
    ChooseStackEntries(choices, target);
  if (target.CmdIsExistingFile)
    choices.Show("N30");
  if (target.ProgramRunning)
    choices.Show("N45");
  // "N43" was hidden above and comes back only for a folder, with its mark set from Watching.
  if (target.IsFolder)
    choices.Check("N43", target.Watching);
  if (!target.IsSeparator && !target.IsMinimizedWindow)
    choices.Show("N9");
  if (target.IsTrashWithContents)
    choices.Show("N42");
  for (std::string_view name : {"N2", "N14", "N8"})
    choices.Show(name);
  return choices.Take();
}

}  // namespace qv
