#pragma once

#include "platform/base/base64.h"
#include "platform/base/compression.h"
#include "platform/base/ref.h"

namespace Zarn {

class ZLibUtils : public Object {
  OBJECT(Object, "Zarn.ZLibUtils");

  /// The text inside a gzip stream that came as Base64. Bad data of either kind is a failure.
  static std::string UnzipBase64ToString(std::string_view base64) {
    return std::string(AsText(Compression::DecompressGzip(Base64::Decode(base64))));
  }
};

}  // namespace Zarn
