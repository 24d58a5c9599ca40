#pragma once
#include "screens_earlier/UIPartList.h"

namespace Orvane {

// The earlier garage's list of decals, unlocked per bike.
class UIDecalList : public engine::ComponentOf<UIDecalList, UIPartList> {
 public:
  CUSTOM_TYPE Kind() const override { return CUSTOM_TYPE::DECAL; }
  bool IsUnlocked(DataManager& data, int id) const override;

 protected:
  std::vector<CustomModel>* Catalogue(DataManager& data) const override;
  void Wear(DataManager& data, int id) const override;
  void Preview(int id) const override;
};

}  // namespace Orvane
