/*
 * Turns hand-built byte blocks into requests to add a path and checks what is read from them.
 * Block lays out a 32-bit mode, the path and a closing zero, and ReadAddStackBlock receives that
 * view with a separately stated size, so the two can disagree. The tests go from accepted blocks
 * through refused ones to where exactly a path ends.
 */
#include "core/stacks/add_stack_block.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qv {
namespace {

// The mode is stored low byte first, so -1 becomes four 0xFF bytes. A nonzero size pads with zeros
// or cuts the block to that length; 0 keeps the natural length, the path plus 5.
std::string Block(int32_t mode, const std::string& path, size_t size = 0) {
  std::string bytes;
  for (int shift = 0; shift < 32; shift += 8)
    bytes += static_cast<char>(static_cast<uint32_t>(mode) >> shift & 0xFF);
  bytes += path;
  bytes += '\0';
  if (size != 0)
    bytes.resize(size, '\0');
  return bytes;
}

TEST(AddStackBlock, ModesAndPathsAsTheSenderWritesThem) {
  const std::string ansiPath = "C:\\Fotos\\Gr\xFC\xDF.jpg";  // code page bytes stay as they are
  const struct Case {
    const char* What;
    int32_t Mode;
    bool AsFile, WriteBack;
  } cases[] = {
      {"folder mode", 0, false, false},
      {"file mode", 1, true, false},
      {"any other mode is the folder mode", 7, false, true},
      {"a negative mode too", -1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string view = Block(c.Mode, ansiPath, 4096);  // a page-sized view
    const AddStackBlock block = ReadAddStackBlock(ansiPath.size() + 5, view);
    EXPECT_EQ(block.Answer, kAddStackAnswerDone);
    EXPECT_EQ(block.WriteModeBack, c.WriteBack);
    EXPECT_EQ(block.Request, (AddStackRequest{c.AsFile, ansiPath}));
  }
}

// WriteBack tells the two stages of refusal apart: a bad size or short view leaves mode 7 alone,
// while a bad path within a good size still has the mode written back. The size beyond 32 bits
// would be cut to 9 in a 32-bit integer, exactly the length of its view.
TEST(AddStackBlock, RefusedBlocksAddNothingAndStillAnswerDone) {
  const std::string path259(259, 'a');
  const struct Case {
    const char* What;
    uint64_t Size;
    std::string View;
    bool WriteBack;
  } cases[] = {
      {"size below Mode and a zero", 4, Block(7, "C:\\x", 64), false},
      {"size above the largest block", kAddStackMaxBlock + 1, Block(7, "C:\\x", 40000), false},
      {"size beyond 32 bits", (uint64_t{1} << 32) + 9, Block(0, "C:\\x"), false},
      {"view shorter than the size", 64, Block(7, "C:\\x", 63), false},
      {"no zero inside the size", 8, Block(7, "C:\\xyz"), true},
      {"empty path", 5, Block(7, ""), true},
      {"a fresh mapping the sender never wrote", 300, std::string(4096, '\0'), false},
      {"path of the whole limit", 265, Block(0, path259 + "b"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const AddStackBlock block = ReadAddStackBlock(c.Size, c.View);
    EXPECT_EQ(block.Answer, kAddStackAnswerDone);
    EXPECT_EQ(block.WriteModeBack, c.WriteBack);
    EXPECT_FALSE(block.Request);
  }
  // One shorter fits, zero byte included.
  EXPECT_EQ(ReadAddStackBlock(264, Block(0, path259)).Request->Path, path259);
}

TEST(AddStackBlock, ThePathEndsAtTheFirstZeroAndTheSizeIsHeldTo) {
  // The sender's size may be larger than the path needs; bytes beyond the
  // size, though readable in the view, are never part of the path.
  std::string view = Block(0, "C:\\one");
  view += "C:\\two";
  EXPECT_EQ(ReadAddStackBlock(view.size(), view).Request->Path, "C:\\one");
  // Bytes 0 to 9 hold the mode and C:\abc; the only zero after them is byte 13. A size of 10
  // therefore finds no end, while the full 14 does.
  const std::string noZero = Block(1, "C:\\abc").substr(0, 10) + "def" + '\0';
  EXPECT_FALSE(ReadAddStackBlock(10, noZero).Request);
  EXPECT_EQ(ReadAddStackBlock(noZero.size(), noZero).Request->Path, "C:\\abcdef");
  EXPECT_TRUE(AddStackSizeAccepted(kAddStackMinBlock));
  EXPECT_TRUE(AddStackSizeAccepted(kAddStackMaxBlock));
}

}  // namespace
}  // namespace qv
