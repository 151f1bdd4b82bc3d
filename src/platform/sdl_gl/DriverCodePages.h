#pragma once

#include <cstdint>
#include <set>

namespace engine {

/// The code a GL driver maps in while its context is made. Start-up runs a little of a large
/// library (llvmpipe's shader compiler is about 100 MB of code) and the kernel maps the pages
/// around each page it runs, so most of the driver's resident code is code run once or never.
/// Dropping what start-up mapped and marking the driver's code random-access leaves resident
/// only what the frames run again. Code pages are clean copies of their files: dropping them
/// loses nothing, the next call maps its page back. Linux only; elsewhere it does nothing.
class DriverCodePages {
 public:
  /// Notes the code mappings present before the driver loads.
  DriverCodePages();
  /// Drops the resident pages of code mapped since construction and stops the kernel mapping
  /// pages around later calls into it. Returns the number of mappings trimmed.
  int trim() const;

 private:
  std::set<std::uintptr_t> before_;  // start addresses of the executable file mappings
};

}  // namespace engine
