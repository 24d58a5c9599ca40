/*
 * Fetches key-to-text values on worker threads and keeps them in three layers: defaults, last
 * fetched and active. A successful fetch replaces only the fetched layer; ActivateAsync copies
 * that to the active one, which GetString reads before the defaults. One mutex guards the layers,
 * settings and worker list, and it is released before continuations run or threads are joined.
 */
#include "platform/remote/RemoteConfigClient.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/net/HttpGet.h"

namespace platform {

namespace {

FetchAnswer Failed() {
  FetchAnswer answer;
  answer.info.status = LastFetchStatus::Failure;
  answer.info.failureReason = FetchFailureReason::Error;
  return answer;
}

}  // namespace

RemoteConfigClient::RemoteConfigClient(engine::Engine& /*engine*/) {}

RemoteConfigClient::~RemoteConfigClient() {
  // Set before joining, so that running fetches can stop early instead of using up their time-out.
  cancel_ = true;
  std::vector<Worker> workers;
  {
    std::lock_guard lock(mutex_);
    // The threads are taken out and joined without the lock, since each needs the mutex to store
    // its answer; joining under it would deadlock.
    workers.swap(workers_);
  }
  for (Worker& worker : workers) worker.thread.join();
}

void RemoteConfigClient::SetServer(std::string address) {
  std::lock_guard lock(mutex_);
  server_ = std::move(address);
}

void RemoteConfigClient::SetFetcher(Fetcher fetcher) {
  std::lock_guard lock(mutex_);
  fetcher_ = std::move(fetcher);
}

void RemoteConfigClient::SetDefaultsAsync(std::map<std::string, std::string> defaults) {
  std::lock_guard lock(mutex_);
  defaults_ = std::move(defaults);
}

void RemoteConfigClient::FetchAsync(std::function<void()> continuation) {
  JoinFinishedFetches();
  std::unique_lock lock(mutex_);
  if (server_.empty() && !fetcher_) {
    info_ = Failed().info;
    // Unlocked first, so the continuation can call Info or start another fetch without blocking on
    // this mutex.
    lock.unlock();
    if (continuation) continuation();
    return;
  }
  auto done = std::make_shared<std::atomic<bool>>(false);
  // A set fetcher wins over the server and may be called with an empty address.
  Fetcher fetcher = fetcher_ ? fetcher_ : &RemoteConfigClient::FetchDocument;
  std::thread thread([this, address = server_, fetcher, continuation = std::move(continuation), done] {
    // Starts as a failure, so a fetcher that throws is recorded as a failed fetch.
    FetchAnswer answer = Failed();
    try {
      answer = fetcher(address, cancel_);
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("[Firebase Remote] Fetch failed: ") + error.what());
    }
    {
      std::lock_guard lock(mutex_);
      info_ = answer.info;
      // A failed fetch updates the info but keeps the values of the last successful one. Both are
      // stored before the continuation, which can therefore read the outcome.
      if (answer.info.status == LastFetchStatus::Success) fetched_ = std::move(answer.values);
    }
    try {
      // An exception leaving a thread's function would end the program, so it is logged here.
      if (continuation) continuation();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("[Firebase Remote] Fetch continuation failed: ") + error.what());
    }
    *done = true;
  });
  // The lock is still held, so the worker cannot store its answer until it is on the list.
  workers_.push_back({std::move(thread), std::move(done)});
}

void RemoteConfigClient::JoinFinishedFetches() {
  std::vector<Worker> finished;
  {
    std::lock_guard lock(mutex_);
    for (auto it = workers_.begin(); it != workers_.end();) {
      // The flag is set after the continuation returns. A continuation can therefore call
      // FetchAsync without its own thread being joined by itself, and the joins below wait only
      // for threads that are about to end.
      if (*it->done) {
        finished.push_back(std::move(*it));
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (Worker& worker : finished) worker.thread.join();
}

FetchInfo RemoteConfigClient::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

void RemoteConfigClient::ActivateAsync(std::function<void()> continuation) {
  {
    std::lock_guard lock(mutex_);
    // The whole layer is replaced, so a key absent from the last successful fetch falls back to
    // its default.
    active_ = fetched_;
  }
  if (continuation) continuation();
}

std::string RemoteConfigClient::GetString(const std::string& key) const {
  std::lock_guard lock(mutex_);
  for (const auto* values : {&active_, &defaults_}) {
    auto it = values->find(key);
    if (it != values->end()) return it->second;
  }
  return {};
}

FetchAnswer RemoteConfigClient::ParseDocument(const std::string& document) {
  // With exceptions off, bad JSON gives a discarded value, which fails the object test below like
  // an array or number would.
  nlohmann::json json = nlohmann::json::parse(document, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Warning("[Firebase Remote] The values document is not a JSON object");
    return Failed();
  }
  FetchAnswer answer;
  answer.info.status = LastFetchStatus::Success;
  for (const auto& [key, value] : json.items()) {
    // Dumping a string would add quotes, so texts are taken directly: "x" gives x, while 5 gives 5
    // and true gives true.
    answer.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return answer;
}

FetchAnswer RemoteConfigClient::FetchDocument(const std::string& address, const std::atomic<bool>& cancel) {
  if (address.empty()) return Failed();
  HttpResult result = HttpGet(address, {.timeoutSeconds = kTimeoutSeconds}, &cancel);
  if (!result.ok) {
    engine::Log::Warning("[Firebase Remote] Cannot read " + address + ": " + result.error);
    return Failed();
  }
  return ParseDocument(result.body);
}

}  // namespace platform
