#pragma once
#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/RefVisitor.h"

namespace engine {

// Maps the objects of a cloned template to their copies. Visiting a copy's references points
// those that lead into the template at the copy's own objects; the others stay as they are.
class CloneMap final : public RefVisitor {
 public:
  void Add(const Object& original, const Object& copy) { map_[original.Life().get()] = copy.Life(); }

 protected:
  void Visit(std::shared_ptr<LifeBlock>& block) override {
    auto it = map_.find(block.get());
    if (it != map_.end()) block = it->second;
  }

 private:
  std::map<const LifeBlock*, std::shared_ptr<LifeBlock>> map_;
};

}  // namespace engine
