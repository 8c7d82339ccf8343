// Sorts stacks made from arbitrary bytes: one byte per entry, its low bits
// the entry's date and kind, its top bit the open-folder mark. The sort must
// end, keep every entry, put the open-folder entry last and leave the rest
// in ascending order. The first byte picks the order; an order above the
// known ones makes the caption collation contradict itself, and then only
// ending and keeping every entry are required.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "core/stacks/stack_order.h"
#include "fuzz/require.h"

namespace {

constexpr uint8_t kOpenFolder = 0x80;

class ByteFacts : public qv::EntryFacts {
 public:
  explicit ByteFacts(bool contrary) : contrary_(contrary) {}
  int CompareCaptions(const std::string& a, const std::string& b) override {
    // Contrary: every caption sorts after every other, and flips each call.
    if (contrary_)
      return (flip_ = !flip_) ? 1 : -1;
    return a.compare(b);
  }
  std::optional<qv::FileTimes> TimesOf(const std::string& path) override {
    const auto key = static_cast<uint64_t>(static_cast<uint8_t>(path[0]) & 0x0F);
    if (key == 0)
      return std::nullopt;  // vanished
    return qv::FileTimes{key, key, key};
  }
  qv::FileClass ClassOf(const std::string& path) override {
    return static_cast<qv::FileClass>((static_cast<uint8_t>(path[0]) & 0x0F) % 6);
  }

 private:
  bool contrary_;
  bool flip_ = false;
};

int KeyOf(const qv::TStack& entry, uint8_t order, qv::EntryFacts& facts) {
  if (order == static_cast<uint8_t>(qv::StackOrder::Kind))
    return static_cast<int>(facts.ClassOf(entry.Cmd));
  if (order == static_cast<uint8_t>(qv::StackOrder::Name))
    return static_cast<uint8_t>(entry.Caption[0]);
  const auto times = facts.TimesOf(entry.Cmd);
  return times ? static_cast<int>(times->Changed) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || size > 300)
    return 0;
  const uint8_t order = data[0] % 6;
  const bool contrary = order == 5;
  std::list<qv::TStack> entries;
  bool haveOpen = false;
  for (size_t i = 1; i < size; ++i) {
    qv::TStack& entry = entries.emplace_back();
    // At most one open-folder entry, as a folder stack has.
    entry.IsOpenFolder = (data[i] & kOpenFolder) != 0 && !haveOpen;
    haveOpen = haveOpen || entry.IsOpenFolder;
    entry.Caption = std::string(1, static_cast<char>(data[i] & 0x0F)) + std::to_string(i);
    entry.Cmd = std::string(1, static_cast<char>(data[i] & 0x0F));
  }
  std::vector<const qv::TStack*> before;
  for (const qv::TStack& entry : entries)
    before.push_back(&entry);

  ByteFacts facts(contrary);
  qv::SortEntries(entries, contrary ? 0 : order, facts);

  Require(entries.size() == before.size());
  std::vector<const qv::TStack*> after;
  for (const qv::TStack& entry : entries)
    after.push_back(&entry);
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  Require(before == after);
  if (contrary)
    return 0;
  if (haveOpen)
    Require(entries.back().IsOpenFolder);
  int previous = -1;
  for (const qv::TStack& entry : entries) {
    if (entry.IsOpenFolder)
      continue;
    const int key = KeyOf(entry, order, facts);
    Require(key >= previous);
    previous = key;
  }
  return 0;
}
