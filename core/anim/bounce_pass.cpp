#include "core/anim/bounce_pass.h"

#include <algorithm>
#include <cstddef>

namespace qv {
namespace {

// Records keep their address until removed, and ending one bounce removes
// only that record, so a list taken before the pass visits every record
// exactly once however many end during it.
std::vector<TLaunchAnim*> RecordsLastToFirst(TLaunchList& list, BounceKind kind) {
  std::vector<TLaunchAnim*> records;
  for (TLaunchAnim& record : list) {
    if (BounceKindOf(*record.Item) == kind)
      records.push_back(&record);
  }
  std::reverse(records.begin(), records.end());
  return records;
}

bool AnyRecordOf(const TLaunchList& list, BounceKind kind) {
  return std::any_of(list.begin(), list.end(), [kind](const TLaunchAnim& record) {
    return BounceKindOf(*record.Item) == kind;
  });
}

constexpr int32_t kRiseStep = 1;
constexpr int32_t kFallStep = 2;

bool PhaseComplete(const TLaunchAnim& r, const BouncePhase& phase) {
  switch (phase.Move) {
    case BounceMove::Rise:
      return r.Offset >= phase.Limit;
    case BounceMove::Hold:
      return r.Count >= phase.Limit;
    case BounceMove::Fall:
      return r.Offset <= 0;
  }
  return true;
}

void TakeStep(TLaunchAnim& r, BounceMove move) {
  switch (move) {
    case BounceMove::Rise:
      r.Offset += kRiseStep;
      break;
    case BounceMove::Hold:
      ++r.Count;
      break;
    case BounceMove::Fall:
      r.Offset -= kFallStep;
      break;
  }
}

bool PastLastPhase(const TLaunchAnim& r, std::size_t phaseCount) {
  return r.Phase < 0 || static_cast<std::size_t>(r.Phase) >= phaseCount;
}

}  // namespace

// Only a hold counts ticks, so clearing the count on every change of phase
// leaves each hold starting from zero.
bool StepBounce(TLaunchAnim& record, std::span<const BouncePhase> phases) {
  if (PastLastPhase(record, phases.size()))
    return true;
  const BouncePhase& phase = phases[static_cast<std::size_t>(record.Phase)];
  if (PhaseComplete(record, phase)) {
    record.Count = 0;
    ++record.Phase;
  } else {
    TakeStep(record, phase.Move);
  }
  return PastLastPhase(record, phases.size());
}

BounceKind BounceKindOf(const TDock& item) {
  return item.IsStack || item.IsDirectory ? BounceKind::Stack : BounceKind::Launch;
}

std::optional<BounceKind> StartBounce(TLaunchList& list, TDock& item) {
  if (!list.StartLaunchFeedback(item))
    return std::nullopt;
  return BounceKindOf(item);
}

BounceTick RunBouncePass(TLaunchList& list, BounceKind kind, std::span<const BouncePhase> phases) {
  BounceTick tick;
  for (TLaunchAnim* record : RecordsLastToFirst(list, kind)) {
    TDock& item = *record->Item;
    const bool over = StepBounce(*record, phases);
    tick.ItemsToDraw.push_back(&item);
    if (over)
      list.StopLaunchFeedback(item);
  }
  tick.ClearCaptionFirst = !tick.ItemsToDraw.empty();
  tick.DrawCaptionAndCommit = tick.ClearCaptionFirst;
  tick.StopTimer = !AnyRecordOf(list, kind);
  return tick;
}

}  // namespace qv
