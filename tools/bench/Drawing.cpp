/*
 * Measures how long the game takes to draw. It plays a rush hour with a picture now and then, next
 * looks over the whole lot for the slowest views, and last opens the panels one by one. One Studio
 * takes all the pictures and keeps the highest figures. The order matters: the hash of the game's
 * state is taken right after the play, before cameras are moved and panels opened.
 */
#include "Engine/Graphics/VirtualCamera.h"
#include "Engine/Navigation/NavigationGraph.h"
#include "bench/RushHour.h"
#include "bench/Stopwatch.h"
#include "drive/Autopilot/Menus.h"

#include <fmt/format.h>

#include <iostream>

namespace Bench {

using namespace Engine;

namespace {

/// Plays frames as the window does, each with its picture, and keeps the most that any picture took.
class Studio {
public:
    Studio(Drive::Driver& driver, const Trial& trial) : _driver(driver), _trial(trial) {}

    double TimePicture() {
        // Measures either the processor time of the whole process or the time that passes. Only
        // the shot lies between start and reading, not the frame of play before it.
        const Stopwatch stopwatch(_trial.usesCpuTime ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC);
        const Drive::ShotFigures shot = _driver.GetPhotographer().Shoot();
        _drawCalls = std::max(_drawCalls, shot.drawCalls);
        _triangles = std::max(_triangles, shot.triangles);
        return stopwatch.Milliseconds();
    }

    /// The median over so many frames.
    double Film(int frames, const std::string& view) {
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            _driver.Frame();
            times.push_back(TimePicture());
            // Pairs compare by time first, so the name of the view travels along with its time.
            _worstPicture = std::max(_worstPicture, {times.back(), view});
        }
        return Percentile(times, 50);
    }

    /// Long enough for a figure.
    double Judge(const std::string& view) {
        const double time = _views[view] = Film(_trial.isShort ? 2 : 60, view);
        // This keeps the slowest median, while Film keeps the slowest single picture. The summary
        // gives both, as one slow frame does not make a slow view.
        _slowestView = std::max(_slowestView, {time, view});
        if (!_trial.picturesDirectory.empty())
            _driver.GetPhotographer().Save(_trial.picturesDirectory /
                                           fmt::format("{} {}.png", _trial.mapId, view));
        return time;
    }

    Findings Summary() const {
        return {{"drawCalls", _drawCalls},
                {"triangles", _triangles},
                {"picture", _slowestView.first},
                {"pictureOf", _slowestView.second},
                {"worstPicture", _worstPicture.first},
                {"worstPictureOf", _worstPicture.second},
                {"views", _views}};
    }

private:
    Drive::Driver& _driver;
    const Trial& _trial;
    int _drawCalls = 0;
    int _triangles = 0;
    std::map<std::string, double> _views;
    std::pair<double, std::string> _slowestView;
    std::pair<double, std::string> _worstPicture;
};

/// Places all over the ground that the player can walk on, about so far apart.
std::vector<Vec2> PlacesToLookAt(float spacing) {
    NavigationGraph& graph = *NavigationGraph::Active();
    const Rect area = graph.walkArea;
    std::vector<Vec2> places;
    // Rounds up so that the far edge is covered: 50 units at a spacing of 6 give 9 columns, with
    // centres at 3, 9 and so on to 51. A centre off the walkable ground moves to the nearest spot
    // on it, if there is one.
    const glm::ivec2 count = glm::ceil(area.Size() / spacing);
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column)
            if (const auto spot = graph.Ground().Nearest(area.Min() + (Vec2(column, row) + 0.5f) * spacing))
                places.push_back(spot->point);
    return places;
}

/// Shows what a player who stood there would see, and returns the view's name.
std::string LookAt(Vec2 place) {
    VirtualCamera& camera = *Scenes::FindFirst<VirtualCamera>();
    // Height and rotation come from whatever the camera followed until now: the game's own target
    // at first, later the mark before this one.
    SceneObject& mark = Scenes::Root().AddChild("Mark", AtHeight(place, camera.follow->Position().y));
    mark.SetRotation(camera.follow->Rotation());
    camera.follow = camera.lookAt = mark;
    return fmt::format("({:.0f}, {:.0f})", place.x, place.y);
}

/// A glance at every place picks out the few that are worth a longer look. The camera stays on the slowest.
void TourLot(Studio& studio, bool isShort) {
    std::multimap<double, Vec2> placesByTime;
    for (const Vec2& place : PlacesToLookAt(isShort ? 30 : 6))
        placesByTime.emplace(studio.Film(isShort ? 1 : 3, LookAt(place)), place);
    const std::ptrdiff_t finalists = isShort ? 1 : 4;
    std::multimap<double, Vec2> judged;
    // The map is sorted by time, so the slowest places are its last entries. There must be at
    // least as many places as finalists, or prev would step before the beginning.
    for (auto entry = std::prev(placesByTime.end(), finalists); entry != placesByTime.end(); ++entry)
        judged.emplace(studio.Judge(LookAt(entry->second)), entry->second);
    LookAt(judged.rbegin()->second);
}

void ClosePopUps(Drive::Driver& driver) {
    constexpr int MostInARow = 5;
    for (int closed = 0; closed < MostInARow; ++closed) {
        // Gives a pop-up time to appear or to go before looking for its way out. Another may
        // follow the one closed, hence the loop, which gives up after five.
        driver.Wait(3);
        const auto button = Drive::FindWayOutOfPopUp();
        if (!button)
            return;
        Drive::Finger(driver).Tap(*button);
    }
}

void OpenPanels(Drive::Driver& driver, Studio& studio) {
    // Each command is also the name of its view. Its panel is closed at the start of the next
    // round, so the last one stays open.
    for (const char* command : {"press upgradesButton", "press dailyMissionsButton", "press settingsButton",
                                "away 7200", "press mapButton"}) {
        ClosePopUps(driver);
        driver.Execute(command);
        studio.Judge(command);
    }
}

} // namespace

Findings Draw(const Trial& trial) {
    Drive::Driver driver(trial.GameOptions(), std::cerr);
    RushHour rushHour(driver, trial);
    Studio studio(driver, trial);
    {
        // The listener is tied to this object, whose life ends with the block, before the tour
        // begins.
        const Object onTheWay;
        driver.afterFrame.Add(&onTheWay, [&, frame = 0]() mutable {
            // Takes a picture on the first frame and then on each 600th after it. Its time is
            // dropped, but the draw calls and triangles count towards the highest.
            if (frame++ % 600 == 0)
                studio.TimePicture();
        });
        rushHour.WarmUp();
        rushHour.Play();
    }
    const Findings stateHash = Findings::parse(driver.Report()).at("stateHash");
    TourLot(studio, trial.isShort);
    OpenPanels(driver, studio);

    Findings findings = studio.Summary();
    findings["stateHash"] = stateHash;
    findings["errors"] = Log::ErrorCount();
    return findings;
}

} // namespace Bench
