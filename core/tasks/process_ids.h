#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qv {

// Fills the buffer with process ids; the number written, or none when the
// listing failed. A full buffer may mean that more ids did not fit.
using ProcessIdSource = std::function<std::optional<size_t>(std::span<uint32_t> buffer)>;

// The first buffer holds 4096 ids (16384 bytes).
inline constexpr size_t kFirstProcessIdCapacity = 4096;

// Every running process's id. The system fills a buffer without saying
// whether ids were left out, so a full one is taken for a cut list and
// asked for again in one twice the size: a cut list would report the
// processes left out as ended. None when the listing failed.
std::optional<std::vector<uint32_t>> ListAllProcessIds(
    const ProcessIdSource& source, size_t firstCapacity = kFirstProcessIdCapacity);

}  // namespace qv
