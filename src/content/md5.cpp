#include "content/md5.h"

#include "content/file_utils.h"
#include "platform/base/digest.h"

namespace Zarn {

std::string Md5::Gen(std::string_view text) { return Digest::Md5(AsBytes(text)); }

std::string Md5::FileGen(const std::string& filePath) {
  const std::string fullPath = FileUtils::Instance().FullPathForFilename(filePath);
  return fullPath.empty() ? "" : Digest::Md5OfFile(fullPath);
}

std::string Md5::DeleteControlChar(std::string text) {
  std::erase_if(text, [](unsigned char byte) { return byte < 32 || byte == 127; });
  return text;
}

}  // namespace Zarn
