#pragma once
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Orvane {

// Why a file could not be read: it cannot be read at all (no permission, an I/O error, a folder or
// a FIFO in its place), or what is there is not a file this game could have written.
class FileReadError : public std::runtime_error {
 public:
  enum class Kind { Unreadable, Damaged };
  FileReadError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// Whole-file reads and crash-safe whole-file replacement. Write failures throw std::system_error
// with the errno of the failing call.
class DurableFile {
 public:
  static constexpr size_t kMaxFileBytes = 16u << 20;
  static constexpr int kKeptAsideCopies = 5;

  // Writes a temporary file of a name no other writer uses, flushes it to disk, renames it over
  // path in one step and flushes the folder: after a crash at any point the old or the new content
  // is in place, whole. On failure the old file is untouched and the temporary file removed.
  static void Replace(const std::filesystem::path& path, std::string_view bytes);

  // There is something at path other than a link that points nowhere.
  static bool Exists(const std::filesystem::path& path);
  // The bytes of the regular file at path (or a link to one), opened without blocking, at most
  // maxBytes. Throws FileReadError. A link to something other than a regular file, or a file
  // larger than maxBytes, is Damaged; anything else that stops the read is Unreadable.
  static std::string ReadAll(const std::filesystem::path& path, size_t maxBytes = kMaxFileBytes);

  // Renames what is at path (a link itself, not what it points at) to a name of its own that holds
  // the time of the move, then keeps only the kKeptAsideCopies newest such copies. Returns the
  // new path.
  static std::filesystem::path MoveAside(const std::filesystem::path& path);
  // The copies MoveAside has made of path, oldest first.
  static std::vector<std::filesystem::path> AsideCopies(const std::filesystem::path& path);

  // The temporary files of writes to path: every one found when no writer runs is left from a
  // crash.
  static std::vector<std::filesystem::path> TempFiles(const std::filesystem::path& path);
  static void RemoveStaleTemps(const std::filesystem::path& path);

  // The error is a full disk or an exhausted quota.
  static bool IsDiskFull(const std::error_code& code);
  // The error is a folder or file the game may not write.
  static bool IsNotWritable(const std::error_code& code);
};

}  // namespace Orvane
