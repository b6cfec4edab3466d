// Feeds arbitrary bytes to the GIF decoder and the animation loader, and steps the animation.
#include <cstdint>

#include "images/GifAnimation.h"
#include "images/GifDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  uint32_t now = 0;
  bool singleFrame = false;
  auto animation = images::LoadGifFromStream(bytes, singleFrame, [&now] { return now; });
  if (!animation) return 0;
  (void)animation->GetBitmap();
  (void)animation->GetMask();
  animation->SetAnimate(true);
  for (int step = 0; step < 8; ++step) {
    now += 500;
    animation->CheckTime();
    (void)animation->Draw({0, 0, 10, 10});
  }
  return 0;
}
