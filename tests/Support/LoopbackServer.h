#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Support {

/// A real HTTP server on this machine. It notes each request and answers as it was last told to.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    enum class Fault {
        None,
        /// Never answers.
        Hang,
        /// Drops the connection in the middle of the answer.
        Reset,
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Without a slash at the end.
    std::string Url() const;
    void Answer(int status, std::string body = {});
    void Fail(Fault fault);
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Support
