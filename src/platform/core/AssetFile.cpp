/*
 * Reads a regular file into memory in 64 KiB chunks, up to a size limit, turning each failure into
 * a phrase for the caller's message.
 */
#include "platform/core/AssetFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace engine {
namespace {

std::string sizeText(std::size_t bytes) {
  // The shift rounds down, so 1536 KiB reads as "1 MiB".
  if (bytes >= (std::size_t{1} << 20)) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (std::size_t{1} << 10)) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> AssetFile::read(const std::filesystem::path& file, std::size_t maxBytes,
                                                         std::string& error) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  // Tested before ec, since a missing path may set ec as well and would then be reported as
  // unreachable.
  if (status.type() == std::filesystem::file_type::not_found) {
    error = "is missing";
    return std::nullopt;
  }
  if (ec) {
    error = "can't be reached: " + ec.message();
    return std::nullopt;
  }
  if (status.type() == std::filesystem::file_type::directory) {
    error = "is a folder, not a file";
    return std::nullopt;
  }
  // Keeps out pipes and devices, where opening or reading could block or never end.
  if (status.type() != std::filesystem::file_type::regular) {
    error = "is not a regular file";
    return std::nullopt;
  }
  // Cleared so that an older error isn't reported; EIO stands in if the failure sets none.
  errno = 0;
  const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
  if (!in) {
    error = std::string("can't be opened: ") + std::strerror(errno != 0 ? errno : EIO);
    return std::nullopt;
  }
  // Read one byte past the limit rather than trust the size: the file may grow meanwhile.
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[64 * 1024];
  while (true) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, in.get());
    // Checked before appending, so bytes never outgrows maxBytes; a file of exactly that size
    // still passes.
    if (bytes.size() + got > maxBytes) {
      error = "is larger than " + sizeText(maxBytes);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
    // A short read means end of file or an error; ferror below tells which.
    if (got < sizeof chunk) break;
  }
  if (std::ferror(in.get())) {
    error = std::string("can't be read: ") + std::strerror(errno != 0 ? errno : EIO);
    return std::nullopt;
  }
  return bytes;
}

}  // namespace engine
