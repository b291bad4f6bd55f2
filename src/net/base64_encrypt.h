#pragma once

#include <string>

#include "platform/base/ref.h"

/// Text in a named character encoding, such as "utf-8", "utf-16" or "gb2312", to and from Base64.
class Base64Encrypt : public Object {
  OBJECT(Object, "Base64Encrypt");

  /// An unknown encoding is a failure. A character that the encoding lacks becomes "?".
  static std::string EncodeBase64(std::string_view encoding, std::string_view text);
  /// Invalid Base64 is a failure. With an unknown encoding, or bytes that are not valid in it, the Base64 text comes
  /// back as it is.
  static std::string DecodeBase64(std::string_view encoding, std::string_view base64);
};
