/*
 * Locates the asset folder from the running executable's path unless an override is given. A
 * folder beside the build tree qualifies by holding a "data" directory; the override and the
 * installed path are returned untested. Folder logs an error if the result has no such directory,
 * but still returns it.
 */
#include "core/data/Assets.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace Orvane {

namespace {

std::filesystem::path RunningExecutable() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  // On failure the path is empty, which makes the candidates in FolderFor relative to the working
  // directory.
  return error ? std::filesystem::path() : path;
}

bool HasCatalogues(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder / "data", error);
}

}  // namespace

std::filesystem::path Assets::FolderFor(const std::filesystem::path& executable, const char* overridePath) {
  if (overridePath && *overridePath) return overridePath;
  // Drops the file name and its folder: /opt/game/bin/moto gives /opt/game.
  const std::filesystem::path prefix = executable.parent_path().parent_path();
  const std::filesystem::path besideBuildTree = prefix / "assets";
  if (HasCatalogues(besideBuildTree)) return besideBuildTree;
  return prefix / ORVANE_INSTALL_DATADIR / "orvane-moto";
}

std::filesystem::path Assets::Folder() {
  // Worked out once, so later changes to the environment variable have no effect.
  static const std::filesystem::path folder = [] {
    std::filesystem::path found = FolderFor(RunningExecutable(), std::getenv("ORVANE_ASSETS"));
    if (!HasCatalogues(found)) engine::Log::Error("[Assets] No game assets in " + found.string());
    return found;
  }();
  return folder;
}

}  // namespace Orvane
