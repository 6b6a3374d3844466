#include "drive/Photographer.h"

#include "Engine/Graphics/Png.h"
#include "drive/Driver.h"

#include <fmt/format.h>

namespace Drive {

ShotFigures Photographer::Shoot() {
    // The very first picture also compiles the shaders, which is no part of what a frame costs.
    if (!std::exchange(_isWarm, true)) {
        _renderer.DrawScreen();
        _renderer.Finish();
    }
    const auto start = std::chrono::steady_clock::now();
    const Engine::DrawStats stats = _renderer.DrawScreen();
    _renderer.Finish();
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;

    for (const std::string& label : stats.badLabels)
        fmt::print(stderr, "forecourt-drive: bad label: {}\n", label);
    return {stats.drawCalls, stats.triangles, time.count(), int(stats.badLabels.size())};
}

void Photographer::Save(const std::string& file) const {
    if (!Engine::WritePng(_renderer.Read(), file))
        throw CommandError("the file cannot be written");
}

} // namespace Drive
