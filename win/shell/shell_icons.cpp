#include "win/shell/shell_icons.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "win/common/utf.h"
#include "win/graphics/bitmap_factory.h"
#include "win/shell/com_ptr.h"
#include "win/shell/shortcuts.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

constexpr uint32_t kOpaque = 0xFF000000u;

HIMAGELIST SystemImageList(const std::wstring& path, DWORD attributes, UINT extra, int& index) {
  SHFILEINFOW info{};
  const auto list = reinterpret_cast<HIMAGELIST>(::SHGetFileInfoW(
      path.c_str(), attributes, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_LARGEICON | extra));
  index = info.iIcon;
  return list;
}

struct IconBitmaps {
  UniqueBitmap color;
  UniqueBitmap mask;
};

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof info, &info) == 0)
    return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

int BitsPerPixel(HBITMAP bitmap) {
  BITMAP info{};
  return ::GetObjectW(bitmap, sizeof info, &info) != 0 ? info.bmBitsPixel : 0;
}

// The bitmap's pixels as top-down 32-bit BI_RGB rows, whatever its own
// format: asking for BI_RGB means GDI never writes colour masks after the
// header, which a header copied from a BI_BITFIELDS bitmap would invite.
std::vector<uint32_t> ReadPixels(HDC dc, HBITMAP bitmap, SIZE size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size.cx) * size.cy);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  if (::GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.cy), pixels.data(), &info,
                  DIB_RGB_COLORS) != size.cy)
    pixels.clear();
  return pixels;
}

bool AnyAlpha(const std::vector<uint32_t>& pixels) {
  for (uint32_t p : pixels) {
    if ((p & kOpaque) != 0)
      return true;
  }
  return false;
}

// Colour pixels whose alpha comes from the AND mask: a set mask bit (white
// after the conversion) is transparent, a clear one opaque.
void ApplyMask(std::vector<uint32_t>& pixels, const std::vector<uint32_t>& mask) {
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = (mask[i] & 0xFFFFFF) != 0 ? 0 : (pixels[i] | kOpaque);
}

// A black and white icon: its mask bitmap is twice as high, the AND mask
// above the XOR colours. Inverting pixels (both bits set) cannot be shown in
// a picture and stay transparent.
std::vector<uint32_t> MonochromePixels(const std::vector<uint32_t>& mask, SIZE size) {
  const size_t half = static_cast<size_t>(size.cx) * size.cy;
  std::vector<uint32_t> pixels(mask.begin() + static_cast<std::ptrdiff_t>(half), mask.end());
  ApplyMask(pixels,
            std::vector<uint32_t>(mask.begin(), mask.begin() + static_cast<std::ptrdiff_t>(half)));
  return pixels;
}

std::vector<uint32_t> IconPixels(const IconBitmaps& bitmaps, SIZE& size) {
  UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
  if (!dc)
    return {};
  if (!bitmaps.color) {
    const SIZE maskSize = BitmapSize(bitmaps.mask.get());
    size = SIZE{maskSize.cx, maskSize.cy / 2};
    if (size.cx <= 0 || size.cy <= 0)
      return {};
    const auto mask = ReadPixels(dc.get(), bitmaps.mask.get(), maskSize);
    return mask.empty() ? mask : MonochromePixels(mask, size);
  }
  size = BitmapSize(bitmaps.color.get());
  if (size.cx <= 0 || size.cy <= 0)
    return {};
  auto pixels = ReadPixels(dc.get(), bitmaps.color.get(), size);
  if (pixels.empty() || (BitsPerPixel(bitmaps.color.get()) == 32 && AnyAlpha(pixels)))
    return pixels;
  const auto mask = ReadPixels(dc.get(), bitmaps.mask.get(), size);
  if (mask.size() != pixels.size())
    return {};
  ApplyMask(pixels, mask);
  return pixels;
}

}  // namespace

UniqueIcon GetSystemIcon(const std::string& path) {
  const ComApartment com;
  const std::string source = IsShortcutPath(path) ? ResolveShortcut(path) : path;
  const std::wstring wide = Widen(source);
  int index = 0;
  HIMAGELIST list = SystemImageList(wide, 0, 0, index);
  if (list == nullptr)
    list = SystemImageList(wide, FILE_ATTRIBUTE_NORMAL, SHGFI_USEFILEATTRIBUTES, index);
  if (list == nullptr)
    return {};
  return UniqueIcon(ImageList_GetIcon(list, index, ILD_TRANSPARENT));
}

GdipBitmapOwner IconToGdipBitmap(HICON icon) {
  ICONINFO info{};
  if (icon == nullptr || !::GetIconInfo(icon, &info))
    return {};
  const IconBitmaps bitmaps{UniqueBitmap(info.hbmColor), UniqueBitmap(info.hbmMask)};
  SIZE size{0, 0};
  const auto pixels = IconPixels(bitmaps, size);
  if (pixels.empty())
    return {};
  return ArgbBitmapFromPixels(pixels.data(), size.cx, size.cy);
}

GdipBitmapOwner GetShellIconBitmap(const std::string& path) {
  const UniqueIcon icon = GetSystemIcon(path);
  return IconToGdipBitmap(icon.get());
}

}  // namespace qv::win
