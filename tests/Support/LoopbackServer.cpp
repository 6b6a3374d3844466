/*
 * Runs an HTTP server on a thread of its own, with one handler for every GET and POST path. The
 * test's thread sets the answer and reads the requests while the handler runs on the server's
 * threads, so the state they share is guarded by one mutex.
 */
#include "Support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace Support {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable faultChanged;
    int status = 200;
    std::string body;
    Fault fault = Fault::None;
    std::vector<Request> requests;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Noted before the wait, so a test can see a request that is still hanging.
        requests.push_back(
            {request.method, request.path, request.get_header_value("Content-Type"), request.body});
        // Waiting gives up the mutex, so Answer, Fail and Requests still work meanwhile. Status
        // and body are read afterwards, so a released request gets the newest answer.
        faultChanged.wait(lock, [this] { return fault != Fault::Hang; });
        response.status = status;
        if (fault == Fault::Reset)
            response.set_content_provider(100, "text/plain",
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        else
            response.set_content(body, "application/json");
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    const auto serve = std::bind_front(&State::Serve, _state.get());
    _state->server.Get(".*", serve);
    _state->server.Post(".*", httplib::Server::Handler(serve));
    _state->server.set_keep_alive_max_count(1);
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    // Once this ends the server is listening, and a test can send requests at once.
    while (!_state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Wakes handlers that still hang; otherwise the join below would wait for them forever.
    Fail(Fault::None);
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

void LoopbackServer::Answer(int status, std::string body) {
    const std::scoped_lock lock(_state->mutex);
    _state->status = status;
    _state->body = std::move(body);
}

void LoopbackServer::Fail(Fault fault) {
    const std::scoped_lock lock(_state->mutex);
    _state->fault = fault;
    _state->faultChanged.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

} // namespace Support
