#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "support/TempFolder.h"

namespace testing_support {

/// The ways a content file arrives broken, for loaders' tables of damaged inputs.
enum class Damage { Empty, Half, BadHeader, BadMiddle, Folder, Unreadable };

inline const char* damageName(Damage damage) {
  switch (damage) {
    case Damage::Empty: return "empty";
    case Damage::Half: return "half";
    case Damage::BadHeader: return "bad_header";
    case Damage::BadMiddle: return "bad_middle";
    case Damage::Folder: return "folder";
    case Damage::Unreadable: return "unreadable";
  }
  return "?";
}

inline void PrintTo(Damage damage, std::ostream* os) { *os << damageName(damage); }

/// Returns the words a loader's error must hold for `damage` when what the file is can be said
/// ("is a folder", "Permission denied"); null for damage only a decoder can see.
inline const char* damageReason(Damage damage) {
  if (damage == Damage::Folder) return "is a folder";
  if (damage == Damage::Unreadable) return "Permission denied";
  return nullptr;
}

/// Every kind of damage, for INSTANTIATE_TEST_SUITE_P.
inline constexpr Damage kEveryDamage[] = {Damage::Empty,     Damage::Half,   Damage::BadHeader,
                                          Damage::BadMiddle, Damage::Folder, Damage::Unreadable};

/// Puts at `file` the good content `whole` damaged as `damage`: cut to nothing or to half, its
/// first 8 bytes or a run of 64 bytes in the middle overwritten, a folder in its place, or intact
/// but without read permission. Unreadable is only unreadable to a user other than root: hold a
/// Unprivileged around the read.
inline void writeDamaged(const std::filesystem::path& file, const std::string& whole, Damage damage) {
  // The folders above must let another user reach the file, to be refused at the file itself.
  for (auto folder = file.parent_path(); folder != folder.parent_path(); folder = folder.parent_path()) {
    std::error_code ec;
    std::filesystem::permissions(folder, std::filesystem::perms::others_exec, std::filesystem::perm_options::add, ec);
    if (folder == std::filesystem::path(testing::TempDir())) break;
  }
  std::string bytes = whole;
  switch (damage) {
    case Damage::Empty: bytes.clear(); break;
    case Damage::Half: bytes.resize(bytes.size() / 2); break;
    case Damage::BadHeader: bytes.replace(0, std::min<std::size_t>(8, bytes.size()), std::string(8, '\x5a')); break;
    case Damage::BadMiddle:
      for (std::size_t i = bytes.size() / 2; i < std::min(bytes.size(), bytes.size() / 2 + 64); ++i) bytes[i] ^= '\xa5';
      break;
    case Damage::Folder: std::filesystem::create_directories(file); return;
    case Damage::Unreadable: break;
  }
  TempFolder::writeBytes(file, bytes);
  if (damage == Damage::Unreadable) std::filesystem::permissions(file, std::filesystem::perms::none);
}

/// Writes a copy of the good file `source` into `folder` as `name`, damaged as `damage`; returns
/// its path.
inline std::filesystem::path damagedCopy(const std::filesystem::path& folder, const std::string& name,
                                         const std::filesystem::path& source, Damage damage) {
  const std::filesystem::path file = folder / name;
  writeDamaged(file, TempFolder::readBytes(source), damage);
  return file;
}

/// Runs as the "nobody" user while alive when the test runs as root, who reads any file whatever
/// its permissions; as anyone else it does nothing.
class Unprivileged {
 public:
  Unprivileged() : wasRoot_(geteuid() == 0) {
    // The group first: root's group would still be let in by a folder's group bits.
    if (wasRoot_ && (setegid(kNobody) != 0 || seteuid(kNobody) != 0)) std::abort();
  }
  ~Unprivileged() {
    if (wasRoot_ && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool wasRoot_;
};

}  // namespace testing_support
