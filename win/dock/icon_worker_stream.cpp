/*
 * Puts a stop token in front of a file's stream, so that a decoder pulling data through it can be
 * made to fail part way. Reads ask the token first, Seek and Stat go straight to the file, and the
 * remaining calls get fixed answers. The opening function makes the file stream and then hands it,
 * with the token, to the wrapper.
 */
#include "win/dock/icon_worker_stream.h"

#include <shlwapi.h>

#include <utility>

#include "win/common/com_object.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

class StoppableStream final : public TComObject<IStream, ISequentialStream> {
 public:
  StoppableStream(ComPtr<IStream> file, std::stop_token stop)
      : file_(std::move(file)), stop_(std::move(stop)) {}

  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override {
    // The token is tested before the file is touched, so a read already under way runs to its end
    // and the stop shows at the next one.
    if (stop_.stop_requested()) {
      // The count is optional for the caller; when given, it is set so that no stale number passes
      // for bytes read.
      if (read != nullptr)
        *read = 0;
      return E_ABORT;
    }
    return file_->Read(buffer, size, read);
  }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin,
                                 ULARGE_INTEGER* position) override {
    return file_->Seek(move, origin, position);
  }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG* stat, DWORD flags) override {
    return file_->Stat(stat, flags);
  }

  // Nothing is ever written, copied out, locked or cloned.
  HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override {
    return STG_E_ACCESSDENIED;
  }
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return STG_E_ACCESSDENIED; }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*,
                                   ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Revert() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
    return STG_E_INVALIDFUNCTION;
  }
  HRESULT STDMETHODCALLTYPE Clone(IStream** clone) override {
    // A failing COM call leaves its out pointer null, so the caller has nothing to release.
    if (clone != nullptr)
      *clone = nullptr;
    return E_NOTIMPL;
  }

 private:
  ~StoppableStream() = default;

  ComPtr<IStream> file_;
  std::stop_token stop_;
};

}  // namespace

ComPtr<IStream> OpenStoppableStream(const std::string& path, std::stop_token stop) {
  ComPtr<IStream> file;
  // Sharing is not denied, so other programs can go on using the file while it is decoded; FALSE
  // means that a missing file is an error and is not created.
  if (FAILED(::SHCreateStreamOnFileEx(Widen(path).c_str(), STGM_READ | STGM_SHARE_DENY_NONE,
                                      FILE_ATTRIBUTE_NORMAL, FALSE, nullptr, file.put())))
    return {};
  return MakeComObject<IStream, StoppableStream>(std::move(file), std::move(stop));
}

}  // namespace qv::win
