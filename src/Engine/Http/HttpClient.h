#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct HttpRequest {
    /// An http or https address. Certificates are checked.
    std::string url;
    /// With a body the request is a POST, else a GET.
    std::optional<std::string> body;
    std::string contentType;
    /// Real time for the whole transfer.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
};

/// What has become of a request so far.
struct HttpResponse {
    bool isDone = false;
    /// A network failure or an error status from the server; empty after a success.
    std::string error;
    std::string text;
};

/// Runs web requests side by side on the calling thread, a little at each `Poll`.
class HttpClient {
public:
    /// A longer answer fails its transfer.
    static constexpr std::size_t MaxAnswerBytes = 1 << 20;

    HttpClient();
    /// Abandons the transfers that still run.
    ~HttpClient();

    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request);
    bool IsBusy() const { return !_transfers.empty(); }

    /// Does what can be done without waiting.
    void Poll();
    /// Blocks until every transfer is done. Those that outlast the limit fail.
    void Finish(std::chrono::milliseconds limit);

private:
    struct Transfer;

    void End(void* handle, std::string error);

    void* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace Engine
