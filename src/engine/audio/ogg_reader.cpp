/*
 * Decodes Ogg Vorbis files to interleaved 16-bit samples with vorbisfile. Open accepts only mono
 * or stereo files that have a known length, and successive Read calls continue where the last one
 * stopped.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace tavern {

std::unique_ptr<OggReader> OggReader::Open(const std::filesystem::path& file) {
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), opened.get()) != 0) return nullptr;
    // From here the reader owns the open file, so a rejected one is still closed by its
    // destructor.
    auto reader = std::make_unique<OggReader>(std::move(opened));
    return reader->Channels() <= 2 && reader->Frames() > 0 ? std::move(reader) : nullptr;
}

OggReader::OggReader(std::unique_ptr<OggVorbis_File> opened) : _file(std::move(opened)) {}

OggReader::~OggReader() {
    ov_clear(_file.get());
}

int OggReader::Channels() const {
    return ov_info(_file.get(), 0)->channels;
}

int OggReader::SampleRate() const {
    return static_cast<int>(ov_info(_file.get(), 0)->rate);
}

std::int64_t OggReader::Frames() const {
    // Negative when the length cannot be told, which Open rejects along with 0.
    return ov_pcm_total(_file.get(), -1);
}

std::span<std::int16_t> OggReader::Read(std::span<std::int16_t> samples, bool loop) {
    constexpr int kSampleBytes = sizeof(std::int16_t);
    std::size_t filled = 0;
    bool justRewound = false;
    // One ov_read call may give far less than asked for, so it is repeated until the span is full
    // or the sound ends.
    while (filled < samples.size()) {
        const auto rest = samples.subspan(filled);
        const long bytes =
            ov_read(_file.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                    std::endian::native == std::endian::big, kSampleBytes, true, nullptr);
        // A hole is just a gap, and reading goes on after it. The end or an error stops the loop
        // or, when looping, rewinds.
        if (bytes > 0) {
            filled += bytes / kSampleBytes;
            justRewound = false;
        } else if (bytes != OV_HOLE) {
            // A damaged file that gives nothing after a rewind would otherwise spin here.
            if (!loop || justRewound || ov_pcm_seek(_file.get(), 0) != 0) break;
            justRewound = true;
        }
    }
    return samples.first(filled);
}

}  // namespace tavern
