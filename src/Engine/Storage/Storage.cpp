#include "Engine/Storage/Storage.h"

#include "Engine/Core/Launch.h"

#include <climits>

namespace Engine {
namespace {

struct StorageSystem : System {
    /// Last, so that a commit holds what the other systems write.
    int Order() const override { return INT_MAX; }

    void EndFrame() override { store.EndFrame(); }
    void PausedFrame(float) override { store.EndFrame(); }
    void OnQuit() override { store.Close(); }

    void OnPause(bool paused) override {
        if (paused)
            store.Commit();
    }

    PreferenceStore store{Launch().dataDirectory};
};

} // namespace

PreferenceStore& Storage() {
    return Slot<StorageSystem>().store;
}

} // namespace Engine
