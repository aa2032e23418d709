#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/Bytes.h"

struct OggVorbis_File;

namespace voidhop {

inline constexpr int SAMPLE_RATE_HZ = 44100;

/// One instant of sound, laid out as the mixer takes it.
struct AudioFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

/// Decodes an Ogg Vorbis file in memory a little at a time, so that a minute of music costs no
/// more to hold, or to start, than a click.
class VorbisStream {
public:
    /// Throws std::runtime_error unless the file is stereo Ogg Vorbis at SAMPLE_RATE_HZ.
    explicit VorbisStream(ByteView encoded);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    std::int64_t frameCount() const;
    void seek(std::int64_t frame);

    /// Fills the front of `frames` and says how many it filled: none only at the end.
    std::size_t read(std::span<AudioFrame> frames);

private:
    static std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* stream);
    static int seekBytes(void* stream, std::int64_t offset, int origin);
    static long tellBytes(void* stream);

    ByteView encoded_;
    std::size_t cursor_ = 0;
    std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace voidhop
