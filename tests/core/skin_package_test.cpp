/*
 * Builds a good skin package in memory, patches single fields at fixed byte offsets and compares
 * what the header check and the reader make of it. The offsets used here spell out the layout:
 * signature and NUL in bytes 0 to 22, version at 23, layout at 25, file size at 27, name length at
 * 31, name offset at 35, then sixteen ten-byte element entries from byte 39. The patch helpers
 * never change the length of the string, so a test that cuts the package short has to correct the
 * size field itself.
 */
#include "core/skins/skin_package.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "core/skins/skin_package_writer.h"

namespace qv {
namespace {

using Elements = std::array<std::string, kSkinElementCount>;

// Distinct contents per element, with NULs and high bytes in them.
Elements SampleElements() {
  // Element i is 6 + i bytes long: the four bytes of "\x89PNG", a NUL, the byte 0xF0 + i and i
  // letters. The differing lengths and letters make a swapped or shifted entry show up. Element 15
  // has 21 bytes.
  Elements elements;
  for (size_t i = 0; i < elements.size(); ++i) {
    elements[i] = std::string("\x89PNG") + std::string(1, '\0') + static_cast<char>(0xF0 + i) +
                  std::string(i, static_cast<char>('a' + i));
  }
  return elements;
}

std::string SamplePackage(std::string_view name = "Glass") {
  return BuildSkinPackage(SampleElements(), name, SkinLayout::Stretch);
}

// Low byte first. It overwrites in place, so both bytes must already exist in the string.
void PutU16(std::string& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

void PutU32(std::string& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// The inner cast to uint8_t keeps a byte of 0x80 or more from being sign-extended where char is
// signed; that would set the higher bits of the result as well.
uint32_t SizeField(const std::string& bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[27 + i])) << (8 * i);
  return value;
}

// The size sits two bytes into the entry and the offset six; the first two bytes stay as built.
// Entry 15 starts at 39 + 150 = 189, so its offset field covers bytes 195 to 198, the last ones of
// the table.
void PutEntry(std::string& bytes, size_t index, uint32_t size, uint32_t offset) {
  PutU32(bytes, 39 + index * 10 + 2, size);
  PutU32(bytes, 39 + index * 10 + 6, offset);
}

// The signature matches in either case but needs its NUL at byte 22, and the size field must equal
// the file size exactly: one byte off in either direction is a mismatch.
TEST(SkinPackageHeader, DecidesWhetherAPackageIsListedAndLoaded) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> change;
    HeaderCheck expected;
  } cases[] = {
      {"as built", [](std::string&) {}, HeaderCheck::Ok},
      {"size field one byte more", [](std::string& b) { PutU32(b, 27, SizeField(b) + 1); },
       HeaderCheck::SizeMismatch},
      {"size field one byte less", [](std::string& b) { PutU32(b, 27, SizeField(b) - 1); },
       HeaderCheck::SizeMismatch},
      {"version 0x0502", [](std::string& b) { PutU16(b, 23, 0x0502); }, HeaderCheck::BadVersion},
      {"version bytes swapped", [](std::string& b) { PutU16(b, 23, 0x0305); },
       HeaderCheck::BadVersion},
      {"signature in capitals", [](std::string& b) { b.replace(0, 22, "SKIN FOR QUORVANE DOCK"); },
       HeaderCheck::Ok},
      {"signature in small letters",
       [](std::string& b) { b.replace(0, 22, "skin for quorvane dock"); }, HeaderCheck::Ok},
      {"no NUL after the signature", [](std::string& b) { b[22] = ' '; },
       HeaderCheck::BadSignature},
      {"signature cut short by a NUL", [](std::string& b) { b[21] = '\0'; },
       HeaderCheck::BadSignature},
      {"other text", [](std::string& b) { b[5] = 'X'; }, HeaderCheck::BadSignature},
  };
  for (const Case& c : cases) {
    // The changes are made in place, so each case starts from a fresh package.
    std::string bytes = SamplePackage();
    c.change(bytes);
    EXPECT_EQ(CheckPackageHeader(bytes, bytes.size()), c.expected) << c.what;
    // Listing looks at the first bytes only, with the size from the file system.
    EXPECT_EQ(IsValidPackageHeader(bytes.substr(0, 39), bytes.size()),
              c.expected == HeaderCheck::Ok)
        << c.what;
    EXPECT_EQ(ReadSkinPackage(bytes).has_value(), c.expected == HeaderCheck::Ok) << c.what;
  }
}

TEST(SkinPackageHeader, OnlyLayoutTwoTilesTheMiddle) {
  // 0x0102 has 2 as its low byte, so it would tile if the field were read as a single byte.
  // Unknown layouts still load, just without tiling.
  for (int layout : {0, 1, 2, 3, 0x0102, 0xFFFF}) {
    std::string bytes = SamplePackage();
    PutU16(bytes, 25, static_cast<uint16_t>(layout));
    std::optional<SkinPackage> package = ReadSkinPackage(bytes);
    ASSERT_TRUE(package) << layout;
    EXPECT_EQ(package->TileMiddle, layout == 2) << layout;
  }
}

TEST(SkinPackageReader, ABadDisplayNameLeavesTheNameEmptyButLoads) {
  std::string built = SamplePackage("Glass");
  // The display name is the last thing in the package, one byte per letter, so "Glass" starts five
  // bytes before the end.
  uint32_t nameAt = static_cast<uint32_t>(built.size() - 5);
  // Length and offset are patched as raw 32-bit values. 0xFFFFFFFB is -5 when read as signed, and
  // 0x7FFFFFFF twice adds up to 0xFFFFFFFE, which is -2 in signed 32-bit arithmetic and would slip
  // past a plain "end <= file size" test.
  struct Case {
    const char* what;
    uint32_t length;
    uint32_t offset;
    std::string expected;
  } cases[] = {
      {"intact", 5, nameAt, "Glass"},
      {"shorter length", 3, nameAt, "Gla"},
      {"length 0", 0, nameAt, ""},
      {"negative length", 0xFFFFFFFB, nameAt, ""},
      {"one byte past the end", 6, nameAt, ""},
      {"offset past the end", 1, static_cast<uint32_t>(built.size()), ""},
      {"negative offset", 5, 0xFFFFFFFF, ""},
      {"sum beyond 32 bits", 0x7FFFFFFF, 0x7FFFFFFF, ""},
  };
  for (const Case& c : cases) {
    std::string bytes = built;
    PutU32(bytes, 31, c.length);
    PutU32(bytes, 35, c.offset);
    std::optional<SkinPackage> package = ReadSkinPackage(bytes);
    ASSERT_TRUE(package) << c.what;
    EXPECT_EQ(package->DisplayName, c.expected) << c.what;
    // The name is decoration: whatever its fields say, the pictures have to come through
    // unchanged.
    EXPECT_EQ(package->Elements, SampleElements()) << c.what;
  }
}

TEST(SkinPackageReader, AnEntryOutsideTheFileEmptiesOnlyItsElement) {
  // Without a name the last element's data ends exactly at the end of the file.
  std::string built = BuildSkinPackage(SampleElements(), "", SkinLayout::Tile);
  const Elements expected = SampleElements();
  uint32_t lastAt = static_cast<uint32_t>(built.size() - expected[15].size());
  uint32_t lastSize = static_cast<uint32_t>(expected[15].size());
  uint32_t fileSize = static_cast<uint32_t>(built.size());
  // A size of 0xFFFFFFF0 at offset 0x20 wraps around to an end of 0x10 in 32 bits, which looks as
  // if it were inside the file. An entry of the whole file size at offset 1 ends one byte too
  // late.
  struct Case {
    const char* what;
    uint32_t size;
    uint32_t offset;
    std::string expected;
    bool intact = false;
  } cases[] = {
      {"reaching the last byte", lastSize, lastAt, expected[15], true},
      {"one byte past the end", lastSize + 1, lastAt, ""},
      {"offset past the end", 1, fileSize + 1, ""},
      {"empty at the very end", 0, fileSize, ""},
      {"size past the end", fileSize, 1, ""},
      {"sum beyond 32 bits", 0xFFFFFFF0, 0x20, ""},
      {"both at the signed limit", 0x7FFFFFFF, 0x7FFFFFFF, ""},
      {"negative offset", 1, 0xFFFFFFFF, ""},
      {"negative size", 0xFFFFFFFF, 0, ""},
  };
  for (const Case& c : cases) {
    std::string bytes = built;
    PutEntry(bytes, 15, c.size, c.offset);
    // The same entry goes into the middle of the table too, to show that the elements behind a bad
    // one are still read. In the first case elements 3 and 15 share the same bytes, and the
    // package still counts as intact.
    PutEntry(bytes, 3, c.size, c.offset);
    std::optional<SkinPackage> package = ReadSkinPackage(bytes);
    ASSERT_TRUE(package) << c.what;
    // Loading and being intact are separate answers: a package with a bad entry loads with that
    // element empty, but is not intact. An empty entry at the very end counts as not intact as
    // well.
    EXPECT_EQ(IsIntactPackage(bytes), c.intact) << c.what;
    EXPECT_TRUE(package->TileMiddle);
    for (size_t i = 0; i < kSkinElementCount; ++i) {
      const std::string& want = i == 3 || i == 15 ? c.expected : expected[i];
      EXPECT_EQ(package->Elements[i], want) << c.what << ", element " << i;
    }
  }
}

TEST(SkinPackageReader, ATruncatedFileFails) {
  std::string built = BuildSkinPackage(Elements{}, "", SkinLayout::Stretch);
  // 39 header bytes plus 16 entries of 10 bytes, with no element data and no name. Any shorter
  // length therefore cuts into the header or the table.
  ASSERT_EQ(built.size(), 199u);
  for (size_t length : {0u, 22u, 38u, 39u, 100u, 198u}) {
    std::string bytes = built.substr(0, length);
    // Correcting the size field lets the header pass, so that the failure comes from the cut table
    // and not from a size mismatch. Below 39 bytes the header itself is incomplete.
    if (length >= 39)
      PutU32(bytes, 27, static_cast<uint32_t>(length));
    EXPECT_FALSE(ReadSkinPackage(bytes)) << length;
    // From 39 bytes on the header alone is valid even though the package cannot be loaded: the
    // header check doesn't look at the table.
    EXPECT_EQ(IsValidPackageHeader(bytes, length), length >= 39) << length;
  }
  std::optional<SkinPackage> complete = ReadSkinPackage(built);
  ASSERT_TRUE(complete);
  EXPECT_EQ(complete->Elements, Elements{});
}

TEST(SkinPackageWriter, BuildsWhatTheReaderReadsBack) {
  struct Case {
    std::string_view name;
    std::string_view storedName;
    SkinLayout layout;
  } cases[] = {
      {"Glas dunkel \xC3\xA9", "Glas dunkel \xE9", SkinLayout::Tile},
      {"Preis \xE2\x82\xAC", "Preis \x80", SkinLayout::Stretch},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "??", SkinLayout::Stretch},
      {"", "", SkinLayout::Tile},
  };
  for (const Case& c : cases) {
    std::string bytes = BuildSkinPackage(SampleElements(), c.name, c.layout);
    ASSERT_TRUE(bytes.ends_with(c.storedName)) << c.name;
    std::optional<PackageHeader> header = ReadPackageHeader(bytes);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->NameLength, static_cast<int32_t>(c.storedName.size()));
    EXPECT_EQ(header->Layout, static_cast<uint16_t>(c.layout));
    std::optional<SkinPackage> package = ReadSkinPackage(bytes);
    ASSERT_TRUE(package) << c.name;
    EXPECT_EQ(package->TileMiddle, c.layout == SkinLayout::Tile);
    EXPECT_EQ(package->Elements, SampleElements());
    // Question marks can't be turned back into the lost characters, so that name is not compared.
    if (c.storedName != "??")
      EXPECT_EQ(package->DisplayName, c.name);
  }
}

}  // namespace
}  // namespace qv
