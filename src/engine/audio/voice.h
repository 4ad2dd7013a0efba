#pragma once

#include <memory>
#include <vector>

namespace tavern {

struct AudioClip;
class AudioOutput;
class OggReader;

// One playing of a clip on a device, which stops when the voice is destroyed. A long clip is decoded a little
// ahead of the ear. The voice does nothing once its device is gone.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;

        bool operator==(const Settings&) const = default;
    };

    Voice(const std::shared_ptr<AudioOutput>& output, const AudioClip& clip, const Settings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Apply(const Settings& settings);

    // Call every frame. False once the last of the sound has been heard.
    bool Feed();

private:
    int Query(int property) const;
    void SendSettings();
    void Enqueue(unsigned buffer);

    std::weak_ptr<AudioOutput> _output;
    Settings _settings;
    unsigned _source = 0;
    std::unique_ptr<OggReader> _stream;
    std::vector<unsigned> _streamBuffers;
};

}  // namespace tavern
