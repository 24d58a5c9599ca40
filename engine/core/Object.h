#pragma once
#include <memory>
#include <string>

namespace engine {

class Object;
class RefVisitor;

// Shared between an object and every weak reference to it; cleared when the object is destroyed.
struct LifeBlock {
  Object* object = nullptr;
};

// The common root of game objects and components: identity that weak references can follow.
class Object {
 public:
  Object() : life_(std::make_shared<LifeBlock>(LifeBlock{this})) {}
  // A copy is a new object with its own identity.
  Object(const Object&) : life_(std::make_shared<LifeBlock>(LifeBlock{this})) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { life_->object = nullptr; }

  const std::shared_ptr<LifeBlock>& Life() const { return life_; }

 private:
  std::shared_ptr<LifeBlock> life_;
};

// A weak reference that reads as absent once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : block_(object ? static_cast<const Object*>(object)->Life() : nullptr) {}

  T* Get() const { return block_ && block_->object ? static_cast<T*>(block_->object) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() { block_.reset(); }

 private:
  friend class RefVisitor;
  std::shared_ptr<LifeBlock> block_;
};

}  // namespace engine
