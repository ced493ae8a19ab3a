#pragma once
// The games' sound effects, synthesized: short tones, each number its own
// figure, so the player can tell a right answer from a dropped piece by ear.

#include <cstdint>
#include <string>
#include <vector>

namespace discmaker {

enum class Wave { Sine, Triangle, Square, Noise };

// One note of an effect: a tone gliding from startHz to endHz, shaped by a
// short attack and an exponential decay.
struct Note {
    double startHz;
    double endHz;
    int durationMs;
    Wave wave = Wave::Sine;
    double volume = 0.6;  // 0..1 of full scale
    int gapMs = 0;        // silence after the note
};

inline constexpr int kEffectSampleRate = 22050;

// The numbers of the effects the games play.
const std::vector<int>& soundEffectNumbers();
// The figure of effect n; an unknown number throws.
const std::vector<Note>& soundEffectRecipe(int number);

// 16-bit mono PCM samples of the notes played one after the other.
std::vector<std::int16_t> synthesize(const std::vector<Note>& notes, int sampleRate);

// A RIFF/WAVE file (PCM, 16 bits, one channel).
std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace discmaker
