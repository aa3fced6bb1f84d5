/*
 * Reads each sound file whole into its block and hands the bytes to a clip, which the play calls
 * then start.
 */
#include "app/shell/SoundBank.h"

#include <vector>

#include "foundation/files/kinds/PathFile.h"

bool SoundBank::LoadOne(const std::string& path, MemoryBlock& block, SoundClip& clip)
{
    if (!ReadWholeFile(block, path)) {
        // Empty data replaces whatever an earlier Load left in the clip.
        clip.LoadData({});
        return false;
    }
    // The block ends in the zero byte that follows the file; the clip takes the file alone.
    const uint8_t* data = block.GetData();
    // For a file of 1000 bytes the block holds 1001, and the first 1000 are copied.
    const std::vector<uint8_t> wav(data, data + block.GetSize() - 1);
    return clip.LoadData(wav);
}

int SoundBank::Load(const std::string& folder)
{
    int ready = 0;
    ready += LoadOne(folder + kStoneFile, stoneBlock, stone_) ? 1 : 0;
    ready += LoadOne(folder + kCorrectFile, correctBlock, correct_) ? 1 : 0;
    ready += LoadOne(folder + kWrongFile, wrongBlock, wrong_) ? 1 : 0;
    return ready;
}

void SoundBank::PlayStone()
{
    stone_.Play();
}

void SoundBank::PlayCorrect()
{
    correct_.Play();
}

void SoundBank::PlayWrong()
{
    wrong_.Play();
}
