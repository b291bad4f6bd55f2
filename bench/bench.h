#pragma once

#include <functional>
#include <string_view>

#include "rig/host_test.h"

// A benchmark is a test of the rig that reports ratios instead of asserting them: machines differ and are noisy, but
// two things measured side by side in one run can be compared.
//
//     TEST_F(HostTest, Md5) { ReportAtMost("FileGen / md5sum", TimeRatio(ours, theirs), 1.1); }

/// The best time of `ours` over the best time of `theirs`, from `rounds` runs of each in turn.
double TimeRatio(const std::function<void()>& ours, const std::function<void()>& theirs, int rounds = 7);

/// How often this thread has called `new`.
std::size_t AllocationCount();

/// Each prints one line: the subject, the figure, its target, and whether that was met.
void ReportAtMost(std::string_view subject, double figure, double target);
void ReportAtLeast(std::string_view subject, double figure, double target);
