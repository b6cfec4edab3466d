/*
 * Shows a chosen frame of an animated link picture while the mouse is over it or pressing it, and
 * puts back the animation it leaves at frame 1 with its former animating state.
 */
#include "htmlviewer/layout/HoverImage.h"

#include "htmlviewer/layout/ImageObj.h"
#include "images/GifAnimation.h"

namespace htmlviewer {

bool THoverImage::Set(const TImageObj* image, bool pressed) {
  images::TGifAnimation* animation =
      image && image->InLink && image->Animation && image->Animation->FrameCount > 1 ? image->Animation.get() : nullptr;
  // Frames count from 1. A pressed animation with three or more frames shows frame 3, and a
  // two-frame one shows frame 2.
  const int frame = !animation ? 0 : pressed && animation->FrameCount >= 3 ? 3 : 2;
  if (animation == animation_ && frame == frame_) return false;
  if (animation_ && animation_ != animation) {
    animation_->SetCurrentFrame(1);
    animation_->SetAnimate(wasAnimating_);
  }
  if (animation && animation != animation_) wasAnimating_ = animation->Animate();
  animation_ = animation;
  frame_ = frame;
  if (animation_) {
    animation_->SetAnimate(false);
    animation_->SetCurrentFrame(frame_);
  }
  return true;
}

void THoverImage::Forget() {
  animation_ = nullptr;
  frame_ = 0;
}

}  // namespace htmlviewer
