#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

// Writes each lifecycle call it receives into a shared list, as "name:Call".
class Recorder : public engine::ComponentOf<Recorder> {
 public:
  Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); ++fixedSteps; }
  void Update() override { Note("Update"); ++updates; }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  int fixedSteps = 0;
  int updates = 0;
  bool recordFrames = false;

 private:
  void Note(const char* call) {
    bool frameCall = std::string(call) == "Update" || std::string(call) == "FixedUpdate" ||
                     std::string(call) == "LateUpdate";
    if (frameCall && !recordFrames) return;
    log_->push_back(name_ + ":" + call);
  }
  std::vector<std::string>* log_;
  std::string name_;
};

// An engine with one empty scene loaded and active, as most tests need.
struct EngineFixtureBase {
  EngineFixtureBase();
  std::vector<std::string> log;  // outlives the engine, so destruction calls can still be noted
  engine::Engine eng;
};
