#pragma once

#include <vector>

#include "platform/render/ImageData.h"

namespace engine {

/// The smaller levels of an image's mipmap chain, made on the CPU: uploading them costs a copy
/// each, where a GL driver without a GPU (llvmpipe) makes them by drawing, which compiles its
/// blit code at the first use of a format and waits for the frame being drawn. Each level halves
/// the one above (rounding down, at least 1 pixel); a pixel is the mean of the 2 x 2 above it (a
/// side of 1 pixel is repeated, an odd side's last row or column left out). sRGB colour is
/// averaged as light, decoded to linear and encoded back; alpha, and every channel of a linear
/// image, as stored.
class MipChain {
 public:
  /// Returns levels 1 to the last (1 x 1) of `image`, largest first; none for an empty or 1 x 1 one.
  static std::vector<ImageData> below(const ImageData& image, bool srgb);
};

}  // namespace engine
