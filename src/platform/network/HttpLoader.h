#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Bytes.h"
#include "platform/network/LoadEvents.h"

namespace voidhop {

struct HttpRequest {
    std::string url;
    /// With a body it is a POST, without one a GET.
    std::optional<Bytes> body;
};

/// Carries one HTTP request at a time, on the ticks of the `Clock`.
///
/// A request reports its progress, then the server's status if there was one, and ends with one
/// completion or error. No event is sent from inside `load`. A listener may start another request
/// or destroy the loader.
class HttpLoader : public EventDispatcher {
public:
    enum class Mode {
        /// The body counts whatever the status, but only if it is whole.
        REPLY,
        /// An error status is an I/O error. A body that ends before its announced length
        /// completes with what has come, so that the rest can be asked for.
        DOWNLOAD,
    };

    explicit HttpLoader(Mode mode);
    ~HttpLoader() override;

    /// Abandons the request in flight.
    void load(const HttpRequest& request);
    /// Nothing more is heard of the request in flight.
    void close();
    bool connected() const { return transfer_ != nullptr; }

    /// Hands over the body of the request that has just completed.
    Bytes takeData() { return std::move(data_); }

private:
    class Transfer;

    void poll(const Link& polling);
    void finish();

    Mode mode_;
    std::unique_ptr<Transfer> transfer_;
    Connection polling_;
    Bytes data_;
};

}  // namespace voidhop
