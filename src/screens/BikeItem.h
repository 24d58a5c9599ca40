#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct BikeModel;

// One bike of the main menu's carousel: its number, picture, lock and selection frame.
class BikeItem : public engine::ComponentOf<BikeItem> {
 public:
  engine::Ref<engine::Text> txtStt;
  engine::Ref<engine::Image> thumb;
  engine::Ref<engine::GameObject> icLock, bgSelected;
  const BikeModel* currentBikeModel = nullptr;

  // Binds the parts of a freshly made entry.
  void BindParts();
  void Awake() override;
  void SetData(const BikeModel& bike, int currentBike);
  // Through the "SelectBike" gate: shows the bike on the menu, and makes it current if owned.
  void OnSelected();
  const BikeModel* GetDataBike() const { return currentBikeModel; }
  int BikeId() const;
  void Refs(engine::RefVisitor& visit) override;

  // Two digits at least: 7 gives "07".
  static std::string Number(int id);
};

}  // namespace Orvane
