/*
 * Loads a RIFF/WAVE sound from a path or from memory and plays it through QSoundEffect. A file is
 * read whole and handed to the in-memory load, which checks the header, writes the bytes to a
 * temporary file and, when there is an audio device, points an effect at it. Without a device the
 * clip still counts as loaded, and playing it only raises the counter.
 */
#include "platform/system/Sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <cstdio>

#include "platform/Platform.h"
#include "platform/text/TextCodec.h"

struct SoundClip::Impl {
    std::unique_ptr<QSoundEffect> effect;
    std::unique_ptr<QTemporaryFile> copy;  // a sound given from memory, as a file
    bool loaded = false;
    int plays = 0;
};

SoundClip::SoundClip() : impl_(std::make_unique<Impl>()) {}
SoundClip::~SoundClip() = default;

bool SoundClip::HasAudioDevice()
{
    Platform::EnsureApplication();
    return !Platform::IsHeadless() && !QMediaDevices::audioOutputs().isEmpty();
}

namespace {

bool LooksLikeWave(const QByteArray& bytes)
{
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

}  // namespace

bool SoundClip::LoadFile(const std::string& sjisPath)
{
    impl_->loaded = false;
    const std::string native = TextCodec::ToNativePath(sjisPath);
    std::FILE* file = native.empty() ? nullptr : std::fopen(native.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    // A read of zero bytes means either the end or an error; only the stream's error flag, asked
    // before closing, keeps a half-read file from being loaded.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok && LoadData(bytes);
}

bool SoundClip::LoadData(const std::vector<uint8_t>& wav)
{
    QByteArray bytes(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size()));
    impl_->loaded = false;
    // The old effect goes first, because the temporary file it plays from is replaced below.
    impl_->effect.reset();
    if (!LooksLikeWave(bytes)) {
        return false;
    }
    impl_->copy = std::make_unique<QTemporaryFile>();
    if (!impl_->copy->open() || impl_->copy->write(bytes) != bytes.size()) {
        return false;
    }
    // The effect opens the file by name, so bytes still buffered here would be missing from the
    // sound.
    impl_->copy->flush();
    impl_->loaded = true;
    if (HasAudioDevice()) {
        impl_->effect = std::make_unique<QSoundEffect>();
        impl_->effect->setSource(QUrl::fromLocalFile(impl_->copy->fileName()));
    }
    return true;
}

bool SoundClip::IsLoaded() const
{
    return impl_->loaded;
}

void SoundClip::Play()
{
    if (!impl_->loaded) {
        return;
    }
    ++impl_->plays;
    if (impl_->effect) {
        impl_->effect->stop();
        impl_->effect->play();
    }
}

int SoundClip::PlayCount() const
{
    return impl_->plays;
}
