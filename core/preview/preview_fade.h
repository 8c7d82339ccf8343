#pragma once

#include <array>
#include <cstdint>

namespace qv {

inline constexpr int32_t kPreviewFadeIntervalMs = 50;
// The window's opacity at each step of its fade.
inline constexpr std::array<uint8_t, 5> kPreviewFadeAlphas = {50, 100, 150, 200, 255};
inline constexpr int32_t kPreviewLastFadeStep = 4;

enum class PreviewPhase { Hidden, FadingIn, Shown, FadingOut };

// What a caller that wants a file previewed does next.
enum class PreviewOpening {
  LoadNow,         // shown: load the file at once (a picture cross-fades)
  LoadAfterFade,   // still fading in: the end of the fade loads the file
  PlaceAndFadeIn,  // centre the window on the pointer, keep it on screen,
                   // show it at the first opacity and start the timer
};

// What one tick of the fade timer asks of the window.
struct PreviewFadeTick {
  bool StopTimer = false;
  bool SetAlpha = false;  // the window's opacity becomes Alpha
  uint8_t Alpha = 0;
  bool AlphaOff = false;     // fully opaque: per-window alpha is turned off
  bool LoadContent = false;  // load the file now that it can be seen
  bool HideWindow = false;

  bool operator==(const PreviewFadeTick&) const = default;
};

// The preview window fading in when it opens and out when it closes, on one
// timer. One phase at a time: a close while fading in turns the fade round
// (the content is never loaded into a closing window), and a new preview
// while fading out starts a fresh fade-in instead of loading into a window
// about to vanish.
class PreviewFade {
 public:
  // Asked for each file to preview; see PreviewOpening for what follows.
  PreviewOpening Open();
  // Starts fading out from full opacity: the caller turns the window's alpha
  // on at Alpha() and starts the timer. False, changing nothing, when the
  // window is hidden or already fading out. The caller stops the picture or
  // video either way.
  bool Close();
  PreviewFadeTick Tick();

  PreviewPhase Phase() const { return phase_; }
  int32_t Step() const { return step_; }
  uint8_t Alpha() const { return kPreviewFadeAlphas[step_]; }

 private:
  PreviewPhase phase_ = PreviewPhase::Hidden;
  int32_t step_ = 0;
};

inline constexpr int32_t kCrossFadeIntervalMs = 50;
// How much of the previous picture still shows at each step of a cross-fade.
inline constexpr std::array<uint8_t, 7> kCrossFadeWeights = {255, 200, 180, 140, 100, 60, 0};
inline constexpr int32_t kLastCrossFadeStep = 6;

// The opacities the two pictures are drawn with at a step: the previous
// one with weight / 255, the new one with the rest. Steps outside the table
// count as its nearest end.
struct CrossFadeAlphas {
  float Fading = 0;
  float Shown = 1;
};
CrossFadeAlphas CrossFadeAlphasAt(int32_t step);

// What a tick of the cross-fade timer asks.
struct CrossFadeTick {
  bool Repaint = false;
  bool DropFadingPicture = false;
  bool StopTimer = false;

  bool operator==(const CrossFadeTick&) const = default;
};

// A newly loaded picture fading in over the previous one. Until the first
// picture arrives, and after the last step, the shown picture is opaque.
class PictureCrossFade {
 public:
  // A new picture replaced the shown one (which now fades out, if any).
  void Start() {
    step_ = 0;
    running_ = true;
  }
  // The preview stopped: the timer is off, the step stays.
  void Stop() { running_ = false; }
  CrossFadeTick Tick();

  int32_t Step() const { return step_; }
  bool Running() const { return running_; }
  CrossFadeAlphas Alphas() const { return CrossFadeAlphasAt(step_); }

 private:
  int32_t step_ = kLastCrossFadeStep;
  bool running_ = false;
};

// Where a video starts, in seconds: "previewtimestart" percent of its length.
double VideoStartSeconds(int32_t startPercent, double durationSeconds);
// Whether the rest of a video from its start point has had time to play
// after `elapsedMs`. A video of unknown length (0, or not a number) is over
// at once.
bool VideoPlayedOut(int32_t startPercent, double durationSeconds, uint32_t elapsedMs);
inline constexpr int32_t kVideoCheckIntervalMs = 500;

}  // namespace qv
