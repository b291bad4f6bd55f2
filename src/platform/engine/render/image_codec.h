#pragma once

#include "platform/engine/render/bitmap.h"

// Both are safe on any thread and need no application.

namespace Engine {

/// The RGBA pixels of a PNG or JPEG file. A failure says what is wrong with it; a size beyond `Bitmap::kMaxSide` is
/// refused before any memory is taken.
Bitmap DecodeImage(ByteView file);

/// Without an alpha channel when every pixel is opaque. The same pixels give the same bytes.
Bytes EncodePng(const Bitmap& bitmap);

}  // namespace Engine
