#pragma once

#include <string>

#include "platform/base/bytes.h"

/// Digests, as lower-case hexadecimal text.
namespace Digest {

std::string Md5(ByteView bytes);
/// Reads the file piece by piece, so it may be of any size.
std::string Md5OfFile(const std::string& path);

}  // namespace Digest
