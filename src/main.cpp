/*
 * Starts the game from the command line, runs its frame loop and shuts it down. The checks that
 * can refuse the start come first: options, input script, catalogues, and the data folder with its
 * lock. After them the device and the shared clients are set up, then the services held by the
 * engine, the first scene, and a window or headless backend. The frame loop blocks until the run
 * is over, and the engine quits while the lock is still in scope.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/MainSceneBuilder.h"
#include "app/ScreenOpener.h"
#include "core/art/SpriteArt.h"
#include "core/data/CatalogueAuthoring.h"
#include "core/data/DataFolderLock.h"
#include "core/data/DurableFile.h"
#include "core/data/FileDataHelper.h"
#include "core/data/GameCatalogue.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/StopSignals.h"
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
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/PlaceholderAdPresenter.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/attribution/AttributionClient.h"
#include "platform/consent/LocalConsent.h"
#include "platform/native/LocalNativeAds.h"
#include "platform/remote/RemoteConfigClient.h"
#include "ride/RideExtras.h"

namespace {

constexpr const char* kPackageIdentifier = "com.orvane.moto";
constexpr const char* kWindowTitle = "Orvane Moto";
constexpr int kUsageError = 2;
// The same exit code as kUsageError, so the message on stderr is what tells the two apart.
constexpr int kUnusableSetup = 2;
constexpr int kAlreadyRunning = 3;

// For a mistake in what was typed, so the usage text follows the message; Stop leaves it out.
int Fail(const std::string& message) {
  std::cerr << "orvane-moto: " << message << "\n" << Orvane::CommandLine::Usage();
  return kUsageError;
}

int Stop(const std::string& message, int code) {
  std::cerr << "orvane-moto: " << message << "\n";
  return code;
}

std::string CatalogueProblems(const std::vector<std::string>& problems) {
  std::string message = "the game's data files cannot be used:";
  for (const std::string& problem : problems) message += "\n  " + problem;
  return message;
}

// Rewrites one catalogue of the game's assets and stops.
int Author(const std::string& catalogue) {
  // ForceData gives back a message only on failure; that ends with code 1, apart from the codes 2
  // and 3 of a refused start.
  if (auto error = Orvane::CatalogueAuthoring::ForceData(Orvane::GameCatalogue::DefaultFolder(), catalogue)) {
    return Stop(*error, 1);
  }
  std::cout << "Renumbered " << (Orvane::GameCatalogue::DefaultFolder() / (catalogue + ".json")).string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  auto parsed = Orvane::CommandLine::Parse(argc, argv);
  if (auto* error = std::get_if<std::string>(&parsed)) return Fail(*error);
  const Orvane::CommandLine& options = std::get<Orvane::CommandLine>(parsed);
  if (options.help) {
    std::cout << Orvane::CommandLine::Usage();
    return 0;
  }
  // Authoring ends here, before main checks the catalogues or locks the data folder.
  if (!options.authorCatalogue.empty()) return Author(options.authorCatalogue);

  std::optional<Orvane::InputScript> script;
  if (!options.scriptPath.empty()) {
    auto loaded = Orvane::InputScript::Load(options.scriptPath);
    if (auto* error = std::get_if<std::string>(&loaded)) return Fail(*error);
    script = std::get<Orvane::InputScript>(std::move(loaded));
  }

  if (const auto& problems = Orvane::GameCatalogue::Default()->problems; !problems.empty()) {
    return Stop(CatalogueProblems(problems), kUnusableSetup);
  }

  engine::Device& device = engine::Device::Current();
  // The lock and the removal of temporary files below both use the identifier, so it is set before
  // them.
  device.SetPackageIdentifier(kPackageIdentifier);
  if (!options.dataDir.empty()) device.SetDataFolder(options.dataDir);
  if (device.DataFolder().empty()) {
    return Stop("there is no data folder: XDG_DATA_HOME and HOME are not set and the password database has no "
                "home folder for this user; give one with --data-dir DIR",
                kUnusableSetup);
  }
  // Declared before the engine, so it is destroyed after it: the lock object outlives the engine's
  // shutdown.
  Orvane::DataFolderLock lock(device.DataFolder(), device.PackageIdentifier());
  switch (lock.state()) {
    case Orvane::DataFolderLock::State::HeldByAnotherCopy:
      return Stop("the game is already running with the data folder " + device.DataFolder().string(),
                  kAlreadyRunning);
    case Orvane::DataFolderLock::State::Unavailable:
      // The game still starts, but leaves old temporary files alone: without the lock, another
      // copy might be writing them.
      engine::Log::Warning("The data folder cannot be locked (" + lock.error() + "); saving may fail.");
      break;
    case Orvane::DataFolderLock::State::Held:
      // No other copy is writing: temporary files left here are from a crash.
      Orvane::DurableFile::RemoveStaleTemps(Orvane::FileDataHelper::GetPath(device.PackageIdentifier()));
      break;
  }
  device.SetAppVersion(ORVANE_VERSION);
  // Tests whether a seed was given, not its value, so 0 counts too. Set before the scene loads, so
  // that any draws made there follow it.
  if (options.seed) engine::Random::Shared().Seed(*options.seed);

  platform::AnalyticsClient::Shared().SetAvailable(options.analytics);
  platform::AttributionClient::Shared().SetConversionSource(options.attribution);

  engine::Engine engine;
  if (!options.rideExtras.empty()) engine.Get<RideExtras>() = *RideExtras::Parse(options.rideExtras);
  engine.Get<platform::LocalAdNetwork>().SetFillMode(options.ads);
  engine.Get<platform::LocalNativeAds>().SetFills(options.ads != platform::AdFillMode::NoFill);
  engine.Get<platform::LocalConsent>().SetMode(options.consent);
  engine.Get<platform::RemoteConfigClient>().SetServer(options.remoteConfig);
  Orvane::ScreenOpener::requested = options.openScreen;
  // LoadScene asks for a scene by name, so registration comes first.
  Orvane::MainSceneBuilder::RegisterScenes(engine.scenes());
  engine.scenes().LoadScene("1_MainScene");

  SpriteArt::Register(engine);
  engine::StopSignals::Install();
  std::unique_ptr<engine::Backend> backend;
#ifdef ORVANE_HAVE_WINDOW
  if (!options.headless) {
    engine::SdlBackendOptions window;
    window.window.title = kWindowTitle;
    for (const auto& shot : options.screenshots) window.screenshots.Add(shot);
    window.stats = options.stats;
    backend = engine::SdlBackend::Open(engine, std::move(window));
  }
#else
  if (!options.headless) engine::Log::Warning("This build has no window; running headless.");
#endif
  // With no one to click them, shown ads close by themselves.
  const bool windowed = backend != nullptr;
  // Still null when headless was chosen, the build has no window, or no window backend came back
  // from Open.
  if (!backend) backend = std::make_unique<engine::HeadlessBackend>();
  // Waits for the backend, because the presenter has to know whether anyone can click.
  engine.Get<platform::LocalAdNetwork>().SetPresenter(std::make_unique<platform::PlaceholderAdPresenter>(!windowed));
  // The script follows unscaled time, so a paused or slowed game does not hold its input back.
  engine::FrameLoop(engine, *backend).Run(options.seconds, [&] {
    if (script) script->Feed(engine.input(), engine.time().unscaledTime);
  });
  if (engine::StopSignals::Received()) {
    engine::Log::Info("Stopping on signal " + std::to_string(engine::StopSignals::Signal()) + ".");
  }
  if (!engine.QuitRequested()) engine.Quit();  // the data manager writes what is queued
  return 0;
}
