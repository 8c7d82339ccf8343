// What one poll of the running task list costs in processor time, split into
// the system's listing of process ids (EnumProcesses, which the program can't
// make cheaper) and everything the dock does around it: waiting on the
// processes it knows, opening new ones, and comparing with the last poll.
// The dock polls once a second while running indicators are on, so a poll's
// milliseconds are also its milliseconds per second of idle. Prints the
// figures; checks nothing.
//
// Back to back, the calls find the caches warm; the dock's one a second
// finds them cold. `--paced SECONDS` lists the processes once a second, as
// the dock does, and nothing else, so that an outside reading of this
// process's processor time (tools/bench-idle.sh) tells what the listing
// costs at the dock's pace.
//
//   tools/wine-exec build/win64/bench/task_poll_bench.exe [POLLS]
//   tools/wine-exec build/win64/bench/task_poll_bench.exe --paced SECONDS
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/bench_clock.h"
#include "core/tasks/task_list.h"
#include "win/tasks/process_list.h"
#include "win/tasks/same_path.h"

namespace {

// Processor time of this thread, in milliseconds.
double ThreadCpuMs() {
  return qv::bench::CpuMs(::GetThreadTimes, ::GetCurrentThread());
}

// Processor time of `calls` calls, added to `total`.
template <typename Fn>
void Spend(int calls, double& total, Fn&& fn) {
  const double start = ThreadCpuMs();
  for (int i = 0; i < calls; ++i)
    fn();
  total += ThreadCpuMs() - start;
}

void ListProcesses() {
  static DWORD ids[4096];
  DWORD bytes = 0;
  ::EnumProcesses(ids, sizeof ids, &bytes);
}

void ListOnceASecond(int seconds) {
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 1000, nullptr);
  MSG message;
  for (int ticks = 0; ticks<seconds&& ::GetMessageW(&message, nullptr, 0, 0)> 0;) {
    if (message.message == WM_TIMER) {
      ListProcesses();
      ++ticks;
    }
  }
  ::KillTimer(nullptr, timer);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--paced") == 0) {
    ListOnceASecond(std::max(1, std::atoi(argv[2])));
    return 0;
  }
  const int polls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

  qv::win::TProcessLister lister;
  qv::TTaskList list(qv::win::SamePathIgnoringCase);
  list.SetEnabled(true);
  list.Update(lister.List(), qv::PollKind::Fresh, qv::Listening::Yes);
  // Short alternating rounds, so that whatever else the machine does weighs
  // on both figures alike.
  constexpr int kRound = 50;
  double listingMs = 0;
  double pollMs = 0;
  for (int done = 0; done < polls; done += kRound) {
    Spend(kRound, listingMs, ListProcesses);
    Spend(kRound, pollMs,
          [&] { list.Update(lister.List(), qv::PollKind::Compare, qv::Listening::Yes); });
  }
  const int rounds = (polls + kRound - 1) / kRound;
  const double listing = listingMs / (rounds * kRound);
  const double poll = pollMs / (rounds * kRound);

  std::printf("processes listed: %d, polls: %d\n", list.Count(), rounds * kRound);
  std::printf("processor time per poll (ms):\n");
  std::printf("  whole poll                          %7.3f\n", poll);
  std::printf("  the system's listing (EnumProcesses) %7.3f\n", listing);
  std::printf("  the dock's own work                 %7.3f\n", poll - listing);
  return 0;
}
