/*
 * Checks how THookLibrary loads its DLL: from the folder it is given, with a distinct error for a
 * missing file and for a missing export, and with both window messages registered on success.
 */
#include "win/hook/hook_library.h"

#include <gtest/gtest.h>

#include "test_folder.h"

namespace qv::win {
namespace {

using test::TempFolder;

TEST(HookLibrary, LoadsFromTheGivenFolderOnly) {
  TempFolder empty(L"nohook");
  THookLibrary library;
  // The real library sits beside the test program's build too; it must not
  // be found by a search.
  EXPECT_EQ(library.Load(empty.Utf8()), THookLibrary::LoadError::LibraryNotFound);
  EXPECT_FALSE(library.Loaded());
}

TEST(HookLibrary, ReportsAMissingExport) {
  TempFolder folder(L"noexport");
  std::wstring source = Widen(ProgramFolder() + "nohook.dll");
  // A DLL under the expected file name but without the needed exports gets past the file lookup
  // and fails at the next step.
  ASSERT_TRUE(::CopyFileW(source.c_str(), (folder.Wide() + L"winh.dll").c_str(), FALSE));
  THookLibrary library;
  EXPECT_EQ(library.Load(folder.Utf8()), THookLibrary::LoadError::ExportNotFound);
}

TEST(HookLibrary, LoadsTheRealLibraryAndRegistersBothMessages) {
  THookLibrary library;
  ASSERT_EQ(library.Load(test::DistFolder()), THookLibrary::LoadError::None);
  // Registering the same name again returns the same number, so the test can look up the expected
  // value itself.
  EXPECT_EQ(library.MouseMoveMessage(), ::RegisterWindowMessageW(L"WM_HMOUSEMOVE"));
  EXPECT_EQ(library.MinMaxMessage(), ::RegisterWindowMessageW(L"WM_HWINDOWMINMAX"));
  EXPECT_NE(library.MouseMoveMessage(), library.MinMaxMessage());
  // RegisterWindowMessageW hands out numbers from 0xC000 up and returns 0 on failure, so this also
  // rules out a failed registration.
  EXPECT_GE(library.MouseMoveMessage(), 0xC000u);
}

}  // namespace
}  // namespace qv::win
