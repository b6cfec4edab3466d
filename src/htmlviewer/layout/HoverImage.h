#pragma once
// An animated picture that is a link acts as a button under the mouse: it shows its second frame
// (over), or its third while the left button is down (pressed; the second when it has only two),
// and when the mouse leaves it goes back to its first frame and animates as before.
namespace images {
class TGifAnimation;
}

namespace htmlviewer {

class TImageObj;

class THoverImage {
public:
  // The picture under the mouse (nullptr for none; a picture that is no animated link counts as
  // none). Gives whether a frame shown changed, so that the page is painted again.
  bool Set(const TImageObj* image, bool pressed);
  // The page the picture was on is gone: nothing of it may be touched.
  void Forget();

private:
  images::TGifAnimation* animation_ = nullptr;
  int frame_ = 0;
  bool wasAnimating_ = false;
};

}  // namespace htmlviewer
