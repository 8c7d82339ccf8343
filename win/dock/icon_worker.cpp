#include "win/dock/icon_worker.h"

#include <windows.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "win/common/ui_queue.h"
#include "win/dock/icon_worker_frame.h"
#include "win/dock/item_image_shell.h"
#include "win/graphics/bitmap_factory.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdiplus_session.h"
#include "win/shell/com_ptr.h"

namespace qv::win {

using RequestPtr = std::shared_ptr<TIconRequest>;

struct TIconWorker::State {
  // The icon lock: guards the queue, the pauses and the two flags below.
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<RequestPtr> queue;
  int pauses = 0;
  bool terminating = false;
  bool finished = false;
  // Told to stop at shutdown, so that a long thumbnail ends early.
  std::stop_source stop;
  ThumbnailMaker maker;  // set before the thread starts

  // UI thread only.
  std::list<RequestPtr> live;
  bool closed = false;
  DoneHandler onDone;
  TUiQueue* ui = nullptr;
  std::thread thread;
};

namespace {

// Into the target's own image, which the dock may be drawing already.
bool CopyPixels(const TGdipBitmap& from, const TGdipBitmap& to) {
  return from.Width() == to.Width() && from.Height() == to.Height() &&
         CopyArgbPixels(from.Handle(), to.Handle(), from.Width(), from.Height());
}

}  // namespace

// Runs on the UI thread, in the order the thumbnails were finished.
static void Complete(TIconWorker::State& s, const RequestPtr& request,
                     const std::shared_ptr<TGdipBitmap>& picture) {
  const auto it = std::find(s.live.begin(), s.live.end(), request);
  if (it == s.live.end())
    return;
  s.live.erase(it);
  if (s.closed || request->Cancelled || !CopyPixels(*picture, *request->Bitmap))
    return;
  if (s.onDone)
    s.onDone(*request);
}

// A picture too large for the memory left (a throwing allocation) or a
// decoder that throws costs this one thumbnail, never the worker: the
// target keeps its placeholder.
static std::shared_ptr<TGdipBitmap> Make(TIconWorker::State& s, const TIconRequest& request) {
  try {
    return std::make_shared<TGdipBitmap>(s.maker(request, s.stop.get_token()));
  } catch (...) {
    return std::make_shared<TGdipBitmap>();
  }
}

static void Loop(const std::shared_ptr<TIconWorker::State>& s) {
  const ComApartment com(COINIT_MULTITHREADED);
  for (;;) {
    RequestPtr request;
    {
      std::unique_lock lock(s->mutex);
      s->wake.wait(lock, [&] { return s->terminating || (s->pauses == 0 && !s->queue.empty()); });
      if (s->terminating)
        return;
      request = std::move(s->queue.front());
      s->queue.pop_front();
    }
    if (request->Cancelled)
      continue;
    auto picture = Make(*s, *request);
    std::lock_guard lock(s->mutex);
    if (s->terminating)
      return;
    s->ui->Post([s, request, picture] { Complete(*s, request, picture); });
  }
}

static void Run(std::shared_ptr<TIconWorker::State> s) {
  // Let go of last: until then GDI+ must stay up for this thread.
  const TGdiplusSession::Guest gdiplus;
  ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_IDLE);
  try {
    Loop(s);
  } catch (...) {
    // Only the queue's own allocations are left to throw here; the
    // thumbnails end, never the program.
  }
  {
    std::lock_guard lock(s->mutex);
    s->finished = true;
  }
  s->wake.notify_all();
}

// Pictures and videos become framed thumbnails, other files the shell's icon.
static TGdipBitmap MakeRequested(const TIconRequest& request, std::stop_token stop) {
  if (request.Kind == FileClass::Picture || request.Kind == FileClass::Video)
    return MakeThumbnail(request.FileName, request.Kind, request.Width, request.Height, stop);
  return MakeShellIconPicture(request.FileName, request.Width, request.Height);
}

TIconWorker::TIconWorker() : state_(std::make_shared<State>()) {}

TIconWorker::~TIconWorker() {
  Shutdown();
}

void TIconWorker::Start(TUiQueue& ui, DoneHandler onDone, ThumbnailMaker maker) {
  if (state_->thread.joinable() || state_->closed)
    return;
  state_->ui = &ui;
  state_->onDone = std::move(onDone);
  state_->maker = maker ? std::move(maker) : ThumbnailMaker(MakeRequested);
  state_->thread = std::thread(Run, state_);
}

void TIconWorker::Add(TGdipBitmap& bitmap, const std::string& fileName, FileClass kind, TDock* dock,
                      TStack* stack) {
  if (state_->closed || kind == FileClass::Folder)
    return;
  auto request = std::make_shared<TIconRequest>();
  request->Bitmap = &bitmap;
  request->FileName = fileName;
  request->Kind = kind;
  request->Dock = dock;
  request->Stack = stack;
  request->Width = bitmap.Width();
  request->Height = bitmap.Height();
  state_->live.push_back(request);
  bool paused = false;
  {
    std::lock_guard lock(state_->mutex);
    state_->queue.push_back(std::move(request));
    paused = state_->pauses > 0;
  }
  // Loading many items adds their requests while paused: waking the thread
  // for each one only to find it paused cost more than making the request.
  if (!paused)
    state_->wake.notify_all();
}

template <typename Match>
void TIconWorker::WithdrawIf(Match match) {
  bool any = false;
  for (auto it = state_->live.begin(); it != state_->live.end();) {
    if (match(**it)) {
      (*it)->Cancelled = true;
      it = state_->live.erase(it);
      any = true;
    } else {
      ++it;
    }
  }
  if (!any)
    return;
  std::lock_guard lock(state_->mutex);
  std::erase_if(state_->queue, [](const RequestPtr& r) { return r->Cancelled.load(); });
}

void TIconWorker::Withdraw(const TDock* dock, const TStack* stack) {
  WithdrawIf([&](const TIconRequest& r) {
    return stack != nullptr ? r.Stack == stack : r.Dock == dock && r.Stack == nullptr;
  });
}

void TIconWorker::WithdrawItem(const TDock* dock) {
  WithdrawIf([&](const TIconRequest& r) { return r.Dock == dock; });
}

void TIconWorker::WithdrawBitmap(const TGdipBitmap* bitmap) {
  WithdrawIf([&](const TIconRequest& r) { return r.Bitmap == bitmap; });
}

void TIconWorker::Pause() {
  std::lock_guard lock(state_->mutex);
  ++state_->pauses;
}

void TIconWorker::Resume() {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->pauses > 0)
      --state_->pauses;
  }
  state_->wake.notify_all();
}

size_t TIconWorker::Outstanding() const {
  return state_->live.size();
}

bool TIconWorker::Awaits(const TGdipBitmap* bitmap) const {
  return std::any_of(state_->live.begin(), state_->live.end(),
                     [bitmap](const RequestPtr& request) { return request->Bitmap == bitmap; });
}

TIconWorker::Ending TIconWorker::Shutdown(std::chrono::milliseconds wait) {
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    s.terminating = true;
    s.queue.clear();
  }
  s.stop.request_stop();
  s.wake.notify_all();
  s.closed = true;
  for (const RequestPtr& request : s.live)
    request->Cancelled = true;
  s.live.clear();
  if (!s.thread.joinable())
    return Ending::Joined;
  bool ended = false;
  {
    std::unique_lock lock(s.mutex);
    ended = s.wake.wait_for(lock, wait, [&] { return s.finished; });
  }
  if (!ended) {
    s.thread.detach();
    return Ending::LeftRunning;
  }
  s.thread.join();
  return Ending::Joined;
}

}  // namespace qv::win
