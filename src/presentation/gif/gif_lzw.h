#pragma once

#include "presentation/gif/gif_data.h"

namespace Flicka {

/// The image's colour indices in the order of the file: one for each pixel, or fewer when its data ends early.
Bytes DecodeLzw(const ImageBlock& image);

}  // namespace Flicka
