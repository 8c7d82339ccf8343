#include <windows.h>
#include <objidl.h>

#include <gdiplus.h>
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "test_folder.h"
#include "win/docklets/docklet_plugins.h"
#include "win/graphics/gdiplus_session.h"

namespace qv::win {
namespace {

using test::DistFolder;

// Until `done` holds or ten seconds pass.
bool PollUntil(const std::function<bool()>& done) {
  const ULONGLONG deadline = ::GetTickCount64() + 10000;
  while (!done()) {
    if (::GetTickCount64() > deadline)
      return false;
    ::Sleep(10);
  }
  return true;
}

// The address range of a loaded library's image.
struct CodeRange {
  uintptr_t Begin = 0;
  uintptr_t End = 0;
};

CodeRange RangeOf(const TPluginInfo& plugin) {
  const auto base = reinterpret_cast<uintptr_t>(plugin.Library.get());
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  return {base, base + nt->OptionalHeader.SizeOfImage};
}

// Threads of this process that started in the range's code: a docklet's
// own, whatever else the process starts or ends meanwhile. -1 when the
// system can't tell.
int ThreadsStartedIn(CodeRange range) {
  using QueryProc = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
  constexpr int kWin32StartAddress = 9;
  const auto query = reinterpret_cast<QueryProc>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
  const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (query == nullptr || snapshot == INVALID_HANDLE_VALUE)
    return -1;
  int count = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Thread32First(snapshot, &entry); more;
       more = ::Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID != ::GetCurrentProcessId())
      continue;
    const HANDLE thread = ::OpenThread(THREAD_QUERY_INFORMATION, FALSE, entry.th32ThreadID);
    if (thread == nullptr)
      continue;
    uintptr_t start = 0;
    if (query(thread, kWin32StartAddress, &start, sizeof start, nullptr) == 0 &&
        start >= range.Begin && start < range.End)
      ++count;
    ::CloseHandle(thread);
  }
  ::CloseHandle(snapshot);
  return count;
}

bool IsFixedDrive(char letter) {
  const char root[] = {letter, ':', '\\', '\0'};
  return ::GetDriveTypeA(root) == DRIVE_FIXED;
}

// 0 when there is none.
char FirstFixedDrive() {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (IsFixedDrive(letter))
      return letter;
  }
  return 0;
}

char LastFixedDrive() {
  for (char letter = 'Z'; letter >= 'A'; --letter) {
    if (IsFixedDrive(letter))
      return letter;
  }
  return 0;
}

// A picture from OnGetImage, disposed of as the host would.
class PluginImage {
 public:
  PluginImage() = default;
  PluginImage(const PluginImage&) = delete;
  PluginImage& operator=(const PluginImage&) = delete;
  ~PluginImage() {
    if (image_ != nullptr)
      Gdiplus::DllExports::GdipDisposeImage(image_);
  }
  void** Slot() { return reinterpret_cast<void**>(&image_); }
  Gdiplus::GpImage* Get() const { return image_; }

  Gdiplus::ARGB Pixel(int x, int y) const {
    Gdiplus::ARGB color = 0;
    Gdiplus::DllExports::GdipBitmapGetPixel(static_cast<Gdiplus::GpBitmap*>(image_), x, y, &color);
    return color;
  }

 private:
  Gdiplus::GpImage* image_ = nullptr;
};

class OurDockletsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gdiplus_.Started());
    // Fast timers, read by each docklet when it is loaded.
    ::SetEnvironmentVariableA("QV_CLOCK_TICK_MS", "50");
    ::SetEnvironmentVariableA("QV_METER_TICK_MS", "50");
  }

  // Loads the shipped docklet of that name; null when it is missing.
  TXData* LoadShipped(TDockPlugins& plugins, const std::string& name) {
    if (plugins.Count() == 0)
      plugins.Scan(DistFolder() + "Docklets\\");
    for (size_t i = 0; i < plugins.Count(); ++i)
      plugins.Load(i);
    const int32_t index = plugins.FindByName(name);
    if (index < 0)
      return nullptr;
    TXData* host = plugins.At(static_cast<size_t>(index)).XData.get();
    host->OnRedraw = [this](int32_t, int32_t) {
      ++redraws_;
      return true;
    };
    return host;
  }

  TGdiplusSession gdiplus_;
  TXDockletsData store_;
  std::mt19937 random_{11};
  TInstanceIds ids_{[this] { return static_cast<uint32_t>(random_()); }};
  DockletHostServices services_{store_, ids_, ".", {}};
  std::atomic<int> redraws_{0};
};

bool IsDarkInk(Gdiplus::ARGB color) {
  return (color >> 24) == 0xFF && ((color >> 16) & 0xFF) < 0x60;
}

bool IsWhiteInk(Gdiplus::ARGB color) {
  return (color & 0xFFF0F0F0) == 0xFFF0F0F0;
}

// Each docklet draws a real picture of its own: a 128-pixel ARGB bitmap,
// transparent in the corner outside its face, opaque on the face, with its
// text in the middle (the time, the percentage), and gives its instance a
// caption.
TEST_F(OurDockletsTest, EachShippedDockletDrawsItsPictureAndCaption) {
  struct Case {
    const char* Name;
    bool (*IsText)(Gdiplus::ARGB);
  };
  for (const Case& c : {Case{"Clock", IsDarkInk}, Case{"Meter", IsWhiteInk}}) {
    SCOPED_TRACE(c.Name);
    TDockPlugins plugins(services_);
    TXData* host = LoadShipped(plugins, c.Name);
    ASSERT_NE(host, nullptr) << "not in " << DistFolder() << "Docklets";
    ASSERT_EQ(host->AddInstance(0), 0);
    ASSERT_NE(host->Entries().OnGetImage, nullptr);

    PluginImage image;
    host->Entries().OnGetImage(0, image.Slot());
    ASSERT_NE(image.Get(), nullptr);
    Gdiplus::ImageType type = Gdiplus::ImageTypeUnknown;
    UINT width = 0;
    UINT height = 0;
    Gdiplus::DllExports::GdipGetImageType(image.Get(), &type);
    Gdiplus::DllExports::GdipGetImageWidth(image.Get(), &width);
    Gdiplus::DllExports::GdipGetImageHeight(image.Get(), &height);
    EXPECT_EQ(type, Gdiplus::ImageTypeBitmap);
    EXPECT_EQ(width, 128u);
    EXPECT_EQ(height, 128u);
    EXPECT_EQ(image.Pixel(0, 0) >> 24, 0u) << "the corner is outside the face";
    EXPECT_GE(image.Pixel(64, 20) >> 24, 0xF0u) << "the face is opaque";
    int ink = 0;
    for (int y = 44; y < 74; ++y) {
      for (int x = 28; x < 100; ++x)
        ink += c.IsText(image.Pixel(x, y)) ? 1 : 0;
    }
    EXPECT_GT(ink, 50) << "the text is drawn";
    EXPECT_FALSE(host->Instances.At(0)->Caption.empty());
  }
}

// The clock asks for its redraws from a thread of its own, which runs only
// while the clock has instances.
TEST_F(OurDockletsTest, TheClockRedrawsFromItsOwnThreadWhileItHasInstances) {
  TDockPlugins plugins(services_);
  TXData* clock = LoadShipped(plugins, "Clock");
  ASSERT_NE(clock, nullptr);
  const CodeRange code = RangeOf(plugins.At(static_cast<size_t>(plugins.FindByName("Clock"))));
  EXPECT_EQ(ThreadsStartedIn(code), 0);
  clock->AddInstance(0);
  clock->AddInstance(0);
  EXPECT_EQ(ThreadsStartedIn(code), 1) << "one thread for all instances";
  EXPECT_TRUE(PollUntil([&] { return redraws_ >= 4; }));

  clock->RemoveInstance(0);
  EXPECT_EQ(ThreadsStartedIn(code), 1) << "an instance is left";
  clock->RemoveInstance(0);
  EXPECT_EQ(ThreadsStartedIn(code), 0) << "the last instance stops the thread";
  const int afterStop = redraws_;
  clock->AddInstance(0);
  EXPECT_TRUE(PollUntil([&] { return redraws_ > afterStop; })) << "a new instance starts it again";
}

// The configure action cycles the warning threshold and stores it under the
// instance's ID; an instance made again with that ID carries on from it.
TEST_F(OurDockletsTest, TheMeterKeepsItsThresholdUnderTheInstanceId) {
  TDockPlugins plugins(services_);
  TXData* meter = LoadShipped(plugins, "Meter");
  ASSERT_NE(meter, nullptr);
  meter->AddInstance(0);
  const uint32_t id = meter->Instances.At(0)->ID;
  meter->Entries().OnConfigure(0);
  EXPECT_EQ(store_.ReadInteger(id, "warnpercent", 0), 15) << "from the default of 10";
  meter->RemoveInstance(0);

  meter->AddInstance(id);
  meter->Entries().OnConfigure(0);
  EXPECT_EQ(store_.ReadInteger(id, "warnpercent", 0), 20);
  for (int step = 0; step < 2; ++step)
    meter->Entries().OnConfigure(0);
  EXPECT_EQ(store_.ReadInteger(id, "warnpercent", 0), 5) << "after 25 it starts again";
}

// The drive is stored as an 8-bit string; a stored one is shown, and a
// click moves on to the next fixed drive and stores that.
TEST_F(OurDockletsTest, TheMeterShowsTheStoredDriveAndAClickStoresTheNext) {
  // The last one: a docklet left to itself shows the system's drive.
  const char last = LastFixedDrive();
  ASSERT_NE(last, 0);
  const uint32_t id = 4711;
  store_.WriteString(id, "drive", std::string(1, last));
  TDockPlugins plugins(services_);
  TXData* meter = LoadShipped(plugins, "Meter");
  ASSERT_NE(meter, nullptr);
  ASSERT_EQ(meter->AddInstance(id), 0);
  PluginImage image;
  meter->Entries().OnGetImage(0, image.Slot());
  EXPECT_EQ(meter->Instances.At(0)->Caption.substr(0, 2), std::string(1, last) + ":");

  meter->Entries().OnClick(0);
  EXPECT_EQ(store_.ReadString(id, "drive", ""), std::string(1, FirstFixedDrive()))
      << "wraps round from the last fixed drive";
  EXPECT_TRUE(PollUntil([&] { return redraws_ > 0; }));
}

// Shutting the plug-ins down with instances left removes them, which stops
// each docklet's thread before its library goes.
TEST_F(OurDockletsTest, DestroyingThePluginsEndsTheirThreads) {
  CodeRange clockCode;
  CodeRange meterCode;
  {
    TDockPlugins plugins(services_);
    TXData* clock = LoadShipped(plugins, "Clock");
    TXData* meter = LoadShipped(plugins, "Meter");
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(meter, nullptr);
    clockCode = RangeOf(plugins.At(static_cast<size_t>(plugins.FindByName("Clock"))));
    meterCode = RangeOf(plugins.At(static_cast<size_t>(plugins.FindByName("Meter"))));
    clock->AddInstance(0);
    meter->AddInstance(0);
    meter->AddInstance(0);
    EXPECT_EQ(ThreadsStartedIn(clockCode), 1);
    EXPECT_EQ(ThreadsStartedIn(meterCode), 1);
    EXPECT_TRUE(PollUntil([&] { return redraws_ >= 6; }));
  }
  EXPECT_EQ(ThreadsStartedIn(clockCode), 0);
  EXPECT_EQ(ThreadsStartedIn(meterCode), 0);
}

}  // namespace
}  // namespace qv::win
