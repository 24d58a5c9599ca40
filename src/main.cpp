#include <iostream>
#include <optional>

#include "core/app/CommandLine.h"
#include "core/app/InputScript.h"
#include "core/app/MainSceneBuilder.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "usage: orvane-moto [--headless] [--seconds S] [--data-dir DIR] [--seed N] [--script FILE]";

int Fail(const std::string& message) {
  std::cerr << "orvane-moto: " << message << "\n" << kUsage << "\n";
  return kUsageError;
}

}  // namespace

int main(int argc, char* argv[]) {
  auto parsed = Orvane::CommandLine::Parse(argc, argv);
  if (auto* error = std::get_if<std::string>(&parsed)) return Fail(*error);
  const Orvane::CommandLine& options = std::get<Orvane::CommandLine>(parsed);

  std::optional<Orvane::InputScript> script;
  if (!options.scriptPath.empty()) {
    auto loaded = Orvane::InputScript::Load(options.scriptPath);
    if (auto* error = std::get_if<std::string>(&loaded)) return Fail(*error);
    script = std::get<Orvane::InputScript>(std::move(loaded));
  }

  engine::Device& device = engine::Device::Current();
  if (!options.dataDir.empty()) device.SetDataFolder(options.dataDir);
  device.SetAppVersion(ORVANE_VERSION);
  if (options.seed) engine::Random::Shared().Seed(*options.seed);

  engine::Engine engine;
  Orvane::MainSceneBuilder::RegisterScenes(engine.scenes());
  engine.scenes().LoadScene("1_MainScene");

  engine::HeadlessBackend backend;
  if (!options.headless) engine::Log::Warning("This build has no window; running headless.");
  engine::FrameLoop(engine, backend).Run(options.seconds, [&] {
    if (script) script->Feed(engine.input(), engine.time().unscaledTime);
  });
  if (!engine.QuitRequested()) engine.Quit();
  return 0;
}
