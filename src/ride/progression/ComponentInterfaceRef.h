#pragma once
#include "engine/core/Component.h"

// A weak reference to an interface that a component implements: reads null once that component
// is destroyed, like engine::Ref does for the component itself.
template <class Interface>
class ComponentInterfaceRef {
 public:
  ComponentInterfaceRef() = default;
  ComponentInterfaceRef(Interface* target)
      : target_(target), owner_(dynamic_cast<engine::Component*>(target)) {}

  Interface* Get() const { return owner_ ? target_ : nullptr; }
  Interface* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  engine::Component* component() const { return owner_.Get(); }

  // Follows the component through a clone; the interface is then the copy's own.
  void Refs(engine::RefVisitor& visit) {
    visit(owner_);
    target_ = dynamic_cast<Interface*>(owner_.Get());
  }

 private:
  Interface* target_ = nullptr;
  engine::Ref<engine::Component> owner_;
};
