/*
 * Lets one pointer serve both an atlas the page borrows and one it owns.
 */
#include "platform/sdl_gl/FontPage.h"

#include <imgui.h>

namespace engine {

FontPage::FontPage(ImFontAtlas& atlas) : atlas_(&atlas) {}

FontPage::FontPage() : owned_(std::make_unique<ImFontAtlas>()), atlas_(owned_.get()) {}

FontPage::~FontPage() = default;

}  // namespace engine
