/*
 * Reads a save on a thread of its own and settles what becomes of one that cannot be used.
 * StartRead returns a mailbox, into which goes either the unpacked text or an error with its kind.
 * Refuse turns such an error into the load's outcome: an Unreadable file stays in place, a Damaged
 * one is moved aside.
 */
#include "core/data/FileDataHelper.h"

#include <thread>

#include "core/data/DurableFile.h"
#include "core/data/GZip.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"

namespace Orvane {

std::filesystem::path FileDataHelper::GetPath(const std::string& fileName) {
  return engine::Device::Current().DataFolder() / (fileName + ".gd");
}

void FileDataHelper::Delete(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::path path = GetPath(fileName);
  if (!std::filesystem::exists(path, error)) return;
  if (std::filesystem::remove(path, error)) {
    engine::Log::Info("[FileData] Delete OK: " + fileName);
  } else {
    engine::Log::Error("[FileData] Delete failed: " + fileName + ": " + error.message());
  }
}

namespace {

// Turns exceptions into results, since one escaping the thread's function would end the program.
// FileReadError comes first because it is a std::exception too; other failures, such as in
// unpacking, count as Damaged.
ReadResult ReadSave(const std::filesystem::path& path) {
  try {
    return {GZip::Decompress(DurableFile::ReadAll(path), FileDataHelper::kMaxTextBytes), {}};
  } catch (const FileReadError& error) {
    return {{}, error.what(), error.kind()};
  } catch (const std::exception& error) {
    return {{}, error.what(), FileReadError::Kind::Damaged};
  }
}

}  // namespace

std::shared_ptr<ReadMailbox> FileDataHelper::StartRead(const std::string& fileName) {
  const std::filesystem::path path = GetPath(fileName);
  if (!DurableFile::Exists(path)) {
    if (LogDebug) engine::Log::Warning("[LoadData] File " + fileName + " not found");
    return nullptr;
  }
  auto mailbox = std::make_shared<ReadMailbox>();
  try {
    // The detached thread holds its own copy of the path and a share of the mailbox, so both stay
    // valid even if the caller stops waiting.
    std::thread([path, mailbox] { mailbox->Post(ReadSave(path)); }).detach();
  } catch (const std::system_error& error) {
    // Posting here gives the caller an answer without a reader. The kind is Unreadable because the
    // content was never looked at, so Refuse leaves the file alone.
    mailbox->Post({{}, std::string("no thread to read it: ") + error.what(), FileReadError::Kind::Unreadable});
  }
  return mailbox;
}

LoadOutcome FileDataHelper::Refuse(const std::string& fileName, const ReadResult& result) {
  if (result.errorKind == FileReadError::Kind::Unreadable) {
    engine::Log::Error("[LoadData] The save cannot be read (" + result.error +
                       "). It is left where it is, and nothing will be saved over it this session.");
    return LoadOutcome::Unreadable;
  }
  const std::filesystem::path path = GetPath(fileName);
  try {
    const std::filesystem::path aside = DurableFile::MoveAside(path);
    engine::Log::Warning("[LoadData] Corrupted save detected → moved aside to " + aside.filename().string() +
                         ".\n" + result.error);
    return LoadOutcome::MovedAside;
  } catch (const std::exception& moveError) {
    engine::Log::Error("[LoadData] Corrupted save detected and it could not be moved aside; it will not be "
                       "written over this session.\n" +
                       result.error + "\n" + moveError.what());
    return LoadOutcome::Unreadable;
  }
}

void FileDataHelper::LogLoaded(const std::string& fileName) {
  engine::Log::Info("[LoadData] Async Load OK: " + fileName);
}

}  // namespace Orvane
