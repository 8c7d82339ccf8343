#include "win/dragdrop/file_drag.h"

#include <ole2.h>

#include "win/common/utf.h"
#include "win/dragdrop/file_data_object.h"
#include "win/dragdrop/file_drop_source.h"

namespace qv::win {

bool DragFileOut(const std::string& utf8Path) {
  // The target may keep the data past the end of the drag (the shell reads
  // it later), so both objects go with their last reference, not with this
  // function.
  const ComPtr<IDataObject> data = MakeFileDataObject(Widen(utf8Path));
  const ComPtr<IDropSource> source = MakeFileDropSource();
  if (!data || !source)
    return false;
  DWORD effect = DROPEFFECT_NONE;
  const HRESULT result =
      ::DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_LINK, &effect);
  return result == DRAGDROP_S_DROP && effect != DROPEFFECT_NONE;
}

}  // namespace qv::win
