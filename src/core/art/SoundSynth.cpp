/*
 * Layers waves and filtered noise into one mono buffer whose length the constructor fixes. Tone,
 * Sweep and Noise add to the samples already there, so sounds can overlap and their sum can pass
 * 1; Normalize therefore belongs after the last of them and before Take. Their times become sample
 * positions through Index, which cuts off whatever falls outside the buffer.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kRelease = 0.01f;

}  // namespace

SoundSynth::SoundSynth(float seconds) : samples_(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f) {}

size_t SoundSynth::Index(float seconds) const {
  return std::min(samples_.size(), static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate));
}

// Phase counts in turns and only its fraction matters. Triangle rises from -1 at 0 through 0 at
// 0.25 to 1 at 0.5, then falls back.
float SoundSynth::Oscillate(Wave wave, double phase) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Square: return p < 0.5 ? 0.7f : -0.7f;
    case Wave::Saw: return static_cast<float>(2 * p - 1) * 0.8f;
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
  }
  return 0;
}

void SoundSynth::Tone(float start, float length, float frequency, float volume, Wave wave, float attack, float decay) {
  size_t from = Index(start), to = Index(start + length);
  for (size_t i = from; i < to; ++i) {
    float t = static_cast<float>(i - from) / kSampleRate;
    // The floor under attack keeps an attack of 0 from dividing by zero.
    float envelope = std::min(1.0f, t / std::max(attack, 1e-4f));
    if (decay > 0) envelope *= std::exp(-t / decay);
    envelope *= std::min(1.0f, (length - t) / kRelease);
    samples_[i] += volume * envelope * Oscillate(wave, frequency * t);
  }
}

void SoundSynth::Sweep(float start, float length, float fromHz, float toHz, float volume, Wave wave) {
  size_t from = Index(start), to = Index(start + length);
  double phase = 0;
  for (size_t i = from; i < to; ++i) {
    float t = static_cast<float>(i - from) / kSampleRate;
    float f = fromHz + (toHz - fromHz) * (t / length);
    // The phase is summed because the frequency changes with each sample. Using f * t instead
    // would overshoot: a glide from 100 to 200 Hz would end sounding at 300 Hz.
    phase += f / kSampleRate;
    float envelope = std::min({1.0f, t / 0.005f, (length - t) / kRelease});
    samples_[i] += volume * envelope * Oscillate(wave, phase);
  }
}

void SoundSynth::Noise(float start, float length, float volume, float smoothing, float decay) {
  size_t from = Index(start), to = Index(start + length);
  float filtered = 0;
  for (size_t i = from; i < to; ++i) {
    // The state carries over between calls, so successive bursts differ, yet a new synth repeats
    // the same sequence.
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^23 give 0 to just under 2, hence -1 to just under 1.
    float white = static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    filtered = filtered * smoothing + white * (1 - smoothing);
    float t = static_cast<float>(i - from) / kSampleRate;
    float envelope = std::min({1.0f, t / 0.002f, (length - t) / kRelease}) * (decay > 0 ? std::exp(-t / decay) : 1.0f);
    float gain = 1.0f / std::sqrt(std::max(1e-3f, 1 - smoothing));  // smoothing quietens the noise
    samples_[i] += volume * envelope * filtered * gain;
  }
}

void SoundSynth::Normalize(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // A silent buffer stays as it is; scaling it would divide by zero.
  if (loudest <= 0) return;
  for (float& s : samples_) s *= peak / loudest;
}
