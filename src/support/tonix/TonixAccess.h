#pragma once

namespace voidhop {

class Tonix;
class TonixLoop;
class TonixSoundSet;

namespace tonix_ns {

/// The key to the operations that only the sound library's own classes may call. Nothing else
/// can make one, so the compiler keeps the rest of the game to the public ones.
class Access {
    Access() = default;

    friend class voidhop::Tonix;
    friend class voidhop::TonixLoop;
    friend class voidhop::TonixSoundSet;
};

}  // namespace tonix_ns
}  // namespace voidhop
