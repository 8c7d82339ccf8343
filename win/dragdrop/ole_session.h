#pragma once

#include <ole2.h>

namespace qv::win {

// OLE for the UI thread (shell drag and drop), for the life of the program.
class TOleSession {
 public:
  TOleSession() : started_(SUCCEEDED(::OleInitialize(nullptr))) {}
  TOleSession(const TOleSession&) = delete;
  TOleSession& operator=(const TOleSession&) = delete;
  ~TOleSession() {
    if (started_)
      ::OleUninitialize();
  }

 private:
  bool started_;
};

}  // namespace qv::win
