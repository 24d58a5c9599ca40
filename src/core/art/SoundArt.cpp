/*
 * Synthesises the game's sound effects, engine loop and music in code. Each sound is a function
 * that adds tones, sweeps and noise to a SoundSynth, and MakeClip runs it, levels the result and
 * wraps the samples in a clip. Effects come from a recipe table indexed by sound id, while the two
 * music tracks share Song with different chords and tempos. Clips are made on first request and
 * kept in statics, so later calls return the same ones.
 */
#include "SoundArt.h"

#include <array>
#include <cmath>
#include <functional>

#include "SoundSynth.h"

using Wave = SoundSynth::Wave;

namespace {

// Equal-tempered pitch of a note counted in semitones from A4.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// Semitones from A4, as Note expects: C4 = -9 gives about 261.6 Hz. Adding 12 goes up an octave,
// which Arpeggio and Song rely on.
constexpr int F3 = -16, G3 = -14, A3 = -12, B3 = -10, C4 = -9, D4 = -7, E4 = -5, G4 = -2;
constexpr int C5 = 3, E5 = 7, G5 = 10, C6 = 15, E6 = 19, G6 = 22, C7 = 27;

// Both notes sound together for the full length. The callers keep high about 1.25 times low, close
// to a major third.
void Horn(SoundSynth& s, float length, float low, float high, float volume) {
  s.Tone(0, length, low, volume, Wave::Square, 0.01f);
  s.Tone(0, length, high, volume * 0.8f, Wave::Square, 0.01f);
}

// Notes start step seconds apart and each lasts hold, so they overlap when hold is longer. The
// last ends at (count - 1) * step + hold, which must fit the recipe's seconds: Finish_Task ends at
// 3 * 0.08 + 0.3 = 0.54 of 0.6.
void Arpeggio(SoundSynth& s, std::initializer_list<int> notes, float step, float hold, float volume) {
  float at = 0;
  for (int n : notes) {
    s.Tone(at, hold, Note(n), volume, Wave::Triangle, 0.004f, hold * 0.5f);
    // A quieter sine an octave up brightens the start of the note.
    s.Tone(at, hold, Note(n + 12), volume * 0.3f, Wave::Sine, 0.004f, hold * 0.3f);
    at += step;
  }
}

struct EffectRecipe {
  const char* name;
  float seconds;
  std::function<void(SoundSynth&)> make;
};

// The position in the table is the sound id that Effect takes, so moving an entry changes which
// sound an id plays. An entry left out at the end would hold an empty function, which throws when
// MakeClip calls it.
const std::array<EffectRecipe, SoundArt::kEffectCount>& Recipes() {
  static const std::array<EffectRecipe, SoundArt::kEffectCount> recipes = {{
      {"CLick", 0.06f, [](SoundSynth& s) { s.Tone(0, 0.05f, 1500, 0.8f, Wave::Sine, 0.001f, 0.012f); s.Noise(0, 0.01f, 0.3f, 0, 0.003f); }},
      {"Tick", 0.04f, [](SoundSynth& s) { s.Tone(0, 0.035f, 2200, 0.7f, Wave::Sine, 0.001f, 0.008f); }},
      {"Tack", 0.05f, [](SoundSynth& s) { s.Tone(0, 0.045f, 1200, 0.7f, Wave::Triangle, 0.001f, 0.01f); }},
      {"Purchase", 0.5f, [](SoundSynth& s) { s.Noise(0, 0.08f, 0.4f, 0.2f, 0.03f); Arpeggio(s, {C6, G6}, 0.09f, 0.35f, 0.6f); }},
      {"BikeHorn", 0.5f, [](SoundSynth& s) { Horn(s, 0.5f, 420, 525, 0.5f); }},
      {"HornCrash1", 0.6f, [](SoundSynth& s) { Horn(s, 0.6f, 350, 440, 0.5f); }},
      {"HornCrash2", 0.8f, [](SoundSynth& s) { Horn(s, 0.8f, 300, 378, 0.5f); }},
      {"Crash", 1.0f, [](SoundSynth& s) {
         s.Noise(0, 1.0f, 0.9f, 0.3f, 0.25f);
         s.Noise(0, 0.6f, 0.8f, 0.97f, 0.2f);
         // A falling low sweep gives the thump under the first 0.3 seconds of noise.
         s.Sweep(0, 0.3f, 120, 40, 0.7f);
       }},
      {"NearMiss", 0.45f, [](SoundSynth& s) { s.Noise(0, 0.45f, 0.7f, 0.85f, 0.15f); s.Sweep(0, 0.3f, 900, 300, 0.2f); }},
      {"Finish_Task", 0.6f, [](SoundSynth& s) { Arpeggio(s, {C5, E5, G5, C6}, 0.08f, 0.3f, 0.5f); }},
      {"Victory", 1.6f, [](SoundSynth& s) {
         Arpeggio(s, {C5, E5, G5}, 0.14f, 0.3f, 0.45f);
         // The chord enters at 0.42 = 3 * 0.14, just where a fourth arpeggio note would fall, and
         // ends at 1.57, inside the 1.6 seconds.
         for (int n : {C5, E5, G5, C6}) s.Tone(0.42f, 1.15f, Note(n), 0.25f, Wave::Saw, 0.02f, 0.6f);
       }},
      {"CompleteUI", 0.35f, [](SoundSynth& s) { Arpeggio(s, {G5, C6}, 0.1f, 0.25f, 0.5f); }},
      {"CountDown3to1", 0.25f, [](SoundSynth& s) { s.Tone(0, 0.22f, 880, 0.6f, Wave::Square, 0.002f, 0.15f); }},
      {"CountDownGo", 0.6f, [](SoundSynth& s) { s.Tone(0, 0.55f, 1320, 0.6f, Wave::Square, 0.002f, 0.3f); }},
      {"LevelUp", 1.0f, [](SoundSynth& s) { s.Sweep(0, 0.4f, 300, 1200, 0.3f, Wave::Triangle); Arpeggio(s, {C6, E6, G6, C7}, 0.1f, 0.45f, 0.4f); }},
      {"Mode_Select", 0.14f, [](SoundSynth& s) { s.Sweep(0, 0.12f, 660, 990, 0.5f, Wave::Triangle); }},
      {"Mode_Appear", 0.3f, [](SoundSynth& s) { s.Noise(0, 0.3f, 0.4f, 0.9f, 0.12f); s.Sweep(0, 0.25f, 400, 800, 0.2f); }},
      {"Receive", 0.7f, [](SoundSynth& s) { Arpeggio(s, {E6, G6, C7, G6, C7}, 0.07f, 0.3f, 0.35f); }},
      {"Spin_Spin", 2.0f, [](SoundSynth& s) {
         float at = 0, gap = 0.05f;
         // Stopping at 1.95 leaves room for a whole 0.03 tick before the clip ends. The gap grows
         // from 0.05 to about 0.12 over the spin.
         while (at < 1.95f) {
           s.Tone(at, 0.03f, 1800, 0.5f, Wave::Triangle, 0.001f, 0.008f);
           at += gap;
           gap *= 1.04f;  // the wheel slows down
         }
       }},
      {"Spin_Flash", 0.5f, [](SoundSynth& s) { for (int n : {C6, E6, G6}) s.Tone(0, 0.5f, Note(n), 0.25f, Wave::Sine, 0.003f, 0.2f); }},
      {"Upgrade_Bike", 0.8f, [](SoundSynth& s) { s.Sweep(0, 0.5f, 200, 900, 0.35f, Wave::Saw); Arpeggio(s, {G5, C6, E6}, 0.12f, 0.4f, 0.3f); }},
      {"Buy_Success", 0.45f, [](SoundSynth& s) { Arpeggio(s, {E6, C7}, 0.08f, 0.35f, 0.5f); }},
      {"UI_Revive", 0.8f, [](SoundSynth& s) {
         // Two low beats like a heart's; the rising sweep starts at 0.3, as the second one ends.
         s.Tone(0, 0.12f, 70, 0.8f, Wave::Sine, 0.003f, 0.05f);
         s.Tone(0.18f, 0.12f, 70, 0.8f, Wave::Sine, 0.003f, 0.05f);
         s.Sweep(0.3f, 0.5f, 300, 900, 0.3f, Wave::Triangle);
       }},
      {"End_Wheelie", 0.25f, [](SoundSynth& s) { s.Sweep(0, 0.2f, 110, 45, 0.8f); s.Noise(0, 0.08f, 0.4f, 0.9f, 0.03f); }},
      {"HornBOT", 0.45f, [](SoundSynth& s) { Horn(s, 0.45f, 330, 415, 0.5f); }},
  }};
  return recipes;
}

engine::AudioClipPtr MakeClip(const char* name, float seconds, const std::function<void(SoundSynth&)>& make,
                              float peak) {
  SoundSynth synth(seconds);
  make(synth);
  // Levelling waits until every layer is mixed, so the volumes in a recipe matter mainly relative
  // to each other.
  synth.Normalize(peak);
  return engine::AudioClip::Make(name, synth.Take(), SoundSynth::kSampleRate);
}

// One second of a twin-cylinder engine at 3000 revs a minute: firing at 50 Hz with its
// harmonics, every partial a whole number of cycles long so the loop has no seam.
void EngineLoop(SoundSynth& s) {
  const float harmonics[] = {1, 0.6f, 0.45f, 0.25f, 0.2f, 0.12f};
  // The partials run from 50 to 300 Hz, sines and saws in turn. EngineNote asks for a clip of this
  // same one second; with another length, each frequency times that length must still be a whole
  // number.
  for (int h = 0; h < 6; ++h) s.Tone(0, 1.0f, 50.0f * (h + 1), harmonics[h], h % 2 ? Wave::Saw : Wave::Sine, 0, 0);
  s.Tone(0, 1.0f, 25, 0.4f, Wave::Triangle, 0, 0);  // the crank's half-speed rumble
}

// Four bars of 4/4 at the given tempo over a chord progression, with bass, pads and drums.
void Song(SoundSynth& s, float beatsPerMinute, const int (&chords)[4][3], bool driving) {
  // At 100 beats a minute a beat lasts 0.6 seconds and the four bars 9.6.
  float beat = 60.0f / beatsPerMinute;
  for (int bar = 0; bar < 4; ++bar) {
    float barStart = bar * 4 * beat;
    const int* chord = chords[bar];
    // The pad stops 0.02 seconds short of the bar, which parts it from the next chord.
    for (int n = 0; n < 3; ++n) s.Tone(barStart, 4 * beat - 0.02f, Note(chord[n]), 0.12f, Wave::Triangle, 0.08f, 0);
    // Driving songs play the bass on every half beat, others on every beat.
    for (int b = 0; b < (driving ? 8 : 4); ++b) {
      float at = barStart + b * beat * (driving ? 0.5f : 1.0f);
      // The bass is the chord's first note two octaves down, so each chord must list its root
      // first. At 0.45 of a beat it ends before the next one even at half-beat spacing.
      s.Tone(at, beat * 0.45f, Note(chord[0] - 24), 0.35f, driving ? Wave::Saw : Wave::Sine, 0.005f, beat * 0.3f);
    }
    for (int b = 0; b < 4; ++b) {
      float at = barStart + b * beat;
      s.Sweep(at, 0.12f, 120, 45, 0.6f);  // kick
      // Beats count from 0, so the snare falls on the second and fourth.
      if (b % 2 == 1) s.Noise(at, 0.15f, 0.35f, 0.3f, 0.05f);  // snare
      s.Noise(at + beat * 0.5f, 0.04f, 0.15f, 0, 0.01f);  // hi-hat
    }
    // A little melody over the chord, from its notes an octave up.
    for (int m = 0; m < 4; ++m) {
      // The starting note shifts with the bar: bar 0 plays chord notes 0, 1, 2, 0 and bar 1 plays
      // 1, 2, 0, 1.
      int note = chord[(bar + m) % 3] + 12;
      s.Tone(barStart + m * beat, beat * 0.9f, Note(note), 0.12f, Wave::Square, 0.01f, beat * 0.5f);
    }
  }
}

}  // namespace

engine::AudioClipPtr SoundArt::Effect(int soundId) {
  // Ids outside the table give a null pointer, so callers must be ready for one.
  if (soundId < 0 || soundId >= kEffectCount) return nullptr;
  // The first valid request synthesises every effect at once, so it costs far more than later
  // ones, which only copy a pointer.
  static const std::array<engine::AudioClipPtr, kEffectCount> clips = [] {
    std::array<engine::AudioClipPtr, kEffectCount> made;
    for (int i = 0; i < kEffectCount; ++i) {
      const EffectRecipe& r = Recipes()[i];
      made[i] = MakeClip(r.name, r.seconds, r.make, 0.8f);
    }
    return made;
  }();
  return clips[soundId];
}

engine::AudioClipPtr SoundArt::EngineNote() {
  static const engine::AudioClipPtr clip = MakeClip("EngineNote", 1.0f, EngineLoop, 0.6f);
  return clip;
}

engine::AudioClipPtr SoundArt::MenuMusic() {
  // Static, so that the lambda can use the chords without a capture.
  static const int chords[4][3] = {{C4, E4, G4}, {A3, C4, E4}, {F3, A3, C4}, {G3, B3, D4}};
  // The length is 4 bars of 4 beats at the tempo given to Song; change both tempos together, or
  // the clip and the music no longer end at the same point.
  static const engine::AudioClipPtr clip = MakeClip(
      "MenuMusic", 4 * 4 * 60.0f / 100, [](SoundSynth& s) { Song(s, 100, chords, false); }, 0.5f);
  return clip;
}

engine::AudioClipPtr SoundArt::RideMusic() {
  static const int chords[4][3] = {{A3, C4, E4}, {F3, A3, C4}, {C4, E4, G4}, {G3, B3, D4}};
  // Here 16 beats at 128 a minute make 7.5 seconds, and the same tempo is passed to Song.
  static const engine::AudioClipPtr clip = MakeClip(
      "RideMusic", 4 * 4 * 60.0f / 128, [](SoundSynth& s) { Song(s, 128, chords, true); }, 0.5f);
  return clip;
}
