/*
 * Feeds made-up process listings to a task list, checks which starts and ends it reports, and
 * passes those reports on to dock items to see which of them end up marked as running. The task
 * list and the items live in one fixture, so each poll is compared with the poll before it and the
 * order of calls within a test matters. Launches noted between polls change what the next poll
 * reports. Marking items and gathering process ids are also tested directly, the latter with a
 * fake source that may fill its buffer completely.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/dock/item_list.h"
#include "core/dock/shell_place_paths.h"
#include "core/tasks/process_ids.h"
#include "core/tasks/task_list.h"
#include "core/tasks/task_marks.h"
#include "core/text/ascii_case.h"

namespace qv {

// Found by argument lookup, for readable failures.
void PrintTo(const TaskReport& r, std::ostream* out) {
  *out << (r.State == TaskState::Started ? "started " : "ended ") << r.Task.ProcessID << " \""
       << r.Task.FileName << "\"";
}

namespace {

// Used by the task list and by the marking of items alike, so "c:\apps\editor.EXE" in a listing
// and kEditor in an item's Cmd are one program.
constexpr SamePathFn kSamePath = &EqualsIgnoringAsciiCase;

constexpr std::string_view kExplorer = "C:\\Windows\\Explorer.EXE";
constexpr std::string_view kEditor = "C:\\Apps\\Editor.exe";
constexpr std::string_view kPlayer = "C:\\Apps\\Player.exe";

TaskReport Started(uint32_t id, std::string_view file) {
  return {{id, std::string(file)}, TaskState::Started};
}
TaskReport Ended(uint32_t id, std::string_view file) {
  return {{id, std::string(file)}, TaskState::Ended};
}

// A dock with an item for each program and the kinds of item that never
// show as running, even when their Cmd is a running program's path.
class TaskTrackingTest : public ::testing::Test {
 protected:
  // Only "editor", "player" and "my computer" can ever show as running here. The stack, docklet,
  // minimized window and break all carry the editor's path, so a check on the path alone would
  // mark them too. The editor is added first, and a later test relies on finding it with First().
  TaskTrackingTest() {
    Add("editor", kEditor);
    Add("player", "c:\\apps\\PLAYER.exe");
    // Expected to show as running while kExplorer is listed.
    Add("my computer", kMyComputerPath);
    Add("editor shortcut", "C:\\Apps\\Editor.lnk");
    // An unreadable process is listed with an empty path, which must not match this empty Cmd.
    Add("no command", "");
    Add("stack", kEditor)->IsStack = true;
    Add("docklet", kEditor)->DockletIndex = 0;
    Add("minimized", kEditor)->MinMaxWindow = std::make_unique<MinimizedWindow>();
    items_.AppendItem(ItemKind::Break)->Cmd = kEditor;
    // Has to come before the tests note launches: a launch noted while the list is switched off is
    // dropped.
    tasks_.SetEnabled(true);
  }

  // The list keeps the item. The returned pointer lets the caller turn it into a special kind
  // afterwards.
  TDock* Add(std::string_view caption, std::string_view cmd) {
    TDock* item = items_.AppendItem(ItemKind::Normal);
    item->Caption = caption;
    item->Cmd = cmd;
    return item;
  }

  // Polls with `listing` and hands each report to the items, as the dock
  // window's handler does.
  std::vector<TaskReport> Poll(std::vector<TTaskInfo> listing, PollKind kind = PollKind::Compare) {
    // Besides returning the changes, this makes the listing the base for the next poll.
    std::vector<TaskReport> reports = tasks_.Update(std::move(listing), kind, Listening::Yes);
    for (const TaskReport& report : reports)
      MarkRunningItems(items_, report, kSamePath);
    return reports;
  }

  // Gathers captions in a set, so the items' order in the dock plays no part in the comparison.
  std::set<std::string> RunningItems() const {
    std::set<std::string> running;
    for (TDock* item = items_.First(); item != nullptr; item = item->Next) {
      if (item->IsRunning)
        running.insert(item->Caption);
    }
    return running;
  }

  TDockList items_;
  TTaskList tasks_{kSamePath};
};

// The steps run on one task list and each starts from the state the last one left, so moving or
// removing a step changes what the following ones should expect.
TEST_F(TaskTrackingTest, SnapshotsReportStartsAndEndsAndMarkTheItems) {
  using Listing = std::vector<TTaskInfo>;
  const TTaskInfo explorer{1, std::string(kExplorer)};
  const TTaskInfo editor{2, "c:\\apps\\editor.EXE"};
  const TTaskInfo player{3, std::string(kPlayer)};
  const TTaskInfo secondEditor{6, std::string(kEditor)};
  // An empty file name stands for a process whose path could not be read.
  const TTaskInfo unreadable{7, ""};
  struct Step {
    const char* name;
    std::vector<std::string_view> launches;  // noted before the poll
    Listing listing;
    std::vector<TaskReport> reports;
    std::set<std::string> running;
  };
  // Starts are reported for each process, ends only for the last process of a program. With
  // editors 2 and 6 listed, losing 2 reports nothing, and losing 6 after that reports Ended(6). A
  // noted launch of a listed program reports its task once more, while one of an unlisted program
  // stays pending until the program appears, and then gives a single report, not two.
  const Step steps[] = {
      {"the first poll reports everything listed",
       {},
       {explorer, editor},
       {Started(1, kExplorer), Started(2, "c:\\apps\\editor.EXE")},
       {"editor", "my computer"}},
      {"start",
       {},
       {explorer, editor, player},
       {Started(3, kPlayer)},
       {"editor", "my computer", "player"}},
      {"end", {}, {explorer, editor}, {Ended(3, kPlayer)}, {"editor", "my computer"}},
      {"a launch of a running program reports it again",
       {kEditor},
       {explorer, editor},
       {Started(2, "c:\\apps\\editor.EXE")},
       {"editor", "my computer"}},
      {"a pending launch waits for its program",
       {kPlayer},
       {explorer, editor},
       {},
       {"editor", "my computer"}},
      {"and is used up when it appears",
       {},
       {explorer, editor, {5, std::string(kPlayer)}},
       {Started(5, kPlayer)},
       {"editor", "my computer", "player"}},
      {"the same program twice",
       {},
       {explorer, editor, {5, std::string(kPlayer)}, secondEditor},
       {Started(6, kEditor)},
       {"editor", "my computer", "player"}},
      {"one of the two ends: it still runs",
       {},
       {explorer, {5, std::string(kPlayer)}, secondEditor},
       {},
       {"editor", "my computer", "player"}},
      {"the last one ends",
       {},
       {explorer, {5, std::string(kPlayer)}},
       {Ended(6, kEditor)},
       {"my computer", "player"}},
      {"a path that can't be read marks nothing",
       {},
       {explorer, {5, std::string(kPlayer)}, unreadable},
       {Started(7, "")},
       {"my computer", "player"}},
      {"nor does its end",
       {},
       {explorer, {5, std::string(kPlayer)}},
       {Ended(7, "")},
       {"my computer", "player"}},
      {"the shell ends", {}, {{5, std::string(kPlayer)}}, {Ended(1, kExplorer)}, {"player"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    for (std::string_view path : step.launches)
      tasks_.NoteLaunch(path);
    // Poll also marks the items, so it must run before RunningItems is read.
    EXPECT_EQ(Poll(step.listing), step.reports);
    EXPECT_EQ(RunningItems(), step.running);
  }
  // Both noted launches are used up: the editor's by a task already listed, the player's by
  // process 5 one step later.
  EXPECT_TRUE(tasks_.PendingLaunches().empty());
}

TEST_F(TaskTrackingTest, APollWithNothingToCompareWithReportsEveryTaskStarted) {
  const std::vector<TTaskInfo> listing = {{1, std::string(kEditor)}, {2, std::string(kPlayer)}};
  const std::vector<TaskReport> all = {Started(1, kEditor), Started(2, kPlayer)};
  EXPECT_EQ(Poll(listing), all) << "first poll";
  EXPECT_EQ(Poll(listing), std::vector<TaskReport>{}) << "nothing changed";
  // The same listing gives no reports as Compare but all of them as Fresh, which ignores the kept
  // list.
  EXPECT_EQ(Poll(listing, PollKind::Fresh), all) << "a fresh poll";
  // Switching off and on again starts afresh, even for a timer's poll.
  tasks_.SetEnabled(false);
  tasks_.SetEnabled(true);
  EXPECT_EQ(Poll(listing), all) << "after switching on";
  // Without a listener nothing is reported, but the list is kept.
  EXPECT_TRUE(tasks_.Update({{2, std::string(kPlayer)}}, PollKind::Compare, Listening::No).empty());
  // The unheard poll left only task 2 in the list, so the next poll, with 1 and 2, reports just
  // task 1.
  EXPECT_EQ(tasks_.Count(), 1);
  EXPECT_EQ(Poll(listing), std::vector<TaskReport>{Started(1, kEditor)});
}

// The shortcut and the document are not kept, the upper-case .EXE is, and a second launch of the
// same path is kept as a second entry. Switching off blocks new launches but leaves the earlier
// ones pending.
TEST_F(TaskTrackingTest, OnlyProgramsLaunchedWhileEnabledAreNoted) {
  tasks_.NoteLaunch("C:\\Apps\\Editor.lnk");
  tasks_.NoteLaunch("C:\\Docs\\letter.txt");
  tasks_.NoteLaunch("C:\\Apps\\Tool.EXE");
  tasks_.NoteLaunch("C:\\Apps\\Tool.EXE");
  tasks_.SetEnabled(false);
  tasks_.NoteLaunch(kPlayer);
  EXPECT_EQ(tasks_.PendingLaunches(),
            (std::vector<std::string>{"C:\\Apps\\Tool.EXE", "C:\\Apps\\Tool.EXE"}));
}

TEST_F(TaskTrackingTest, IndexOfPathFindsTheFirstTaskOfAProgram) {
  // The ids are out of order to tell a position from an id: the editors sit at positions 2 and 3,
  // so the lookup gives 2, the first of them.
  Poll({{4, ""}, {9, std::string(kPlayer)}, {2, std::string(kEditor)}, {3, std::string(kEditor)}});
  EXPECT_EQ(tasks_.IndexOfPath("c:\\APPS\\editor.exe"), 2);
  EXPECT_EQ(tasks_.Task(2).ProcessID, 2u);
  EXPECT_EQ(tasks_.IndexOfPath(kPlayer), 1);
  EXPECT_EQ(tasks_.IndexOfPath("C:\\Apps\\Other.exe"), -1);
  EXPECT_EQ(tasks_.IndexOfPath(""), -1) << "an empty Cmd is no unreadable process";
}

// Changed holds the items whose mark flipped and Redraw those to paint again. An item being
// dragged belongs in the first but not in the second.
TEST_F(TaskTrackingTest, ItemsBeingMovedChangeButAreNotRedrawn) {
  TDock* editor = items_.First();
  items_.Refs.DragItem = editor;
  TaskMarks marks = MarkRunningItems(items_, Started(2, kEditor), kSamePath);
  EXPECT_EQ(marks.Changed, std::vector<TDock*>{editor});
  EXPECT_TRUE(marks.Redraw.empty());
  EXPECT_TRUE(editor->IsRunning);

  items_.Refs.DragItem = nullptr;
  marks = MarkRunningItems(items_, Started(3, kEditor), kSamePath);
  EXPECT_TRUE(marks.Changed.empty()) << "already marked";
  // Items keep no count of processes: 2 and 3 both started, yet the end of 3 alone clears the
  // mark. It is the task list that holds back an end while another process of the program runs.
  marks = MarkRunningItems(items_, Ended(3, kEditor), kSamePath);
  EXPECT_EQ(marks.Redraw, std::vector<TDock*>{editor});
  EXPECT_FALSE(editor->IsRunning);
}

// The system fills the buffer it is given and does not say whether more
// ids were left out.
TEST(ProcessIdListTest, AFullBufferIsAskedForAgainUntilEveryIdFits) {
  struct Case {
    size_t running;
    size_t firstCapacity;
  };
  // With 4096 ids in 4096 places the answer is complete but looks the same as one cut short. 10000
  // ids, or 5 with room for 1, do not fit at first, and 0 must give an empty list rather than a
  // failure.
  const Case cases[] = {{3, 4096}, {4096, 4096}, {10000, 4096}, {5, 1}, {0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.running << " running, room for " << c.firstCapacity);
    int calls = 0;
    // Like the system, it returns how many ids it wrote, never how many there are: 10000 running
    // with room for 4096 gives 4096.
    const ProcessIdSource source = [&](std::span<uint32_t> buffer) -> std::optional<size_t> {
      ++calls;
      const size_t n = std::min(buffer.size(), c.running);
      for (size_t i = 0; i < n; ++i)
        buffer[i] = static_cast<uint32_t>(4 * (i + 1));
      return n;
    };
    const std::optional<std::vector<uint32_t>> ids = ListAllProcessIds(source, c.firstCapacity);
    ASSERT_TRUE(ids.has_value());
    ASSERT_EQ(ids->size(), c.running);
    // back() must not be called on an empty list. Ids are multiples of 4, so 3 running give 4, 8,
    // 12 and the last is 4 * 3.
    if (c.running > 0)
      EXPECT_EQ(ids->back(), 4 * c.running);
    EXPECT_GE(calls, 1);
  }
  // A source that fails yields no list at all, which callers can tell from an empty one.
  EXPECT_FALSE(ListAllProcessIds([](std::span<uint32_t>) { return std::optional<size_t>{}; }));
}

}  // namespace
}  // namespace qv
