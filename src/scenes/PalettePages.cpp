/*
 * Works out which palette entries show by dividing entry numbers by the page size.
 */
#include "scenes/PalettePages.h"

#include <algorithm>

void PalettePages::setPerPage(int perPage) {
  perPage_ = std::max(1, perPage);
  page_ = std::min(page_, pages() - 1);
}

// Rounds up: 11 entries at 4 a page make 3 pages.
int PalettePages::pages() const { return std::max(1, (entries_ + perPage_ - 1) / perPage_); }

bool PalettePages::shows(int entry) const { return entry >= 0 && entry < entries_ && entry / perPage_ == page_; }

void PalettePages::next() { page_ = (page_ + 1) % pages(); }

void PalettePages::reveal(int entry) {
  if (entry >= 0 && entry < entries_) page_ = entry / perPage_;
}
