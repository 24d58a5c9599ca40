#include <iostream>
#include <memory>
#include <optional>

#include "art/SpriteArt.h"
#include "core/app/CommandLine.h"
#include "core/app/InputScript.h"
#include "core/app/MainSceneBuilder.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/headless/HeadlessBackend.h"
#ifdef ORVANE_HAVE_WINDOW
#include "engine/backend/sdl/SdlBackend.h"
#endif
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"  // Scene.h needs it complete
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage =
    "usage: orvane-moto [--headless] [--seconds S] [--data-dir DIR] [--seed N] [--script FILE]\n"
    "                   [--screenshot-at T:FILE.png]... [--stats]";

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

  SpriteArt::Register(engine);
  std::unique_ptr<engine::Backend> backend;
#ifdef ORVANE_HAVE_WINDOW
  if (!options.headless) {
    engine::SdlBackendOptions window;
    for (const auto& shot : options.screenshots) window.screenshots.Add(shot);
    window.stats = options.stats;
    backend = engine::SdlBackend::Open(engine, std::move(window));
  }
#else
  if (!options.headless) engine::Log::Warning("This build has no window; running headless.");
#endif
  if (!backend) backend = std::make_unique<engine::HeadlessBackend>();
  engine::FrameLoop(engine, *backend).Run(options.seconds, [&] {
    if (script) script->Feed(engine.input(), engine.time().unscaledTime);
  });
  if (!engine.QuitRequested()) engine.Quit();
  return 0;
}
