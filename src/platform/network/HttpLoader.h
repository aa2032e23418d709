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
///
/// Only http and https are spoken. A redirect is followed only to the same host and port, and
/// never from https to http; any other is refused as a security error. A body past the limit that
/// `setBodyLimit` sets fails as an I/O error.
class HttpLoader : public EventDispatcher {
public:
    /// Far above any real reply or archive, and still a bound on what a server can make the game
    /// hold.
    static constexpr std::int64_t DEFAULT_BODY_LIMIT = std::int64_t{64} << 20;

    enum class Mode {
        /// The body counts whatever the status, but only if it is whole.
        REPLY,
        /// An error status is an I/O error. A body that ends before its announced length
        /// completes with what has come, so that the rest can be asked for.
        DOWNLOAD,
    };

    explicit HttpLoader(Mode mode);
    ~HttpLoader() override;

    /// The most bytes that the body of a reply or a download may have, for every request that
    /// starts from now on. It is `DEFAULT_BODY_LIMIT` until set.
    static void setBodyLimit(std::int64_t bytes);

    /// Abandons the request in flight.
    void load(const HttpRequest& request);
    /// Nothing more is heard of the request in flight.
    void close();
    bool connected() const { return polling_.connected(); }

    /// Hands over the body of the request that has just completed.
    Bytes takeData() { return std::move(data_); }
    /// Where that body came from, after any redirect.
    const std::string& url() const { return request_.url; }

private:
    class Transfer;

    void poll(const Link& polling);
    void follow(const std::string& target);
    void fail(std::string_view type, const std::string& text);
    void finish();

    Mode mode_;
    /// As it was sent last, redirects included.
    HttpRequest request_;
    int redirects_ = 0;
    std::unique_ptr<Transfer> transfer_;
    Connection polling_;
    Bytes data_;
};

/// Why a request for `from` may not follow a redirect to `to`, or none if it may.
std::optional<std::string> redirectRefusal(const std::string& from, const std::string& to);

}  // namespace voidhop
