/*
 * Parses the input as a manifest, compares it with an empty one, then reads the same bytes as
 * version text unless a step before has thrown.
 */
#include "content/update/update_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto manifest = New<Zarn::Manifest>();
    manifest->ParseText(text);
    New<Zarn::UpdateManager>()->DifferentInfo(*New<Zarn::Manifest>(), *manifest);
    Zarn::ParseVersionText(text);
  } catch (const std::exception&) {
  }
  return 0;
}
