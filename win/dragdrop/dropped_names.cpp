/*
 * Reads the file list out of a drag's data object. TStorageMedium fetches the list and owns it,
 * and NamesInDrop turns its handle into UTF-8 names. HasFiles reads the names in full just to
 * judge them and keeps none.
 */
#include "win/dragdrop/dropped_names.h"

#include <algorithm>

#include "win/common/utf.h"

namespace qv::win {
namespace {

FORMATETC FileListFormat() {
  return FORMATETC{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

// The medium is released on every path out.
class TStorageMedium {
 public:
  TStorageMedium() = default;
  TStorageMedium(const TStorageMedium&) = delete;
  TStorageMedium& operator=(const TStorageMedium&) = delete;
  ~TStorageMedium() {
    if (taken_)
      ::ReleaseStgMedium(&medium_);
  }
  bool Take(IDataObject* data) {
    FORMATETC format = FileListFormat();
    // taken_ records GetData's success alone: a medium of the wrong kind makes Take fail but must
    // still be released.
    taken_ = data != nullptr && SUCCEEDED(data->GetData(&format, &medium_));
    return taken_ && medium_.tymed == TYMED_HGLOBAL && medium_.hGlobal != nullptr;
  }
  HDROP Drop() const { return static_cast<HDROP>(medium_.hGlobal); }

 private:
  STGMEDIUM medium_{};
  bool taken_ = false;
};

}  // namespace

std::vector<std::string> NamesInDrop(HDROP drop) {
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  std::vector<std::string> names;
  names.reserve(count);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = ::DragQueryFileW(drop, i, nullptr, 0);
    // The length leaves out the NUL, so a 5-character name is read into 6 places and cut back to
    // 5.
    std::wstring name(length + 1, L'\0');
    const UINT read = ::DragQueryFileW(drop, i, name.data(), length + 1);
    name.resize(std::min(read, length));
    names.push_back(Narrow(name));
  }
  return names;
}

std::optional<std::vector<std::string>> DroppedNames(IDataObject* data) {
  TStorageMedium medium;
  if (!medium.Take(data))
    return std::nullopt;
  // The names are copies, so they outlast the medium, which is released on return.
  return NamesInDrop(medium.Drop());
}

bool HasFiles(IDataObject* data) {
  const auto names = DroppedNames(data);
  return names && std::none_of(names->begin(), names->end(),
                               [](const std::string& name) { return name.empty(); });
}

}  // namespace qv::win
