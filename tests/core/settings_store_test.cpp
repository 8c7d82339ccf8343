/*
 * Covers the settings store from number parsing up to the file on disk. Tests without the fixture
 * work on a TSettings in memory through its Read, Write and text methods; those with it use a
 * temporary folder and go through Load and Save. Load's result decides what a later Save may do:
 * after Missing, Loaded or MovedAside it may write, after Unreadable it refuses until another Load
 * succeeds or finds no file. Most cases protect the user's file from being lost or overwritten.
 */
#include "core/config/settings_store.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/io/move_aside_name.h"
#include "core/text/int_parse.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed with everything in it.
class SettingsFileTest : public ::testing::Test {
 protected:
  // The process id separates test processes running side by side, and the static counter separates
  // tests within one process. Only the folder is created; Settings.xml does not exist until a test
  // writes it.
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("qv_settings_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(dir_);
    settings_.FileName = Path("Settings.xml");
  }
  void TearDown() override {
    // With an error code the removal does not throw, so a failed cleanup does not fail the test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  static void WriteFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the store opens it.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    // A file that cannot be opened yields an empty string, so comparing with non-empty text also
    // shows that the file exists.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }

  fs::path dir_;
  TSettings settings_;
};

struct IntegerCase {
  const char* text;
  std::optional<int32_t> value;
};

TEST(ParseIntegerTest, AcceptsOnlyTheOptionFileForms) {
  // An empty {} means no value. Leading spaces are allowed, trailing ones are not. Decimals must
  // fit a signed 32-bit integer, while hex may use all 32 bits and wraps: $FFFFFFFF is -1, but
  // 2147483648 is refused.
  const IntegerCase cases[] = {
      {" 42", 42},   {"-7", -7},         {"$1F", 31},        {"0x1f", 31},
      {"0X1F", 31},  {"-$10", -16},      {"", {}},           {" ", {}},
      {"12abc", {}}, {"4294967296", {}}, {"2147483648", {}}, {"-2147483648", INT32_MIN},
      {"$", {}},     {"0x", {}},         {"+5", 5},          {"$FFFFFFFF", -1},
      {"42 ", {}},   {"$123456789", {}},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ParseDecimalIntegerTest, AcceptsOnlyASignAndDigits) {
  // Stricter than ParseInteger: no spaces and no hex. The digits are limited too: 00000000001 has
  // eleven and is refused although its value is 1, while 0042 passes.
  const IntegerCase cases[] = {
      {"42", 42},    {"-7", -7},   {"+5", 5},          {"-2147483648", INT32_MIN},
      {" 42", {}},   {"42 ", {}},  {"$1F", {}},        {"0x1f", {}},
      {"", {}},      {"-", {}},    {"+-5", {}},        {"2147483648", {}},
      {"12abc", {}}, {"0042", 42}, {"4294967296", {}}, {"00000000001", {}},
  };
  for (const IntegerCase& c : cases) {
    EXPECT_EQ(ParseDecimalInteger(c.text), c.value) << '"' << c.text << '"';
  }
}

struct BoolCase {
  const char* text;
  bool fallback;
  bool expected;
};

TEST(SettingsReadTest, BooleansLookAtTheLowByteOfAnInteger) {
  // 256 is 0x100, whose low byte is 0, so it reads as false; $101 has low byte 1 and reads as
  // true. Text that is no number gives the fallback, which is why "yes" is tried with both.
  const BoolCase cases[] = {
      {"1", false, true},    {"0", true, false},  {"2", false, true},    {"256", true, false},
      {"$101", false, true}, {"yes", true, true}, {"yes", false, false}, {"", true, true},
  };
  for (const BoolCase& c : cases) {
    TSettings settings;
    settings.WriteString("flag", c.text);
    EXPECT_EQ(settings.ReadBool("flag", c.fallback), c.expected) << '"' << c.text << '"';
  }
}

TEST(SettingsReadTest, IntegersAndTextsFallBackWhenEmptyOrNotANumber) {
  TSettings settings;
  settings.WriteString("size", "12abc");
  settings.WriteString("hex", "$20");
  settings.WriteString("name", "");
  EXPECT_EQ(settings.ReadInteger("size", 7), 7);
  EXPECT_EQ(settings.ReadInteger("hex", 7), 32);
  EXPECT_EQ(settings.ReadString("name", "english"), "english");
  // The same option read as text keeps its spelling; only ReadInteger turns $20 into 32.
  EXPECT_EQ(settings.ReadString("hex", "x"), "$20");
}

TEST(SettingsReadTest, ReadingAMissingKeyAddsAnEmptyElement) {
  TSettings settings;
  // Reading changes the document: the missing option is added as an empty element in the order of
  // reading. The fallback is returned but not stored, so the option stays unset.
  EXPECT_EQ(settings.ReadInteger("iconsize", 50), 50);
  EXPECT_EQ(settings.ReadString("skin", ""), "");
  pugi::xml_node root = settings.Document.document_element();
  ASSERT_STREQ(root.name(), "settings");
  EXPECT_STREQ(root.first_child().name(), "iconsize");
  EXPECT_STREQ(root.last_child().name(), "skin");
  EXPECT_STREQ(root.child("iconsize").text().get(), "");
  // The first child's neighbour being the last one proves that there are exactly two elements.
  EXPECT_EQ(root.first_child().next_sibling(), root.last_child());
}

TEST(SettingsWriteTest, ValuesAreWrittenAsDecimalBooleanDigitOrText) {
  TSettings settings;
  settings.WriteInteger("iconreflectionspace", -20);
  settings.WriteBool("dock3d", true);
  settings.WriteBool("usepoof", false);
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // "a" of "ais" would become part of \xA7.
  settings.WriteString("language",
                       "fran\xC3\xA7"
                       "ais");
  // Same element as the WriteString above. Had SetValue added a second one, the lookup below would
  // still find the first, French value.
  settings.SetValue("settings", "language", "deutsch");
  pugi::xml_node root = settings.Document.child("settings");
  EXPECT_STREQ(root.child("iconreflectionspace").text().get(), "-20");
  EXPECT_STREQ(root.child("dock3d").text().get(), "1");
  EXPECT_STREQ(root.child("usepoof").text().get(), "0");
  EXPECT_STREQ(root.child("language").text().get(), "deutsch");
}

// A hand-edited file may nest elements inside an option; writing the option
// leaves only its value, so it reads back the same after a save.
TEST(SettingsWriteTest, WritingAnOptionDropsWhatWasNestedInIt) {
  TSettings settings;
  ASSERT_TRUE(settings.LoadFromText(
      "<settings><changesupport><iconsize>96</iconsize>name,</changesupport></settings>"));
  settings.WriteString("changesupport", "added,");
  TSettings reread;
  // Going through text shows what a save would keep, not just the tree in memory.
  ASSERT_TRUE(reread.LoadFromText(settings.ToText()));
  pugi::xml_node option = reread.Document.child("settings").child("changesupport");
  // A missing node converts to false, so the option holds at most one child, its text.
  EXPECT_FALSE(option.first_child().next_sibling());
  EXPECT_EQ(reread.ReadString("changesupport", ""), "added,");
}

TEST(SettingsWriteTest, SetValueCreatesTheSectionWhenMissing) {
  TSettings settings;
  settings.SetValue("docklets", "clock", int32_t{3});
  // The section is a top-level element of the document, not a child of settings.
  EXPECT_STREQ(settings.Document.child("docklets").child("clock").text().get(), "3");
}

TEST(SettingsTextTest, TextHasDeclarationRootAndIndentationAndReadsBack) {
  TSettings settings;
  settings.WriteInteger("iconsize", 48);
  settings.WriteString("skin", "Skins\\a & b.kdsk");
  std::string text = settings.ToText();
  // Finding the text at position 0 with rfind is a prefix test, so the rest of the output is left
  // open here.
  EXPECT_EQ(
      text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<settings>\n  <iconsize>48<", 0), 0u)
      << text;

  TSettings reread;
  ASSERT_TRUE(reread.LoadFromText(text));
  EXPECT_EQ(reread.ReadInteger("iconsize", 0), 48);
  EXPECT_EQ(reread.ReadString("skin", ""), "Skins\\a & b.kdsk");
  // Writing what was read gives identical text, so repeated saves do not drift, and the "&" is
  // escaped just once.
  EXPECT_EQ(reread.ToText(), text);
}

TEST(SettingsTextTest, RejectsAnythingButOneSettingsElement) {
  const char* texts[] = {"",
                         "not xml",
                         "<settings><a>1</settings>",
                         "<other/>",
                         "<settings/><settings/>",
                         "<settings/><other/>"};
  for (const char* text : texts) {
    TSettings settings;
    // An option set beforehand shows that a failed load also discards the old contents instead of
    // leaving them in place.
    settings.WriteInteger("stale", 1);
    EXPECT_FALSE(settings.LoadFromText(text)) << text;
    // The document starts over empty, ready to be saved.
    EXPECT_FALSE(settings.Document.child("settings").first_child()) << text;
    EXPECT_FALSE(settings.Document.child("settings").next_sibling()) << text;
  }
}

TEST_F(SettingsFileTest, MissingFileStartsEmptyAndIsCreatedBySave) {
  EXPECT_EQ(settings_.Load(), SettingsLoadResult::Missing);
  settings_.WriteInteger("iconsize", 64);
  ASSERT_TRUE(settings_.Save());

  // A second store has nothing in memory, so the value can only come from the file.
  TSettings reread;
  reread.FileName = settings_.FileName;
  EXPECT_EQ(reread.Load(), SettingsLoadResult::Loaded);
  EXPECT_EQ(reread.ReadInteger("iconsize", 0), 64);
}

TEST_F(SettingsFileTest, FileWithoutDeclarationGainsOneOnSave) {
  WriteFile(settings_.FileName, "<settings><paneloffset>5</paneloffset></settings>");
  ASSERT_EQ(settings_.Load(), SettingsLoadResult::Loaded);
  EXPECT_EQ(settings_.ReadInteger("paneloffset", 0), 5);
  ASSERT_TRUE(settings_.Save());
  EXPECT_EQ(ReadFile(settings_.FileName).rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0),
            0u);
}

TEST_F(SettingsFileTest, MalformedFilesAreMovedAsideUnderFreshNames) {
  const std::string first = "<settings><iconsize>60</settings>";
  // Well-formed XML, but with the wrong root element; it is moved aside just like the broken first
  // file.
  const std::string second = "<other><iconsize>70</iconsize></other>";
  WriteFile(settings_.FileName, first);
  settings_.WriteInteger("stale", 1);
  EXPECT_EQ(settings_.Load(), SettingsLoadResult::MovedAside);
  EXPECT_FALSE(fs::exists(settings_.FileName));
  EXPECT_EQ(ReadFile(Path("Settings.xml.bad")), first);
  EXPECT_EQ(settings_.ReadInteger("iconsize", 50), 50);
  // The value set before Load is gone: after a move aside the store starts over with defaults.
  EXPECT_EQ(settings_.ReadInteger("stale", 0), 0);

  WriteFile(settings_.FileName, second);
  EXPECT_EQ(settings_.Load(), SettingsLoadResult::MovedAside);
  EXPECT_EQ(ReadFile(Path("Settings.xml.bad")), first);
  // The first free name is used, .bad and then .bad2, so an earlier backup is not overwritten.
  EXPECT_EQ(ReadFile(Path("Settings.xml.bad2")), second);

  // The defaults are saved in place of the broken file.
  EXPECT_TRUE(settings_.Save());
  EXPECT_EQ(ReadFile(Path("Settings.xml.bad")), first);
}

TEST_F(SettingsFileTest, FileThatCannotBeReadIsNeverReplaced) {
  // A link to itself cannot be opened, even by root, but a save would
  // replace it.
  fs::create_symlink("Settings.xml", settings_.FileName);
  // Unreadable differs from Missing: something is there, so the store remembers not to write over
  // it.
  EXPECT_EQ(settings_.Load(), SettingsLoadResult::Unreadable);
  settings_.WriteInteger("iconsize", 64);
  // Refused without trying: there is no system error to report.
  EXPECT_EQ(settings_.Save().SystemError, 0u);
  EXPECT_TRUE(fs::is_symlink(settings_.FileName));

  // Once the file is readable again, saving works again.
  fs::remove(settings_.FileName);
  // The refusal lasts until the next Load; removing the link alone does not lift it.
  EXPECT_EQ(settings_.Load(), SettingsLoadResult::Missing);
  EXPECT_TRUE(settings_.Save());
}

TEST_F(SettingsFileTest, MalformedFileThatCannotBeMovedAsideIsKept) {
  const std::string broken = "<settings>";
  WriteFile(settings_.FileName, broken);
  // Occupies every name the store may try, from 1 up to and including the limit, so the broken
  // file has nowhere to go and must stay.
  for (int n = 1; n <= io::kMaxAsideNames; ++n) {
    WriteFile(io::AsideName(settings_.FileName, ".bad", n), "taken");
  }
  EXPECT_EQ(settings_.Load(), SettingsLoadResult::Unreadable);
  EXPECT_FALSE(settings_.Save());
  EXPECT_EQ(ReadFile(settings_.FileName), broken);
}

TEST_F(SettingsFileTest, SaveIntoAMissingFolderFails) {
  settings_.FileName = Path("absent/Settings.xml");
  EXPECT_EQ(settings_.Load(), SettingsLoadResult::Missing);
  settings_.WriteBool("dock3d", false);
  // Missing permits the attempt, so the system's own error comes back, unlike the 0 of a refusal
  // after Unreadable. The folder is not created on the way.
  const io::WriteResult saved = settings_.Save();
  EXPECT_FALSE(saved);
  EXPECT_EQ(saved.SystemError, static_cast<uint32_t>(ENOENT));
  EXPECT_FALSE(fs::exists(Path("absent")));
}

// Read-only is the owner's refusal to have the file written, also when a
// rename into the folder could replace it.
TEST_F(SettingsFileTest, AReadOnlyFileIsNeitherReplacedNorUnlocked) {
  const std::string locked = "<settings><iconsize>64</iconsize></settings>";
  WriteFile(settings_.FileName, locked);
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(settings_.FileName, readOnly);
  EXPECT_EQ(settings_.Load(), SettingsLoadResult::Loaded);
  settings_.WriteInteger("iconsize", 48);

  // Loading worked, so this refusal comes from the file's permissions and is reported as EACCES.
  EXPECT_EQ(settings_.Save().SystemError, static_cast<uint32_t>(EACCES));
  EXPECT_EQ(fs::status(settings_.FileName).permissions(), readOnly);
  EXPECT_EQ(ReadFile(settings_.FileName), locked);
  // The refused save leaves no temporary file behind either.
  EXPECT_FALSE(fs::exists(Path("Settings.xml.tmp")));
}

TEST_F(SettingsFileTest, AReplacedFileKeepsItsPermissions) {
  WriteFile(settings_.FileName, "<settings/>");
  // Mode 0640. Under the common umask 022 a new file would get 0644, so finding 0640 afterwards
  // shows that the mode was carried over.
  const auto mine = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(settings_.FileName, mine);
  settings_.WriteInteger("iconsize", 48);
  EXPECT_TRUE(settings_.Save());
  EXPECT_EQ(fs::status(settings_.FileName).permissions(), mine);
}

TEST_F(SettingsFileTest, SaveIntoAReadOnlyFolderFails) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root writes into read-only folders";
  // Read and execute let the folder be listed and entered, but no file can be created in it.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  bool saved = settings_.Save().Ok;
  // The result is kept and the folder unlocked before the check, since TearDown could not delete
  // it otherwise.
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_FALSE(saved);
}

}  // namespace
}  // namespace qv
