/*
 * Runs copy and recycle operations through SHFileOperationW, which takes its names as
 * double-NUL-terminated lists. Both callers build the lists with DoubleNullList and judge the
 * outcome with RunFileOperation.
 */
#include "win/shell/file_operation.h"

#include <shellapi.h>

#include "win/common/utf.h"

namespace qv::win {
namespace {

bool RunFileOperation(SHFILEOPSTRUCTW& operation) {
  // A cancel can still return 0, so the aborted flag is checked as well.
  return ::SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
}

}  // namespace

// "a" and "b" become a, NUL, b, NUL, NUL.
std::wstring DoubleNullList(const std::vector<std::string>& names) {
  std::wstring list;
  for (const std::string& name : names) {
    list += Widen(name);
    list.push_back(L'\0');
  }
  list.push_back(L'\0');
  // A list of no names still needs both of its closing NULs.
  if (names.empty())
    list.push_back(L'\0');
  return list;
}

bool ShellCopyInto(HWND owner, const std::vector<std::string>& names, const std::string& folder) {
  if (names.empty())
    return true;
  // The lists are named locals because the structure holds bare pointers into them, which must
  // stay valid until the operation returns.
  const std::wstring from = DoubleNullList(names);
  const std::wstring to = DoubleNullList({folder});
  SHFILEOPSTRUCTW operation{};
  operation.hwnd = owner;
  operation.wFunc = FO_COPY;
  operation.pFrom = from.c_str();
  operation.pTo = to.c_str();
  operation.fFlags = FOF_ALLOWUNDO;
  return RunFileOperation(operation);
}

bool ShellDeleteToBin(HWND owner, const std::vector<std::string>& names) {
  if (names.empty())
    return true;
  const std::wstring from = DoubleNullList(names);
  SHFILEOPSTRUCTW operation{};
  operation.hwnd = owner;
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  // With FO_DELETE this flag is what sends files to the recycle bin instead of erasing them.
  operation.fFlags = FOF_ALLOWUNDO;
  return RunFileOperation(operation);
}

}  // namespace qv::win
