#pragma once

namespace engine {

/// What the UI draws for the banner: a strip at its alignment, moved by the offset.
struct BannerView {
  bool visible = false;
  int alignment = 0;  // normalised BannerAlign flags: one horizontal, one vertical
  int offsetX = 0;    // pixels to the right of the aligned position
  int offsetY = 0;    // pixels below the aligned position
  int width = 0;      // pixels; ignored when adaptive
  int height = 0;     // pixels
  bool adaptive = false;  // spans the screen's width
};

}  // namespace engine
