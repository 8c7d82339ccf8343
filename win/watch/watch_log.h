#pragma once

#include <cstddef>

namespace qv::win {

// For measuring only: when the environment variable QUORVANE_WATCH_LOG
// names a file, each refill of a folder stack appends a line
//   refill <milliseconds since the system started> <entries>
// so a test can count how often a burst of changes refilled a stack.
// Without the variable nothing is written.
void NoteRefill(size_t entries);

}  // namespace qv::win
