/*
 * Runs an HttpClient against a loopback server and checks what its responses hold at the end. A
 * test first tells the server how to answer or fail, then sends a request and drives the client
 * with Finish or Poll. Send hands back a response that is filled in later, so its text and error
 * are read after Finish.
 */
#include "Engine/Http/HttpClient.h"

#include "Support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Support::LoopbackServer;

class HttpClientTest : public testing::Test {
protected:
    HttpResponse Fetch(const HttpRequest& request) {
        const auto response = client.Send(request);
        client.Finish(30s);
        EXPECT_TRUE(response->isDone);
        return *response;
    }

    LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, EveryKindOfFailureEndsWithAnError) {
    server.Answer(503);
    EXPECT_EQ(Fetch({server.Url()}).error, "HTTP status 503");

    // One byte over the limit, the shortest body that must be refused.
    server.Answer(200, std::string(HttpClient::MaxAnswerBytes + 1, 'x'));
    EXPECT_EQ(Fetch({server.Url()}).error, "The answer is too long");

    server.Fail(LoopbackServer::Fault::Reset);
    EXPECT_NE(Fetch({server.Url()}).error, "");

    server.Fail(LoopbackServer::Fault::Hang);
    EXPECT_EQ(Fetch({.url = server.Url(), .timeout = 50ms}).error, "Timeout was reached");
}

TEST_F(HttpClientTest, ReadsNoLocalFile) {
    const HttpResponse response = Fetch({"file:///etc/passwd"});
    EXPECT_NE(response.error, "");
    EXPECT_EQ(response.text, "");
}

TEST_F(HttpClientTest, PollingGoesOnWhileTheServerHangs) {
    server.Fail(LoopbackServer::Fault::Hang);
    server.Answer(200, "at last");
    const auto response = client.Send({server.Url()});
    // The request has to reach the server first, or isDone would be false merely because nothing
    // had been asked yet.
    while (server.Requests().empty())
        client.Poll();
    client.Poll();
    EXPECT_FALSE(response->isDone);

    server.Fail(LoopbackServer::Fault::None);
    client.Finish(30s);
    EXPECT_EQ(response->text, "at last");
    EXPECT_EQ(response->error, "");
}

} // namespace
} // namespace Engine
