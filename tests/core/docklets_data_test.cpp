/*
 * Drives a store that keeps plug-in settings as text in an XML document, addressed by an instance
 * ID and a key. Values go in through typed writes and come out through typed reads, so the tests
 * mostly check the conversion to and from the text in between. A read converts whatever text it
 * finds and otherwise returns the caller's fallback, which is why the tests pass fallbacks that
 * differ from a right answer where they can. The file tests set the file name before loading and
 * saving.
 */
#include "core/docklets/docklets_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "core/io/file_store.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kId = 4711;

// Typed writes and what each read gives back, with the text stored between.
TEST(DockletsDataTest, TypedValuesReadBackAsWritten) {
  TXDockletsData data;
  ASSERT_TRUE(data.WriteInteger(kId, "min", std::numeric_limits<int32_t>::min()));
  ASSERT_TRUE(data.WriteCardinal(kId, "max", 4294967295u));
  ASSERT_TRUE(data.WriteBool(kId, "on", true));
  ASSERT_TRUE(data.WriteString(kId, "name", "Zähler \xD0\x96"));
  EXPECT_EQ(data.ReadInteger(kId, "min", 7), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(data.ReadCardinal(kId, "max", 7), 4294967295u);
  EXPECT_TRUE(data.ReadBool(kId, "on", false));
  EXPECT_EQ(data.ReadString(kId, "name", "x"), "Zähler \xD0\x96");

  // Doubles come back bit for bit, with either separator.
  for (double value : {0.5, 0.1, -1e-300, 1.7976931348623157e308, 3.0}) {
    for (const char* separator : {".", ","}) {
      // The separator goes into the stored text, so the write and the read must be given the same
      // one.
      ASSERT_TRUE(data.WriteFloat(kId, "f", value, separator));
      // The comparison is exact on purpose: 0.1 has no finite binary form, so a text with too few
      // digits would read back as a neighbouring double.
      EXPECT_EQ(data.ReadFloat(kId, "f", 99.0, separator), value) << value << separator;
    }
  }
}

// What a stored text reads as; the fallback marks "no number".
TEST(DockletsDataTest, StoredTextsConvertWholeOrGiveTheFallback) {
  // The fallbacks below are -7, 7 and true. 256 is 0x100, whose low byte is 0, hence false.
  // 4294967296 also ends in a zero byte, yet its Boolean is the fallback true: like the integer
  // read, it does not accept a number beyond the signed 32-bit range.
  struct Case {
    const char* text;
    int32_t integer;
    uint32_t cardinal;
    bool boolean;
  } cases[] = {
      {"12", 12, 12, true},        {"-1", -1, 4294967295u, true},
      {"256", 256, 256, false},     // a Boolean is the low byte
      {"4294967296", -7, 0, true},  // Cardinal keeps the low 32 bits
      {"12 ", -7, 7, true},        {" 12", -7, 7, true},
      {"$10", -7, 7, true},        {"1.5", -7, 7, true},
      {"", -7, 7, true},
  };
  for (const Case& c : cases) {
    TXDockletsData data;
    ASSERT_TRUE(data.WriteString(kId, "v", c.text));
    EXPECT_EQ(data.ReadInteger(kId, "v", -7), c.integer) << c.text;
    EXPECT_EQ(data.ReadCardinal(kId, "v", 7), c.cardinal) << c.text;
    EXPECT_EQ(data.ReadBool(kId, "v", true), c.boolean) << c.text;
  }
  TXDockletsData data;
  ASSERT_TRUE(data.WriteFloat(kId, "half", 0.5, ","));
  EXPECT_EQ(data.ReadString(kId, "half", ""), "0,5");
  // The text is "0,5", which is no number when the separator is a point, so the fallback 9.0 comes
  // back instead of a partial 0.
  EXPECT_EQ(data.ReadFloat(kId, "half", 9.0, "."), 9.0);
  ASSERT_TRUE(data.WriteString(kId, "point", "0.5"));
  EXPECT_EQ(data.ReadFloat(kId, "point", 9.0, ","), 9.0);
}

// A key that is no XML name would leave a file that never parses again.
TEST(DockletsDataTest, InvalidKeysAreRefusedAndCreateNothing) {
  TXDockletsData data;
  // This snapshot shows that refused calls leave no trace. Reads matter here too, because reading
  // a valid new key does add an element.
  const std::string before = data.ToText();
  for (const char* key : {"", "two words", "1st", "a<b", "-x", "\xFF"}) {
    EXPECT_FALSE(data.WriteInteger(kId, key, 1)) << key;
    EXPECT_EQ(data.ReadInteger(kId, key, 5), 5) << key;
    EXPECT_EQ(data.ReadString(kId, key, "d"), "d") << key;
  }
  // A new file is Windows-1251, which has no Chinese.
  EXPECT_FALSE(data.WriteBool(kId, "\xE4\xB8\xAD", true));
  EXPECT_EQ(data.ToText(), before);
  // Cyrillic letters exist in Windows-1251, and digits, points and underscores are allowed after
  // the first character of an XML name.
  EXPECT_TRUE(data.WriteBool(kId, "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87_2.x", true));
}

// A read of an unknown key creates the instance element, named "ID" plus the number, and an empty
// key element. The fallback 3 is returned but not stored. The root's spelling is part of the file
// format and must stay as it is.
TEST(DockletsDataTest, ANewStoreAndAReadOfANewKeyAsTheFileShowsThem) {
  TXDockletsData data;
  EXPECT_EQ(data.ToText(), "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<dockeltsdata />\n");
  EXPECT_EQ(data.ReadInteger(7, "count", 3), 3);
  EXPECT_EQ(data.ToText(),
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<dockeltsdata>\n"
            "  <ID7>\n    <count />\n  </ID7>\n</dockeltsdata>\n");
}

// Windows-1251 files: Cyrillic as bytes, the rest as references, and both
// come back; a UTF-8 file stays UTF-8.
TEST(DockletsDataTest, TheFileKeepsItsEncoding) {
  TXDockletsData data;
  ASSERT_TRUE(data.WriteString(1, "text", "\xD0\x96 \xC3\xA4 \xE2\x82\xAC <&>"));
  const std::string text = data.ToText();
  // The first letter has the Windows-1251 byte C6 and the euro sign has 88. U+00E4 is not in that
  // code page, so it becomes the decimal reference 228.
  EXPECT_NE(text.find("\xC6 &#228; \x88 &lt;&amp;&gt;"), std::string::npos) << text;
  TXDockletsData again;
  ASSERT_TRUE(again.LoadFromText(text));
  EXPECT_EQ(again.ReadString(1, "text", ""), "\xD0\x96 \xC3\xA4 \xE2\x82\xAC <&>");

  TXDockletsData utf8;
  ASSERT_TRUE(utf8.LoadFromText(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><dockeltsdata><ID2><k>\xC3\xA4</k></ID2>"
      "</dockeltsdata>"));
  EXPECT_EQ(utf8.ReadString(2, "k", ""), "\xC3\xA4");
  // The key that a new Windows-1251 store refuses is accepted here, since this document's encoding
  // can hold it.
  EXPECT_TRUE(utf8.WriteString(2, "\xE4\xB8\xAD", "\xE4\xB8\xAD"));
  EXPECT_NE(utf8.ToText().find("<\xE4\xB8\xAD>\xE4\xB8\xAD</\xE4\xB8\xAD>"), std::string::npos);
}

// Plug-ins may hand over any bytes; what is kept must parse again.
TEST(DockletsDataTest, WritesReplaceTheWholeTextAndAlwaysLeaveAFileThatParses) {
  TXDockletsData data;
  ASSERT_TRUE(data.LoadFromText(
      "<dockeltsdata><ID3><k><![CDATA[old]]><!--note-->tail</k></ID3></dockeltsdata>"));
  // Reading takes the first piece of text and leaves out what follows the comment; the write below
  // must therefore remove all the old pieces, or "tail" would stay in the file.
  EXPECT_EQ(data.ReadString(3, "k", ""), "old");
  ASSERT_TRUE(data.WriteString(3, "k", "new\x01\x1Fline\tand\nmore \x80"));
  TXDockletsData again;
  ASSERT_TRUE(again.LoadFromText(data.ToText()));
  // The control characters 01 and 1F are dropped because XML 1.0 forbids them even as references,
  // tab and newline stay, and the stray byte 80, which is not UTF-8, turns into a question mark.
  EXPECT_EQ(again.ReadString(3, "k", ""), "newline\tand\nmore ?");
}

TEST(DockletsDataTest, OnlyADocketsDocumentLoads) {
  for (const char* text : {"", "<dockeltsdata>", "<settings/>", "<dockeltsdata/><x/>"}) {
    TXDockletsData data;
    // A value is stored first to show that a failed load also discards what the store held: the
    // read below gives 0, not 1.
    ASSERT_TRUE(data.WriteInteger(1, "k", 1));
    EXPECT_FALSE(data.LoadFromText(text)) << text;
    EXPECT_EQ(data.ReadInteger(1, "k", 0), 0) << text;
  }
}

TEST(DockletsDataTest, CopyingAnInstanceGivesTheNewIdTheValues) {
  TXDockletsData data;
  ASSERT_TRUE(data.WriteInteger(5, "a", 1));
  // The target already has a value under the same key, so the copy has to replace it and not add a
  // second element.
  ASSERT_TRUE(data.WriteInteger(6, "a", 2));
  data.CopyInstance(5, 6);
  EXPECT_EQ(data.ReadInteger(6, "a", 0), 1);
  EXPECT_EQ(data.ReadInteger(5, "a", 0), 1);
}

class DockletsDataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process ID and test name keep parallel runs apart.
    root_ = fs::temp_directory_path() /
            ("qv-docklets-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    path_ = (root_ / "DockletsData.xml").string();
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  std::string path_;
};

TEST_F(DockletsDataFileTest, SavedValuesSurviveARestartAndChangesAreCounted) {
  TXDockletsData data;
  data.FileName = path_;
  EXPECT_EQ(data.Load(), DockletsDataLoad::Missing);
  // Taken after loading, so that the comparison below measures the write alone.
  const uint64_t loaded = data.Changes();
  ASSERT_TRUE(data.WriteCardinal(9, "value", 42));
  EXPECT_GT(data.Changes(), loaded);
  ASSERT_TRUE(data.Save());

  TXDockletsData next;
  next.FileName = path_;
  EXPECT_EQ(next.Load(), DockletsDataLoad::Loaded);
  EXPECT_EQ(next.ReadCardinal(9, "value", 0), 42u);
}

// The user's values are never overwritten with an empty store.
TEST_F(DockletsDataFileTest, AFileThatDoesNotParseIsKeptAside) {
  ASSERT_TRUE(io::WriteWholeFile(path_, "<dockeltsdata><ID1>"));
  TXDockletsData data;
  data.FileName = path_;
  EXPECT_EQ(data.Load(), DockletsDataLoad::MovedAside);
  EXPECT_EQ(io::ReadWholeFile(path_ + ".bad").bytes, "<dockeltsdata><ID1>");
  ASSERT_TRUE(data.WriteInteger(1, "k", 1));
  // Saving writes a fresh file under the original name, and the copy set aside must come through
  // that unchanged.
  ASSERT_TRUE(data.Save());
  EXPECT_EQ(io::ReadWholeFile(path_ + ".bad").bytes, "<dockeltsdata><ID1>");
}

}  // namespace
}  // namespace qv
