/*
 * Plays a GIF from one strip bitmap with its frames side by side. LoadGifFromStream decodes the
 * file with TGif, keeps the strip and its mask in shared bitmaps, and records each frame's
 * disposal, position and delay. The viewer polls CheckTime, which advances CurrentFrame once the
 * frame's delay has passed on the injected clock, and Draw gives the strip rectangle of the
 * current frame. GetBitmap and GetMask build the first frame on demand, and copies made by
 * CreateCopy share the strip.
 */
#include "images/GifAnimation.h"

#include <algorithm>

#include <chrono>
#include <cstring>

#include "common/Files.h"
#include "images/GifDecoder.h"

namespace images {

// Milliseconds of the steady clock cut to 32 bits. CheckTime subtracts unsigned values, so a wrap
// still gives the right elapsed time.
TClock SystemClock() {
  return [] {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  };
}

// The strip and mask start as empty bitmaps instead of null, so GetBitmap and GetMask can test
// them before any load.
TGifAnimation::TGifAnimation(TClock clock)
    : clock_(std::move(clock)), strip_(std::make_shared<TBitmap>()), stripMask_(std::make_shared<TBitmap>()) {}

// Frames are numbered from 1; outside that range, and for a zero delay, 1 ms is used.
uint32_t TGifAnimation::CurrentDelay() const {
  if (CurrentFrame < 1 || CurrentFrame > FrameCount) return 1;
  return std::max<uint32_t>(Frames[static_cast<size_t>(CurrentFrame - 1)].Delay, 1);
}

// Switching on restarts the iteration count, and the timer starts only when there is more than one
// frame.
void TGifAnimation::SetAnimate(bool on) {
  if (on == animate_) return;
  animate_ = on;
  CurrentIteration = 1;
  if (on && FrameCount > 1) {
    currentDelay_ = CurrentDelay();
    lastTime_ = clock_();
  }
}

bool TGifAnimation::CheckTime() {
  if (!animate_) return false;
  const uint32_t now = clock_();
  if (now - lastTime_ < currentDelay_) return false;
  lastTime_ = now;
  // Leaving the last frame ends an iteration. With Iterations 2 and three frames, the sequence
  // plays twice and stops on frame 3; Iterations 0 loops without end.
  if (CurrentFrame == FrameCount) {
    if (Iterations > 0 && CurrentIteration >= Iterations) {
      animate_ = false;  // the last frame stays
      return false;
    }
    ++CurrentIteration;
  }
  // Records the disposal of the frame being left so that the drawer can clear it first.
  PreviousDisposal = CurrentFrame >= 1 && CurrentFrame <= FrameCount ? Frames[CurrentFrame - 1].Disposal : 0;
  ++CurrentFrame;
  if (CurrentFrame > FrameCount || CurrentFrame < 1) CurrentFrame = 1;
  currentDelay_ = CurrentDelay();
  return true;
}

void TGifAnimation::SetCurrentFrame(int n) {
  if (n == CurrentFrame) return;
  PreviousDisposal = CurrentFrame >= 1 && CurrentFrame <= FrameCount ? Frames[CurrentFrame - 1].Disposal : 0;
  // Numbers past either end wrap, so stepping back from frame 1 reaches the last frame.
  CurrentFrame = n > FrameCount ? 1 : n <= 0 ? FrameCount : n;
  // An animated GIF always uses disposal 2, restore to background in GIF's terms.
  if (Animated) PreviousDisposal = 2;
}

// Returns the current frame's cell of the strip: with Width 100, frame 3 spans columns 200 to 300.
// dest is recorded even when an empty rectangle is returned.
TRect TGifAnimation::Draw(const TRect& dest) {
  StretchedRect = dest;
  if (!Visible || FrameCount == 0) return {};
  return {(CurrentFrame - 1) * Width, 0, CurrentFrame * Width, Height};
}

// Built once from each strip row's first Width pixels at 3 bytes each. With an empty strip the
// frame stays zeroed, and later changes to the strip are not seen.
const TBitmap& TGifAnimation::GetBitmap() {
  if (!firstFrame_) {
    firstFrame_ = std::make_unique<TBitmap>(Width, Height, TPixelFormat::pf24bit);
    for (int32_t y = 0; y < Height && !strip_->Empty(); ++y)
      std::memcpy(firstFrame_->ScanLine(y), strip_->ScanLine(y), 3 * static_cast<size_t>(Width));
  }
  return *firstFrame_;
}

const TBitmap* TGifAnimation::GetMask() {
  if (!IsTransparent) return nullptr;
  if (!firstMask_) {
    firstMask_ = std::make_unique<TBitmap>(Width, Height, TPixelFormat::pf1bit);
    // Black, then white, so a set bit reads as white, which marks transparency.
    firstMask_->SetPalette({{0, 0, 0}, {255, 255, 255}});
    // The first frame is the strip's first cell: whole bytes are copied, the last few bits one by one.
    const int32_t wholeBytes = Width / 8;
    // With Width 13, one byte is copied and bits 8 to 12 are copied one at a time.
    for (int32_t y = 0; y < Height && !stripMask_->Empty(); ++y) {
      std::copy_n(stripMask_->ScanLine(y), wholeBytes, firstMask_->ScanLine(y));
      for (int32_t x = wholeBytes * 8; x < Width; ++x) SetMaskBit(*firstMask_, x, y, MaskBit(*stripMask_, x, y));
    }
  }
  return firstMask_.get();
}

// The copy shares the strip and mask through the shared pointers, with no pixel copy, and uses the
// same clock. The cached first frame, the cached mask and the timing state start as in a new
// object.
std::unique_ptr<TGifAnimation> TGifAnimation::CreateCopy() const {
  auto copy = std::make_unique<TGifAnimation>(clock_);
  copy->Frames = Frames;
  copy->FrameCount = FrameCount;
  copy->Animated = Animated;
  copy->Width = Width;
  copy->Height = Height;
  copy->Iterations = Iterations;
  copy->IsTransparent = IsTransparent;
  copy->CurrentFrame = CurrentFrame;
  copy->PreviousDisposal = PreviousDisposal;
  copy->strip_ = strip_;
  copy->stripMask_ = stripMask_;
  copy->isCopy_ = true;
  return copy;
}

// singleFrame is set first so that it reads true whenever nullptr is returned.
std::unique_ptr<TGifAnimation> LoadGifFromStream(std::string_view data, bool& singleFrame, TClock clock) {
  singleFrame = true;
  try {
    TGif gif;
    gif.LoadFromStream(data);
    auto animation = std::make_unique<TGifAnimation>(std::move(clock));
    animation->FrameCount = gif.ImageCount();
    animation->Animated = gif.ImageCount() > 1;
    animation->Width = gif.ScreenWidth;
    animation->Height = gif.ScreenHeight;
    // A LoopCount of 0 or less becomes 0, which plays without end.
    animation->Iterations = gif.LoopCount >= 1 ? gif.LoopCount : 0;
    animation->IsTransparent = gif.Transparent();
    auto mask = std::make_shared<TBitmap>();
    // GetStripBitmap fills mask as it builds the strip.
    animation->strip_ = std::make_shared<TBitmap>(gif.GetStripBitmap(*mask));
    animation->stripMask_ = std::move(mask);
    for (int i = 0; i < gif.ImageCount(); ++i) {
      const TGifImage& image = gif.Images[static_cast<size_t>(i)];
      // A missing or zero delay counts as one hundredth; nothing runs faster than 30 ms.
      const uint32_t delay = std::max<uint32_t>(30, std::max(gif.ImageDelay(i), 1) * 10u);
      animation->Frames.push_back({gif.ImageDisposal(i), image.Left, image.Top, image.Width, image.Height, delay});
    }
    singleFrame = animation->FrameCount < 2;
    if (animation->Animated) animation->PreviousDisposal = 2;
    return animation;
  } catch (const EImageError&) {
    return nullptr;
  }
}

std::unique_ptr<TGifAnimation> LoadGifFromFile(const std::filesystem::path& path, bool& singleFrame, TClock clock) {
  singleFrame = true;
  try {
    // The file is read only up to MaxImageFileBytes, and reading errors derived from
    // common::Exception also give nullptr.
    return LoadGifFromStream(common::ReadRegularFile(path, MaxImageFileBytes), singleFrame, std::move(clock));
  } catch (const common::Exception&) {
    return nullptr;
  }
}

}  // namespace images
