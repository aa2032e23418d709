#include "platform/network/HttpLoader.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "platform/app/Clock.h"

namespace voidhop {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 10;

/// Setting up TLS takes time that a run without requests should not pay.
void initCurlOnce() {
    [[maybe_unused]] static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
}

bool isRefusal(CURLcode result) {
    return result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_PEER_FAILED_VERIFICATION ||
           result == CURLE_SSL_CACERT_BADFILE;
}

}  // namespace

/// One request in curl's hands. Its callback only collects bytes, so no listener runs inside curl.
class HttpLoader::Transfer {
public:
    Transfer(const HttpRequest& request, Mode mode) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        // Left alone, curl would guess a scheme for an address that has none.
        set(CURLOPT_DEFAULT_PROTOCOL, "none");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Otherwise abandoning a request waits, in mid-frame, for its name lookup to end.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_FAILONERROR, long{mode == Mode::DOWNLOAD});
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, &body);
        if (request.body) post(*request.body);
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) result = CURLE_FAILED_INIT;
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
    }

    /// Does what can be done without waiting.
    void advance() {
        int count = 0;
        if (curl_multi_perform(multi_, &count) != CURLM_OK) result = CURLE_FAILED_INIT;
        if (const CURLMsg* done = curl_multi_info_read(multi_, &count)) result = done->data.result;
    }

    /// 0 until the server has answered.
    int status() const { return static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)); }

    std::int64_t announcedLength() const {
        return std::max<std::int64_t>(0, info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
    }

    bool cutShort() const { return result == CURLE_PARTIAL_FILE && announcedLength() > 0; }

    Bytes body;
    std::optional<CURLcode> result;

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* target) {
        Bytes& body = *static_cast<Bytes*>(target);
        try {
            body.insert(body.end(), data, data + size);
        } catch (const std::bad_alloc&) {
            return 0;
        }
        return size;
    }

    void post(ByteView content) {
        headers_ = curl_slist_append(headers_, "Content-Type: application/octet-stream");
        headers_ = curl_slist_append(headers_, "Expect:");
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content.size()));
        // Given a null pointer, curl would read the body from standard input.
        set(CURLOPT_COPYPOSTFIELDS, content.empty() ? "" : asText(content).data());
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        const CURLcode code = curl_easy_setopt(easy_, option, value);
        if (code != CURLE_OK) result = code;
    }

    template <class Value>
    Value info(CURLINFO name) const {
        Value value = 0;
        curl_easy_getinfo(easy_, name, &value);
        return value;
    }

    CURLM* multi_ = curl_multi_init();
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
};

HttpLoader::HttpLoader(Mode mode) : mode_(mode) {}

HttpLoader::~HttpLoader() = default;

void HttpLoader::load(const HttpRequest& request) {
    initCurlOnce();
    close();
    transfer_ = std::make_unique<Transfer>(request, mode_);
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

    const std::size_t loaded = transfer_->body.size();
    if (loaded > before || transfer_->cutShort()) {
        dispatchEvent(ProgressEvent(ProgressEvent::PROGRESS, loaded, transfer_->announcedLength()));
    }
    if (!polling.live() || !transfer_->result) return;
    if (transfer_->status() != 0) dispatchEvent(HttpStatusEvent(transfer_->status()));
    if (polling.live()) finish();
}

void HttpLoader::finish() {
    const CURLcode result = *transfer_->result;
    const bool complete = result == CURLE_OK || (mode_ == Mode::DOWNLOAD && transfer_->cutShort());
    Bytes body = std::move(transfer_->body);
    close();

    if (complete) {
        data_ = std::move(body);
        dispatchEvent(LoadEvent(LoadEvent::COMPLETE));
    } else {
        const auto type =
            isRefusal(result) ? LoadErrorEvent::SECURITY_ERROR : LoadErrorEvent::IO_ERROR;
        dispatchEvent(LoadErrorEvent(type, curl_easy_strerror(result)));
    }
}

}  // namespace voidhop
