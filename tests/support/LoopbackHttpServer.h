/*
 * Serves canned HTTP answers to tests from a background thread. The constructor opens the
 * listening socket and starts the thread, which accepts a client, reads its request, records the
 * path and sends what the handler returns. Waiting for input goes through one polling helper that
 * watches the stop flag and the deadline, so the destructor can join the thread. The handler runs
 * on that thread, so data it shares with a test needs its own protection.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A tiny HTTP server on 127.0.0.1 and an ephemeral port, for tests. It answers at most maxRequests
// requests, one at a time, and stops by itself after lifetime; the handler maps a request path to an
// answer. An answer with hang set is never sent (the client must give up on its own).
class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool hang = false;
  };
  using Handler = std::function<Answer(const std::string& path)>;

  explicit LoopbackHttpServer(Handler handler, int maxRequests = 8,
                              std::chrono::milliseconds lifetime = std::chrono::seconds(20))
      : handler_(std::move(handler)), maxRequests_(maxRequests), deadline_(Clock::now() + lifetime) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ::close(listener_);
      throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the socket and all members are ready for the thread to use.
    thread_ = std::thread([this] { Serve(); });
  }

  ~LoopbackHttpServer() {
    // The thread must have ended before the listener is closed, since it polls and accepts on that
    // descriptor.
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }

  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  std::vector<std::string> Paths() const {
    // Returns a copy under the lock, because the server thread may be appending.
    std::lock_guard lock(mutex_);
    return paths_;
  }

 private:
  using Clock = std::chrono::steady_clock;

  // Waits for the socket to be readable, a little at a time, until stopped or past the deadline.
  bool WaitReadable(int socket) {
    while (!stop_ && Clock::now() < deadline_) {
      pollfd entry{socket, POLLIN, 0};
      // The 20 ms timeout bounds how long a stop or a passed deadline goes unnoticed.
      if (::poll(&entry, 1, 20) > 0) return true;
    }
    return false;
  }

  void Serve() {
    for (int served = 0; served < maxRequests_ && WaitReadable(listener_); ++served) {
      int client = ::accept(listener_, nullptr, nullptr);
      // The loop's increment still runs, so a failed accept uses up one of the allowed requests.
      if (client < 0) continue;
      Reply(client);
      ::close(client);
    }
  }

  void Reply(int client) {
    std::string request;
    char buffer[1024];
    // Reads up to the blank line that ends the headers; a request body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && WaitReadable(client)) {
      ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
      if (count <= 0) return;
      request.append(buffer, static_cast<size_t>(count));
    }
    // The path stands between the first two spaces: in \"GET /config HTTP/1.1\" it starts at 4 and
    // ends before 11, giving \"/config\".
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    {
      std::lock_guard lock(mutex_);
      paths_.push_back(path);
    }
    const Answer answer = handler_(path);
    if (answer.hang) {
      // Discards input until the client closes, the server stops or the deadline passes; no reply
      // is sent.
      while (WaitReadable(client) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
      }
      return;
    }
    // Content-Length counts the body's bytes. MSG_NOSIGNAL keeps a client that has already left
    // from raising SIGPIPE.
    const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nContent-Type: application/json\r\n" +
                              "Content-Length: " + std::to_string(answer.body.size()) +
                              "\r\nConnection: close\r\n\r\n" + answer.body;
    ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  Handler handler_;
  int maxRequests_;
  Clock::time_point deadline_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
};

}  // namespace testsupport
