#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

class GameObject;

// A multicast event. Subscribing and unsubscribing are safe while it is being raised: a handler
// added during a raise is first called by the next raise; one removed is not called again.
// A handler that throws is logged under the event's name and the other handlers still run.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Event() : Event("An event handler") {}
  explicit Event(const char* name) : impl_(std::make_shared<Impl>()), name_(name) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Id Subscribe(Handler handler) {
    Id id = ++impl_->nextId;
    impl_->entries.push_back({id, std::move(handler), false});
    return id;
  }

  void Unsubscribe(Id id) {
    for (auto& entry : impl_->entries) {
      if (entry.id == id) entry.removed = true;
    }
    Compact();
  }

  void Raise(Args... args) { RaiseFrom(nullptr, args...); }

  // Raises it on behalf of source, whose path the log names when a handler throws.
  void RaiseFrom(const GameObject* source, Args... args) {
    std::shared_ptr<Impl> keepAlive = impl_;
    ++impl_->raising;
    size_t count = impl_->entries.size();
    for (size_t i = 0; i < count && i < impl_->entries.size(); ++i) {
      if (impl_->entries[i].removed) continue;
      Handler handler = impl_->entries[i].handler;
      Guarded({name_, source}, [&] { handler(args...); });
    }
    --impl_->raising;
    Compact();
  }

  size_t Count() const {
    size_t n = 0;
    for (const auto& entry : impl_->entries) n += entry.removed ? 0 : 1;
    return n;
  }
  bool Empty() const { return Count() == 0; }
  void Clear() {
    for (auto& entry : impl_->entries) entry.removed = true;
    Compact();
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
    bool removed;
  };
  struct Impl {
    std::vector<Entry> entries;
    Id nextId = 0;
    int raising = 0;
  };

  void Compact() {
    if (impl_->raising > 0) return;
    std::erase_if(impl_->entries, [](const Entry& e) { return e.removed; });
  }

  std::shared_ptr<Impl> impl_;
  const char* name_;
};

}  // namespace engine
