#pragma once

#include "platform/base/bytes.h"

/// Data that is corrupt, that ends early or that would expand to more than `limit` bytes is a failure.
namespace Compression {

inline constexpr std::size_t kDefaultLimit = 256 << 20;

/// A gzip stream (RFC 1952) of one or several members.
Bytes DecompressGzip(ByteView stream, std::size_t limit = kDefaultLimit);
/// A zlib stream (RFC 1950).
Bytes DecompressZlib(ByteView stream, std::size_t limit = kDefaultLimit);

/// One LZ4 block, without a frame or a size header.
Bytes CompressLz4(ByteView plain);
Bytes DecompressLz4(ByteView block, std::size_t limit = kDefaultLimit);

}  // namespace Compression
