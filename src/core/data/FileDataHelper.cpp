#include "core/data/FileDataHelper.h"

#include "core/data/DurableFile.h"
#include "core/data/GZip.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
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

std::shared_future<void> FileDataHelper::StartRead(const std::string& fileName, ReadDone done) {
  const std::filesystem::path path = GetPath(fileName);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    if (LogDebug) engine::Log::Warning("[LoadData] File " + fileName + " not found");
    return {};
  }
  engine::MainThreadDispatcher* dispatcher = &engine::Engine::Current().dispatcher();
  return std::async(std::launch::async, [path, dispatcher, done = std::move(done)]() mutable {
           std::string text;
           std::string failure;
           try {
             text = GZip::Decompress(DurableFile::ReadAll(path));
           } catch (const std::exception& exception) {
             failure = exception.what();
           }
           dispatcher->Enqueue([done = std::move(done), text = std::move(text), failure = std::move(failure)] {
             done(text, failure);
           });
         })
      .share();
}

LoadOutcome FileDataHelper::MoveDamagedAside(const std::string& fileName, const std::string& error) {
  const std::filesystem::path path = GetPath(fileName);
  try {
    const std::filesystem::path aside = DurableFile::MoveAside(path);
    engine::Log::Warning("[LoadData] Corrupted save detected → moved aside to " + aside.filename().string() +
                         ".\n" + error);
    return LoadOutcome::MovedAside;
  } catch (const std::exception& moveError) {
    engine::Log::Error("[LoadData] Corrupted save detected and it could not be moved aside; it will not be "
                       "written over this run.\n" +
                       error + "\n" + moveError.what());
    return LoadOutcome::Unreadable;
  }
}

void FileDataHelper::LogLoaded(const std::string& fileName) {
  engine::Log::Info("[LoadData] Async Load OK: " + fileName);
}

}  // namespace Orvane
