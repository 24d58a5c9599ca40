#pragma once
#include "screens_earlier/UIPartList.h"

namespace Orvane {

// The earlier garage's list of key chains, unlocked per bike.
class UIKeyChainList : public engine::ComponentOf<UIKeyChainList, UIPartList> {
 public:
  CUSTOM_TYPE Kind() const override { return CUSTOM_TYPE::KEYCHAIN; }
  bool IsUnlocked(DataManager& data, int id) const override;

 protected:
  std::vector<CustomModel>* Catalogue(DataManager& data) const override;
  void Wear(DataManager& data, int id) const override;
  void Preview(int id) const override;
};

}  // namespace Orvane
