// What filling and sorting a folder stack costs on the real file system:
// a folder of 2000 files of which the stack takes the first 80, then the 80
// entries sorted by each order. Dates and kinds are read once per entry and
// sort; the figure per lookup shows what reading them at every comparison
// would cost instead. Pictures are left out (the icon worker makes them
// later). Prints the figures; checks nothing.
//
//   tools/wine-exec build/win64/bench/stack_fill_bench.exe
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/stacks/folder_fill.h"
#include "bench/bench_clock.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"
#include "win/shell/base_name.h"
#include "tests/win/test_folder.h"
#include "win/stacks/folder_listing.h"

namespace {

using namespace qv;

constexpr int kFiles = 2000;
constexpr int kRounds = 20;

using bench::NowMs;

class BenchEnv : public StackEnvironment {
 public:
  int Lookups = 0;
  int Comparisons = 0;

  int CompareCaptions(const std::string& a, const std::string& b) override {
    ++Comparisons;
    return ::lstrcmpW(win::Widen(a).c_str(), win::Widen(b).c_str());
  }
  std::optional<FileTimes> TimesOf(const std::string& path) override {
    ++Lookups;
    return win::FileTimesOf(path);
  }
  FileClass ClassOf(const std::string& path) override {
    ++Lookups;
    return ClassifyPath(path, false, ExtensionLists{".avi;", ".mp3;", ".png;", ".txt;"});
  }
  ListOutcome ListFolder(const std::string& folder,
                         const std::function<ListStep(const ListedFile&)>& visit) override {
    return win::ListFolderFiles(folder, visit);
  }
  std::string ResolveShortcut(const std::string& linkPath) override { return linkPath; }
  std::string BaseName(const std::string& path) override { return win::ExtractBaseName(path); }
  void WithdrawPictures(TDock&) override {}
  void RequestEntryPicture(TDock&, TStack&) override {}
  BitmapPtr OpenFolderPicture() override { return nullptr; }
  BitmapPtr FolderPicture() override { return nullptr; }
};

void FillFolder(const std::wstring& folder) {
  const wchar_t* extensions[] = {L".txt", L".png", L".mp3", L".doc"};
  for (int i = 0; i < kFiles; ++i) {
    const std::wstring name =
        folder + L"f" + std::to_wstring((i * 7919) % kFiles) + extensions[i % 4];
    ::CloseHandle(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  }
}

}  // namespace

int main() {
  const win::test::TempFolder temp(L"stack-bench");
  const std::wstring& folder = temp.Wide();
  FillFolder(folder);
  TDock stack;
  stack.IsStack = true;
  stack.StackIsFolder = true;
  stack.Cmd = win::Narrow(folder);
  BenchEnv env;

  double start = NowMs();
  for (int i = 0; i < kRounds; ++i)
    FillFolderStack(stack, env, FillRules{80, "Open"});
  std::printf("fill 80 of %d files, sorted by name: %.2f ms (%zu entries)\n", kFiles,
              (NowMs() - start) / kRounds, stack.StackItems.size());

  const char* names[] = {"name", "date accessed", "date changed", "date created", "kind"};
  for (uint8_t order = 0; order <= 4; ++order) {
    env.Lookups = 0;
    env.Comparisons = 0;
    start = NowMs();
    for (int i = 0; i < kRounds; ++i) {
      // Backwards each time, so every round has the same work to do.
      stack.StackItems.reverse();
      SortEntries(stack.StackItems, order, env);
    }
    std::printf("sort 81 entries by %-13s: %.3f ms, %d lookups, %d caption comparisons\n",
                names[order], (NowMs() - start) / kRounds, env.Lookups / kRounds,
                env.Comparisons / kRounds);
  }

  const std::string probe = stack.StackItems.front().Cmd;
  start = NowMs();
  for (int i = 0; i < 1000; ++i)
    win::FileTimesOf(probe);
  std::printf("one date lookup: %.4f ms\n", (NowMs() - start) / 1000);
  return 0;
}
