/*
 * Turns OLE's drag calls on a window into the callbacks of DropTargetEvents. DragEnter decides
 * whether a drag is taken and keeps a reference to its data; while that reference is held,
 * DragOver, DragLeave and Drop treat the drag as accepted. TDropTargetRegistration ties a target
 * to its window and cuts the callbacks off when it ends.
 */
#include "win/dragdrop/drop_target.h"

#include "win/common/com_object.h"
#include "win/dragdrop/dropped_names.h"

namespace qv::win {

// OLE calls it on the UI thread, from the message loop of whichever call is
// running then. Nothing thrown may leave these methods into OLE.
class TDropTarget final : public TComObject<IDropTarget> {
 public:
  explicit TDropTarget(DropTargetEvents events) : events_(std::move(events)) {}

  // With both cleared, a late DragOver or Drop answers DROPEFFECT_NONE, and DragEnter refuses
  // because OnDragEnter is empty.
  void Detach() {
    events_ = {};
    data_.reset();
  }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL point,
                                      DWORD* effect) override {
    if (effect == nullptr)
      return E_INVALIDARG;
    *effect = DROPEFFECT_NONE;
    data_.reset();
    try {
      // OnDragEnter is asked only about drags that pass HasFiles. A throw from either counts as a
      // refusal.
      if (!HasFiles(data) || !events_.OnDragEnter || !events_.OnDragEnter(PointOf(point)))
        return S_OK;
    } catch (...) {
      return S_OK;
    }
    // OLE lends `data` for this call, so the reference that data_ later releases is added here.
    data->AddRef();
    data_.reset(data);
    *effect = DROPEFFECT_LINK;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL point, DWORD* effect) override {
    if (effect == nullptr)
      return E_INVALIDARG;
    *effect = data_ ? DROPEFFECT_LINK : DROPEFFECT_NONE;
    if (data_ && events_.OnDragOver)
      Guarded([&] { events_.OnDragOver(PointOf(point)); });
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE DragLeave() override {
    if (!data_)
      return S_OK;
    data_.reset();
    if (events_.OnDragLeave)
      Guarded([&] { events_.OnDragLeave(); });
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect) override {
    if (effect == nullptr)
      return E_INVALIDARG;
    if (!data_) {
      *effect = DROPEFFECT_NONE;
      return S_OK;
    }
    *effect = DROPEFFECT_LINK;
    data_.reset();
    // When the list can't be read at the drop, the window gets OnDragLeave instead, so a drag it
    // accepted still ends for it.
    Guarded([&] {
      const auto names = DroppedNames(data);
      if (names && events_.OnDrop)
        events_.OnDrop(PointOf(point), *names);
      else if (events_.OnDragLeave)
        events_.OnDragLeave();
    });
    return S_OK;
  }

 private:
  static POINT PointOf(POINTL point) { return POINT{point.x, point.y}; }

  template <typename Body>
  static void Guarded(Body&& body) {
    try {
      body();
    } catch (...) {
      // What a drag could not finish is left as it was; OLE goes on.
    }
  }

  DropTargetEvents events_;
  ComPtr<IDataObject> data_;
};

bool TDropTargetRegistration::Register(HWND window, DropTargetEvents events) {
  // The old registration goes first, so it is lost even when the new one fails.
  Revoke();
  auto* target = new (std::nothrow) TDropTarget(std::move(events));
  if (target == nullptr)
    return false;
  ComPtr<IDropTarget> reference(target);
  if (FAILED(::RegisterDragDrop(window, reference.get()))) {
    target->Detach();
    return false;
  }
  window_ = window;
  target_ = target;
  reference_ = std::move(reference);
  return true;
}

void TDropTargetRegistration::Revoke() {
  if (target_ == nullptr)
    return;
  // Detaching first keeps callbacks from firing during RevokeDragDrop. target_ is a plain pointer,
  // so reference_ is let go last.
  target_->Detach();
  ::RevokeDragDrop(window_);
  target_ = nullptr;
  window_ = nullptr;
  reference_.reset();
}

}  // namespace qv::win
