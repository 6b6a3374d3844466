#pragma once

#include "Engine/Prelude.h"
#include "Engine/Scene/Runtime.h"
#include "Support/FakeServices.h"
#include "Support/LogWatcher.h"
#include "Support/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

/// Matches a vector within 0.001 of the given one.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << fmt::format("it is at ({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, Vec3(x, y, z)) < 1e-3f;
}

/// A running engine with an empty scene, a virtual clock and a save in memory.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Quits the engine and starts a new one with `launch`.
    void Restart();
    /// Restarts with an empty save on disk, which later restarts keep.
    void UseDiskSave();

    void Frame(int count = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after that many seconds.
    [[nodiscard]] bool Eventually(const std::function<bool()>& condition, double limitSeconds = 30);

    /// A new object under the scene's root.
    static SceneObject& Spawn(Vec3 position = {}) { return Scenes::Root().AddChild("Object", position); }

    /// A new object with a `T` that `wire` sets up before it wakes.
    template <class T>
    static T& Spawn(
        Vec3 position = {}, const std::function<void(T&)>& wire = [](T&) {}) {
        T* component = nullptr;
        Scenes::Build([&] { wire(*(component = &Spawn(position).Add<T>())); });
        return *component;
    }

    LaunchOptions launch;
    /// What each start gives the engine. Change the running one's device through `Services()`.
    Support::FakeServices services;
    double frameSeconds = 1.0 / 60;
    LogWatcher log;
    std::optional<TempDirectory> saveDirectory;
    std::optional<Runtime> runtime;
};
