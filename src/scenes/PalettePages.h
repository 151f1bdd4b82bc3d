#pragma once

/// Which of the editor's palette entries show: all of them, or, where the screen has room for
/// fewer, a page of them at a time with a "More" button turning to the next page.
class PalettePages {
 public:
  /// Pages `entries` entries; all on one page until setPerPage().
  explicit PalettePages(int entries) : entries_(entries), perPage_(entries) {}

  /// Sets how many entries a page holds (at least 1; the entry count or more: one page). Keeps
  /// the page if it still exists, else goes to the last.
  void setPerPage(int perPage);
  /// Returns whether entry `entry` is on the page showing.
  bool shows(int entry) const;
  /// Returns whether there is more than one page (the "More" button shows).
  bool paged() const { return pages() > 1; }
  /// Returns the number of pages.
  int pages() const;
  /// Returns the page showing, from 0.
  int page() const { return page_; }
  /// Turns to the next page, from the last back to the first.
  void next();
  /// Turns to the page holding entry `entry` (out of range: no change).
  void reveal(int entry);

 private:
  int entries_;
  int perPage_;
  int page_ = 0;
};
