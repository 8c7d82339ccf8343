#include "win/watch/change_thread.h"

#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "core/watch/change_buffer.h"
#include "win/common/ui_queue.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

// File and folder names, attributes, size, last write, creation, security.
constexpr DWORD kChangeFilter = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                                FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_CREATION |
                                FILE_NOTIFY_CHANGE_SECURITY;
// After a failed or empty read: a folder that is gone costs one attempt
// per pause, not a busy thread.
constexpr DWORD kRetryPauseMs = 100;
constexpr auto kDestroyWait = std::chrono::milliseconds(2000);
// How long Start waits for the thread's first read.
constexpr DWORD kFirstReadWaitMs = 2000;

UniqueHandle OpenForChanges(const std::string& folder) {
  const HANDLE opened = ::CreateFileW(
      Widen(folder).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
  return UniqueHandle(opened == INVALID_HANDLE_VALUE ? nullptr : opened);
}

}  // namespace

struct TChangeThread::State {
  UniqueHandle folder;  // closed by the thread as it ends
  UniqueHandle stopEvent;
  UniqueHandle ioEvent;
  // Set once the first read has been asked for (or the thread has ended).
  UniqueHandle firstRead;
  // Guards the fields below it.
  std::mutex mutex;
  std::condition_variable ended;
  bool stopped = false;
  bool finished = false;
  // Kinds seen since the last report reached the UI thread; not zero while
  // a report is queued.
  ChangeKindSet pending = 0;
  TUiQueue* ui = nullptr;

  // UI thread only.
  ReportHandler onReport;
  std::thread thread;
};

namespace {

using StatePtr = std::shared_ptr<TChangeThread::State>;

// On the UI thread.
void Deliver(TChangeThread::State& s) {
  ChangeKindSet kinds = 0;
  {
    std::lock_guard lock(s.mutex);
    if (s.stopped)
      return;
    kinds = std::exchange(s.pending, 0);
  }
  if (kinds == 0 || !s.onReport)
    return;
  // The handler may end this very watch, which lets go of it.
  const TChangeThread::ReportHandler handler = s.onReport;
  handler(kinds);
}

void HandOver(const StatePtr& s, ChangeKindSet kinds) {
  std::lock_guard lock(s->mutex);
  if (s->stopped)
    return;
  const bool queued = s->pending != 0;
  s->pending |= kinds;
  if (!queued)
    s->ui->Post([s] { Deliver(*s); });
}

// True when told to stop meanwhile.
bool RestBeforeRetry(const TChangeThread::State& s) {
  return ::WaitForSingleObject(s.stopEvent.get(), kRetryPauseMs) == WAIT_OBJECT_0;
}

// The system writes into the buffer until the read is given back: cancelled,
// the thread still waits for that before the buffer goes.
void CancelRead(const TChangeThread::State& s, OVERLAPPED& overlapped) {
  ::CancelIoEx(s.folder.get(), &overlapped);
  DWORD ignored = 0;
  ::GetOverlappedResult(s.folder.get(), &overlapped, &ignored, TRUE);
}

enum class ReadEnd { Filled, Empty, Failed, Stopped };

ReadEnd ReadOnce(const TChangeThread::State& s, char* buffer, DWORD size, DWORD& bytes) {
  OVERLAPPED overlapped{};
  overlapped.hEvent = s.ioEvent.get();
  ::ResetEvent(overlapped.hEvent);
  const BOOL asked = ::ReadDirectoryChangesW(s.folder.get(), buffer, size, FALSE, kChangeFilter,
                                             nullptr, &overlapped, nullptr);
  ::SetEvent(s.firstRead.get());
  if (!asked)
    return ReadEnd::Failed;
  const HANDLE waits[] = {s.stopEvent.get(), s.ioEvent.get()};
  const DWORD woke = ::WaitForMultipleObjects(2, waits, FALSE, INFINITE);
  // Told to stop, or the wait itself failed: either way the watch ends.
  if (woke != WAIT_OBJECT_0 + 1) {
    CancelRead(s, overlapped);
    return ReadEnd::Stopped;
  }
  bytes = 0;
  if (::GetOverlappedResult(s.folder.get(), &overlapped, &bytes, FALSE))
    return bytes == 0 ? ReadEnd::Empty : ReadEnd::Filled;
  // The system's own record of the changes overflowed.
  return ::GetLastError() == ERROR_NOTIFY_ENUM_DIR ? ReadEnd::Empty : ReadEnd::Failed;
}

void Watch(const StatePtr& s) {
  alignas(4) char buffer[kChangeBufferBytes];
  // An empty read stands for every kind of change, but a folder that went
  // away may come back empty at every attempt: that is told once.
  bool lastReadEmpty = false;
  for (bool first = true;; first = false) {
    DWORD bytes = 0;
    const ReadEnd end = ReadOnce(*s, buffer, sizeof buffer, bytes);
    // Asked for at normal priority, so that Start does not wait for a busy
    // processor; the waiting is done at idle priority.
    if (first)
      ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_IDLE);
    if (end == ReadEnd::Stopped)
      return;
    if (end == ReadEnd::Filled || (end == ReadEnd::Empty && !lastReadEmpty)) {
      const ChangeReport report =
          DecodeChangeBuffer(std::string_view(buffer, sizeof buffer), bytes);
      if (report.Kinds != 0)
        HandOver(s, report.Kinds);
    }
    lastReadEmpty = end != ReadEnd::Filled;
    if (end != ReadEnd::Filled && RestBeforeRetry(*s))
      return;
  }
}

void Run(StatePtr s) {
  try {
    Watch(s);
  } catch (...) {
    // Only a report's own allocations can throw: the folder goes unwatched,
    // the program runs on.
  }
  s->folder.reset();
  ::SetEvent(s->firstRead.get());
  {
    std::lock_guard lock(s->mutex);
    s->finished = true;
  }
  s->ended.notify_all();
}

}  // namespace

std::unique_ptr<TChangeThread> TChangeThread::Start(const std::string& folder, TUiQueue& ui,
                                                    ReportHandler onReport) {
  auto s = std::make_shared<State>();
  s->folder = OpenForChanges(folder);
  s->stopEvent.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  s->ioEvent.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  s->firstRead.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!s->folder || !s->stopEvent || !s->ioEvent || !s->firstRead)
    return nullptr;
  s->ui = &ui;
  s->onReport = std::move(onReport);
  try {
    s->thread = std::thread(Run, s);
  } catch (const std::system_error&) {
    // No thread to be had: the folder goes unwatched, as one that can't be
    // opened.
    return nullptr;
  }
  // The system records changes only from the first read on: a change right
  // after Start returns (the fill that follows a watch) must not be missed.
  ::WaitForSingleObject(s->firstRead.get(), kFirstReadWaitMs);
  return std::unique_ptr<TChangeThread>(new TChangeThread(folder, std::move(s)));
}

TChangeThread::~TChangeThread() {
  Stop();
  Join(kDestroyWait);
}

void TChangeThread::Stop() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopped = true;
  }
  ::SetEvent(state_->stopEvent.get());
  state_->onReport = nullptr;
}

TChangeThread::Ending TChangeThread::Join(std::chrono::milliseconds wait) {
  State& s = *state_;
  if (!s.thread.joinable())
    return Ending::Joined;
  bool done = false;
  {
    std::unique_lock lock(s.mutex);
    done = s.ended.wait_for(lock, wait, [&] { return s.finished; });
  }
  if (!done) {
    s.thread.detach();
    return Ending::LeftRunning;
  }
  s.thread.join();
  return Ending::Joined;
}

bool TChangeThread::Ended() const {
  std::lock_guard lock(state_->mutex);
  return state_->finished;
}

}  // namespace qv::win
