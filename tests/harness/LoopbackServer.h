#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Connection.h"

namespace voidhop {

/// A real HTTP server on a free port of 127.0.0.1. It works on the ticks of the `Clock`, so it
/// needs no thread and nothing happens behind a test's back.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };
    /// The raw bytes to send before hanging up; with none, the server stays on the line in silence.
    using Answer = std::optional<std::string>;

    enum class Kind {
        PLAIN,
        /// Holds a port on which nobody listens.
        REFUSING,
        /// Shakes hands over TLS with a certificate that it signed itself, and hangs up.
        SELF_SIGNED,
    };

    explicit LoopbackServer(Kind kind = Kind::PLAIN);
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const;
    /// The same server by the name "localhost", which a client takes for another host.
    std::string urlByName(const std::string& path = "/") const;

    /// A whole reply; one that is cut short if `announcedLength` is more than the body.
    static std::string reply(const std::string& body, int status = 200,
                             std::size_t announcedLength = 0);
    static std::string redirect(const std::string& url, int status = 302);

    /// One for each request, in order. When they run out, the server is silent.
    std::vector<Answer> answers;
    /// Bodies by path, for requests that come in no fixed order. With any, `answers` is unused and
    /// every other path is not found.
    std::map<std::string, std::string> files;
    std::vector<Request> requests;

private:
    class Client;

    void serve();

    Kind kind_;
    int socket_;
    int port_;
    std::list<Client> clients_;
    Connection serving_;
};

/// Ticks the `Clock` without moving its time until `done`. However slow the machine, no time-out
/// of the code under test can therefore fire. Throws if it takes minutes.
void tickUntil(const std::function<bool()>& done);

/// Gives the network the chance to deliver what must not arrive.
void tickAWhile();

}  // namespace voidhop
