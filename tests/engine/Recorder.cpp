/*
 * Registers the fixture's empty scene before loading it by name.
 */
#include "Recorder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

EngineFixtureBase::EngineFixtureBase() {
  eng.scenes().Register("Main", [](engine::Scene&) {});
  eng.scenes().LoadScene("Main");
}
