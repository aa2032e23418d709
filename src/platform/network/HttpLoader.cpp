#include "platform/network/HttpLoader.h"

#include <algorithm>
#include <utility>

#include "platform/app/Clock.h"
#include "platform/network/CurlFunctions.h"

namespace voidhop {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr int MAX_REDIRECTS = 10;

std::int64_t bodyLimitSetting = HttpLoader::DEFAULT_BODY_LIMIT;

bool isRefusal(CURLcode result) {
    return result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_PEER_FAILED_VERIFICATION ||
           result == CURLE_SSL_CACERT_BADFILE;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The origin of an address: its scheme, host and port, the port as written or the scheme's own.
/// All empty for what is no address.
struct Origin {
    std::string scheme, host, port;
};

Origin originOf(const CurlFunctions& curl, const std::string& url) {
    Origin origin;
    CURLU* parsed = curl.url();
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl.url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl.url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl.url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl.url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        origin = {lowerCase(scheme), lowerCase(host), port};
    }
    curl.free(scheme);
    curl.free(host);
    curl.free(port);
    curl.url_cleanup(parsed);
    return origin;
}

}  // namespace

/// One request in curl's hands. Its callback only collects bytes, so no listener runs inside curl.
class HttpLoader::Transfer {
public:
    Transfer(const CurlFunctions& functions, const HttpRequest& request, Mode mode)
        : curl(functions) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // Left alone, curl would guess a scheme for an address that has none.
        set(CURLOPT_DEFAULT_PROTOCOL, "none");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Redirects are followed by the loader, which sees where they lead.
        set(CURLOPT_FOLLOWLOCATION, 0L);
        // Otherwise abandoning a request waits, in mid-frame, for its name lookup to end.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_FAILONERROR, long{mode == Mode::DOWNLOAD});
        // A body that announces itself as too large fails before it comes.
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{limit_});
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (request.body) post(*request.body);
        if (curl.multi_add_handle(multi_, easy_) != CURLM_OK) result = CURLE_FAILED_INIT;
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl.multi_remove_handle(multi_, easy_);
        curl.easy_cleanup(easy_);
        curl.multi_cleanup(multi_);
        curl.slist_free_all(headers_);
    }

    /// Does what can be done without waiting.
    void advance() {
        int count = 0;
        if (curl.multi_perform(multi_, &count) != CURLM_OK) result = CURLE_FAILED_INIT;
        if (const CURLMsg* done = curl.multi_info_read(multi_, &count)) result = done->data.result;
        if (result && tooLarge_) result = CURLE_FILESIZE_EXCEEDED;
    }

    /// 0 until the server has answered.
    int status() const { return static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)); }

    std::int64_t announcedLength() const {
        return std::max<std::int64_t>(0, info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
    }

    bool cutShort() const { return result == CURLE_PARTIAL_FILE && announcedLength() > 0; }

    /// Where the server sends the request on, if it does.
    std::optional<std::string> redirect() const {
        const char* target = info<const char*>(CURLINFO_REDIRECT_URL);
        if (!isRedirect(status()) || !target) return std::nullopt;
        return target;
    }

    const CurlFunctions& curl;
    Bytes body;
    std::optional<CURLcode> result;

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        Bytes& body = transfer.body;
        if (std::ssize(body) + static_cast<std::int64_t>(size) > transfer.limit_) {
            transfer.tooLarge_ = true;
            return 0;
        }
        try {
            body.insert(body.end(), data, data + size);
        } catch (const std::bad_alloc&) {
            return 0;
        }
        return size;
    }

    void post(ByteView content) {
        headers_ = curl.slist_append(headers_, "Content-Type: application/octet-stream");
        headers_ = curl.slist_append(headers_, "Expect:");
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content.size()));
        // Given a null pointer, curl would read the body from standard input.
        set(CURLOPT_COPYPOSTFIELDS, content.empty() ? "" : asText(content).data());
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        const CURLcode code = curl.easy_setopt(easy_, option, value);
        if (code != CURLE_OK) result = code;
    }

    template <class Value>
    Value info(CURLINFO name) const {
        Value value{};
        curl.easy_getinfo(easy_, name, &value);
        return value;
    }

    CURLM* multi_ = curl.multi_init();
    CURL* easy_ = curl.easy_init();
    curl_slist* headers_ = nullptr;
    const std::int64_t limit_ = bodyLimitSetting;
    bool tooLarge_ = false;
};

// A request, and a POST with a key in it, goes only to the server that it was meant for, and never
// leaves an encrypted connection for a plain one. A server is a host and a port: another port of
// the same host may be another program's.
std::optional<std::string> redirectRefusal(const std::string& from, const std::string& to) {
    const CurlLibrary& library = curlLibrary();
    if (!library.functions) return library.failure;
    const CurlFunctions& curl = *library.functions;
    const Origin origin = originOf(curl, from);
    const Origin next = originOf(curl, to);
    if (next.scheme != "http" && next.scheme != "https") {
        return curl.easy_strerror(CURLE_UNSUPPORTED_PROTOCOL);
    }
    if (next.host != origin.host) return "Redirect to another host refused";
    if (origin.scheme == "https" && next.scheme == "http") {
        return "Redirect from https to http refused";
    }
    // Going over to https, a request leaves the default port of http for that of https.
    const bool upgradedInPlace = origin.scheme == "http" && next.scheme == "https" &&
                                 origin.port == "80" && next.port == "443";
    if (next.port != origin.port && !upgradedInPlace) return "Redirect to another port refused";
    return std::nullopt;
}

HttpLoader::HttpLoader(Mode mode) : mode_(mode) {}

HttpLoader::~HttpLoader() = default;

void HttpLoader::setBodyLimit(std::int64_t bytes) {
    bodyLimitSetting = bytes;
}

void HttpLoader::load(const HttpRequest& request) {
    close();
    request_ = request;
    redirects_ = 0;
    const CurlLibrary& library = curlLibrary();
    if (!library.functions) {
        // Without the library every request fails, and like any failure on the next tick.
        polling_ = Clock::untilDone(
            [this, failure = library.failure](Link&) { fail(LoadErrorEvent::IO_ERROR, failure); });
        return;
    }
    transfer_ = std::make_unique<Transfer>(*library.functions, request_, mode_);
    polling_ = Clock::untilDone([this](Link& self) { poll(self); });
}

void HttpLoader::close() {
    polling_.disconnect();
    transfer_.reset();
    data_ = Bytes();
}

// After each event the link tells whether a listener has closed, reloaded or destroyed the loader.
void HttpLoader::poll(const Link& polling) {
    const std::size_t before = transfer_->body.size();
    if (!transfer_->result) transfer_->advance();

    // What a redirect itself says is no part of the reply.
    if (const auto target = transfer_->redirect()) {
        if (!transfer_->result) return;
        if (*transfer_->result != CURLE_OK) {
            return fail(LoadErrorEvent::IO_ERROR,
                        transfer_->curl.easy_strerror(*transfer_->result));
        }
        return follow(*target);
    }
    const std::size_t loaded = transfer_->body.size();
    if (loaded > before || transfer_->cutShort()) {
        dispatchEvent(ProgressEvent(ProgressEvent::PROGRESS, loaded, transfer_->announcedLength()));
    }
    if (!polling.live() || !transfer_->result) return;
    if (transfer_->status() != 0) dispatchEvent(HttpStatusEvent(transfer_->status()));
    if (polling.live()) finish();
}

void HttpLoader::follow(const std::string& target) {
    const CurlFunctions& curl = transfer_->curl;
    if (redirects_++ == MAX_REDIRECTS) {
        return fail(LoadErrorEvent::IO_ERROR, curl.easy_strerror(CURLE_TOO_MANY_REDIRECTS));
    }
    if (const auto refusal = redirectRefusal(request_.url, target)) {
        return fail(LoadErrorEvent::SECURITY_ERROR, *refusal);
    }
    // As browsers do, only 307 and 308 ask for the body to be sent again.
    if (const int status = transfer_->status(); status != 307 && status != 308) {
        request_.body.reset();
    }
    request_.url = target;
    transfer_ = std::make_unique<Transfer>(curl, request_, mode_);
}

void HttpLoader::fail(std::string_view type, const std::string& text) {
    close();
    dispatchEvent(LoadErrorEvent(type, text));
}

void HttpLoader::finish() {
    const CURLcode result = *transfer_->result;
    const bool complete = result == CURLE_OK || (mode_ == Mode::DOWNLOAD && transfer_->cutShort());
    const CurlFunctions& curl = transfer_->curl;
    Bytes body = std::move(transfer_->body);
    close();

    if (complete) {
        data_ = std::move(body);
        dispatchEvent(LoadEvent(LoadEvent::COMPLETE));
    } else {
        fail(isRefusal(result) ? LoadErrorEvent::SECURITY_ERROR : LoadErrorEvent::IO_ERROR,
             curl.easy_strerror(result));
    }
}

}  // namespace voidhop
