#pragma once

namespace voidhop {

class Netora;
class NetoraCaller;
class NetoraFactory;

namespace netora_ns {

/// The key to the operations that only the remote-call client's own classes may call: the
/// facade, its pool and its callers. Nothing else can make one, so the rest of the game can only
/// start a call through `Netora` and cannot end or resend one behind its back.
class Access {
    Access() = default;

    friend class voidhop::Netora;
    friend class voidhop::NetoraCaller;
    friend class voidhop::NetoraFactory;
};

}  // namespace netora_ns
}  // namespace voidhop
