#include "core/data/DataManager.h"

#include <utility>  // engine/core/Routine.h uses std::exchange without including it

namespace Orvane {

void DataManager::Awake() {
  DataManagerBase::Awake();
  instance_ = this;
}

void DataManager::OnDestroy() {
  DataManagerBase::OnDestroy();
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace Orvane
