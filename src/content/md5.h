#pragma once

#include <string>

#include "platform/base/ref.h"

namespace Zarn {

/// MD5 digests as 32 lower-case hexadecimal digits.
class Md5 : public Object {
  OBJECT(Object, "Zarn.Md5");

  static std::string Gen(std::string_view text);
  /// Of the file that the resolver finds; empty when it finds none. One that exists only in the package is a failure.
  static std::string FileGen(const std::string& filePath);
  /// The text without its characters below 32 and without character 127.
  static std::string DeleteControlChar(std::string text);
};

}  // namespace Zarn
