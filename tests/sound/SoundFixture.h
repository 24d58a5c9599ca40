/*
 * Gives the sound tests a running engine whose audio output is recorded instead of played. Tests
 * change volumes through player() and read the results through Heard().
 */
#pragma once
#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

// An engine with one scene, a recording audio output and a data manager holding a new record.
class SoundFixture : public ::testing::Test {
 protected:
  SoundFixture() {
    eng.scenes().Register("Main", [](engine::Scene&) {});
    eng.scenes().LoadScene("Main");
    auto recording = std::make_unique<engine::RecordingAudioOutput>();
    // The raw pointer is taken before ownership moves to the audio system.
    output = recording.get();
    engine::AudioSystem::Current().SetOutput(std::move(recording));
    data = engine::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
  }

  Orvane::PlayerModel& player() { return data->playerModel(); }

  const engine::RecordingAudioOutput::Source& Heard(const engine::AudioSource* source) {
    static const engine::RecordingAudioOutput::Source none;
    const auto* heard = output->Find(source->outputId());
    // This check does not end the test, so an empty record is returned for an unknown source
    // instead of dereferencing null.
    EXPECT_NE(heard, nullptr);
    return heard ? *heard : none;
  }

  engine::Engine eng;
  engine::RecordingAudioOutput* output = nullptr;
  Orvane::DataManager* data = nullptr;
};
