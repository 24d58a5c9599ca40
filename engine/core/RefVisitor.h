#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RefVisitor;

// Anything that names the references it holds: a component, or a field type such as a struct of
// references or a reference to an interface.
template <class T>
concept HoldsRefs = requires(T& holder, RefVisitor& visit) {
  holder.Refs(visit);
};

// Goes over the references a component names in its Refs: a Ref, a vector of them, or anything
// with its own Refs (and vectors of those).
class RefVisitor {
 public:
  template <class T>
  void operator()(Ref<T>& ref) {
    Visit(ref.block_);
  }
  template <HoldsRefs T>
  void operator()(T& holder) {
    holder.Refs(*this);
  }
  template <class T>
  void operator()(std::vector<T>& list) {
    for (T& item : list) (*this)(item);
  }

 protected:
  ~RefVisitor() = default;
  // block is what one reference follows; a visitor may point it at another object.
  virtual void Visit(std::shared_ptr<LifeBlock>& block) = 0;
};

}  // namespace engine
