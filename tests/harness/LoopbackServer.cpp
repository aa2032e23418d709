/*
 * Serves HTTP from within the ticks of the clock. Each tick accepts the waiting connections and
 * lets every client go as far as it can without blocking. A client gathers its request, picks an
 * answer, sends it over as many ticks as that takes and is then dropped, which closes its socket.
 * The sockets must stay non-blocking, because a blocked call would also stop the ticking test.
 */
#include "harness/LoopbackServer.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/app/Clock.h"
#include "platform/core/Bytes.h"

namespace voidhop {
namespace {

// Pairs an OpenSSL object with the function that frees it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<SSL> selfSignedSession(int socket) {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, asBytes("127.0.0.1").data(), -1, -1, 0);
    // Issuer and subject are the same name, and the certificate's own key signs it below: that
    // makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Seconds from now: it is valid from an hour ago until an hour ahead, so its dates give no
    // reason to reject it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // The session holds its own references to the context, certificate and key, so these owners
    // may let go on return.
    const Owned<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    Owned<SSL> session(SSL_new(context.get()), SSL_free);
    SSL_use_certificate(session.get(), certificate.get());
    SSL_use_PrivateKey(session.get(), key.get());
    SSL_set_fd(session.get(), socket);
    return session;
}

/// None until all of it has come.
std::optional<LoopbackServer::Request> parseRequest(const std::string& text) {
    const std::string LENGTH = "Content-Length: ";
    const std::size_t headEnd = text.find("\r\n\r\n");
    if (headEnd == std::string::npos) return std::nullopt;

    LoopbackServer::Request request{.body = text.substr(headEnd + 4)};
    std::istringstream(text) >> request.method >> request.path;
    const std::size_t field = text.find(LENGTH);
    // `npos` is the largest value and a match in the body lies past `headEnd`, so both count as no
    // length, which is 0.
    const std::size_t length = field < headEnd ? std::stoul(text.substr(field + LENGTH.size())) : 0;
    // With 3 of 5 announced bytes here, the caller keeps the text and parses it all again on a
    // later tick.
    if (request.body.size() < length) return std::nullopt;
    return request;
}

void tick() {
    // Runs the listeners of a tick at an unchanged time; the sleep then gives the network a moment
    // of real time.
    Clock::advance(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

// One accepted connection, whose socket it owns. It answers a single request; with no answer to
// give, it stays open until the server is destroyed.
class LoopbackServer::Client {
public:
    explicit Client(int socket) : socket_(socket) {}
    // A copy would close the same socket twice.
    Client(const Client&) = delete;
    ~Client() { close(socket_); }

    /// True when it is time to hang up.
    bool serve(LoopbackServer& server) {
        if (server.kind_ == Kind::SELF_SIGNED) return shakeHands();
        if (!heard_) listen(server);
        if (!answer_) return false;
        const ssize_t sent = write(socket_, answer_->data(), answer_->size());
        // EAGAIN only means that the send buffer is full, so the next tick tries again. After
        // other errors the client is dropped.
        if (sent < 0) return errno != EAGAIN;
        // If 10,000 of 25,000 bytes went out, the other 15,000 wait for the next tick. An empty
        // answer hangs up at once.
        return answer_->erase(0, sent).empty();
    }

private:
    void listen(LoopbackServer& server) {
        char chunk[4096];
        // Ends when nothing more is waiting, as `read` then returns -1 instead of blocking.
        for (ssize_t size; (size = read(socket_, chunk, sizeof chunk)) > 0;) {
            received_.append(chunk, size);
        }
        const auto request = parseRequest(received_);
        if (!request) return;
        heard_ = true;
        // Counted before this request is recorded, so the first gets `answers[0]`. Turns go by
        // when a request is complete, not by when its client connected.
        const std::size_t turn = server.requests.size();
        if (!server.files.empty()) {
            const auto file = server.files.find(request->path);
            answer_ = file == server.files.end() ? reply("", 404) : reply(file->second);
        } else if (turn < server.answers.size()) {
            answer_ = server.answers[turn];
        }
        server.requests.push_back(*request);
    }

    bool shakeHands() {
        if (!session_) session_ = selfSignedSession(socket_);
        // The handshake takes several ticks. While it waits for the peer it goes on; success and
        // failure both end the connection.
        return SSL_get_error(session_.get(), SSL_accept(session_.get())) != SSL_ERROR_WANT_READ;
    }

    int socket_;
    std::string received_;
    bool heard_ = false;
    Answer answer_;
    Owned<SSL> session_{nullptr, SSL_free};
};

LoopbackServer::LoopbackServer(Kind kind)
    : kind_(kind), socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    setenv("no_proxy", "*", true);
    // Otherwise, writing to a client that has already hung up would kill the test process. Now
    // `write` fails instead.
    std::signal(SIGPIPE, SIG_IGN);

    // The port is left at 0, which lets the system choose a free one; `getsockname` reads back
    // which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, generic, size) != 0 || getsockname(socket_, generic, &size) != 0) {
        throw std::runtime_error("no free port on loopback");
    }
    port_ = ntohs(address.sin_port);
    // Bound but not listening, the port stays taken while connections to it are refused.
    if (kind == Kind::REFUSING) return;
    listen(socket_, SOMAXCONN);
    serving_ = Clock::everyTick([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    close(socket_);
}

void LoopbackServer::serve() {
    for (int client; (client = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
        clients_.emplace_back(client);
    }
    // A `Client` cannot be copied or moved, and a list removes one without shifting the rest.
    clients_.remove_if([this](Client& client) { return client.serve(*this); });
}

std::string LoopbackServer::url(const std::string& path) const {
    const std::string scheme = kind_ == Kind::SELF_SIGNED ? "https" : "http";
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackServer::urlByName(const std::string& path) const {
    return "http://localhost:" + std::to_string(port_) + path;
}

std::string LoopbackServer::reply(const std::string& body, int status,
                                  std::size_t announcedLength) {
    // A body of 5 bytes announced as 10 leaves the receiver 5 short when the connection closes.
    // The default of 0 yields the true size.
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" +
           "Content-Length: " + std::to_string(std::max(announcedLength, body.size())) +
           "\r\n\r\n" + body;
}

std::string LoopbackServer::redirect(const std::string& url, int status) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Moved\r\nConnection: close\r\nLocation: " + url + "\r\nContent-Length: 5\r\n\r\nmoved";
}

void tickUntil(const std::function<bool()>& done) {
    // Measured in real time, since the game's `Clock` stands still here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        tick();
    }
}

void tickAWhile() {
    for (int i = 0; i < 30; ++i) tick();
}

}  // namespace voidhop
