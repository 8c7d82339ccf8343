#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "core/dock/file_class.h"
#include "core/dock/item_list.h"
#include "win/graphics/gdip_bitmap.h"

namespace qv::win {

class TUiQueue;

// One picture to make: a framed photograph of `FileName` (a Picture or a
// Video), or the shell's icon of any other file, to replace the pixels of
// `Bitmap`, the picture of a dock item (`Stack` null) or of one of its stack
// entries. The main thread owns the record's targets; the worker reads only
// the name, the kind and the size.
struct TIconRequest {
  TGdipBitmap* Bitmap = nullptr;
  std::string FileName;
  FileClass Kind = FileClass::Picture;
  TDock* Dock = nullptr;
  TStack* Stack = nullptr;
  int Width = 0;
  int Height = 0;
  // Set on the main thread by Withdraw; the worker skips a cancelled request
  // it has not started and a cancelled request is never completed.
  std::atomic<bool> Cancelled{false};
};

// The icon loading worker: one background thread at idle priority that
// makes thumbnails one at a time, oldest request first, and as soon as the
// last one is done: it waits on a condition that Add, the end of a pause
// and Shutdown wake.
//
// The worker draws into a bitmap of its own; the finished picture is copied
// into the target by a completion that runs on the UI thread through the
// UI queue, in the order the thumbnails were finished, followed by OnDone.
// So the worker never touches an item, Withdraw never waits for it, and a
// withdrawn request (queued, being drawn or finished but not yet completed)
// is simply never completed. Everything but the worker's own drawing runs
// on the UI thread.
//
// Given to the item list as its free listener, the worker withdraws every
// request of an item the list frees, on whatever path it is freed.
class TIconWorker : public ItemFreeListener {
 public:
  using DoneHandler = std::function<void(const TIconRequest&)>;
  // Makes one thumbnail on the worker thread. It should give up soon after
  // `stop` is requested; whatever it gives back then is thrown away.
  using ThumbnailMaker = std::function<TGdipBitmap(const TIconRequest&, std::stop_token stop)>;

  enum class Ending { Joined, LeftRunning };

  TIconWorker();
  ~TIconWorker() override;
  TIconWorker(const TIconWorker&) = delete;
  TIconWorker& operator=(const TIconWorker&) = delete;

  // Starts the thread. Completions go through `ui`, which must outlive the
  // worker's Shutdown; `onDone` runs after a target got its thumbnail.
  // Thumbnails are made by MakeThumbnail unless `maker` is given.
  void Start(TUiQueue& ui, DoneHandler onDone, ThumbnailMaker maker = {});

  // Queues a thumbnail of `fileName` (Picture and Video) or its shell icon
  // (other files) for `bitmap`, at the bitmap's size, taken now. Folders
  // are ignored.
  void Add(TGdipBitmap& bitmap, const std::string& fileName, FileClass kind, TDock* dock,
           TStack* stack);
  // Withdraws the requests of one stack entry (`stack` given) or of the dock
  // item's own picture (`stack` null).
  void Withdraw(const TDock* dock, const TStack* stack);
  // Withdraws every request of the item: its own and all its entries'.
  void WithdrawItem(const TDock* dock);
  // Withdraws the requests that target `bitmap`.
  void WithdrawBitmap(const TGdipBitmap* bitmap);
  void ItemFreeing(const TDock& item) override { WithdrawItem(&item); }

  // While paused the worker starts no new thumbnail (one in progress is
  // finished). Pauses nest; the worker goes on after the last Resume.
  void Pause();
  void Resume();
  class PauseScope {
   public:
    explicit PauseScope(TIconWorker& worker) : worker_(worker) { worker_.Pause(); }
    ~PauseScope() { worker_.Resume(); }
    PauseScope(const PauseScope&) = delete;
    PauseScope& operator=(const PauseScope&) = delete;

   private:
    TIconWorker& worker_;
  };

  // Requests added and neither completed nor withdrawn yet.
  size_t Outstanding() const;
  // Whether a request for `bitmap` is outstanding: until it completes, the
  // bitmap still holds the picture it was added with.
  bool Awaits(const TGdipBitmap* bitmap) const;

  // Ends the thread: no new thumbnail is started, the one being made is told
  // to stop, nothing more is completed, and the thread is joined when it
  // ends within `wait`. A thread stuck in a decoder past that is left to end
  // on its own; it holds its own state, touches neither the items nor the
  // UI queue again, and holds GDI+ up until it ends. Call before the items
  // are freed. Safe to call twice; the destructor calls it.
  Ending Shutdown(std::chrono::milliseconds wait = std::chrono::milliseconds(3000));

  // What the thread shares with the worker; it outlives a thread that is left
  // to end on its own.
  struct State;

 private:
  template <typename Match>
  void WithdrawIf(Match match);

  std::shared_ptr<State> state_;
};

}  // namespace qv::win
