/*
 * Records how long start-up steps take and what they cost, in memory until Write puts them on
 * disk. The file name read from the environment at construction is also the switch: when it is
 * empty, Mark, MarkOnce and Write return at once. Otherwise Mark measures the times, then the peak
 * memory, and appends a note. Write formats the notes so far and replaces the whole file without
 * clearing them, so a later call writes the earlier steps again.
 */
#include "win/app/startup_trace.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>

#include "win/common/unique_handle.h"

namespace qv::win {
namespace {

constexpr wchar_t kVariable[] = L"QUORVANE_STARTUP_TRACE";
// FILETIME counts units of 100 ns, so 25,000 ticks make 2.5 ms.
constexpr double kTicksPerMillisecond = 10000.0;

std::wstring TraceFileName() {
  wchar_t buffer[MAX_PATH * 4];
  const DWORD n =
      ::GetEnvironmentVariableW(kVariable, buffer, static_cast<DWORD>(std::size(buffer)));
  // On success the count leaves out the terminator. For a value that doesn't fit it is the size
  // needed, at least the buffer's, so tracing stays off.
  return n > 0 && n < std::size(buffer) ? std::wstring(buffer, n) : std::wstring();
}

unsigned long long Ticks(const FILETIME& time) {
  return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Wall time from the process's creation, so that what the loader and the
// runtime do before our first line counts too, and the processor time used.
TStartupTrace::Note Measure(std::string_view step) {
  TStartupTrace::Note note{std::string(step)};
  FILETIME created{}, exited{}, kernel{}, user{}, now{};
  if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user))
    return note;
  ::GetSystemTimePreciseAsFileTime(&now);
  note.Milliseconds = static_cast<double>(Ticks(now) - Ticks(created)) / kTicksPerMillisecond;
  // Summed over all threads, so it can exceed the wall time.
  note.CpuMilliseconds = static_cast<double>(Ticks(kernel) + Ticks(user)) / kTicksPerMillisecond;
  return note;
}

size_t PeakWorkingSetKiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters))
    return 0;
  return counters.PeakWorkingSetSize / 1024;
}

// Whole or not at all: a reader polling the file never sees half a line.
bool ReplaceFile(const std::wstring& file, const std::string& text) {
  const std::wstring temporary = file + L".tmp";
  // The inner scope closes the handle before the move, which would fail while the file is open
  // without sharing.
  bool ok = false;
  {
    const HANDLE opened = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, so it is mapped to null for
    // the test below.
    const UniqueHandle out(opened == INVALID_HANDLE_VALUE ? nullptr : opened);
    if (!out)
      return false;
    DWORD written = 0;
    ok = ::WriteFile(out.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
  }
  if (ok && ::MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING))
    return true;
  ::DeleteFileW(temporary.c_str());
  return false;
}

std::string Format(const std::vector<TStartupTrace::Note>& notes) {
  std::string text;
  char line[160];
  for (const TStartupTrace::Note& note : notes) {
    std::snprintf(line, sizeof line, "%s %.3f %zu %.1f\n", note.Step.c_str(), note.Milliseconds,
                  note.PeakKiB, note.CpuMilliseconds);
    text += line;
  }
  return text;
}

}  // namespace

TStartupTrace::TStartupTrace() : file_(TraceFileName()) {}

void TStartupTrace::Mark(std::string_view step) {
  if (!Enabled())
    return;
  Note note = Measure(step);
  note.PeakKiB = PeakWorkingSetKiB();
  notes_.push_back(std::move(note));
}

bool TStartupTrace::MarkOnce(std::string_view step) {
  if (!Enabled())
    return false;
  for (const Note& note : notes_) {
    if (note.Step == step)
      return false;
  }
  Mark(step);
  return true;
}

bool TStartupTrace::Write() const {
  return Enabled() && ReplaceFile(file_, Format(notes_));
}

TStartupTrace& StartupTrace() {
  static TStartupTrace trace;
  return trace;
}

}  // namespace qv::win
