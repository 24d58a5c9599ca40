#pragma once
#include <string>

#include "core/data/DataManagerBase.h"

namespace Orvane {

// The data manager of the boot scene; the latest one made is the Instance.
class DataManager : public engine::ComponentOf<DataManager, DataManagerBase> {
 public:
  static DataManager* Instance() { return instance_; }

  int32_t version = 0;
  std::string appID_ios;
  std::string bundle_android;

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline DataManager* instance_ = nullptr;
};

}  // namespace Orvane
