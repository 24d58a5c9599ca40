#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "screens/IGacha.h"

namespace Orvane {

// A ring of board cells (a top row, the right end, the bottom row right to left, the left end)
// that a highlight runs around for four laps, 0.05 s of real time a step, before it stops on the
// result. Nothing starts it yet and nothing listens to its result.
class UILuckyBoard : public engine::ComponentOf<UILuckyBoard, IGacha> {
 public:
  static constexpr int kLaps = 4;
  static constexpr float kStepSeconds = 0.05f;

  // The cell template; its size gives itemWidth and itemHeight.
  std::unique_ptr<engine::GameObject> BoardItem;
  int NumInRow = 4;
  float ItemSpace = 10;
  engine::Ref<engine::GameObject> BoardContent;
  float itemWidth = 0;
  float itemHeight = 0;
  bool randomReward = false;
  int gachaAward = 0;
  engine::Color focusColor{1, 198 / 255.0f, 0, 200 / 255.0f};
  engine::Color normalColor{0, 0, 0, 100 / 255.0f};
  engine::Random* random = &engine::Random::Shared();

  void InitGacha() override;
  void StartSpin() override;
  void FixedReward() override {}
  void SetBoardItem(const RewardModel& reward, engine::GameObject& cell);
  void SetFocus(bool isFocus, engine::GameObject& cell);

  // Where cell `index` of a ring with n cells a row sits, for cells a wide and h high with spacing.
  static engine::Vec3 CellPosition(int index, int n, float a, float h);

  const std::vector<engine::Ref<engine::GameObject>>& cells() const { return cells_; }

  void Refs(engine::RefVisitor& visit) override;

 private:
  engine::Routine Run(int result);
  void FocusOnly(int index);

  std::vector<engine::Ref<engine::GameObject>> cells_;
};

}  // namespace Orvane
