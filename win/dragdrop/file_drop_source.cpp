/*
 * Tells OLE, while a drag runs, whether to go on, drop or cancel, with OLE's default cursors.
 */
#include "win/dragdrop/file_drop_source.h"

#include "win/common/com_object.h"

namespace qv::win {
namespace {

class FileDropSource final : public TComObject<IDropSource> {
 public:
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape)
      return DRAGDROP_S_CANCEL;
    // Either button keeps the drag going; the drop comes once both are up.
    if ((keys & (MK_LBUTTON | MK_RBUTTON)) == 0)
      return DRAGDROP_S_DROP;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

}  // namespace

ComPtr<IDropSource> MakeFileDropSource() {
  return MakeComObject<IDropSource, FileDropSource>();
}

}  // namespace qv::win
