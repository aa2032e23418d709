/*
 * Lets the vorbisfile library decode from memory. The constructor opens the bytes through three
 * callbacks that treat `cursor_` as a file position, and refuses any format but the mixer's. After
 * that `seek` and `read` drive the library, which calls back for bytes as it needs them.
 */
#include "platform/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdio>
#include <stdexcept>

namespace voidhop {

VorbisStream::VorbisStream(ByteView encoded)
    : encoded_(encoded), file_(std::make_unique<OggVorbis_File>()) {
    // No close callback, as the bytes are not the stream's to release. The library keeps `this`
    // for the others, so the stream must not move.
    const ov_callbacks source{readBytes, seekBytes, nullptr, tellBytes};
    if (ov_open_callbacks(this, file_.get(), nullptr, 0, source) != 0) {
        throw std::runtime_error("a sound is not an Ogg Vorbis file");
    }
    const vorbis_info& format = *ov_info(file_.get(), 0);
    if (format.channels != 2 || format.rate != SAMPLE_RATE_HZ || ov_streams(file_.get()) != 1) {
        // A constructor that throws gets no destructor call, so the opened file is released here.
        ov_clear(file_.get());
        throw std::runtime_error("a sound is not one stereo stream at the mixer's rate");
    }
}

VorbisStream::~VorbisStream() {
    ov_clear(file_.get());
}

std::int64_t VorbisStream::frameCount() const {
    return ov_pcm_total(file_.get(), 0);
}

void VorbisStream::seek(std::int64_t frame) {
    // Lapping hides the small step that lossy coding leaves where a loop meets itself.
    ov_pcm_seek_lap(file_.get(), frame);
}

std::size_t VorbisStream::read(std::span<AudioFrame> frames) {
    constexpr bool BIG_ENDIAN_SAMPLES = std::endian::native == std::endian::big;
    constexpr bool SIGNED_SAMPLES = true;
    const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(frames.data()),
                               static_cast<int>(frames.size_bytes()), BIG_ENDIAN_SAMPLES,
                               sizeof(AudioFrame::left), SIGNED_SAMPLES, nullptr);
    // Errors come back negative and count as 0. A frame is 4 bytes, so 4096 bytes make 1024
    // frames.
    return bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof(AudioFrame) : 0;
}

std::size_t VorbisStream::readBytes(void* into, std::size_t size, std::size_t count, void* stream) {
    auto& self = *static_cast<VorbisStream*>(stream);
    const auto copied =
        asText(self.encoded_).copy(static_cast<char*>(into), size * count, self.cursor_);
    self.cursor_ += copied;
    return copied / size;
}

int VorbisStream::seekBytes(void* stream, std::int64_t offset, int origin) {
    auto& self = *static_cast<VorbisStream*>(stream);
    const std::size_t size = self.encoded_.size();
    const std::size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self.cursor_ : size;
    // A negative offset works by wrapping round: 1000 plus -100 gives 900. One that lands before
    // the start wraps to a huge value and fails the check below.
    const std::size_t target = base + static_cast<std::size_t>(offset);
    if (target > size) {
        return -1;
    }
    self.cursor_ = target;
    return 0;
}

long VorbisStream::tellBytes(void* stream) {
    return static_cast<long>(static_cast<VorbisStream*>(stream)->cursor_);
}

}  // namespace voidhop
