#include "platform/base/compression.h"

#define ZLIB_CONST
#include <lz4.h>
#include <zlib.h>

#include <array>
#include <memory>

#include "platform/base/failure.h"

namespace Compression {
namespace {

void CheckLimit(std::size_t size, std::size_t limit) {
  if (size > limit) Fail("the compressed data expands to more than {} bytes", limit);
}

int CheckedSize(std::size_t size) {
  if (size > LZ4_MAX_INPUT_SIZE) Fail("{} bytes are too many to compress or decompress at once", size);
  return static_cast<int>(size);
}

Bytes Inflate(ByteView input, std::size_t limit, bool gzip) {
  z_stream stream{.next_in = input.data(), .avail_in = static_cast<uInt>(CheckedSize(input.size()))};
  if (inflateInit2(&stream, MAX_WBITS + (gzip ? 16 : 0)) != Z_OK) Fail("there is no memory to decompress with");
  const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);

  Bytes plain;
  std::array<std::uint8_t, 64 << 10> chunk;
  while (true) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    const int result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) {
      Fail("bad {} data: {}", gzip ? "gzip" : "zlib", stream.msg ? stream.msg : "it ends early");
    }
    CheckLimit(plain.size() + chunk.size() - stream.avail_out, limit);
    plain.insert(plain.end(), chunk.data(), stream.next_out);
    if (result == Z_OK) continue;
    const bool anotherMember = gzip && AsText(input.last(stream.avail_in)).starts_with("\x1f\x8b");
    if (!anotherMember) return plain;
    inflateReset(&stream);
  }
}

// A block does not state its size, but its sequences add up to it. Whether they make sense is for the decoder to say.
std::size_t MeasureLz4(ByteView block) {
  std::size_t at = 0;
  const auto length = [&](std::size_t start) {
    for (bool more = start == 15; more && at < block.size(); more = block[at++] == 255) start += block[at];
    return start;
  };
  std::size_t size = 0;
  while (at < block.size()) {
    const std::uint8_t token = block[at++];
    const std::size_t literals = length(token >> 4);
    size += literals;
    at += literals;
    if (at >= block.size()) break;
    at += 2;
    size += length(token & 15) + 4;
  }
  return size;
}

const char* Letters(ByteView bytes) { return bytes.empty() ? "" : AsText(bytes).data(); }

}  // namespace

Bytes DecompressGzip(ByteView stream, std::size_t limit) { return Inflate(stream, limit, true); }
Bytes DecompressZlib(ByteView stream, std::size_t limit) { return Inflate(stream, limit, false); }

Bytes CompressLz4(ByteView plain) {
  const int size = CheckedSize(plain.size());
  const int room = LZ4_compressBound(size);
  Bytes block(room);
  block.resize(LZ4_compress_default(Letters(plain), reinterpret_cast<char*>(block.data()), size, room));
  return block;
}

Bytes DecompressLz4(ByteView block, std::size_t limit) {
  const std::size_t size = MeasureLz4(block);
  CheckLimit(size, limit);
  // Some encoders end a block closer to its last match than the decoder allows in a buffer of the exact size.
  Bytes plain(size + 16);
  const int count = LZ4_decompress_safe(Letters(block), reinterpret_cast<char*>(plain.data()),
                                        CheckedSize(block.size()), CheckedSize(plain.size()));
  if (count < 0) Fail("bad LZ4 data");
  plain.resize(count);
  return plain;
}

}  // namespace Compression
