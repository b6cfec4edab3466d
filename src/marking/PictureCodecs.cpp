// The decoders of scanned pictures, in a module of their own that the reader of scans loads when
// it meets its first picture. OpenCV's picture codecs bring nearly ninety libraries with them,
// whose loading would otherwise be most of the editor's start-up, for a tool used now and then.
#include <cstddef>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "marking/PictureCodecs.h"

extern "C" __attribute__((visibility("default"))) bool DuzDecodeGreyPicture(const char* bytes, size_t size, cv::Mat* grey) {
  const cv::Mat raw(1, static_cast<int>(size), CV_8UC1, const_cast<char*>(bytes));
  try {
    *grey = cv::imdecode(raw, cv::IMREAD_GRAYSCALE);
  } catch (const cv::Exception&) {
    grey->release();
  }
  return !grey->empty();
}
