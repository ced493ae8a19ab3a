/*
 * Works out when each verse starts in its sura's audio, and makes the audio to fit. A sura is
 * planned either by arithmetic on its verse texts or by counting the samples in its MP3 files, and
 * toneWav or joinedMp3 later turns that plan into sound. An empty files list marks a sura as
 * toned. Because planning and sound are separate steps, both take tone lengths from toneLength and
 * frames from readMp3Frames; a change to either function moves timing and sound together.
 */
#include "discmaker/quran_audio.h"

#include "discmaker/sounds.h"
#include "discmaker/sources.h"

#include "platform/error.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace discmaker {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fault(const std::string& where, const std::string& what) {
    throw platform::Error(platform::ErrorKind::General, where + ": " + what);
}

struct FrameHeader {
    int length = 0;  // bytes, header included
    int sampleRate = 0;
    int samples = 0;  // a channel
    // Bytes of side information after the header and any CRC; isInfoFrame skips them to reach the
    // tag.
    int sideInfo = 0;
    bool crc = false;
};

// A Layer III frame header at p, or length 0.
FrameHeader parseHeader(const unsigned char* p) {
    // Every refusal below returns h with length still 0, which readMp3Frames turns away. The
    // caller must have four readable bytes at p.
    FrameHeader h;
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return h;
    const int version = (p[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = (p[1] >> 1) & 3;    // 1: Layer III
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    // Bitrate index 0 is the free format, whose frame length the header does not give, so it is
    // refused along with other layers and reserved values.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return h;
    static const int kMpeg1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kMpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int kRates[] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int bitrate = (mpeg1 ? kMpeg1 : kMpeg2)[bitrateIndex] * 1000;
    h.sampleRate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    const int padding = (p[2] >> 1) & 1;
    h.samples = mpeg1 ? 1152 : 576;
    // The division rounds down and the padding byte makes up the difference: MPEG-1 at 128 kbit/s
    // and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes, or 418 padded.
    h.length = (mpeg1 ? 144 : 72) * bitrate / h.sampleRate + padding;
    const bool mono = (p[3] >> 6) == 3;
    h.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    h.crc = (p[1] & 1) == 0;
    return h;
}

bool isInfoFrame(std::string_view frame, const FrameHeader& h) {
    // For MPEG-1 stereo without a CRC this is 4 + 32 = 36, the place where VBRI is looked for
    // whatever the side information. Both offsets are held to the frame's size because substr
    // throws beyond the end.
    const std::size_t at = 4 + (h.crc ? 2 : 0) + static_cast<std::size_t>(h.sideInfo);
    const std::string_view tag = frame.substr(std::min(frame.size(), at), 4);
    return tag == "Xing" || tag == "Info" || frame.substr(std::min<std::size_t>(frame.size(), 36), 4) == "VBRI";
}

std::string threeDigits(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", n);
    return b;
}

// Counts letters without their vowel marks, which begin at U+064B, just past the range, so marks
// do not lengthen a tone. U+0671, the alef wasla, lies outside the range and is tested by itself.
int letterCount(const std::string& utf8) {
    int n = 0;
    for (const QChar c : QString::fromStdString(utf8)) {
        const char16_t u = c.unicode();
        if ((u >= 0x0621 && u <= 0x064A) || u == 0x0671) ++n;
    }
    return n;
}

// The toned timing: a lead-in, then per verse a tone of 180 ms and 3 ms a
// letter (at most 1.5 s) and a pause.
constexpr int kLeadIn = 300;
constexpr int kPause = 220;
constexpr int kTail = 200;
// 20 letters give 180 + 60 = 240 ms, and the cap is reached at 440 letters. toneWav calls this
// again instead of reading lengths from the plan, so both must see the same verse text.
int toneLength(const std::string& verse) { return std::clamp(180 + 3 * letterCount(verse), 180, 1500); }

// G A C D E, the five notes the verses step through.
constexpr double kScale[] = {392.00, 440.00, 523.25, 587.33, 659.25};

SuraRecitation tonedSura(const Quran& q, int sura) {
    SuraRecitation r;
    int t = kLeadIn;
    const int first = q.suraFirst[static_cast<std::size_t>(sura - 1)];
    for (int a = 0; a < q.suraCount[static_cast<std::size_t>(sura - 1)]; ++a) {
        // Recorded before t passes the tone and its pause: if verse 1 has 20 letters, verse 2
        // starts at 300 + 240 + 220 = 760.
        r.verseStart.push_back(t);
        t += toneLength(q.verses[static_cast<std::size_t>(first + a - 1)]) + kPause;
    }
    // t already includes the last verse's pause, so the sura ends in 220 + 200 = 420 ms of
    // silence.
    r.length = t + kTail;
    return r;
}

}  // namespace

Mp3Frames readMp3Frames(std::string_view data, const std::string& where) {
    Mp3Frames out;
    std::size_t pos = 0;
    // An ID3v2 tag at the start: ten bytes of header, a syncsafe size, and
    // a footer of ten more when its flag says so.
    if (data.size() >= 10 && data.substr(0, 3) == "ID3") {
        // A syncsafe byte carries seven bits: size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so
        // without a footer the search starts at byte 267.
        const auto b = [&](std::size_t i) { return static_cast<unsigned char>(data[i]) & 0x7F; };
        pos = 10 + ((b(6) << 21) | (b(7) << 14) | (b(8) << 7) | b(9)) +
              ((static_cast<unsigned char>(data[5]) & 0x10) ? 10 : 0);
    }
    bool first = true;
    while (pos + 4 <= data.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(data.data() + pos);
        const FrameHeader h = parseHeader(p);
        // Catches both a refused header, whose length is 0, and a last frame cut short by the end
        // of the data. Closing tags are looked for only here, where no whole frame fits.
        if (h.length < 4 + h.sideInfo || pos + static_cast<std::size_t>(h.length) > data.size()) {
            if (data.substr(pos, 3) == "TAG" || data.substr(pos, 8) == "APETAGEX") break;
            ++pos;  // not a frame: look for the next sync
            continue;
        }
        const std::string_view frame = data.substr(pos, static_cast<std::size_t>(h.length));
        pos += static_cast<std::size_t>(h.length);
        // Only the first frame found can be the information frame. Counting its samples would push
        // every later start back by one frame.
        if (first && isInfoFrame(frame, h)) {
            first = false;
            continue;
        }
        first = false;
        if (out.sampleRate && out.sampleRate != h.sampleRate)
            fault(where, "frames of " + std::to_string(out.sampleRate) + " and " + std::to_string(h.sampleRate) + " Hz");
        out.sampleRate = h.sampleRate;
        out.samples += h.samples;
        out.bytes.append(frame);
    }
    if (out.samples == 0) fault(where, "no MPEG audio frames");
    return out;
}

RecitationPlan tonePlan(const Quran& q) {
    RecitationPlan plan;
    for (int s = 1; s <= kSuras; ++s) plan.suras.push_back(tonedSura(q, s));
    return plan;
}

RecitationPlan folderPlan(const Quran& q, const fs::path& folder) {
    if (!fs::is_directory(folder)) fault(folder.string(), "not a folder of recitation files");
    RecitationPlan plan;
    auto fileOf = [&](int sura, int ayah) { return folder / (threeDigits(sura) + threeDigits(ayah) + ".mp3"); };
    const fs::path basmala = fileOf(1, 1);
    for (int s = 1; s <= kSuras; ++s) {
        const int count = q.suraCount[static_cast<std::size_t>(s - 1)];
        std::vector<fs::path> files;
        fs::path missing;
        for (int a = 1; a <= count; ++a) {
            const fs::path f = fileOf(s, a);
            if (fs::exists(f)) files.push_back(f);
            else if (missing.empty()) missing = f;
        }
        // Must come before the test of missing, which is also set when the sura has no files at
        // all.
        if (files.empty()) {
            plan.warnings.push_back("recitation of sura " + std::to_string(s) + ": no files in " + folder.string() +
                                    ", toned");
            plan.suras.push_back(tonedSura(q, s));
            continue;
        }
        if (!missing.empty()) fault(missing.string(), "missing (sura " + std::to_string(s) + " is partly there)");

        SuraRecitation r;
        // Published sets record the basmala once, as verse 1 of the first
        // sura; it is said before every sura but the ninth.
        const bool withBasmala = s != 1 && s != 9 && fs::exists(basmala);
        if (withBasmala) r.files.push_back(basmala);
        r.files.insert(r.files.end(), files.begin(), files.end());
        std::int64_t samples = 0;
        int rate = 0;
        for (std::size_t i = 0; i < r.files.size(); ++i) {
            const Mp3Frames m = readMp3Frames(readFileBytes(r.files[i]), r.files[i].string());
            if (rate && m.sampleRate != rate)
                fault(r.files[i].string(), "recorded at " + std::to_string(m.sampleRate) + " Hz, the sura's other files at " +
                                               std::to_string(rate));
            rate = m.sampleRate;
            // A basmala joined in front gets no start of its own, so verse 1 starts where it ends
            // and verseStart keeps one entry a verse. Times come from the running sample total, so
            // rounding does not add up: 115200 samples at 44100 Hz give 2612 ms.
            if (!withBasmala || i > 0) r.verseStart.push_back(static_cast<int>(samples * 1000 / rate));
            samples += m.samples;
        }
        r.length = static_cast<int>(samples * 1000 / rate);
        plan.suras.push_back(std::move(r));
    }
    return plan;
}

std::string toneWav(const Quran& q, int sura, const SuraRecitation& r) {
    const double rate = kToneSampleRate;
    // Begins as silence, 16 samples a millisecond; the lead-in, pauses and tail are simply the
    // parts no tone is written over.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::llround(r.length * rate / 1000)), 0);
    const int first = q.suraFirst[static_cast<std::size_t>(sura - 1)];
    for (std::size_t a = 0; a < r.verseStart.size(); ++a) {
        const int ms = toneLength(q.verses[static_cast<std::size_t>(first - 1) + a]);
        const double hz = kScale[a % std::size(kScale)];
        const auto start = static_cast<std::size_t>(std::llround(r.verseStart[a] * rate / 1000));
        const auto count = static_cast<std::size_t>(std::llround(ms * rate / 1000));
        // Fades of 25 and 90 ms fit inside the shortest tone, 180 ms, without overlapping. They
        // bring both ends down to near silence, so the tones do not click.
        const double attack = 0.025 * rate, release = 0.09 * rate;
        for (std::size_t i = 0; i < count && start + i < samples.size(); ++i) {
            const double t = static_cast<double>(i);
            double env = std::exp(-0.8 * t / rate);
            if (t < attack) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
            const double left = static_cast<double>(count - i);
            if (left < release) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
            const double phase = 2 * std::numbers::pi * hz * t / rate;
            // The magnitude stays within 0.22 * 1.15 = 0.253, about 8096 after scaling, well
            // inside 16 bits.
            const double value = 0.22 * env * (std::sin(phase) + 0.15 * std::sin(2 * phase));
            samples[start + i] = static_cast<std::int16_t>(std::lround(value * 32000));
        }
    }
    return wavFile(samples, kToneSampleRate);
}

// Reads the files again; that they share one sample rate was checked by folderPlan and is not
// checked here.
std::string joinedMp3(const SuraRecitation& r) {
    std::string out;
    for (const fs::path& f : r.files) out += readMp3Frames(readFileBytes(f), f.string()).bytes;
    return out;
}

// Suras follow one another in order, so the row at index v - 1 is that of global verse v.
Rows verseStartRows(const RecitationPlan& plan) {
    Rows rows;
    for (const SuraRecitation& s : plan.suras)
        for (int start : s.verseStart) rows.push_back({start});
    return rows;
}

Rows suraLengthRows(const RecitationPlan& plan) {
    Rows rows;
    for (const SuraRecitation& s : plan.suras) rows.push_back({s.length});
    return rows;
}

std::string recitationTitleName(int sura) { return "data3\\datq" + threeDigits(sura) + ".dat"; }

}  // namespace discmaker
