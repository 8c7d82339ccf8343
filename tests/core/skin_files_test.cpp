/*
 * Tests skin packages on disk: unpacking one into a folder of images, recognising an earlier
 * unpack, and reading validity and name for a list. Packages are built in memory by
 * BuildSkinPackage from tiny fake elements, written to a temporary folder and handed over by path
 * or as a loaded SkinPackageFile. The common rule is that the destination is replaced as a whole
 * when the package and the path are good, and left untouched otherwise.
 */
#include "core/skins/skin_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/io/file_store.h"
#include "core/skins/skin_package_writer.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using Elements = std::array<std::string, kSkinElementCount>;

// Element i is i + 1 copies of the letter 'A' + i: "A", "BB", up to sixteen "P". Each differs in
// length and content, so swapped elements or a wrong offset show up in a comparison. The bytes are
// not real images, as these tests just compare them.
Elements TinyElements() {
  Elements elements;
  for (size_t i = 0; i < elements.size(); ++i)
    elements[i] = std::string(i + 1, static_cast<char>('A' + i));
  return elements;
}

class SkinFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("qv-skins-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name holds the process id and the test's name; ids are reused, so a folder left by an
    // earlier run is cleared first.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Path(const std::string& name) const { return (root_ / name).string(); }

  std::string WritePackage(const std::string& name, std::string bytes) {
    EXPECT_TRUE(io::WriteWholeFile(Path(name), bytes));
    return Path(name);
  }

  // A destination holding an earlier skin's leftovers.
  std::string StaleDestination() {
    fs::create_directories(root_ / "Current/sub");
    io::WriteWholeFile(Path("Current/stale.png"), "old");
    io::WriteWholeFile(Path("Current/sub/deep.png"), "old");
    io::WriteWholeFile(Path("Current/Folder.png"), "old folder");
    // The trailing slash matters: tests append file names directly to this string.
    return Path("Current") + "/";
  }

  fs::path root_;
};

TEST_F(SkinFilesTest, UnpackWritesTheSixteenImagesIntoAFreshFolder) {
  std::string package =
      WritePackage("a.kdsk", BuildSkinPackage(TinyElements(), "Glass", SkinLayout::Tile));
  std::string destination = StaleDestination();

  std::optional<UnpackedSkin> skin = UnpackSkin(package, destination);
  ASSERT_TRUE(skin);
  EXPECT_TRUE(skin->TileMiddle);
  for (size_t i = 0; i < kSkinElementCount; ++i) {
    EXPECT_EQ(skin->Files[i], destination + std::string(kSkinElementNames[i]) + ".png");
    // Contents are compared per element, so a file written under another element's name would
    // fail.
    EXPECT_EQ(io::ReadWholeFile(skin->Files[i]).bytes, TinyElements()[i]) << i;
  }
  // The exact count shows that stale.png is gone; the next check does the same for the subfolder.
  EXPECT_EQ(io::ListFiles(destination, "").size(), kSkinElementCount);
  EXPECT_FALSE(fs::exists(root_ / "Current/sub"));
}

TEST_F(SkinFilesTest, UnpackCreatesMissingParentsAndAddsTheSeparator) {
  std::string package =
      WritePackage("a.kdsk", BuildSkinPackage(TinyElements(), "", SkinLayout::Stretch));
  // Neither Skins nor Tmp exists, and the path has no trailing slash; the returned file names must
  // still be joined with one.
  std::optional<UnpackedSkin> skin = UnpackSkin(package, Path("Skins/Tmp"));
  ASSERT_TRUE(skin);
  EXPECT_FALSE(skin->TileMiddle);
  EXPECT_EQ(skin->Files[15], Path("Skins/Tmp/Poof.png"));
  EXPECT_EQ(io::ReadWholeFile(skin->Files[15]).bytes, TinyElements()[15]);
}

// A start with the same skin finds the folder as it left it, and anything
// short of every element's exact bytes is unpacked again.
TEST_F(SkinFilesTest, AnEarlierUnpackIsFoundOnlyWhenEveryElementIsThereWhole) {
  std::string path =
      WritePackage("a.kdsk", BuildSkinPackage(TinyElements(), "Glass", SkinLayout::Tile));
  std::optional<SkinPackageFile> package = ReadSkinPackageFile(path);
  ASSERT_TRUE(package);
  std::string destination = Path("Current") + "/";
  // The lookup takes the loaded package, as it needs the expected contents to compare the folder
  // with.
  EXPECT_FALSE(FindUnpackedSkin(*package, destination)) << "nothing unpacked yet";

  std::optional<UnpackedSkin> unpacked = UnpackSkin(*package, destination);
  ASSERT_TRUE(unpacked);
  std::optional<UnpackedSkin> found = FindUnpackedSkin(*package, destination);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Files, unpacked->Files);
  // A found skin carries the same file names and fingerprint as the unpack that produced it, so
  // callers can treat both results alike.
  EXPECT_EQ(found->Fingerprint, unpacked->Fingerprint);
  EXPECT_TRUE(found->TileMiddle);

  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*damage)(const std::string& file);
  } cases[] = {
      {"an element changed", [](const std::string& f) { io::WriteWholeFile(f, "other"); }},
      {"an element grown",
       [](const std::string& f) { io::WriteWholeFile(f, "PPPPPPPPPPPPPPPPx"); }},
      {"an element gone", [](const std::string& f) { fs::remove(f); }},
  };
  for (const Case& c : cases) {
    // Unpacking anew repairs the damage of the previous case, so each case tests one fault alone.
    // The destination is the same, so the path in unpacked->Files[15] stays correct. The grown
    // file begins with the right bytes, which a comparison without the length would accept.
    ASSERT_TRUE(UnpackSkin(*package, destination)) << c.what;
    c.damage(unpacked->Files[15]);
    EXPECT_FALSE(FindUnpackedSkin(*package, destination)) << c.what;
  }
}

TEST_F(SkinFilesTest, AFailedUnpackLeavesTheDiskAlone) {
  std::string valid = BuildSkinPackage(TinyElements(), "", SkinLayout::Stretch);
  std::string oldVersion = valid;
  // One changed byte is enough for the package to be refused.
  oldVersion[23] = 0x02;
  struct Case {
    const char* what;
    std::string package;
    std::string destination;
  } cases[] = {
      {"invalid package", WritePackage("old.kdsk", oldVersion), Path("Current") + "/"},
      {"missing package", Path("missing.kdsk"), Path("Current") + "/"},
      {"relative destination", WritePackage("a.kdsk", valid), "qv-relative-skin-dest/"},
      {"empty destination", WritePackage("a.kdsk", valid), ""},
  };
  for (const Case& c : cases) {
    // Rebuilt for each case, so one that emptied the folder could not hide behind the next.
    StaleDestination();
    EXPECT_FALSE(UnpackSkin(c.package, c.destination)) << c.what;
    // The old files survive because the package and destination are judged before anything is
    // cleared.
    EXPECT_EQ(io::ReadWholeFile(Path("Current/Folder.png")).bytes, "old folder") << c.what;
    EXPECT_TRUE(fs::exists(root_ / "Current/sub/deep.png")) << c.what;
    // A relative path would be created under the process's working directory, outside the test
    // folder, so that place is checked as well.
    EXPECT_FALSE(fs::exists("qv-relative-skin-dest")) << c.what;
  }
}

TEST_F(SkinFilesTest, ListingChecksTheHeaderAndReadsTheName) {
  std::string valid = BuildSkinPackage(TinyElements(), "Glas dunkel \xC3\xA9", SkinLayout::Tile);
  // One extra byte at the end makes the package invalid, so its length is part of the check.
  std::string grown = valid + "x";
  struct Case {
    const char* what;
    std::string path;
    bool valid;
    std::string name;
  } cases[] = {
      {"valid", WritePackage("valid.kdsk", valid), true, "Glas dunkel \xC3\xA9"},
      {"grown by a byte", WritePackage("grown.kdsk", grown), false, "Glas dunkel \xC3\xA9"},
      {"header only", WritePackage("short.kdsk", valid.substr(0, 38)), false, ""},
      {"missing", Path("missing.kdsk"), false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidPackage(c.path), c.valid) << c.what;
    // Name and validity are independent: the grown package is invalid but its name is still read.
    // With the first 38 bytes alone, or no file, the name is empty rather than an error.
    EXPECT_EQ(ReadDisplayName(c.path), c.name) << c.what;
  }
}

}  // namespace
}  // namespace qv
