#pragma once

#include <windows.h>

namespace qv::bench {

// Milliseconds on the performance counter.
inline double NowMs() {
  LARGE_INTEGER frequency;
  LARGE_INTEGER now;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// A processor time the system reports in 100 ns units, in milliseconds.
inline double FileTimeMs(FILETIME t) {
  return static_cast<double>(ULARGE_INTEGER{{t.dwLowDateTime, t.dwHighDateTime}}.QuadPart) /
         10000.0;
}

// Kernel and user time together, in milliseconds, of the process or thread
// `of`, as GetProcessTimes or GetThreadTimes report it.
using TimesReader = BOOL(WINAPI*)(HANDLE, LPFILETIME, LPFILETIME, LPFILETIME, LPFILETIME);
inline double CpuMs(TimesReader times, HANDLE of) {
  FILETIME created;
  FILETIME exited;
  FILETIME kernel;
  FILETIME user;
  times(of, &created, &exited, &kernel, &user);
  return FileTimeMs(kernel) + FileTimeMs(user);
}

}  // namespace qv::bench
