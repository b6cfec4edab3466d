#pragma once
// A list of listeners to one kind of notice. Several parts of a program can follow the same
// spell checker (each live-spelling box, a host's own windows): each adds itself and removes
// itself when it goes away. Listeners may add or remove listeners while a notice goes round;
// one removed meanwhile is not called any more, one added meanwhile hears the next notice.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace spell {

template <class... Args> class TEventList {
public:
  using TListener = std::function<void(Args...)>;
  using TId = uint32_t;

  // Adds a listener; the answer removes it again.
  TId Add(TListener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void Remove(TId id) {
    for (TEntry& entry : listeners_)
      if (entry.id == id) entry.listener = nullptr;
    if (notifying_ == 0) Compact();
  }
  size_t Count() const {
    return static_cast<size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const TEntry& entry) { return entry.listener != nullptr; }));
  }
  // Tells every listener, in the order they were added.
  void Notify(Args... args) {
    ++notifying_;
    for (size_t i = 0, count = listeners_.size(); i < count; ++i) {
      TListener listener = listeners_[i].listener;  // a copy: the listener may remove itself
      if (listener) listener(args...);
    }
    if (--notifying_ == 0) Compact();
  }

private:
  struct TEntry {
    TId id;
    TListener listener;
  };
  void Compact() {
    std::erase_if(listeners_, [](const TEntry& entry) { return entry.listener == nullptr; });
  }

  std::vector<TEntry> listeners_;
  TId lastId_ = 0;
  int notifying_ = 0;
};

}  // namespace spell
