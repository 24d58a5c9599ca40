#pragma once
#include "screens_earlier/UIPartList.h"

namespace Orvane {

// The earlier garage's glove list; a glove is bought once for every bike.
class UIGloveList : public engine::ComponentOf<UIGloveList, UIPartList> {
 public:
  CUSTOM_TYPE Kind() const override { return CUSTOM_TYPE::GLOVE; }
  bool IsUnlocked(DataManager& data, int id) const override;

 protected:
  std::vector<CustomModel>* Catalogue(DataManager& data) const override;
  void Wear(DataManager& data, int id) const override;
};

}  // namespace Orvane
