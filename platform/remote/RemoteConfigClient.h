#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason failureReason = FetchFailureReason::None;
  int64_t throttledEndTicks = 0;  // UTC ticks, for a throttled fetch
};

// What one fetch brought back: its outcome and, on success, the values (key -> text).
struct FetchAnswer {
  FetchInfo info;
  std::map<std::string, std::string> values;
};

// The remote-configuration service client, one per engine. The values document is a JSON object of
// key -> text at the server's address (file://, http:// or https://). A fetch runs on a worker
// thread of its own and its continuation runs there too; with no server (and no fetcher) there is
// nothing to wait for, and the fetch fails at once on the calling thread. Destroying the client
// stops the fetches and waits for them.
class RemoteConfigClient {
 public:
  static constexpr long kTimeoutSeconds = 10;

  explicit RemoteConfigClient(engine::Engine& engine);
  ~RemoteConfigClient();
  RemoteConfigClient(const RemoteConfigClient&) = delete;
  RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

  // The values document's address; empty: no server.
  void SetServer(std::string address);

  // How fetches are answered instead of reading the server's document. For tests.
  using Fetcher = std::function<FetchAnswer(const std::string& address, const std::atomic<bool>& cancel)>;
  void SetFetcher(Fetcher fetcher);

  void SetDefaultsAsync(std::map<std::string, std::string> defaults);
  // A fresh fetch (no cache); continuation runs once it is over.
  void FetchAsync(std::function<void()> continuation);
  FetchInfo Info() const;
  // Makes the last fetched values the active ones; continuation runs on the calling thread.
  void ActivateAsync(std::function<void()> continuation);
  // The active value of a key, else its default, else the empty text.
  std::string GetString(const std::string& key) const;

  // A values document made into key -> text: texts as they are, other values as their JSON text.
  // Anything but a JSON object is an error (the message says why).
  static FetchAnswer ParseDocument(const std::string& document);
  // Reads and parses the document at the address.
  static FetchAnswer FetchDocument(const std::string& address, const std::atomic<bool>& cancel);

 private:
  void JoinFinishedFetches();

  mutable std::mutex mutex_;
  std::string server_;
  Fetcher fetcher_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  FetchInfo info_;

  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Worker> workers_;
  std::atomic<bool> cancel_{false};
};

}  // namespace platform
