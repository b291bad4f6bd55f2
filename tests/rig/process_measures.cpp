#include "rig/process_measures.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/object.h"
#include "platform/engine/render/gpu_object.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' allocator, which stands in for the C library's, answers this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

int CountEntries(const char* folder) {
  const auto entries = std::filesystem::directory_iterator(folder);
  // The iterator holds a descriptor of its own while it counts.
  return static_cast<int>(std::distance(begin(entries), end(entries)));
}

}  // namespace

ProcessMeasures ProcessMeasures::Take() {
  ProcessMeasures measures;
  // Memory that was freed but is still held for reuse would hide a leak, or look like one.
  malloc_trim(0);
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  measures.residentKiB = pages * (sysconf(_SC_PAGESIZE) / 1024);
  measures.threads = CountEntries("/proc/self/task");
  measures.descriptors = CountEntries("/proc/self/fd");
  measures.gpuObjects = Engine::GpuObject::LiveCount();
  measures.objects = Object::LiveCount();
  return measures;
}

long ProcessMeasures::PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return 0;
}

void ProcessMeasures::ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::size_t ProcessMeasures::AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

std::string ProcessMeasures::Describe() const {
  return fmt::format("{} KiB resident, {} threads, {} descriptors, {} GPU objects, {} objects", residentKiB, threads,
                     descriptors, gpuObjects, objects);
}
