/*
 * Two pieces of work are compared by the fastest run of each, and each figure is printed as a row
 * that says whether its target was met, without failing the test. Allocations are counted in the
 * replaced global operator new, so a benchmark reads the count before and after some work and
 * takes the difference.
 */
#include "bench.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/base/stopwatch.h"

namespace {

double Time(const std::function<void()>& work) {
  const Stopwatch stopwatch;
  work();
  return stopwatch.Seconds();
}

void Report(std::string_view subject, double figure, std::string_view relation, double target, bool met) {
  fmt::print("ratio | {:<84} | {:8.2f} | {} {:<5} | {}\n", subject, figure, relation, target, met ? "met" : "MISSED");
}

}  // namespace

double TimeRatio(const std::function<void()>& ours, const std::function<void()>& theirs, int rounds) {
  double bestOurs = std::numeric_limits<double>::infinity();
  double bestTheirs = bestOurs;
  // The two take turns, so a slow spell of the machine tends to hit both. With no rounds both stay
  // infinite, and the ratio is NaN, which counts as missed against any target.
  for (int round = 0; round < rounds; ++round) {
    bestOurs = std::min(bestOurs, Time(ours));
    bestTheirs = std::min(bestTheirs, Time(theirs));
  }
  return bestOurs / bestTheirs;
}

void ReportAtMost(std::string_view subject, double figure, double target) {
  Report(subject, figure, "<=", target, figure <= target);
}

void ReportAtLeast(std::string_view subject, double figure, double target) {
  Report(subject, figure, ">=", target, figure >= target);
}

// One counter for each thread: it needs no lock, and what other threads allocate does not show in
// a benchmark's figure.
static thread_local std::size_t allocations = 0;

std::size_t AllocationCount() { return allocations; }

// Replaced for the whole program, in order to count.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
