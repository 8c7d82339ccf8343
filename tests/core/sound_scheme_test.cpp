/*
 * Covers the INI text that sound schemes are stored in and the scheme list built on top of it,
 * using a file system held in memory. A scan collects the scheme files below a folder, a selection
 * opens one by index or description, and questions about events are then answered from the open
 * scheme. Changes are written back to the scheme file at once. No real disk or network is touched,
 * so links and remote drives are simply paths entered in sets.
 */
#include "core/sound/sound_scheme.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qv {
namespace {

TEST(IniTextTest, ReadsAndWritesKeysKeepingTheRest) {
  // Section and key names match regardless of case, and the blanks around key and value are
  // dropped.
  TIniText ini(
      "; comment\r\n[main]\r\nDescription = Soft \r\nEnableOnClick=2\r\n"
      "EnableOnAddItem=0\r\nEnableOnStackOpen=yes\r\n[Other]\r\nOnClick=x.wav\r\n");
  EXPECT_EQ(ini.ReadString("Main", "description", ""), "Soft");
  EXPECT_TRUE(ini.ReadBool("Main", "EnableOnClick", false)) << "any non-zero number is on";
  EXPECT_FALSE(ini.ReadBool("Main", "EnableOnAddItem", true));
  EXPECT_FALSE(ini.ReadBool("Main", "EnableOnStackOpen", false)) << "no number: the default";
  EXPECT_FALSE(ini.ReadBool("Main", "EnableOnMissing", false));
  EXPECT_EQ(ini.ReadString("Main", "OnClick", "none"), "none") << "keys stay in their section";

  // The three writes take different paths: replacing a value, adding a key to a section that
  // exists, and adding a section. The key of the same name in [Other] and the comment at the top
  // must survive them.
  ini.WriteString("Main", "EnableOnClick", "0");
  ini.WriteString("Main", "OnClick", "click.wav");
  ini.WriteString("New", "Key", "v");
  EXPECT_FALSE(ini.ReadBool("Main", "EnableOnClick", true));
  EXPECT_EQ(ini.ReadString("Main", "OnClick", ""), "click.wav");
  EXPECT_EQ(ini.ReadString("New", "Key", ""), "v");
  EXPECT_EQ(ini.ReadString("Other", "OnClick", ""), "x.wav");
  EXPECT_EQ(ini.Text().find("; comment"), 0u);
}

TEST(IniTextTest, GarbageAndEmptySectionsReadAsNothing) {
  std::string garbage;
  // 37 is odd, so i * 37 modulo 256 runs through all 256 byte values before repeating; 512 steps
  // give each value twice, including NUL, line breaks and brackets.
  for (int i = 0; i < 512; ++i)
    garbage.push_back(static_cast<char>((i * 37) % 256));
  for (const std::string& text :
       {garbage, std::string("[Main]"), std::string("[Main\n=x\n]"), std::string()}) {
    TIniText ini(text);
    EXPECT_EQ(ini.ReadString("Main", "Description", ""), "");
    // Even text that can't be made sense of has to take a new value that is found again on
    // reading.
    TIniText written(text);
    written.WriteString("Main", "Description", "d");
    EXPECT_EQ(written.ReadString("Main", "Description", ""), "d");
  }
}

// Folders and files in memory; a path ending in "\" is a folder.
class FakeFiles : public SoundFileSystem {
 public:
  std::map<std::string, std::string> Files;
  std::set<std::string> Links;   // folders that are reparse points
  std::set<std::string> Remote;  // paths on another computer

  // Derives one folder level from the flat map: whatever stands before the next backslash is a
  // child's name. The folder must end in a backslash, otherwise the rest would start with one and
  // the name would come out empty. Entries follow the sorted order of the map.
  std::vector<Entry> List(const std::string& folder) override {
    std::vector<Entry> entries;
    std::set<std::string> seen;
    for (const auto& [path, text] : Files) {
      if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0)
        continue;
      const std::string rest = path.substr(folder.size());
      const size_t slash = rest.find('\\');
      const std::string name = rest.substr(0, slash);
      // A folder turns up once for each file below it but is listed a single time.
      if (!seen.insert(name).second)
        continue;
      const bool isFolder = slash != std::string::npos;
      // Links holds folders without a trailing backslash, which is what folder + name gives.
      entries.push_back({name, isFolder, isFolder && Links.count(folder + name) > 0});
    }
    return entries;
  }
  std::optional<std::string> Read(const std::string& path) override {
    auto it = Files.find(path);
    return it == Files.end() ? std::nullopt : std::optional(it->second);
  }
  bool Write(const std::string& path, const std::string& text) override {
    Files[path] = text;
    return true;
  }
  bool FileExists(const std::string& path) override { return Files.count(path) > 0; }
  bool IsRemote(const std::string& path) override { return Remote.count(path) > 0; }
};

class SoundSchemesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // M:\hide.wav does exist here, so it can be turned down just for being remote. The garbage
    // file is given an explicit length because its leading NUL would otherwise end the string.
    files_.Files = {
        {"S:\\Sounds\\Default\\Default.ini",
         "[Main]\r\nDescription=Default\r\nOnClick=click.wav\r\nEnableOnClick=1\r\n"
         "OnAddItem=C:\\missing\\add.wav\r\nEnableOnAddItem=1\r\n"
         "OnStackOpen=\\\\server\\share\\open.wav\r\nEnableOnStackOpen=1\r\n"
         "OnStackHide=M:\\hide.wav\r\nEnableOnStackHide=1\r\n"
         "OnFullTrash=click.wav\r\nEnableOnFullTrash=0\r\n"},
        {"S:\\Sounds\\Default\\click.wav", "RIFF"},
        {"M:\\hide.wav", "RIFF"},
        {"S:\\Sounds\\Notes.INI", "[Main]\r\nOnClick=x.wav\r\n"},
        {"S:\\Sounds\\Nested\\Deeper\\Second.ini", "[Main]\r\nDescription=default\r\n"},
        {"S:\\Sounds\\Loop\\Back.ini", "[Main]\r\nDescription=Looped\r\n"},
        {"S:\\Sounds\\Garbage.ini", std::string("\0\xff\xfe[Main\x01", 8)},
    };
    files_.Links = {"S:\\Sounds\\Loop"};
    files_.Remote = {"M:\\hide.wav"};
    schemes_.Scan("S:\\Sounds");
  }

  // Declared before schemes_, which is constructed with it and must not outlive it.
  FakeFiles files_;
  TSoundSchemes schemes_{files_};
};

// Schemes sit at any depth; a file without a description is none, and a
// linked folder is not followed.
TEST_F(SoundSchemesTest, TheScanFindsSchemesBelowTheFolder) {
  // Notes.INI is left out for want of a description, Back.ini because its folder is a link. The
  // two that remain have the indices 0 and 1 in the tests below.
  const std::vector<std::string> expected = {"S:\\Sounds\\Default\\Default.ini",
                                             "S:\\Sounds\\Nested\\Deeper\\Second.ini"};
  EXPECT_EQ(schemes_.SchemeFiles(), expected);
  EXPECT_EQ(schemes_.CurrentIndex(), -1);
  EXPECT_FALSE(schemes_.IsEnabled("OnClick")) << "no scheme open: silent";
  EXPECT_EQ(schemes_.GetSoundFile("OnClick"), "");
}

TEST_F(SoundSchemesTest, TheFirstSchemeOfADescriptionIsOpened) {
  // Both schemes match when case is ignored, so the order of the scan decides. A description or
  // index that matches nothing closes the scheme that was open: the index goes back to -1.
  schemes_.SelectByDescription("DEFAULT");
  EXPECT_EQ(schemes_.CurrentIndex(), 0);
  EXPECT_EQ(schemes_.GetDescription(), "Default");
  schemes_.SelectByDescription("nothing like it");
  EXPECT_EQ(schemes_.CurrentIndex(), -1);
  schemes_.SelectByIndex(1);
  EXPECT_EQ(schemes_.GetDescription(), "default");
  schemes_.SelectByIndex(7);
  EXPECT_EQ(schemes_.CurrentIndex(), -1);
}

TEST_F(SoundSchemesTest, SoundFilesAreLocalAndExisting) {
  // Being enabled and having a file are independent: a missing or remote file leaves the event
  // enabled with an empty path, and a disabled event still names its file.
  schemes_.SelectByIndex(0);
  struct Case {
    const char* event;
    bool enabled;
    const char* file;
  } cases[] = {
      {"OnClick", true, "S:\\Sounds\\Default\\click.wav"},  // beside the scheme
      {"OnAddItem", true, ""},                              // missing
      {"OnStackOpen", true, ""},                            // a network share
      {"OnStackHide", true, ""},                            // a drive mapped to one
      {"OnFullTrash", false, "S:\\Sounds\\Default\\click.wav"},
      {"OnStackClick", false, ""},  // not in the scheme
  };
  for (const Case& c : cases) {
    EXPECT_EQ(schemes_.IsEnabled(c.event), c.enabled) << c.event;
    EXPECT_EQ(schemes_.GetSoundFile(c.event), c.file) << c.event;
  }
}

TEST_F(SoundSchemesTest, ChangesGoStraightIntoTheSchemeFile) {
  schemes_.SelectByIndex(0);
  schemes_.SetEnabled("OnFullTrash", true);
  schemes_.SetSoundFile("OnStackClick", "click.wav");
  // A second object that shares nothing but the files sees the changes without any save call. It
  // also scans with a trailing backslash, which gives the same schemes as without.
  TSoundSchemes again(files_);
  again.Scan("S:\\Sounds\\");
  again.SelectByIndex(0);
  EXPECT_TRUE(again.IsEnabled("OnFullTrash"));
  EXPECT_EQ(again.GetSoundFile("OnStackClick"), "S:\\Sounds\\Default\\click.wav");
}

TEST(SoundSchemeScanTest, TheScanStopsAtItsDepth) {
  FakeFiles files;
  std::string folder = "S:\\Sounds\\";
  // Puts one scheme at each depth from 0 to the limit plus one, two more files than the limit's
  // number. The deepest must be missed: with a limit of 3 there would be five files and four
  // found.
  for (int depth = 0; depth <= kSchemeScanDepth + 1; ++depth) {
    files.Files[folder + "s.ini"] = "[Main]\r\nDescription=d" + std::to_string(depth) + "\r\n";
    folder += "d\\";
  }
  TSoundSchemes schemes(files);
  schemes.Scan("S:\\Sounds");
  EXPECT_EQ(schemes.SchemeFiles().size(), static_cast<size_t>(kSchemeScanDepth + 1));
}

}  // namespace
}  // namespace qv
