/*
 * Puts real library files in a temporary folder, lets the plug-in host scan and load them, and
 * compares what each side saw. The probe library keeps its own report of the host calls it made,
 * so the main test sets up the host state first, adds and removes one instance, then reads that
 * report and the store. Another test feeds the host files it must refuse and checks its log. The
 * last one checks the string blocks exchanged with plug-ins, without loading a library.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/io/file_store.h"
#include "test_folder.h"
#include "win/docklets/docklet_plugins.h"

namespace qv::win {
namespace {

using test::TempFolder;

// ProgramFolder ends in a separator, so the path climbs two folders from the test program; the
// probe must already be built there or the copy in the test fails.
std::string ProbeLibrary() {
  return ProgramFolder() + "..\\..\\docklet-probe\\probe_docklet.dll";
}

// The library must still be loaded when this is called, since both the function and its text live
// inside it. The result is a copy, and a missing export gives an empty report, which then fails
// the comparison.
std::string ProbeReport(TPluginInfo& plugin) {
  using ReportProc = const char* (*)();
  const auto report = reinterpret_cast<ReportProc>(
      reinterpret_cast<void*>(::GetProcAddress(plugin.Library.get(), "ProbeReport")));
  return report != nullptr ? report() : "";
}

// A PE header of the other architecture: enough to be told apart unloaded.
std::string OtherMachineLibrary() {
  // The field at 0x3C holds the offset of the PE signature, here 0x40. The machine field follows
  // the four signature bytes, so 0x44 and 0x45 hold 0x014C, low byte first.
  std::string bytes(512, '\0');
  bytes[0] = 'M';
  bytes[1] = 'Z';
  bytes[0x3C] = 0x40;
  // The explicit length keeps the two NULs; without it the string would end after "PE" and the
  // replace would shorten the file by two bytes.
  bytes.replace(0x40, 4, std::string("PE\0\0", 4));
  bytes[0x44] = 0x4C;  // i386
  bytes[0x45] = 0x01;
  return bytes;
}

class DockletHostTest : public ::testing::Test {
 protected:
  // Members are built in this order, and services_ takes store_ and ids_, so it has to stay last.
  // The fixed seed makes the IDs the same on each run.
  TXDockletsData store_;
  std::mt19937 random_{7};
  TInstanceIds ids_{[this] { return static_cast<uint32_t>(random_()); }};
  DockletHostServices services_{store_, ids_, ",", {}};
};

// The probe docklet calls every host function through its table, at load
// and when its instance is made, and notes what each gave back.
TEST_F(DockletHostTest, APluginReachesEveryHostFunctionThroughItsTable) {
  TempFolder folder(L"docklets");
  ASSERT_TRUE(
      ::CopyFileW(Widen(ProbeLibrary()).c_str(), (folder.Wide() + L"probe.dll").c_str(), FALSE));
  TDockPlugins plugins(services_);
  plugins.Scan(folder.Utf8());
  ASSERT_EQ(plugins.Count(), 1u);
  ASSERT_TRUE(plugins.Load(0));
  // The probe names itself "Probe", so this match also shows that case is ignored.
  EXPECT_EQ(plugins.FindByName("PROBE"), 0);
  TXData& host = *plugins.At(0).XData;
  EXPECT_TRUE(host.BounceOnClick);
  EXPECT_TRUE(host.AcceptsDrops);
  // These values and the two callbacks must be in place before AddInstance, because the probe asks
  // for them while its instance is being made.
  host.DockLeft = 12;
  host.DockTop = 34;
  // Plug-in 0 at position 0 gives the rectangle 1 2 3 4 that the report must repeat.
  host.OnGetItemRect = [](int32_t plugin, int32_t position, RECT& rect) {
    rect = RECT{plugin + 1, position + 2, 3, 4};
    return true;
  };
  host.OnRedraw = [](int32_t, int32_t position) { return position == 0; };

  EXPECT_EQ(host.AddInstance(0), 0);
  // The ID is taken now because the instance is gone after RemoveInstance, while the store is
  // still looked up by it below.
  const uint32_t id = host.Instances.At(0)->ID;
  host.RemoveInstance(0);

  // Order counts. The lines up to GetInstanceCountAtStart come from loading, when no instance
  // exists yet; the last comes from RemoveInstance.
  const std::vector<std::string> expected = {
      "SetName 1",
      "GetName [Probe]",
      "SetBounceOnClick 1",
      "GetBounceOnClick 1",
      "SetAcceptsDrops 1",
      "GetAcceptsDrops 1",
      "GetInstanceCountAtStart 0",
      "OnCreateInstance 0",
      "SetInstanceCaption 1",
      "GetInstanceCaption [Uhr \xC3\xA4]",
      "GetInstanceCaptionOutside []",
      "SetInstanceCaptionOutside 0",
      "GetInstanceID 1",
      "GetInstanceCount 1",
      "GetDockLeft 12",
      "GetDockTop 34",
      "GetItemRect 1 2 3 4",
      "Redraw 1",
      "WriteInteger 1",
      "ReadInteger -5",
      "WriteCardinal 1",
      "ReadCardinal 4294967295",
      "WriteFloat 1",
      "ReadFloat 0.25",
      "WriteBool 1",
      "ReadBool 1",
      "WriteString 1",
      "ReadString [eight bits]",
      "WriteWideString 1",
      "ReadWideString [wide \xD0\x96]",
      "ReadNever 0",
      "WriteBadKey 0",
      "WriteOutside 0",
      "OnDestroyInstance 0",
  };
  std::istringstream report(ProbeReport(plugins.At(0)));
  std::vector<std::string> lines;
  for (std::string line; std::getline(report, line);)
    lines.push_back(line);
  EXPECT_EQ(lines, expected);
  // The values went to the store under the instance's ID, the float with
  // the system's separator.
  EXPECT_EQ(store_.ReadInteger(id, "int", 0), -5);
  EXPECT_EQ(store_.ReadString(id, "float", ""), "0,25");
  EXPECT_FALSE(ids_.Taken(id)) << "a removed instance gives its ID back";
}

// Nothing a file in the folder holds takes the dock down; each is named in
// the log with its reason.
TEST_F(DockletHostTest, BadPluginsAreSkippedWithTheirReasons) {
  TempFolder folder(L"bad-docklets");
  const std::wstring tests = Widen(ProgramFolder());
  ASSERT_TRUE(::CopyFileW((tests + L"nohook.dll").c_str(),
                          (folder.Wide() + L"no-exports.dll").c_str(), FALSE));
  ASSERT_TRUE(io::WriteWholeFile(folder.Utf8() + "text.dll", "just text"));
  ASSERT_TRUE(io::WriteWholeFile(folder.Utf8() + "other.dll", OtherMachineLibrary()));
  TDockPlugins plugins(services_);
  plugins.Scan(folder.Utf8());
  // The loop accepts any number of entries left by Scan, even none; the log below is what proves
  // that each file was noticed.
  for (size_t i = 0; i < plugins.Count(); ++i)
    EXPECT_FALSE(plugins.Load(i));
  EXPECT_EQ(plugins.Log(), (std::vector<std::string>{
                               "other.dll: a 32-bit library; this dock loads 64-bit docklets",
                               "text.dll: not a library",
                               "no-exports.dll: no GetMagicID export",
                           }));
  EXPECT_EQ(plugins.FindByName(""), -1);
}

// The host's 8-bit strings are constants, one per text; a string from a
// plug-in is taken only when its length field fits its text.
TEST(PluginStringsTest, IssuedConstantsAndCheckedArguments) {
  TIssuedStrings strings;
  const QvdString first = strings.Issue("abc");
  EXPECT_EQ(strings.Issue("abc"), first);
  EXPECT_NE(strings.Issue("abd"), first);
  EXPECT_EQ(QVD_STRING_LENGTH(first), 3);
  // The reference count sits eight bytes before the text and the length four bytes before it; -1
  // marks a constant.
  EXPECT_EQ(*reinterpret_cast<const int32_t*>(first - 8), -1);
  EXPECT_EQ(CopyPluginString(first), "abc");

  // Same layout as an issued string, so a pointer to Text is what a plug-in would pass.
  struct Block {
    int32_t Count;
    int32_t Length;
    char Text[8];
  };
  // The length 4 counts the inner NUL, and the terminator is found at Text[4]. In noNul the length
  // 2 points at 'c' instead, so that block is refused.
  const Block good{1, 4, "ab\0d"};
  const Block negative{1, -1, "abc"};
  const Block noNul{1, 2, "abc"};
  const Block tooLong{1, kLongestPluginString + 1, "abc"};
  EXPECT_EQ(CopyPluginString(good.Text), std::string("ab\0d", 4));
  // Null counts as empty text, unlike the refusals below, which return no value.
  EXPECT_EQ(CopyPluginString(nullptr), "");
  EXPECT_FALSE(CopyPluginString(negative.Text));
  EXPECT_FALSE(CopyPluginString(noNul.Text));
  EXPECT_FALSE(CopyPluginString(tooLong.Text));
}

}  // namespace
}  // namespace qv::win
