#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "core/pool/StaticInstance.h"
#include "engine/core/Routine.h"

namespace Orvane {

// Starts the analytics and remote-configuration service and reports when the remote values are in.
class FirebaseManager : public StaticInstance<FirebaseManager> {
 public:
  bool logDebug = false;
  // How long the remote service takes to answer, in real seconds; it never answers when
  // remoteAnswers is off.
  float remoteAnswerDelay = 1.5f;
  bool remoteAnswers = true;
  // Level id -> traffic difficulty offset, from the remote "GameConfig".
  std::map<int, float> level_config;

  std::function<void()> OnRemoteSuccess;
  // UTC ticks of the InitFirebase call.
  int64_t timeStartStep = 0;

  void Awake() override;
  void InitFirebase(std::function<void()> onSuccess);

 private:
  engine::Routine AnswerAfterDelay();
};

}  // namespace Orvane
