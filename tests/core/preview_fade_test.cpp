/*
 * Plays through the preview window's fades and its video timing, with Tick called by hand in place
 * of a timer. PreviewFade is steered by Open and Close, and each tick returns a set of requests
 * that RunFade flattens into one list of words to compare. PictureCrossFade is driven by Start,
 * Tick and Stop and read back through Alphas. The video functions are checked from plain numbers.
 */
#include "core/preview/preview_fade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qv {
namespace {

// Ticks until the timer stops and tells what each tick asked, in short:
// an opacity, "off", "load", "hide".
std::vector<std::string> RunFade(PreviewFade& fade, int maxTicks = 20) {
  // Requests of one tick are listed in the fixed order below, and tick boundaries are not
  // recorded: "255", "off", "load" may come from one tick or from several.
  std::vector<std::string> seen;
  for (int i = 0; i < maxTicks; ++i) {
    const PreviewFadeTick tick = fade.Tick();
    if (tick.SetAlpha)
      seen.push_back(std::to_string(tick.Alpha));
    if (tick.AlphaOff)
      seen.push_back("off");
    if (tick.LoadContent)
      seen.push_back("load");
    if (tick.HideWindow)
      seen.push_back("hide");
    if (tick.StopTimer)
      return seen;
  }
  // The tick limit keeps a fade that does not stop from hanging the test; this extra word then
  // makes the list comparison fail.
  seen.push_back("still running");
  return seen;
}

using Steps = std::vector<std::string>;

TEST(PreviewFade, FadesInThenLoadsAndFadesOutThenHides) {
  PreviewFade fade;
  ASSERT_EQ(fade.Open(), PreviewOpening::PlaceAndFadeIn);
  EXPECT_EQ(fade.Alpha(), 50);
  // Opening sets 50 and ticks add 50, but the one after 200 goes to 255 rather than 250, so the
  // fade ends fully opaque.
  EXPECT_EQ(RunFade(fade), (Steps{"100", "150", "200", "255", "off", "load"}));
  EXPECT_EQ(fade.Open(), PreviewOpening::LoadNow);
  ASSERT_TRUE(fade.Close());
  EXPECT_EQ(fade.Alpha(), 255);
  EXPECT_EQ(RunFade(fade), (Steps{"200", "150", "100", "50", "hide"}));
  EXPECT_EQ(fade.Phase(), PreviewPhase::Hidden);
  EXPECT_FALSE(fade.Close());
}

TEST(PreviewFade, OneFadeAtATime) {
  {
    SCOPED_TRACE("closed while fading in: nothing is loaded into the closing window");
    PreviewFade fade;
    fade.Open();
    fade.Tick();
    ASSERT_TRUE(fade.Close());
    // The fade-in had reached 100, yet the first value is 200: closing starts from 255, not from
    // the current opacity.
    EXPECT_EQ(RunFade(fade), (Steps{"200", "150", "100", "50", "hide"}));
  }
  {
    SCOPED_TRACE("opened while fading out: a fresh fade-in, never hidden");
    PreviewFade fade;
    fade.Open();
    RunFade(fade);
    fade.Close();
    fade.Tick();
    EXPECT_EQ(fade.Open(), PreviewOpening::PlaceAndFadeIn);
    EXPECT_EQ(RunFade(fade), (Steps{"100", "150", "200", "255", "off", "load"}));
  }
  {
    SCOPED_TRACE("opened again while fading in: the fade's end loads");
    PreviewFade fade;
    fade.Open();
    fade.Tick();
    EXPECT_EQ(fade.Open(), PreviewOpening::LoadAfterFade);
    // The earlier tick reached 100 and this list goes on at 150, so the second Open did not
    // restart the fade.
    EXPECT_EQ(RunFade(fade), (Steps{"150", "200", "255", "off", "load"}));
  }
  {
    SCOPED_TRACE("closed twice: the second close does not flash back to opaque");
    PreviewFade fade;
    fade.Open();
    RunFade(fade);
    fade.Close();
    fade.Tick();
    fade.Tick();
    EXPECT_FALSE(fade.Close());
    // Two ticks took 255 down to 150. A restarted fade-out would list 200 first.
    EXPECT_EQ(RunFade(fade), (Steps{"100", "50", "hide"}));
  }
}

TEST(PreviewCrossFade, TheNewPictureFadesInOverTheOldInSixTicks) {
  PictureCrossFade fade;
  EXPECT_EQ(fade.Alphas().Shown, 1.0f);  // the first picture shows at once
  EXPECT_EQ(fade.Tick(), (CrossFadeTick{false, false, true}));
  fade.Start();
  // One weight per step from 0 to kLastCrossFadeStep; a longer fade needs more entries here, or
  // the loop reads past the end.
  const float weights[] = {255, 200, 180, 140, 100, 60, 0};
  for (int step = 0; step <= kLastCrossFadeStep; ++step) {
    SCOPED_TRACE(step);
    EXPECT_FLOAT_EQ(fade.Alphas().Fading, weights[step] / 255);
    EXPECT_FLOAT_EQ(fade.Alphas().Shown, 1 - weights[step] / 255);
    if (step < kLastCrossFadeStep) {
      const bool last = step + 1 == kLastCrossFadeStep;
      EXPECT_EQ(fade.Tick(), (CrossFadeTick{true, last, last}));
    }
  }
  EXPECT_FALSE(fade.Running());
  // A preview stopped halfway keeps its step; the next picture starts over.
  fade.Start();
  fade.Tick();
  fade.Stop();
  EXPECT_EQ(fade.Tick(), (CrossFadeTick{false, false, true}));
  // Start and one tick reach step 1; the tick after Stop does not advance it.
  EXPECT_EQ(fade.Step(), 1);
  // Steps outside the range count as the nearest end: -3 as step 0, 99 as the last one.
  EXPECT_FLOAT_EQ(CrossFadeAlphasAt(-3).Fading, 1);
  EXPECT_FLOAT_EQ(CrossFadeAlphasAt(99).Shown, 1);
}

TEST(PreviewVideo, PlaysFromTheChosenPointUntilTheRestHasHadTime) {
  EXPECT_DOUBLE_EQ(VideoStartSeconds(50, 60), 30);
  EXPECT_DOUBLE_EQ(VideoStartSeconds(100, 60), 60);
  // Ordered comparisons with NaN are false, so an unknown length needs its own case; it counts as
  // played out at once, like length 0.
  const double unknown = std::numeric_limits<double>::quiet_NaN();
  const struct Case {
    int32_t Percent;
    double Duration;
    uint32_t ElapsedMs;
    bool Over;
  } cases[] = {
      {50, 60, 29999, false}, {50, 60, 30000, true}, {0, 10, 9500, false},
      {100, 60, 0, true},     {50, 0, 0, true},      {50, unknown, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.Percent << "% of " << c.Duration << " s after " << c.ElapsedMs << " ms");
    // At 50% of 60 s, 30 s remain: 29999 ms is one short, 30000 ms is over.
    EXPECT_EQ(VideoPlayedOut(c.Percent, c.Duration, c.ElapsedMs), c.Over);
  }
}

}  // namespace
}  // namespace qv
