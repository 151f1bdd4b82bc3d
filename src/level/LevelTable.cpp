#include "level/LevelTable.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "level/LevelFile.h"
#include "level/LevelIndex.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/RunStatic.h"

namespace {

struct LoadedLevels {
  std::filesystem::path folder;  // set for this run; empty: the assets folder's "levels"
  bool loaded = false;
  std::vector<LevelLayout> levels;
};
engine::RunStatic<LoadedLevels> run;

// The name error lines give a file: the folder's last two parts and the file's,
// "assets/levels/level03.json", as the project names it wherever the assets are.
std::string shownName(const std::filesystem::path& folder, const std::string& file) {
  std::filesystem::path dir = folder.lexically_normal();
  if (!dir.has_filename()) dir = dir.parent_path();
  return (dir.parent_path().filename() / dir.filename() / file).generic_string();
}

std::vector<LevelLayout> load(const std::filesystem::path& folder) {
  std::string error;
  const auto names = LevelIndex::read(folder / "index.json", shownName(folder, "index.json"), error);
  std::vector<LevelLayout> levels;
  if (!names) {
    engine::Log::error(error + "; no levels to play");
    return levels;
  }
  for (const std::string& name : *names) {
    const std::string file = shownName(folder, name + ".json");
    if (std::optional<LevelLayout> layout = LevelFile::read(folder / (name + ".json"), file, error)) {
      levels.push_back(std::move(*layout));
      continue;
    }
    // The slot stays, so the levels after it keep their numbers.
    LevelLayout unavailable;
    unavailable.file = file;
    unavailable.available = false;
    unavailable.name = "Level " + std::to_string(levels.size() + 1);
    engine::Log::error(error + "; " + unavailable.name + " is unavailable");
    levels.push_back(std::move(unavailable));
  }
  return levels;
}

}  // namespace

const std::vector<LevelLayout>& levelTable() {
  if (!run->loaded) {
    run->levels = load(run->folder.empty() ? engine::Resources::root() / "levels" : run->folder);
    run->loaded = true;
  }
  return run->levels;
}

void setLevelFolder(std::filesystem::path folder) {
  run->folder = std::move(folder);
  run->loaded = false;
  run->levels.clear();
}

DrivableArea drivableArea(const LevelLayout& layout) {
  DrivableArea area{0, 0, 0, 0};    // the start marker sits at the origin
  auto include = [&area](const engine::Vector3& p) {
    area.minX = std::min(area.minX, p.x);
    area.maxX = std::max(area.maxX, p.x);
    area.minZ = std::min(area.minZ, p.z);
    area.maxZ = std::max(area.maxZ, p.z);
  };
  for (const engine::Vector3& p : layout.checkpoints) include(p);
  if (layout.parkingZone) include(layout.parkingZone->position);
  for (const PropPlacement& prop : layout.props) include(prop.position);
  for (const Waypoint& w : layout.waypoints) include(w.position);
  const float m = layout.areaMargin;
  return {area.minX - m, area.maxX + m, area.minZ - m, area.maxZ + m};
}
