#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/Singleton.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

class ScreenParts;

enum class Tutorial { RaceGara = 0, RaceSelectCareer = 1, HighSpeed = 2, NearMiss = 3, Wheelie = 4 };

// The tutorial overlay: five steps (a welcome in the garage, the career screen's race button and
// three in-ride hints), each a hint panel and a pointer over a dimmed screen that waits for the
// step's done button. The in-ride steps hold the ride paused until their button resumes it.
class UITutorial : public Singleton<UITutorial> {
 public:
  static constexpr const char* kLayout = "UITutorial";
  static constexpr const char* kWelcome =
      "Welcome to Dashvale. Are you ready to hit the tracks and race your way to victory? Let's go!";

  static std::string_view Name(Tutorial type);

  // The done buttons of steps 0-4.
  engine::Ref<engine::Button> btnS1, btnS2, btnS3, btnS4, btnS5;
  // Parents of the five step panels and of the five pointers, in step order.
  engine::Ref<engine::GameObject> transStep;
  engine::Ref<engine::GameObject> transOther;
  std::vector<engine::Ref<engine::GameObject>> ListStep;
  std::vector<engine::Ref<engine::GameObject>> ListOther;
  engine::Ref<engine::Image> Bg;
  engine::Ref<engine::GameObject> Block;
  engine::Ref<engine::Text> txtTut1;
  engine::Ref<engine::GameObject> btnTut1;

  void BindParts(const ScreenParts& parts);

  void ShowTut(Tutorial type);
  void ActiveStep(Tutorial type);
  void ActiveBG(bool active);
  void BlockUI(bool active);
  engine::Routine BlockUIInTime(float time);
  engine::Routine Tut1();
  void Tut1Done();
  void Tut2Done();
  void Tut3Done();
  void Tut4Done();
  void Tut5Done();
  void OnTutDone();
  void SoundClick();

  void Awake() override;
  void Start() override;
  void Refs(engine::RefVisitor& visit) override;

 private:
  void StepDone(Tutorial type);
  void ResumeRide(Tutorial type);
  void PlayPointer(int index, bool play);
  void TypeWelcome();
};

}  // namespace Orvane
