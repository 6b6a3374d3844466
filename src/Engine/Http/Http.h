#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Http/HttpClient.h"

namespace Engine {

/// The engine's web requests. They go on a little each frame, also in a pause, and never block one.
class Http {
public:
    /// Sends the request, and looks at it at intervals of frame time until it is done.
    static Task<HttpResponse> Fetch(HttpRequest request, Seconds interval, CancellationToken token = {});

    /// Blocks until no transfer runs, so that a virtual clock cannot outrun a real server.
    static void FinishTransfers();
};

} // namespace Engine
