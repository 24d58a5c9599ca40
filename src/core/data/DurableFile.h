#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace Orvane {

// Whole-file reads and crash-safe whole-file replacement. Failures throw std::system_error with the
// errno of the failing call.
class DurableFile {
 public:
  // Writes path + ".tmp", flushes it to disk, renames it over path in one step and flushes the
  // folder: after a crash at any point the old or the new content is in place, whole. On failure
  // the old file is untouched and the temporary file removed.
  static void Replace(const std::filesystem::path& path, std::string_view bytes);
  static std::string ReadAll(const std::filesystem::path& path);
  // Renames the file to path + ".corrupt", replacing an older copy; returns the new path.
  static std::filesystem::path MoveAside(const std::filesystem::path& path);

  static std::filesystem::path TempPath(const std::filesystem::path& path);
  static std::filesystem::path AsidePath(const std::filesystem::path& path);
  // The error is a full disk or an exhausted quota.
  static bool IsDiskFull(const std::error_code& code);
};

}  // namespace Orvane
