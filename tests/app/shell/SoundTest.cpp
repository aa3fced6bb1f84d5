/*
 * Checks the sound files that come with the program and the two classes that play them. Small
 * helpers parse a WAVE file into samples and measure its loudness and pitch, so that the files can
 * be judged without listening. SoundBank loads its sounds into memory and reports how many it got,
 * and the play counters of its clips show what was started. SoundFiles plays from a folder and
 * obeys an enabled switch.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/SoundBank.h"
#include "app/shell/SoundFiles.h"
#include "platform/Platform.h"
#include "support/TestSupport.h"

namespace {

std::string SoundFolder()
{
    // The closing slash is needed, since file names are appended directly.
    return std::string(KIYO_TEST_DATA) + "/../../resources/wav/";
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t U32(const std::string& b, size_t at)
{
    // Copying the bytes avoids a misaligned read. The value comes out in the machine's byte order,
    // which must be little-endian to match WAVE, and the caller must make sure that four bytes
    // exist at this offset.
    uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

uint16_t U16(const std::string& b, size_t at)
{
    uint16_t v = 0;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

// A mono 16-bit PCM file: its rate and samples; an empty result for anything else.
struct Wave {
    int rate = 0;
    std::vector<int> samples;

    double Seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

Wave ReadWave(const std::string& bytes)
{
    Wave wave;
    // 44 bytes are the smallest usual header: 12 for RIFF, 24 for the format chunk and 8 for the
    // data chunk's head. The RIFF size leaves out its own first 8 bytes, so a file of 1044 bytes
    // states 1036.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0 ||
        U32(bytes, 4) + 8 != bytes.size()) {
        return wave;
    }
    size_t at = 12;
    bool pcm = false;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = U32(bytes, at + 4);
        if (id == "fmt ") {
            // Format tag 1 is PCM; the other two fields are the channel count and the bits per
            // sample.
            pcm = U16(bytes, at + 8) == 1 && U16(bytes, at + 10) == 1 && U16(bytes, at + 22) == 16;
            wave.rate = static_cast<int>(U32(bytes, at + 12));
        } else if (id == "data" && pcm && at + 8 + size <= bytes.size()) {
            for (size_t i = 0; i + 1 < size; i += 2) {
                // The cast brings back the sign: 0xFFFF becomes -1, not 65535.
                wave.samples.push_back(static_cast<int16_t>(U16(bytes, at + 8 + i)));
            }
        }
        // Chunks are padded to an even length, so one of size 5 takes 8 + 5 + 1 = 14 bytes.
        // Without the pad byte the next chunk id would be read one byte off.
        at += 8 + size + (size & 1);
    }
    return wave;
}

double Rms(const Wave& wave)
{
    // Summed as double because the squares of a whole sound would overflow an int.
    double sum = 0.0;
    for (int s : wave.samples) {
        sum += double(s) * s;
    }
    return wave.samples.empty() ? 0.0 : std::sqrt(sum / wave.samples.size());
}

// The strongest period between 1/2000 s and 1/200 s of a stretch, by autocorrelation, as a
// frequency.
double Pitch(const Wave& wave, double from, double to)
{
    const size_t a = size_t(from * wave.rate);
    const size_t b = std::min(wave.samples.size(), size_t(to * wave.rate));
    double best = 0.0;
    int bestLag = 0;
    // A lag is a period in samples, so the shortest one stands for the highest pitch. At a rate of
    // 22050 the lags run from 11 to 110.
    for (int lag = wave.rate / 2000; lag <= wave.rate / 200; ++lag) {
        double sum = 0.0;
        for (size_t i = a; i + lag < b; ++i) {
            sum += double(wave.samples[i]) * wave.samples[i + lag];
        }
        // Only a positive sum counts, so silence leaves the lag at 0 and the result at 0. On a tie
        // the shorter lag, the higher pitch, stays.
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    // At a rate of 22050 a best lag of 50 gives 441 Hz.
    return bestLag > 0 ? double(wave.rate) / bestLag : 0.0;
}

}  // namespace

TEST(CommittedSounds, ArePcmShortAudibleAndUnclipped)
{
    for (const char* name :
         {SoundBank::kStoneFile, SoundBank::kCorrectFile, SoundBank::kWrongFile}) {
        SCOPED_TRACE(name);
        const Wave wave = ReadWave(ReadBytes(SoundFolder() + name));
        ASSERT_GT(wave.rate, 0) << "not a mono 16-bit PCM WAVE file";
        EXPECT_GT(wave.Seconds(), 0.1);
        EXPECT_LT(wave.Seconds(), 1.5);
        EXPECT_GT(Rms(wave), 1000.0);
        int peak = 0;
        for (int s : wave.samples) {
            peak = std::max(peak, std::abs(s));
        }
        // 16-bit samples end at 32767, so a peak below 32000 leaves room before clipping.
        EXPECT_LT(peak, 32000);
        // Both ends faded: no click where the sound starts or stops.
        EXPECT_LT(std::abs(wave.samples.front()), 500);
        EXPECT_LT(std::abs(wave.samples.back()), 500);
    }
}

TEST(CommittedSounds, ChimeGoesFromAHighToALowerNote)
{
    const Wave wave = ReadWave(ReadBytes(SoundFolder() + SoundBank::kCorrectFile));
    ASSERT_GT(wave.rate, 0);
    // The two stretches leave a gap between them, so that each is measured away from the change of
    // note.
    const double first = Pitch(wave, 0.02, 0.25);
    const double second = Pitch(wave, 0.55, 0.85);
    // The first note must be more than 15 percent higher: with a second note of 500 Hz it has to
    // exceed 575 Hz.
    EXPECT_GT(first, second * 1.15) << first << " Hz, then " << second << " Hz";
}

TEST(SoundBank, PlaysFromMemoryWithoutWaiting)
{
    Platform::EnsureApplication();
    SoundBank bank;
    EXPECT_EQ(bank.Load(SoundFolder()), 3);
    EXPECT_EQ(bank.stoneBlock.GetData()[bank.stoneBlock.GetSize() - 1], 0);
    StoneSound& stone = bank;  // how the board models reach it
    stone.PlayStone();
    // Played again at once: the second call must be counted as well, though the first sound may
    // still be running.
    stone.PlayStone();
    bank.PlayCorrect();
    EXPECT_EQ(bank.StoneClip().PlayCount(), 2);
    EXPECT_EQ(bank.CorrectClip().PlayCount(), 1);
    EXPECT_EQ(bank.WrongClip().PlayCount(), 0);
}

TEST(SoundBank, MissingOrForeignFilesLeaveTheirSoundSilent)
{
    Platform::EnsureApplication();
    testsupport::TempFolder folder;
    const std::string path = folder.Path() + "/";
    // One file is foreign, one is real and the third is absent, so Load must count 1 and carry on
    // past the bad ones.
    std::ofstream(path + SoundBank::kStoneFile, std::ios::binary) << "RIFX this is not a wave";
    std::ofstream(path + SoundBank::kCorrectFile, std::ios::binary)
        << ReadBytes(SoundFolder() + SoundBank::kCorrectFile);
    SoundBank bank;
    EXPECT_EQ(bank.Load(path), 1);
    bank.PlayStone();
    bank.PlayWrong();
    bank.PlayCorrect();
    EXPECT_EQ(bank.StoneClip().PlayCount(), 0);
    EXPECT_EQ(bank.WrongClip().PlayCount(), 0);
    EXPECT_EQ(bank.CorrectClip().PlayCount(), 1);
    // A sound whose file is absent has no data block, and playing it above did nothing.
    EXPECT_EQ(bank.wrongBlock.GetData(), nullptr);

    SoundBank none;
    EXPECT_EQ(none.Load(path + "nowhere/"), 0);
    none.PlayStone();
    EXPECT_EQ(none.StoneClip().PlayCount(), 0);
}

TEST(SoundFiles, PlayFromTheFolderOnlyWhenEnabled)
{
    Platform::EnsureApplication();
    SoundFiles sounds;
    EXPECT_EQ(sounds.enabled, 1);
    sounds.SetFolder(SoundFolder());
    sounds.PlayWrong();
    EXPECT_EQ(sounds.PlayCount(), 1);
    // The counter holds sounds actually started, so a call while disabled must leave it at 1.
    sounds.enabled = 0;
    sounds.PlayWrong();
    EXPECT_EQ(sounds.PlayCount(), 1);
    sounds.SetFolder(SoundFolder() + "missing/");
    sounds.PlayStone();
    EXPECT_EQ(sounds.PlayCount(), 1);
}
