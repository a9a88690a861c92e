/*
 * Builds sound samples from a clip name by arithmetic alone, with no state kept between calls. The
 * lowercased name is searched for known words, which select a list of voices for an effect or a
 * mood for a looping track; a name without a match gets one derived from its hash. Render adds
 * each voice into a mono float buffer, and ToStereo levels the result and converts it to
 * interleaved 16-bit samples. The hash also seeds the noise.
 */
#include "platform/desktop/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace ravenmark {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kRate = SynthSound::kSampleRate;

// EffectVoices picks one of the first four by number for an unknown name, so Noise has to stay
// last.
enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One sounding part of an effect: a pitch that slides from `startHz` to `endHz`, a fast attack
// and an exponential decay.
struct Voice {
    // Recipes fill these fields by position, so their order must not change: {Noise, 1800, 600, 0,
    // 0.18, 14, 0.6} slides from 1800 to 600 Hz, starts at once and lasts 0.18 seconds.
    Wave wave = Wave::Sine;
    float startHz = 440, endHz = 440;
    float delay = 0, duration = 0.2f;
    // The level is multiplied by exp(-decay * t): at 8 it is down to about 37% after 0.125
    // seconds.
    float decay = 8;  // per second
    float gain = 0.5f;
};

// Hashes the name as written, not lowercased: two spellings that differ in case find the same
// recipe but seed different noise.
uint64_t NameHash(std::string_view name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

struct Noise {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, and the low bits of such a generator repeat
        // quickly. The result runs from -1 to just below 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

float Oscillate(Wave wave, float phase, Noise& noise) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * kPi * p);
        case Wave::Triangle:
            return 4 * std::fabs(p - 0.5f) - 1;
        case Wave::Square:
            return p < 0.5f ? 0.6f : -0.6f;
        case Wave::Saw:
            return (2 * p - 1) * 0.7f;
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

// Mixes the voice into `out` on top of what is there, so voices can overlap; the buffer only
// grows, and its new part starts silent.
void Render(const Voice& v, std::vector<float>& out, uint32_t seed) {
    const size_t start = static_cast<size_t>(v.delay * kRate);
    const size_t length = static_cast<size_t>(v.duration * kRate);
    if (out.size() < start + length) out.resize(start + length, 0.0f);
    Noise noise{seed};
    float phase = 0, smoothed = 0;
    for (size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float k = t / v.duration;
        // The slide covers equal ratios in equal times, as the ear hears pitch: 400 to 1200 Hz is
        // at about 693 Hz halfway, not 800. Both frequencies must be above zero.
        const float hz = v.startHz == v.endHz ? v.startHz : v.startHz * std::pow(v.endHz / v.startHz, k);
        // Phase is summed sample by sample; computing it as hz * t would give a wrong pitch during
        // a slide.
        phase += hz / kRate;
        float s = Oscillate(v.wave, phase, noise);
        if (v.wave == Wave::Noise) {
            // Noise is softened by a one-pole filter whose cut-off follows the voice's pitch.
            const float a = std::min(1.0f, hz / 4000.0f);
            // A pitch of 600 Hz gives a = 0.15 and a dull hiss; from 4000 Hz up a is 1 and the
            // noise passes unfiltered.
            smoothed += a * (s - smoothed);
            s = smoothed;
        }
        // The 4 ms fade-in and the 10 ms fade-out below keep the voice from clicking, since the
        // decay alone may leave it well above zero at its end.
        const float attack = std::min(1.0f, t / 0.004f);
        const float release = std::min(1.0f, (v.duration - t) / 0.01f);
        out[start + i] += s * v.gain * attack * release * std::exp(-v.decay * t);
    }
}

// The first matching word wins, so the order of the tests matters. "damagedSound" becomes
// "damagedsound", fails the first two tests and stops at "damaged".
std::vector<Voice> EffectVoices(std::string_view clip) {
    const std::string n = Lower(clip);
    auto has = [&n](const char* word) { return n.find(word) != std::string::npos; };
    using W = Wave;
    if (has("damagedeffect"))
        return {{W::Noise, 1800, 600, 0, 0.18f, 14, 0.6f}, {W::Triangle, 320, 140, 0, 0.16f, 12, 0.4f}};
    if (has("cri"))
        return {{W::Noise, 6000, 1500, 0, 0.12f, 18, 0.6f},
                {W::Square, 900, 180, 0, 0.22f, 10, 0.4f},
                {W::Sine, 90, 50, 0, 0.25f, 8, 0.6f}};
    if (has("damaged") || has("hit"))
        return {{W::Noise, 2500, 400, 0, 0.12f, 20, 0.6f}, {W::Sine, 180, 60, 0, 0.18f, 14, 0.7f}};
    if (has("dodge") || has("miss")) return {{W::Noise, 600, 3500, 0, 0.22f, 6, 0.35f}};
    if (has("block"))
        return {{W::Sine, 523, 520, 0, 0.35f, 9, 0.4f},
                {W::Sine, 1387, 1380, 0, 0.3f, 12, 0.3f},
                {W::Noise, 5000, 2000, 0, 0.05f, 40, 0.3f}};
    if (has("die")) return {{W::Saw, 420, 55, 0, 0.7f, 3, 0.4f}, {W::Noise, 800, 200, 0, 0.5f, 5, 0.25f}};
    // Tested before "buff", since "debuff" contains that word and would otherwise get the rising
    // sound.
    if (has("debuff"))
        return {{W::Square, 700, 180, 0, 0.35f, 5, 0.3f}, {W::Square, 466, 120, 0.05f, 0.3f, 6, 0.2f}};
    if (has("buff"))
        return {{W::Triangle, 400, 1200, 0, 0.35f, 4, 0.45f}, {W::Sine, 800, 2400, 0.08f, 0.3f, 6, 0.2f}};
    if (has("recovery") || has("heal"))
        return {{W::Sine, 660, 660, 0, 0.5f, 5, 0.35f},
                {W::Sine, 990, 990, 0.07f, 0.45f, 5, 0.3f},
                {W::Sine, 1320, 1320, 0.14f, 0.4f, 6, 0.2f}};
    if (has("resist"))
        return {{W::Triangle, 260, 240, 0, 0.18f, 10, 0.5f}, {W::Triangle, 195, 180, 0.09f, 0.18f, 10, 0.4f}};
    if (has("invincib"))
        return {{W::Sine, 1568, 1568, 0, 0.12f, 8, 0.3f},
                {W::Sine, 2093, 2093, 0.1f, 0.12f, 8, 0.3f},
                {W::Sine, 1568, 1568, 0.2f, 0.12f, 8, 0.3f},
                {W::Sine, 2637, 2637, 0.3f, 0.3f, 6, 0.3f}};
    if (has("levelup") || has("success"))
        return {{W::Triangle, 523, 523, 0, 0.15f, 6, 0.4f},
                {W::Triangle, 659, 659, 0.1f, 0.15f, 6, 0.4f},
                {W::Triangle, 784, 784, 0.2f, 0.15f, 6, 0.4f},
                {W::Triangle, 1047, 1047, 0.3f, 0.4f, 4, 0.45f}};
    if (has("battleresult"))
        return {{W::Square, 392, 392, 0, 0.2f, 4, 0.25f},
                {W::Square, 523, 523, 0.15f, 0.2f, 4, 0.25f},
                {W::Square, 659, 659, 0.3f, 0.6f, 2, 0.25f},
                {W::Triangle, 131, 131, 0.3f, 0.6f, 2, 0.4f}};
    if (has("positive"))
        return {{W::Sine, 784, 784, 0, 0.12f, 8, 0.4f}, {W::Sine, 1175, 1175, 0.09f, 0.25f, 6, 0.4f}};
    if (has("negative") || has("failed"))
        return {{W::Square, 392, 392, 0, 0.15f, 6, 0.25f}, {W::Square, 262, 262, 0.12f, 0.3f, 5, 0.25f}};
    if (has("characteshow") || has("show"))
        return {{W::Noise, 400, 3000, 0, 0.3f, 5, 0.3f}, {W::Sine, 880, 880, 0.2f, 0.4f, 5, 0.35f}};
    if (has("explosion") || has("boom"))
        return {{W::Noise, 3000, 150, 0, 0.6f, 5, 0.7f}, {W::Sine, 110, 40, 0, 0.5f, 6, 0.6f}};
    if (has("bullet") || has("behaviour") || has("swing"))
        return {{W::Noise, 1500, 5000, 0, 0.14f, 12, 0.4f}, {W::Triangle, 600, 300, 0, 0.1f, 14, 0.2f}};
    if (has("button") || has("click")) return {{W::Sine, 1200, 900, 0, 0.06f, 30, 0.45f}};
    // Any other name: a short tone whose pitch, slide and colour come from the name.
    const uint64_t h = NameHash(clip);
    // One of 24 semitone steps from 220 Hz: 12 gives 440 Hz, 23 about 831 Hz.
    const float base = 220.0f * std::pow(2.0f, static_cast<float>(h % 24) / 12.0f);
    const float slide = ((h >> 8) & 1) ? 1.6f : 0.6f;
    const W wave = static_cast<W>((h >> 16) % 4);
    return {{wave, base, base * slide, 0, 0.25f, 8, 0.4f}, {W::Noise, 2000, 800, 0, 0.05f, 30, 0.15f}};
}

SynthSound ToStereo(const std::vector<float>& mono, float spread = 0.0f) {
    SynthSound sound;
    sound.samples.resize(mono.size() * 2);
    float peak = 0;
    for (float s : mono)
        peak = std::max(peak, std::fabs(s));
    // Only turns loud mixes down: a peak of 1.5 gives a gain of 0.6, while a peak of 0.5 is left
    // as it is.
    const float gain = peak > 0.9f ? 0.9f / peak : 1.0f;
    for (size_t i = 0; i < mono.size(); ++i) {
        // The balance sways between the sides once every 4 seconds; a spread of 0 keeps both
        // channels equal.
        const float pan = spread * std::sin(static_cast<float>(i) * 2 * kPi / (kRate * 4.0f));
        const float s = mono[i] * gain;
        sound.samples[2 * i] = static_cast<int16_t>(std::lround(s * (1 - pan) * 32000));
        sound.samples[2 * i + 1] = static_cast<int16_t>(std::lround(s * (1 + pan) * 32000));
    }
    return sound;
}

// The mood of a music track: tempo, the scale its notes come from and a chord progression
// as scale degrees.
struct Mood {
    float bpm;
    float rootHz;
    std::array<int, 7> scale;  // semitones above the root
    std::array<int, 4> chords;
    Wave lead;
    bool drums;
};

Mood MoodOf(std::string_view clip) {
    const std::string n = Lower(clip);
    auto has = [&n](const char* word) { return n.find(word) != std::string::npos; };
    constexpr std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11}, minor{0, 2, 3, 5, 7, 8, 10},
        dorian{0, 2, 3, 5, 7, 9, 10}, lydian{0, 2, 4, 6, 7, 9, 11}, phrygian{0, 1, 3, 5, 7, 8, 10};
    if (has("home")) return {88, 196.0f, major, {0, 5, 3, 4}, Wave::Triangle, false};
    if (has("adventure")) return {120, 220.0f, major, {0, 4, 5, 3}, Wave::Square, true};
    if (has("middle")) return {108, 207.7f, dorian, {0, 3, 6, 4}, Wave::Triangle, true};
    if (has("boss")) return {144, 174.6f, minor, {0, 5, 6, 4}, Wave::Saw, true};
    if (has("dungeon")) return {92, 164.8f, minor, {0, 3, 5, 4}, Wave::Triangle, true};
    if (has("spirit")) return {100, 233.1f, lydian, {0, 1, 4, 0}, Wave::Sine, false};
    if (has("devil")) return {132, 185.0f, phrygian, {0, 1, 6, 1}, Wave::Saw, true};
    const uint64_t h = NameHash(clip);
    // Tempo falls in 96 to 135 and the root in 180 to 239 Hz; the progression starts on the root
    // and ends on the fifth, which leads back to the loop's start.
    return {96.0f + static_cast<float>(h % 40),
            180.0f + static_cast<float>((h >> 8) % 60),
            (h >> 20) & 1 ? major : minor,
            {0, static_cast<int>((h >> 24) % 7), static_cast<int>((h >> 28) % 7), 4},
            Wave::Triangle,
            ((h >> 32) & 1) != 0};
}

float NoteHz(const Mood& m, int degree, int octave) {
    // Brings the degree into 0..6 and moves the rest into octaves: degree 9 is d = 2 one octave
    // up. Adding 7 is needed because % keeps the sign in C++: -1 gives 6, one octave down.
    const int d = ((degree % 7) + 7) % 7;
    const int octaves = octave + (degree - d) / 7;
    return m.rootHz * std::pow(2.0f, static_cast<float>(m.scale[d]) / 12.0f + static_cast<float>(octaves));
}

}  // namespace

SynthSound SynthesiseEffect(std::string_view clip) {
    std::vector<float> mono;
    // Each voice takes the next seed, so two noise voices in one effect don't play the same
    // sequence.
    uint32_t seed = static_cast<uint32_t>(NameHash(clip));
    for (const Voice& v : EffectVoices(clip))
        Render(v, mono, seed++);
    return ToStereo(mono);
}

SynthSound SynthesiseMusic(std::string_view clip) {
    const Mood mood = MoodOf(clip);
    const float beat = 60.0f / mood.bpm;
    constexpr int kBars = 8, kBeatsPerBar = 4;
    // The loop is 32 beats: at 120 bpm a beat is 0.5 seconds, which makes 16 seconds or 705600
    // samples per channel.
    const size_t length = static_cast<size_t>(beat * kBars * kBeatsPerBar * kRate);
    std::vector<float> mix(length, 0.0f);
    uint32_t seed = static_cast<uint32_t>(NameHash(clip));
    // Each voice is rendered into a scratch buffer and folded back modulo the loop length, so a
    // note ringing over the end of the loop continues at its start and the loop has no seam.
    auto add = [&](Voice v) {
        std::vector<float> part;
        Render(v, part, seed++);
        const size_t start = static_cast<size_t>(v.delay * kRate);
        for (size_t i = start; i < part.size(); ++i)
            mix[i % length] += part[i];
    };
    for (int bar = 0; bar < kBars; ++bar) {
        const int chord = mood.chords[bar % 4];
        const float barStart = static_cast<float>(bar * kBeatsPerBar) * beat;
        // Bass on every beat, the chord's root.
        for (int b = 0; b < kBeatsPerBar; ++b)
            add({Wave::Triangle, NoteHz(mood, chord, -1), NoteHz(mood, chord, -1), barStart + b * beat,
                 beat * 0.9f, 3, 0.35f});
        // A pad of the chord's three notes held over the bar.
        for (int i = 0; i < 3; ++i)
            add({Wave::Sine, NoteHz(mood, chord + 2 * i, 0), NoteHz(mood, chord + 2 * i, 0), barStart,
                 beat * kBeatsPerBar, 0.4f, 0.08f});
        // An arpeggio in eighths over the chord, its pattern turned by the bar.
        static constexpr int kPattern[8] = {0, 2, 4, 7, 4, 2, 4, 2};
        // Bar 0 starts at the pattern's first entry, bar 1 at its second with 2, 4, 7, so a chord
        // that returns four bars later gets another figure. The 7 is the chord's root an octave
        // up.
        for (int e = 0; e < 8; ++e) {
            const int degree = chord + kPattern[(e + bar) % 8];
            add({mood.lead, NoteHz(mood, degree, 1), NoteHz(mood, degree, 1), barStart + e * beat / 2,
                 beat / 2, 6, 0.09f});
        }
        if (mood.drums) {
            // A falling low thump on the first and third beats, a noise burst on the others, and a
            // very short high tick halfway to the next beat.
            for (int b = 0; b < kBeatsPerBar; ++b) {
                const float at = barStart + b * beat;
                if (b % 2 == 0)
                    add({Wave::Sine, 120, 45, at, 0.2f, 14, 0.5f});
                else
                    add({Wave::Noise, 3500, 1500, at, 0.15f, 20, 0.25f});
                add({Wave::Noise, 9000, 8000, at + beat / 2, 0.04f, 60, 0.08f});
            }
        }
    }
    return ToStereo(mix, 0.15f);
}

}  // namespace ravenmark
