#include "discmaker/sounds.h"

#include "platform/error.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace discmaker {

namespace {

// C major around the fifth octave, named for readability of the recipes.
constexpr double C4 = 261.63, E4b = 311.13, G4 = 392.00, A4 = 440.00, C5 = 523.25, D5 = 587.33,
                 E5 = 659.25, G5 = 783.99, C6 = 1046.50, E6 = 1318.51, G6 = 1567.98;

const std::map<int, std::vector<Note>>& recipes() {
    static const std::map<int, std::vector<Note>> table = {
        // a plain soft chime
        {1, {{A4 * 2, A4 * 2, 140, Wave::Sine, 0.5}}},
        // a new game or the keyboard opens: a rising arpeggio
        {3, {{C5, C5, 80, Wave::Triangle, 0.55}, {E5, E5, 80, Wave::Triangle, 0.55},
             {G5, G5, 140, Wave::Triangle, 0.55}}},
        // a few seconds left: two short warning beeps
        {4, {{E5, E5, 90, Wave::Triangle, 0.5, 70}, {E5, E5, 90, Wave::Triangle, 0.5}}},
        // the time is up: a falling low tone
        {5, {{A4, A4 / 2, 420, Wave::Triangle, 0.6}}},
        // next question asked for: a quick upward sweep
        {43, {{300, 900, 160, Wave::Sine, 0.5}}},
        // a letter already in use: a low buzz
        {55, {{180, 170, 220, Wave::Square, 0.3}}},
        // the next question arrives: two gentle notes
        {56, {{D5, D5, 110, Wave::Sine, 0.5, 20}, {G5, G5, 180, Wave::Sine, 0.5}}},
        // a symbol selected: a light tick
        {61, {{1800, 1200, 45, Wave::Triangle, 0.45}}},
        // a letter placed or cleared: a soft pop
        {62, {{900, 600, 80, Wave::Sine, 0.55}}},
        // a new piece in the tray
        {75, {{C5, C5, 110, Wave::Triangle, 0.45}}},
        // a drag begins: a short lift
        {76, {{400, 650, 90, Wave::Sine, 0.45}}},
        // a piece dropped on a free cell: a firm knock
        {77, {{G5, G4, 110, Wave::Triangle, 0.6}}},
        // a piece sent back: a sinking tone
        {78, {{320, 190, 160, Wave::Sine, 0.5}}},
        // a letter revealed: a sparkle
        {90, {{E6, E6, 70, Wave::Sine, 0.4, 10}, {G6, G6, 110, Wave::Sine, 0.4}}},
        // right answer, puzzle solved, time out of the word game: a bright triad
        {411, {{C5, C5, 100, Wave::Triangle, 0.55}, {E5, E5, 100, Wave::Triangle, 0.55},
               {G5, G5, 100, Wave::Triangle, 0.55}, {C6, C6, 260, Wave::Triangle, 0.55}}},
        // wrong answer, game over: a soft falling minor figure
        {421, {{G4, G4, 150, Wave::Triangle, 0.5}, {E4b, E4b, 150, Wave::Triangle, 0.5},
               {C4, C4 * 0.97, 320, Wave::Triangle, 0.5}}},
    };
    return table;
}

double oscillator(Wave wave, double phase, std::uint32_t& noiseState) {
    const double x = phase - std::floor(phase);  // 0..1 of the period
    switch (wave) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi * x);
    case Wave::Triangle: return 4 * std::abs(x - 0.5) - 1;
    case Wave::Square: return x < 0.5 ? 1.0 : -1.0;
    case Wave::Noise:
        noiseState = noiseState * 1664525u + 1013904223u;
        return static_cast<double>(noiseState >> 8) / double(1u << 23) - 1.0;
    }
    return 0;
}

void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

const std::vector<int>& soundEffectNumbers() {
    static const std::vector<int> numbers = [] {
        std::vector<int> n;
        for (const auto& [k, v] : recipes()) n.push_back(k);
        return n;
    }();
    return numbers;
}

const std::vector<Note>& soundEffectRecipe(int number) {
    const auto it = recipes().find(number);
    if (it == recipes().end())
        throw platform::Error(platform::ErrorKind::General,
                              "No sound effect " + std::to_string(number));
    return it->second;
}

std::vector<std::int16_t> synthesize(const std::vector<Note>& notes, int sampleRate) {
    std::vector<std::int16_t> samples;
    std::uint32_t noise = 12345;
    for (const Note& note : notes) {
        const int count = note.durationMs * sampleRate / 1000;
        const int attack = std::max(1, sampleRate * 4 / 1000);  // 4 ms: no click
        double phase = 0;
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / count;
            // Exponential glide sounds even across octaves.
            const double hz = note.startHz * std::pow(note.endHz / note.startHz, t);
            phase += hz / sampleRate;
            const double envelope =
                std::min(1.0, static_cast<double>(i) / attack) * std::exp(-3.0 * t) *
                std::min(1.0, static_cast<double>(count - i) / attack);
            const double value = oscillator(note.wave, phase, noise) * envelope * note.volume;
            samples.push_back(static_cast<std::int16_t>(std::clamp(value, -1.0, 1.0) * 32000));
        }
        samples.insert(samples.end(), static_cast<std::size_t>(note.gapMs * sampleRate / 1000), 0);
    }
    // A few milliseconds of silence at the end let players close cleanly.
    samples.insert(samples.end(), static_cast<std::size_t>(sampleRate / 100), 0);
    return samples;
}

std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    putLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);                                        // fmt chunk size
    putLe(out, 1, 2);                                         // PCM
    putLe(out, 1, 2);                                         // one channel
    putLe(out, static_cast<std::uint32_t>(sampleRate), 4);    // samples a second
    putLe(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes a second
    putLe(out, 2, 2);                                         // block align
    putLe(out, 16, 2);                                        // bits a sample
    out += "data";
    putLe(out, dataBytes, 4);
    for (std::int16_t s : samples) putLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace discmaker
