#include "win/trash/folder_change_watch.h"

#include <windows.h>

namespace qv::win {
namespace {

constexpr DWORD kChangeFilter =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_SIZE;

}  // namespace

bool TFolderChangeWatch::Start(const std::vector<std::wstring>& folders,
                               std::function<void()> onChange) {
  Stop();
  for (const std::wstring& folder : folders) {
    // The wait takes one slot for the stop event.
    if (changes_.size() + 1 == MAXIMUM_WAIT_OBJECTS)
      break;
    UniqueChangeHandle change(::FindFirstChangeNotificationW(folder.c_str(), TRUE, kChangeFilter));
    if (change)
      changes_.push_back(std::move(change));
  }
  if (changes_.empty())
    return false;
  stop_.reset(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!stop_) {
    changes_.clear();
    return false;
  }
  onChange_ = std::move(onChange);
  thread_ = std::thread([this] { Run(); });
  return true;
}

void TFolderChangeWatch::Run() {
  std::vector<HANDLE> waits{stop_.get()};
  for (const UniqueChangeHandle& change : changes_)
    waits.push_back(change.get());
  while (waits.size() > 1) {
    const DWORD woke =
        ::WaitForMultipleObjects(static_cast<DWORD>(waits.size()), waits.data(), FALSE, INFINITE);
    const DWORD index = woke - WAIT_OBJECT_0;
    if (index == 0 || index >= waits.size())
      return;  // told to stop, or the wait itself failed
    // A folder that can't be watched again (removed, its drive gone) is
    // dropped; the others go on.
    if (!::FindNextChangeNotification(waits[index]))
      waits.erase(waits.begin() + index);
    if (waits.size() == 1)
      lost_ = true;
    onChange_();
  }
}

void TFolderChangeWatch::Stop() {
  if (thread_.joinable()) {
    ::SetEvent(stop_.get());
    thread_.join();
  }
  changes_.clear();
  stop_.reset();
  onChange_ = nullptr;
  lost_ = false;
}

}  // namespace qv::win
