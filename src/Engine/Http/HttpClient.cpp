/*
 * Runs web requests on one curl multi handle without blocking the caller. `Send` queues a transfer
 * and returns its response, which `Poll` fills bit by bit; `End` marks it done and drops the
 * transfer. Callers must keep polling, or call `Finish`, for anything to arrive.
 */
#include "Engine/Http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

namespace Engine {
namespace {

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* response) {
    std::string& text = static_cast<HttpResponse*>(response)->text;
    // Taking fewer bytes than offered makes curl abort with a write error, which `ErrorOf` reports
    // as too long an answer. What came before stays in the text.
    if (text.size() + count > HttpClient::MaxAnswerBytes)
        return 0;
    text.append(bytes, count);
    return count;
}

std::string ErrorOf(CURL* handle, CURLcode result) {
    if (result == CURLE_WRITE_ERROR)
        return "The answer is too long";
    if (result != CURLE_OK)
        return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Whole-number division accepts 200 to 299, and an empty string means success; 404 gives "HTTP
    // status 404".
    return status / 100 == 2 ? "" : "HTTP status " + std::to_string(status);
}

} // namespace

struct HttpClient::Transfer {
    CURLM* multi;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();

    Transfer(CURLM* multi, const HttpRequest& request) : multi(multi) {
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(request.timeout.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Without this, ending a transfer waits for a name look-up that hangs.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
        // Curl keeps this bare pointer, so the transfer holds a share of the response for as long
        // as it runs.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, response.get());
        curl_easy_setopt(handle, CURLOPT_USERAGENT, "Forecourt/" FORECOURT_VERSION);
        if (request.body)
            Attach(*request.body, request.contentType);
        curl_multi_add_handle(multi, handle);
    }

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the headers go last
        // because curl does not copy the list.
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    void Attach(const std::string& body, const std::string& contentType) {
        headers = curl_slist_append(headers, ("Content-Type: " + contentType).c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        // The size must be set before the body, as it tells curl how many bytes to copy; without
        // it the copy would stop at a zero byte.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, long(body.size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body.data());
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // Transfers detach from the multi handle as they are destroyed, so they must go first.
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

std::shared_ptr<const HttpResponse> HttpClient::Send(const HttpRequest& request) {
    if (!_multi)
        _multi = curl_multi_init();
    return _transfers.emplace_back(std::make_unique<Transfer>(_multi, request))->response;
}

void HttpClient::Poll() {
    if (!IsBusy())
        return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    // The error is worked out before `End` runs, which destroys the handle it is read from.
    while (const CURLMsg* done = curl_multi_info_read(_multi, &count))
        End(done->easy_handle, ErrorOf(done->easy_handle, done->data.result));
}

void HttpClient::Finish(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (Poll(); IsBusy() && std::chrono::steady_clock::now() < deadline; Poll())
        curl_multi_poll(_multi, nullptr, 0, 10, nullptr);
    // Whatever is left at the deadline ends as timed out, so that nobody waits for it forever.
    while (IsBusy())
        End(_transfers.back()->handle, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
}

// The handle must belong to a current transfer, and is gone afterwards.
void HttpClient::End(void* handle, std::string error) {
    const auto transfer = std::ranges::find(_transfers, handle, &Transfer::handle);
    (*transfer)->response->isDone = true;
    (*transfer)->response->error = std::move(error);
    _transfers.erase(transfer);
}

} // namespace Engine
