/*
 * Checks that tasks posted by a worker run in posting order on the thread that pumps the messages,
 * and that a closed queue runs nothing more.
 */
#include "win/common/ui_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace qv::win {
namespace {

// Pumps the thread's messages, as the dock's loop does, until `done` or the
// deadline.
template <typename Done>
bool PumpUntil(TUiQueue& queue, Done done) {
  // At most 500 rounds of 10 ms, about five seconds, so a lost wake fails the test instead of
  // hanging it.
  for (int i = 0; i < 500 && !done(); ++i) {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == TUiQueue::WakeMessage())
        queue.RunPending();
    }
    ::Sleep(10);
  }
  return done();
}

TEST(UiQueue, RunsWorkerTasksOnTheUiThreadInOrder) {
  HWND window = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  nullptr, nullptr);
  TUiQueue queue;
  queue.Attach(window);
  std::vector<int> order;
  DWORD uiThread = ::GetCurrentThreadId();
  bool allOnUi = true;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) {
      queue.Post([&, i] {
        allOnUi = allOnUi && ::GetCurrentThreadId() == uiThread;
        order.push_back(i);
      });
    }
  });
  // Joining first puts all 100 tasks in the queue before the pump starts.
  worker.join();
  EXPECT_TRUE(PumpUntil(queue, [&] { return order.size() == 100; }));
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(order[i], i);
  EXPECT_TRUE(allOnUi);

  queue.Close();
  queue.Post([&] { order.push_back(-1); });
  queue.RunPending();
  EXPECT_EQ(order.size(), 100u);
  ::DestroyWindow(window);
}

}  // namespace
}  // namespace qv::win
