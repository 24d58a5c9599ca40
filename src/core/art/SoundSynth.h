#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A small synthesiser that writes mono samples (-1..1) into a buffer: the game's sounds are
// made from its tones, sweeps and noise bursts.
class SoundSynth {
 public:
  static constexpr int kSampleRate = 22050;

  enum class Wave { Sine, Square, Saw, Triangle };

  explicit SoundSynth(float seconds);

  // A note at frequency (Hz) from start for length seconds, fading in over attack and out
  // exponentially with the decay time (0: held to the end, then a short release).
  void Tone(float start, float length, float frequency, float volume, Wave wave = Wave::Sine, float attack = 0.005f,
            float decay = 0);
  // A tone gliding from one frequency to another.
  void Sweep(float start, float length, float fromHz, float toHz, float volume, Wave wave = Wave::Sine);
  // Noise, low-passed by smoothing (0 = white, near 1 = rumble), with a decay time.
  void Noise(float start, float length, float volume, float smoothing, float decay);
  // Scales the whole sound so its loudest sample is peak.
  void Normalize(float peak);

  std::vector<float> Take() { return std::move(samples_); }
  const std::vector<float>& samples() const { return samples_; }

 private:
  static float Oscillate(Wave wave, double phase);
  size_t Index(float seconds) const;

  std::vector<float> samples_;
  uint32_t noiseState_ = 0x12345678u;
};
