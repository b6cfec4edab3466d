#pragma once
// An animated (or single-frame) GIF as the viewer shows it: the strip of composited frames, the
// frame list with positions, delays and disposal, and the animation state stepped by a timer.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "images/Bitmap.h"

namespace images {

struct TgfFrame {
  int Disposal = 0;
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  uint32_t Delay = 30;  // milliseconds
};

// Milliseconds from any fixed point; tests pass a clock they step themselves.
using TClock = std::function<uint32_t()>;
TClock SystemClock();

class TGifAnimation {
public:
  explicit TGifAnimation(TClock clock = SystemClock());

  std::vector<TgfFrame> Frames;
  int FrameCount = 0;
  bool Animated = false;
  int32_t Width = 0, Height = 0;  // the logical screen
  int Iterations = 0;             // 0 = repeat for ever
  bool IsTransparent = false;
  int CurrentFrame = 1;      // 1-based
  int CurrentIteration = 1;  // 1-based
  bool Visible = true;
  TRect StretchedRect;  // where the image was last drawn
  int PreviousDisposal = 0;

  bool Animate() const { return animate_; }
  void SetAnimate(bool on);
  // The animation step, run from the document's timer: true when the frame changed, and the
  // caller repaints StretchedRect.
  bool CheckTime();
  void SetCurrentFrame(int n);

  // What to draw for dest: remembers dest as StretchedRect and gives the current frame's cell of
  // the strip, or nothing (an empty rectangle) when the image is hidden or has no frames. Draw
  // that cell of Strip() stretched into dest, through StripMask() when it is not empty.
  TRect Draw(const TRect& dest);
  const TBitmap& Strip() const { return *strip_; }
  const TBitmap& StripMask() const { return *stripMask_; }

  // The first frame as a plain bitmap, and its mask (nullptr when not transparent).
  const TBitmap& GetBitmap();
  const TBitmap* GetMask();

  // A copy that shares the strip (for printing).
  std::unique_ptr<TGifAnimation> CreateCopy() const;
  bool IsCopy() const { return isCopy_; }

private:
  friend std::unique_ptr<TGifAnimation> LoadGifFromStream(std::string_view, bool&, TClock);
  uint32_t CurrentDelay() const;

  TClock clock_;
  bool animate_ = false;
  uint32_t lastTime_ = 0, currentDelay_ = 0;
  std::shared_ptr<const TBitmap> strip_, stripMask_;
  std::unique_ptr<TBitmap> firstFrame_, firstMask_;
  bool isCopy_ = false;
};

// Decodes a GIF into an animation; singleFrame tells whether it has fewer than two frames. Any
// error gives nullptr.
std::unique_ptr<TGifAnimation> LoadGifFromStream(std::string_view data, bool& singleFrame, TClock clock = SystemClock());
std::unique_ptr<TGifAnimation> LoadGifFromFile(const std::filesystem::path& path, bool& singleFrame,
                                               TClock clock = SystemClock());

}  // namespace images
