#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv::win {

// Start-up timing, for measuring only. When the environment variable
// QUORVANE_STARTUP_TRACE names a file, Mark notes the end of a step as the
// milliseconds since the process was created, the process's peak working
// set and the processor time it has used, and Write replaces that file with
// every note so far, one line each:
//   <step> <milliseconds> <peak KiB> <processor milliseconds>
// Without the variable nothing is noted, measured or written.
class TStartupTrace {
 public:
  struct Note {
    std::string Step;
    double Milliseconds = 0;
    size_t PeakKiB = 0;
    double CpuMilliseconds = 0;
  };

  bool Enabled() const { return !file_.empty(); }
  void Mark(std::string_view step);
  // Marks a step that may be reached many times (the last picture of a
  // batch) at its first time only; false afterwards and when tracing is off.
  bool MarkOnce(std::string_view step);
  // False when tracing is off or the file could not be written.
  bool Write() const;

 private:
  friend TStartupTrace& StartupTrace();
  TStartupTrace();

  std::wstring file_;
  std::vector<Note> notes_;
};

// The process's one trace; it reads the environment the first time.
TStartupTrace& StartupTrace();

}  // namespace qv::win
