#pragma once
// The small pictures drawn in place of an image that could not be loaded, or that is not shown yet
// (pictures switched off, or still on their way).
#include "images/ImageCache.h"

namespace htmlviewer {

const images::TBitmapItem& ErrorImageIcon();
const images::TBitmapItem& DelayedImageIcon();

}  // namespace htmlviewer
