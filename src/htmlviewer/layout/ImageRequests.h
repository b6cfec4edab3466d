#pragma once
// A host that supplies a page's pictures itself: from memory, or later, once it has them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "htmlviewer/parse/Vocabulary.h"
#include "images/Bitmap.h"

namespace htmlviewer {

// What the host answers when asked for a picture's bytes.
enum class TImageAnswer : uint8_t {
  iaLoadFile,  // nothing: the picture is loaded from the file its name leads to
  iaData,      // the picture's bytes (GIF, PNG, JPEG or BMP) are in Data
  iaWait,      // the picture comes later (InsertImage); a placeholder stands in for it until then
};

struct TImageReply {
  TImageAnswer Answer = TImageAnswer::iaLoadFile;
  std::string Data;
};

struct TImageRequests {
  // A picture is needed, by its name as the page writes it: the handler may give it, and a colour
  // of it to show see-through (NoColor: none).
  std::function<void(const std::string& source, std::unique_ptr<images::TBitmap>& bitmap, TColor& transparentColor)>
      OnBitmapRequest;
  // Asked only when OnBitmapRequest is not set.
  std::function<TImageReply(const std::string& source)> OnImageRequest;
  bool Any() const { return OnBitmapRequest || OnImageRequest; }
};

}  // namespace htmlviewer
