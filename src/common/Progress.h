#pragma once
// Long work (reading a platform file, writing pictures) says how far it got through a progress
// callback. Whoever shows the progress may stop the work by throwing ECancelled from the callback;
// the work then undoes what it wrote, as it does for any other failure.
#include <cstddef>
#include <functional>

#include "common/Exception.h"

namespace common {

// done of total steps of the current piece of work; total may change from one piece to the next.
using TProgress = std::function<void(size_t done, size_t total)>;

class ECancelled : public Exception {
public:
  ECancelled() : Exception("Cancelled.") {}
};

inline void Report(const TProgress& progress, size_t done, size_t total) {
  if (progress) progress(done, total);
}

}  // namespace common
