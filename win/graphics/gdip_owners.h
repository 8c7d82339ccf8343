/*
 * Ties each kind of GDI+ or GDI object to the one function that frees it, so that an owner going
 * out of scope releases its object the right way. The functions in detail are passed to Unique as
 * template arguments, one to free and one to supply the empty value. MakeGdip is the way in for
 * flat GDI+ creators: it turns their status and out parameter into a filled or empty owner.
 */
#pragma once

#include "win/common/unique_handle.h"
#include "win/graphics/gdiplus_api.h"

// Move-only owners for the GDI and GDI+ objects the drawing classes hold.
namespace qv::win {

namespace detail {
// A function rather than a constant, because Unique takes its empty value as a callable template
// argument.
template <typename T>
T* NoObject() {
  return nullptr;
}

// A bitmap is a kind of image in GDI+, and the flat interface disposes of both with the same call.
inline void DisposeBitmap(Gdiplus::GpBitmap* p) {
  Gdiplus::DllExports::GdipDisposeImage(p);
}
inline void DisposeImage(Gdiplus::GpImage* p) {
  Gdiplus::DllExports::GdipDisposeImage(p);
}
inline void DeletePath(Gdiplus::GpPath* p) {
  Gdiplus::DllExports::GdipDeletePath(p);
}
inline void DeleteGraphics(Gdiplus::GpGraphics* p) {
  Gdiplus::DllExports::GdipDeleteGraphics(p);
}
// Solid fills have no delete function of their own; the general brush one takes them.
inline void DeleteSolidFill(Gdiplus::GpSolidFill* p) {
  Gdiplus::DllExports::GdipDeleteBrush(p);
}
inline void DeletePen(Gdiplus::GpPen* p) {
  Gdiplus::DllExports::GdipDeletePen(p);
}
inline void DeleteFontFamily(Gdiplus::GpFontFamily* p) {
  Gdiplus::DllExports::GdipDeleteFontFamily(p);
}
inline void DeleteFont(Gdiplus::GpFont* p) {
  Gdiplus::DllExports::GdipDeleteFont(p);
}
inline void DeleteStringFormat(Gdiplus::GpStringFormat* p) {
  Gdiplus::DllExports::GdipDeleteStringFormat(p);
}
inline void DisposeImageAttributes(Gdiplus::GpImageAttributes* p) {
  Gdiplus::DllExports::GdipDisposeImageAttributes(p);
}
inline void DeleteMatrix(Gdiplus::GpMatrix* p) {
  Gdiplus::DllExports::GdipDeleteMatrix(p);
}
inline HDC NoDC() {
  return nullptr;
}
inline HBITMAP NoBitmap() {
  return nullptr;
}
// DeleteDC suits a context that was created; one borrowed with GetDC needs ReleaseDC instead and
// must not go into this owner.
inline void DeleteMemoryDC(HDC dc) {
  ::DeleteDC(dc);
}
// DeleteObject fails while the bitmap is still selected into a device context, so deselect it or
// delete that context first.
inline void DeleteBitmap(HBITMAP bitmap) {
  ::DeleteObject(bitmap);
}
}  // namespace detail

// Free is part of the type, so owners with different free functions cannot be mixed up.
template <typename T, auto Free>
using GdipOwner = Unique<T*, Free, detail::NoObject<T>>;

using GdipBitmapOwner = GdipOwner<Gdiplus::GpBitmap, detail::DisposeBitmap>;
using GdipImageOwner = GdipOwner<Gdiplus::GpImage, detail::DisposeImage>;
using GdipPathOwner = GdipOwner<Gdiplus::GpPath, detail::DeletePath>;
using GdipGraphicsOwner = GdipOwner<Gdiplus::GpGraphics, detail::DeleteGraphics>;
using GdipBrushOwner = GdipOwner<Gdiplus::GpSolidFill, detail::DeleteSolidFill>;
using GdipPenOwner = GdipOwner<Gdiplus::GpPen, detail::DeletePen>;
using GdipFontFamilyOwner = GdipOwner<Gdiplus::GpFontFamily, detail::DeleteFontFamily>;
using GdipFontOwner = GdipOwner<Gdiplus::GpFont, detail::DeleteFont>;
using GdipStringFormatOwner = GdipOwner<Gdiplus::GpStringFormat, detail::DeleteStringFormat>;
using GdipImageAttributesOwner =
    GdipOwner<Gdiplus::GpImageAttributes, detail::DisposeImageAttributes>;
using GdipMatrixOwner = GdipOwner<Gdiplus::GpMatrix, detail::DeleteMatrix>;

using UniqueMemoryDC = Unique<HDC, detail::DeleteMemoryDC, detail::NoDC>;
using UniqueBitmap = Unique<HBITMAP, detail::DeleteBitmap, detail::NoBitmap>;

// Runs a GDI+ constructor function that reports its object through an out
// parameter and hands the object to an owner: MakeGdip<GdipPenOwner>(status,
// GdipCreatePen1, colour, width, UnitPixel). The owner stays empty on failure.
template <typename Owner, typename Create, typename... Args>
Owner MakeGdip(Gdiplus::GpStatus& status, Create create, Args... args) {
  // Takes the raw pointer type from the owner itself, so callers name only the owner.
  decltype(Owner().get()) raw = nullptr;
  // The out parameter goes last, after the caller's arguments, as the flat creators expect.
  status = create(args..., &raw);
  return Owner(status == Gdiplus::Ok ? raw : nullptr);
}

}  // namespace qv::win
