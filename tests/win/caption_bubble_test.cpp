#include "win/dock/caption_bubble.h"

#include <gtest/gtest.h>

#include <string>

#include "win/graphics/gdiplus_session.h"

namespace qv::win {
namespace {

constexpr int kDockWidth = 800;

class CaptionBubbleTest : public ::testing::Test {
 protected:
  TGdiplusSession session_;
  TGdipDIB dock_{kDockWidth, 200};
  TCaptionBubble bubble_;
};

TEST_F(CaptionBubbleTest, AHugeCaptionIsCutToTheDockWidth) {
  const std::string huge(size_t{1} << 20, 'W');
  const PixelView picture = bubble_.For(huge, dock_);
  EXPECT_LE(picture.Width, kDockWidth);
  // Cut, not dropped: the bubble still spans most of the dock.
  EXPECT_GT(picture.Width, kDockWidth / 2);
}

TEST_F(CaptionBubbleTest, AShortCaptionKeepsItsMeasuredWidth) {
  const int width = bubble_.For("Notepad", dock_).Width;
  // For left the caption font on the dock's surface.
  EXPECT_EQ(width, dock_.MeasureText("Notepad").cx + 20);
}

}  // namespace
}  // namespace qv::win
