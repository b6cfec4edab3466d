#pragma once
// Leaves the elements a vector makes without a value unset: a buffer sized for pixels that are
// all about to be decoded need not be zeroed first.
#include <memory>
#include <new>
#include <utility>

namespace images {

template <class T>
struct TUnsetAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = TUnsetAllocator<U>;
  };
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

}  // namespace images
