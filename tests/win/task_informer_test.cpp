/*
 * Checks the process list, the path comparison and the start and end reports against real
 * processes: the test program itself and a copied helper. The informer gets a timer that does
 * nothing, so polls come from the test's own calls and the reports after each one can be counted.
 * The last test depends on its order: a Fresh poll before the launch, a Compare poll while the
 * helper runs, and another once it has ended and its handles are closed.
 */
#include "win/tasks/task_informer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_folder.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"
#include "win/tasks/process_list.h"
#include "win/tasks/same_path.h"

namespace qv::win {
namespace {

class NoPollTimer : public TaskPollTimer {
 public:
  void Start(UINT) override {}
  void Stop() override {}
};

std::string OwnExecutable() {
  wchar_t path[MAX_PATH * 2];
  // The returned length leaves out the terminator, so the view below holds the path alone.
  const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
  return Narrow(std::wstring_view(path, n));
}

// The second list takes the path it kept from the first.
TEST(TaskInformerTest, TheListHoldsThisProcessWithItsExecutablesPath) {
  TProcessLister lister;
  for (int list = 0; list < 2; ++list) {
    const std::vector<TTaskInfo> tasks = lister.List();
    const DWORD self = ::GetCurrentProcessId();
    const auto found = std::find_if(tasks.begin(), tasks.end(),
                                    [&](const TTaskInfo& t) { return t.ProcessID == self; });
    ASSERT_NE(found, tasks.end()) << list;
    EXPECT_TRUE(SamePathIgnoringCase(found->FileName, OwnExecutable())) << found->FileName;
  }
}

TEST(TaskInformerTest, PathsCompareIgnoringCaseInEveryScript) {
  EXPECT_TRUE(SamePathIgnoringCase("C:\\Apps\\Tool.exe", "c:\\APPS\\tool.EXE"));
  // Each literal is split after a hex escape because the escape would swallow the next letter: B
  // is a hex digit too. The bytes are UTF-8 for capital U umlaut and sigma against their small
  // forms.
  EXPECT_TRUE(
      SamePathIgnoringCase("C:\\\xc3\x9c"
                           "bung\\\xce\xa3.exe",
                           "c:\\\xc3\xbc"
                           "BUNG\\\xcf\x83.EXE"));
  EXPECT_FALSE(SamePathIgnoringCase("C:\\Apps\\Tool.exe", "C:\\Apps\\Tool.ex"));
  // Ignoring case must not ignore the accent: U umlaut and plain U name different folders.
  EXPECT_FALSE(
      SamePathIgnoringCase("C:\\\xc3\x9c"
                           "bung.exe",
                           "C:\\Ubung.exe"));
}

// A program started in a folder named outside ASCII is reported started by
// the poll that first sees it, found under its path written in other
// letter case, and reported ended once it is gone.
TEST(TaskInformerTest, AProgramIsReportedStartedAndEnded) {
  test::TempFolder folder(L"tasks-\u00dcbung-\u03a3");
  const std::wstring image = folder.Wide() + L"marker.exe";
  const std::wstring helper = Widen(ProgramFolder() + "..\\..\\helpers\\marker.exe");
  ASSERT_TRUE(::CopyFileW(helper.c_str(), image.c_str(), FALSE));
  const std::string path = Narrow(image);

  NoPollTimer timer;
  TTaskInformer informer(timer);
  std::vector<TaskReport> reports;
  // Other programs may start or end during the test, so only reports for the copied helper are
  // kept and the counts stay exact.
  informer.OnTaskChange = [&](const TTaskInfo& task, TaskState state) {
    if (SamePathIgnoringCase(task.FileName, path))
      reports.push_back({task, state});
  };
  informer.SetEnabled(true);
  informer.Poll(PollKind::Fresh);
  ASSERT_TRUE(reports.empty());

  // CreateProcessW may write into the command line, so it needs a buffer that can be changed. The
  // quotes keep paths with spaces whole.
  std::wstring command = L"\"" + image + L"\" \"" + folder.Wide() + L"marker.log\" --window";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(::CreateProcessW(image.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &si, &pi));
  UniqueHandle process(pi.hProcess);
  UniqueHandle thread(pi.hThread);
  informer.Poll(PollKind::Compare);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Task.ProcessID, pi.dwProcessId);
  EXPECT_EQ(reports[0].State, TaskState::Started);
  std::wstring otherCase = image;
  ::CharUpperBuffW(otherCase.data(), static_cast<DWORD>(otherCase.size()));
  EXPECT_EQ(informer.ProcessOf(Narrow(otherCase)), pi.dwProcessId) << Narrow(otherCase);

  ::TerminateProcess(process.get(), 0);
  // TerminateProcess can return before the process is gone; the wait makes sure that it has ended.
  ASSERT_EQ(::WaitForSingleObject(process.get(), 10000), WAIT_OBJECT_0);
  // An open handle keeps an ended process listed.
  process.reset();
  thread.reset();
  informer.Poll(PollKind::Compare);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].State, TaskState::Ended);
  EXPECT_EQ(informer.ProcessOf(path), std::nullopt);
}

}  // namespace
}  // namespace qv::win
