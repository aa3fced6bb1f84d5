#include "app/shell/SoundFiles.h"

#include "app/shell/SoundBank.h"

void SoundFiles::SetFolder(const std::string& newFolder)
{
    folder = newFolder;
    enabled = 1;
}

void SoundFiles::PlayStone()
{
    Play(stone_, SoundBank::kStoneFile);
}

void SoundFiles::PlayCorrect()
{
    Play(correct_, SoundBank::kCorrectFile);
}

void SoundFiles::PlayWrong()
{
    Play(wrong_, SoundBank::kWrongFile);
}

void SoundFiles::Play(FileClip& sound, const char* fileName)
{
    if (!enabled) {
        return;
    }
    // The file is read again whenever the folder changed; the clip keeps it ready to play.
    const std::string path = folder + fileName;
    if (sound.path != path) {
        sound.path = path;
        sound.clip.LoadFile(path);
    }
    sound.clip.Play();
}

int SoundFiles::PlayCount() const
{
    return stone_.clip.PlayCount() + correct_.clip.PlayCount() + wrong_.clip.PlayCount();
}
