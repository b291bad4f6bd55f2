#include "platform/base/digest.h"

#include <fcntl.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

#include "platform/base/failure.h"
#include "platform/base/open_file.h"

namespace Digest {
namespace {

class Md5Sum {
 public:
  Md5Sum() {
    if (!m_context || !EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr)) Fail("MD5 is not available");
  }

  void Add(ByteView bytes) { EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()); }

  std::string Finish() {
    std::array<std::uint8_t, 16> digest{};
    EVP_DigestFinal_ex(m_context.get(), digest.data(), nullptr);
    std::string text;
    for (const std::uint8_t byte : digest) text += fmt::format("{:02x}", byte);
    return text;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> m_context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string Md5(ByteView bytes) {
  Md5Sum sum;
  sum.Add(bytes);
  return sum.Finish();
}

std::string Md5OfFile(const std::string& path) {
  OpenFile file(path, O_RDONLY);
  Md5Sum sum;
  std::array<std::uint8_t, 64 << 10> chunk;
  while (const std::size_t count = file.Read(chunk)) sum.Add({chunk.data(), count});
  return sum.Finish();
}

}  // namespace Digest
