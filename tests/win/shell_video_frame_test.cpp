/*
 * Checks that a video file yields its middle frame as a bitmap, and that raw DIB frames are copied
 * only when their buffer really holds them. An AVI built byte by byte in memory covers the
 * uncompressed case without outside tools. Encoded formats are made by ffmpeg under Wine, and that
 * test is skipped elsewhere. The clips use one solid colour per stretch of time, so the colour of
 * a pixel tells which moment was grabbed.
 */
#include "win/media/video_frame.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/io/file_store.h"
#include "pixel_probe.h"
#include "test_folder.h"
#include "win/common/utf.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdiplus_session.h"
#include "win/media/dib_frame.h"

namespace qv::win {
namespace {

using test::DominantChannel;
using test::PixelOf;
using test::TempFolder;

// The index DominantChannel gives for green, between blue at 0 and red at 2.
constexpr int kGreen = 1;

// Little-endian RIFF writing for an uncompressed AVI.
class Riff {
 public:
  // Copies exactly four bytes, so shorter codes must be padded, as in "AVI ".
  void Four(const char* code) { bytes_.append(code, 4); }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes_.push_back(static_cast<char>(v >> (8 * i)));
  }
  void U16(uint16_t v) {
    bytes_.push_back(static_cast<char>(v));
    bytes_.push_back(static_cast<char>(v >> 8));
  }
  // Starts a chunk; End fills in its size.
  size_t Begin(const char* code) {
    // The size is written as 0 and the position just after it is returned. End needs that position
    // to find the four size bytes in front of it.
    Four(code);
    U32(0);
    return bytes_.size();
  }
  void End(size_t start) {
    // Counts only the bytes after the size field, so the 8 bytes of code and size are left out.
    // Nested chunks must be ended from the inside out, or the outer size would miss what is added
    // later. No padding byte is written, so the contents must have an even length.
    const auto size = static_cast<uint32_t>(bytes_.size() - start);
    for (int i = 0; i < 4; ++i)
      bytes_[start - 4 + i] = static_cast<char>(size >> (8 * i));
  }
  size_t Size() const { return bytes_.size(); }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// A 64 x 48, 10 frames per second AVI of uncompressed bottom-up 24-bit
// frames, one solid colour (0xRRGGBB) per frame.
std::string UncompressedAvi(const std::vector<uint32_t>& colours) {
  // A row is 64 * 3 = 192 bytes, already a multiple of 4, so rows need no padding. A frame is 192
  // * 48 = 9216 bytes.
  const uint32_t w = 64, h = 48, frameBytes = w * h * 3;
  const auto frames = static_cast<uint32_t>(colours.size());
  Riff r;
  const size_t riff = r.Begin("RIFF");
  r.Four("AVI ");
  const size_t hdrl = r.Begin("LIST");
  r.Four("hdrl");
  const size_t avih = r.Begin("avih");
  // 100000 microseconds per frame is the 10 frames a second that the stream header states again as
  // rate 10 over scale 1. The two must be changed together.
  for (uint32_t v :
       {100000u, frameBytes * 10, 0u, 0x10u, frames, 0u, 1u, frameBytes, w, h, 0u, 0u, 0u, 0u})
    r.U32(v);
  r.End(avih);
  const size_t strl = r.Begin("LIST");
  r.Four("strl");
  const size_t strh = r.Begin("strh");
  r.Four("vids");
  r.U32(0);
  for (uint32_t v : {0u, 0u, 0u, 1u, 10u, 0u, frames, frameBytes, 0xFFFFFFFFu, 0u})
    r.U32(v);
  for (uint16_t v : {uint16_t{0}, uint16_t{0}, uint16_t(w), uint16_t(h)})
    r.U16(v);
  r.End(strh);
  const size_t strf = r.Begin("strf");
  // The stream format is a BITMAPINFOHEADER of 40 bytes; its positive height means the rows are
  // stored bottom-up.
  for (uint32_t v : {40u, w, h})
    r.U32(v);
  r.U16(1);
  r.U16(24);
  for (uint32_t v : {0u, frameBytes, 0u, 0u, 0u, 0u})
    r.U32(v);
  r.End(strf);
  r.End(strl);
  r.End(hdrl);
  const size_t movi = r.Begin("LIST");
  r.Four("movi");
  std::vector<uint32_t> offsets;
  for (uint32_t colour : colours) {
    // Index offsets count from the "movi" code, which is where Begin left off. The first frame is
    // at 4 and the second at 4 + 8 + 9216 = 9228.
    offsets.push_back(static_cast<uint32_t>(r.Size() - movi));
    const size_t chunk = r.Begin("00db");
    for (uint32_t i = 0; i < w * h; ++i) {
      // The low byte goes first, which turns 0xRRGGBB into the blue, green, red order of a 24-bit
      // DIB.
      r.Bytes().push_back(static_cast<char>(colour));
      r.Bytes().push_back(static_cast<char>(colour >> 8));
      r.Bytes().push_back(static_cast<char>(colour >> 16));
    }
    r.End(chunk);
  }
  r.End(movi);
  const size_t idx1 = r.Begin("idx1");
  for (uint32_t offset : offsets) {
    r.Four("00db");
    r.U32(0x10);
    r.U32(offset);
    r.U32(frameBytes);
  }
  r.End(idx1);
  r.End(riff);
  return r.Bytes();
}

// The Unix path of a Windows path under Wine; empty elsewhere.
std::string UnixPath(const std::string& path) {
  using ToUnix = char*(CDECL*)(const wchar_t*);
  // The function is exported only by Wine, so elsewhere the lookup gives null and the result is
  // empty. Callers use that as the test for Wine.
  const auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void (*)()>(
      ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  char* unixPath = toUnix != nullptr ? toUnix(Widen(path).c_str()) : nullptr;
  if (unixPath == nullptr)
    return {};
  // Copied first, because the buffer comes from the process heap and is freed here.
  std::string result(unixPath);
  ::HeapFree(::GetProcessHeap(), 0, unixPath);
  return result;
}

constexpr const char* kFfmpeg = "Z:\\usr\\bin\\ffmpeg";
constexpr const char* kShell = "Z:\\bin\\sh";

// Makes a 6-second 96 x 64 video with ffmpeg: two seconds red, two green,
// two blue, 25 frames a second with a key frame every second. Wine starts Unix programs without a
// process handle, so the file is written under another name and renamed
// when complete, and the test waits for the name. Empty when it does not
// appear in time.
std::string MakeVideo(const TempFolder& folder, const std::string& name, const std::string& codec) {
  const std::string unixFolder = UnixPath(folder.Utf8());
  std::string colours;
  for (const char* c : {"red", "lime", "blue"})
    colours += std::string(" -f lavfi -i color=c=") + c + ":s=96x64:r=25:d=2";
  // The && keeps a failed ffmpeg run from producing the final name, so failure shows up as a
  // timeout in the wait below.
  const std::string script = "/usr/bin/ffmpeg -v error -y" + colours +
                             " -filter_complex concat=n=3:v=1:a=0 -pix_fmt yuv420p -g 25 " + codec +
                             " " + unixFolder + "part-" + name + " && mv " + unixFolder + "part-" +
                             name + " " + unixFolder + name;
  // CreateProcessW may write to its command line, so it gets a buffer of its own and not a
  // constant string.
  std::wstring command = Widen(std::string(kShell) + " -c \"" + script + "\"");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
    return {};
  if (process.hProcess != nullptr)
    ::CloseHandle(process.hProcess);
  if (process.hThread != nullptr)
    ::CloseHandle(process.hThread);
  const std::string path = folder.Utf8() + name;
  for (const ULONGLONG deadline = ::GetTickCount64() + 60000; ::GetTickCount64() < deadline;) {
    if (io::FileExists(path))
      return path;
    ::Sleep(50);
  }
  return {};
}

class VideoFrame : public ::testing::Test {
 protected:
  TGdiplusSession session_;
  TempFolder folder_{L"video"};
};

TEST_F(VideoFrame, GrabsTheMiddleFrameOfAnUncompressedAvi) {
  // Four red frames, three green, three blue: the middle (0.5 s) is green.
  const std::string path = folder_.Utf8() + "clip.avi";
  // Ten frames last one second. Green fills frames 4 to 6, from 0.4 to 0.7 s, with red before and
  // blue after, so a grab that is too early or too late shows the wrong colour.
  std::vector<uint32_t> colours(10, 0x0000FF);
  for (int i = 0; i < 4; ++i)
    colours[i] = 0xFF0000;
  for (int i = 4; i < 7; ++i)
    colours[i] = 0x00FF00;
  ASSERT_TRUE(io::WriteWholeFile(path, UncompressedAvi(colours)));

  TGdipBitmap frame;
  ASSERT_TRUE(GrabVideoFrame(frame, path));
  EXPECT_EQ(frame.Width(), 64);
  EXPECT_EQ(frame.Height(), 48);
  EXPECT_EQ(PixelOf(frame, 32, 24), 0xFF00FF00u);
  EXPECT_EQ(PixelOf(frame, 0, 0), 0xFF00FF00u);
}

// The formats of the default "Video" list that wine64 decodes (through
// GStreamer), as ffmpeg writes them. Its MPEG program and elementary
// streams (.mpg, .m2v) and .wmv give no frame there.
TEST_F(VideoFrame, GrabsTheMiddleFrameOfEncodedVideos) {
  if (UnixPath(folder_.Utf8()).empty() || !io::FileExists(kFfmpeg) || !io::FileExists(kShell))
    GTEST_SKIP() << "needs Wine and ffmpeg (tools/setup.sh installs it) to make the videos";
  const struct {
    const char* name;
    const char* codec;
  } formats[] = {
      {"mpeg4.avi", "-c:v mpeg4"},  {"mjpeg.avi", "-c:v mjpeg"}, {"h264.mp4", "-c:v libx264"},
      {"h264.mov", "-c:v libx264"}, {"flv1.flv", "-c:v flv"},
  };
  for (const auto& f : formats) {
    const std::string path = MakeVideo(folder_, f.name, f.codec);
    ASSERT_FALSE(path.empty()) << "ffmpeg did not make " << f.name;
    TGdipBitmap frame;
    ASSERT_TRUE(GrabVideoFrame(frame, path)) << f.name;
    EXPECT_EQ(frame.Width(), 96) << f.name;
    EXPECT_EQ(frame.Height(), 64) << f.name;
    // The middle of 6 seconds is 3 s, inside the green stretch from 2 to 4 s. Lossy coding shifts
    // the colours a little, so only the strongest channel is compared.
    EXPECT_EQ(DominantChannel(PixelOf(frame, 48, 32)), kGreen) << f.name;
  }
}

TEST_F(VideoFrame, AFileThatIsNoVideoGivesNoFrame) {
  const std::string text = folder_.Utf8() + "notes.avi";
  ASSERT_TRUE(io::WriteWholeFile(text, "RIFF this is not a video"));
  for (const std::string& path : {text, folder_.Utf8() + "missing.mp4"}) {
    TGdipBitmap frame;
    // The bitmap starts out filled to prove that a failed grab empties it and doesn't leave an old
    // picture behind.
    frame.Create(2, 2);
    EXPECT_FALSE(GrabVideoFrame(frame, path)) << path;
    EXPECT_EQ(frame.Handle(), nullptr);
  }
}

TEST_F(VideoFrame, CopiesOnlyFramesTheBufferHolds) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = 3;
  header.biHeight = 2;  // bottom-up
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // Rows of 9 bytes padded to 12; the bottom row blue, the top row red.
  std::vector<BYTE> bits(24, 0);
  for (int x = 0; x < 3; ++x) {
    bits[3 * x] = 0xFF;
    // The second row in memory starts at byte 12, and red is the third byte of each pixel.
    bits[12 + 3 * x + 2] = 0xFF;
  }
  TGdipBitmap frame;
  ASSERT_TRUE(CopyDibFrame(header, bits.data(), bits.size(), frame));
  EXPECT_EQ(PixelOf(frame, 2, 0), 0xFFFF0000u);
  EXPECT_EQ(PixelOf(frame, 2, 1), 0xFF0000FFu);

  // The bytes stay the same and only the sign of the height changes, so the blue row moves from
  // the bottom of the picture to the top.
  header.biHeight = -2;  // top-down: the first row in memory is the top
  ASSERT_TRUE(CopyDibFrame(header, bits.data(), bits.size(), frame));
  EXPECT_EQ(PixelOf(frame, 0, 0), 0xFF0000FFu);

  // Each case breaks one thing against a valid 3 x 2 frame of 24 bytes. The short buffer lacks a
  // single byte, and the huge height would need 12 * 1048576 bytes, so trusting the header would
  // read far past the buffer.
  const struct {
    const char* name;
    LONG width, height;
    WORD bitCount;
    DWORD compression;
    size_t size;
  } refused[] = {
      {"short buffer", 3, 2, 24, BI_RGB, 23},      {"zero width", 0, 2, 24, BI_RGB, 24},
      {"huge height", 3, 1 << 20, 24, BI_RGB, 24}, {"16-bit", 3, 2, 16, BI_RGB, 24},
      {"compressed", 3, 2, 24, BI_BITFIELDS, 24},
  };
  for (const auto& c : refused) {
    BITMAPINFOHEADER bad = header;
    bad.biWidth = c.width;
    bad.biHeight = c.height;
    bad.biBitCount = c.bitCount;
    bad.biCompression = c.compression;
    TGdipBitmap untouched;
    untouched.Create(1, 1);
    EXPECT_FALSE(CopyDibFrame(bad, bits.data(), c.size, untouched)) << c.name;
    // Unlike a failed video grab, a refused copy leaves the target bitmap as it was.
    EXPECT_EQ(untouched.Width(), 1) << c.name;
  }
  // A packed DIB is the header with the pixels right behind it, here 40 + 24 = 64 bytes. One byte
  // less than a header must be refused before any field is read.
  std::vector<BYTE> packed(sizeof header + bits.size());
  std::memcpy(packed.data(), &header, sizeof header);
  std::memcpy(packed.data() + sizeof header, bits.data(), bits.size());
  EXPECT_TRUE(CopyPackedDib(packed.data(), packed.size(), frame));
  EXPECT_FALSE(CopyPackedDib(packed.data(), sizeof header - 1, frame));
}

}  // namespace
}  // namespace qv::win
