/*
 * Offers web requests as tasks over one client in a slot, which is polled each frame, paused or
 * not, while `Fetch` waits.
 */
#include "Engine/Http/Http.h"

#include "Engine/Core/Slot.h"
#include "Engine/Core/System.h"

namespace Engine {
namespace {

struct HttpSystem : System {
    HttpClient client;

    void BeginFrame() override { client.Poll(); }
    void PausedFrame(float) override { client.Poll(); }
};

} // namespace

Task<HttpResponse> Http::Fetch(HttpRequest request, Seconds interval, CancellationToken token) {
    // The response is shared, so it can still be read after the client has dropped the transfer.
    const auto response = Slot<HttpSystem>().client.Send(request);
    while (!response->isDone)
        co_await Delay(interval, token);
    co_return *response;
}

void Http::FinishTransfers() {
    // Each transfer's own time-out ends it long before this.
    if (auto* system = FindSlot<HttpSystem>(); system && system->client.IsBusy())
        system->client.Finish(1min);
}

} // namespace Engine
