#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "test_folder.h"
#include "win/common/utf.h"
#include "win/docklets/plugin_strings.h"
#include "win/dragdrop/dropped_names.h"
#include "win/dragdrop/file_data_object.h"
#include "win/dragdrop/ole_session.h"
#include "win/shell/file_operation.h"

namespace qv::win {
namespace {

const std::string kUnicode =
    "C:\\drop\\\xC3\x9Cn\xC3\xAF"
    "c\xC3\xB8"
    "d\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.txt";
const std::string kTwin =
    "C:\\drop\\\xC3\x9Cn\xC3\xAF"
    "c\xC3\xB8"
    "d\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87.txt";

ComPtr<IDataObject> DragOf(const std::vector<std::string>& names) {
  std::vector<std::wstring> wide;
  for (const std::string& name : names)
    wide.push_back(Widen(name));
  return MakeFileDataObject(std::move(wide));
}

// Names longer than the old 260-character buffer, outside the code page and
// with spaces come out exactly as they went in.
TEST(ShellDropTest, DroppedNamesComeWholeAndExact) {
  TOleSession ole;
  const std::vector<std::string> names = {kUnicode, "C:\\drop\\" + std::string(300, 'n') + ".txt",
                                          "C:\\drop\\two  spaces .txt"};
  const auto dropped = DroppedNames(DragOf(names).get());
  ASSERT_TRUE(dropped.has_value());
  EXPECT_EQ(*dropped, names);
  EXPECT_TRUE(HasFiles(DragOf(names).get()));
  EXPECT_FALSE(HasFiles(nullptr)) << "a drag without a file list";
}

TEST(ShellDropTest, FileOperationListsEndWithTwoNuls) {
  using namespace std::string_literals;
  EXPECT_EQ(DoubleNullList({}), L"\0\0"s);
  EXPECT_EQ(DoubleNullList({"C:\\a b.txt"}), L"C:\\a b.txt\0\0"s);
  EXPECT_EQ(DoubleNullList({"a", kUnicode}), L"a\0"s + Widen(kUnicode) + L"\0\0"s);
}

// Where the code page can't hold a name exactly, a plug-in gets nothing
// rather than a name with "?" in it.
TEST(ShellDropTest, PluginsGetOnlyNamesTheCodePageHoldsExactly) {
  EXPECT_EQ(Utf8ToAnsiExact("C:\\plain name.txt"), "C:\\plain name.txt");
  if (::GetACP() != CP_UTF8) {
    EXPECT_FALSE(Utf8ToAnsiExact(kUnicode).has_value());
    EXPECT_FALSE(Utf8ToAnsiExact(kTwin).has_value());
  }
  const TCallString call("abc");
  EXPECT_STREQ(call.Get(), "abc");
  int32_t length = 0;
  std::memcpy(&length, call.Get() - 4, sizeof length);
  EXPECT_EQ(length, 3);
}

void WriteTestFile(const std::wstring& path, const std::string& text) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  ::CloseHandle(file);
}

// The copy takes the named file only: its twin, whose name an 8-bit copy
// would have turned into the same wildcard, stays behind.
TEST(ShellDropTest, ACopyTakesExactlyTheNamedFiles) {
  test::TempFolder folder(L"shell-drop");
  const std::wstring from = folder.Wide() + L"from\\";
  const std::wstring into = folder.Wide() + L"into\\";
  ::CreateDirectoryW(from.c_str(), nullptr);
  ::CreateDirectoryW(into.c_str(), nullptr);
  const std::wstring name = L"\u00DCn \u65E5\u672C.txt";
  const std::wstring twin = L"\u00DCn \u4E2D\u6587.txt";
  WriteTestFile(from + name, "dropped");
  WriteTestFile(from + twin, "twin");

  EXPECT_TRUE(ShellCopyInto(nullptr, {Narrow(from + name)}, Narrow(into)));
  EXPECT_NE(::GetFileAttributesW((into + name).c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(::GetFileAttributesW((into + twin).c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(::GetFileAttributesW((from + name).c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace qv::win
