/*
 * Reads a whole sequence as one number, lowest byte first: the bytes 0x34 0x12 give 0x1234.
 */
#include "presentation/gif/flicka_extension.h"

#include "platform/base/log.h"

std::uint32_t FlickaExtension::ToNumeral(std::optional<ByteView> bits) {
  if (bits && bits->size() <= 4) return GetNumeral(*bits, 0, 32);
  Log::Write(LogType::Error, bits ? "must be at most 32 bits long." : "array is nothing.");
  return 0;
}
