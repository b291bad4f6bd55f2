#pragma once

#include <string>
#include <string_view>

#include "platform/base/bytes.h"

/// The standard alphabet with "=" padding and no line breaks.
namespace Base64 {

std::string Encode(ByteView bytes);
/// Blanks and line breaks are skipped; anything else that is not Base64 is a failure.
Bytes Decode(std::string_view text);

}  // namespace Base64
