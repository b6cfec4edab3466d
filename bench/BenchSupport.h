#pragma once
// Timing for the benchmarks: the best of several runs, so that noise from the other core only
// ever makes a figure look worse, never better.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// The best time of work over several runs; prepare runs before each one, outside the clock.
template <class F, class P = void (*)()>
double BestSeconds(int runs, F&& work, P&& prepare = [] {}) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() < best) best = took.count();
  }
  return best;
}

// Lets the allocator merge the small blocks the last run freed, which it otherwise does in the
// next request of a kilobyte or more: in whichever run comes next, ours or the peer's, and on
// its clock. (A request of that size merges them; the block comes back at once.)
inline void SettleHeap() {
  void* block = std::malloc(4096);
  asm volatile("" : : "r"(block) : "memory");  // kept, not optimised away
  std::free(block);
}

// The best times of ours and of the peer's over several runs, their runs taken in turn so that a
// change in the load of the machine touches both alike: at least 3 runs each and about
// totalSeconds in all. Neither pays for what the other left to the allocator.
template <class A, class B>
std::pair<double, double> BestSecondsInTurn(A&& ours, B&& peer, double totalSeconds = 2) {
  double best[2] = {1e300, 1e300}, total = 0;
  for (int i = 0; i < 3 || (total < totalSeconds && i < 200); ++i) {
    for (int k = 0; k < 2; ++k) {
      SettleHeap();
      const auto start = std::chrono::steady_clock::now();
      if (k == 0)
        ours();
      else
        peer();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      best[k] = std::min(best[k], took.count());
      total += took.count();
    }
  }
  return {best[0], best[1]};
}

// The best time of work over several runs, each in a fresh child process, so that every run
// starts as a real program does: no warm allocator free lists, every page touched for the first time.
// work returns what it made; the child exits without freeing it, so teardown is never timed.
template <class F>
double BestColdSeconds(int runs, F&& work) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(channel[0]);
      const auto start = std::chrono::steady_clock::now();
      auto made = work();
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      const double seconds = took.count();
      (void)!::write(channel[1], &seconds, sizeof seconds);
      ::_exit(made ? 0 : 1);
    }
    ::close(channel[1]);
    double took = 1e300;
    if (::read(channel[0], &took, sizeof took) != sizeof took) took = 1e300;
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    if (took < best) best = took;
  }
  return best;
}

// goal, when given, is printed after the ratio, e.g. "at most 1".
inline void PrintRatio(const char* what, double ours, const char* peerName, double peer, const char* goal = nullptr) {
  std::printf("%-44s ours %9.3f ms   %-18s %9.3f ms   ratio %.2f", what, ours * 1e3, peerName, peer * 1e3,
              ours / peer);
  std::printf(goal ? " (goal %s)\n" : "\n", goal);
}

}  // namespace bench
