/*
 * Brings a game up from its parsed options, then advances it one frame at a time. The runtime is
 * built first, from launch options, and the constructor body then works through the data folder,
 * the log, the save, settings, language, services and scenes in that order. The helpers answer
 * unusable input with `UsageError`, which leaves the constructor, so a `Game` that exists has
 * passed these steps. Log file, services and audio are reached through shared accessors and not
 * through members of `Game`.
 */
#include "App/Game.h"

#include "Content/Scenes/GameScenes.h"
#include "Desktop/DesktopServices.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/LogFile.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/DirectoryLock.h"
#include "Engine/Storage/Storage.h"
#include "TarvexSdk/Language/LanguageManager.h"
#include "TarvexSdk/TarvexSdkManager.h"

#include <fmt/format.h>

namespace App {

using namespace Engine;
using TarvexSdk::Language::LanguageManager;

namespace {

LaunchOptions LaunchOptionsOf(const Options& options) {
    // With no size given, the defaults of `PixelSize` make the screen 540 x 1080.
    const auto size = options.size.value_or(PixelSize());
    // The prototype leaves the game's save alone.
    return {.dataDirectory = options.scene ? "" : options.dataDirectory,
            .screenWidth = size.width,
            .screenHeight = size.height,
            .seed = options.seed,
            .virtualStart = options.virtualStart};
}

/// Everything goes to the log file, and what is wrong also to standard error.
void StartLogging(const std::filesystem::path& directory) {
    Log::Written().AddDetached([](const LogEntry& entry) {
        if (entry.type != LogType::Info)
            fmt::print(stderr, "{}\n", entry.ToString());
    });
    // The listener above is attached by now, so a game without a folder still reports its errors.
    if (directory.empty())
        return;
    // A second copy of the game is turned away before it touches the first one's log.
    const DirectoryLock probe(directory);
    // The log file goes into a slot and so outlives this function, while the probe ends with it.
    Slot<std::optional<LogFile>>().emplace(directory / "forecourt.log");
}

void ConnectDesktop(const Options& options) {
    const bool hasPlayer = !options.virtualStart;
    Services() = Desktop::MakeServices(
        {hasPlayer, options.ads, {LanguageManager::GetTranslate, LanguageManager::GetCustomFont}});
    // A null device has two sources: a game on a virtual clock, which asks for none, and a
    // player's machine that offers none. The second is logged and play goes on.
    Slot<AudioSystem>().Connect(hasPlayer ? SoundDevice::OpenSpeakers() : nullptr);
    if (hasPlayer && !Slot<AudioSystem>().Device())
        Log::Info("There is no sound device: the game plays in silence");
}

void UseSettings(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text)
        throw UsageError(fmt::format("--settings: cannot read '{}'", file.string()));
    try {
        const auto settings = TarvexSdk::SdkSettings::TarvexSdkSettings::Parse(*text);
        // This is caught just below and wrapped, so an empty file is reported as "--settings:
        // cannot use 'x.json': it is empty". The failed read above is thrown outside the `try` and
        // keeps its own message.
        if (!settings)
            throw UsageError("it is empty");
        TarvexSdk::TarvexSdkManager::SetSdkSettings(*settings);
    } catch (const std::exception& error) {
        throw UsageError(fmt::format("--settings: cannot use '{}': {}", file.string(), error.what()));
    }
}

void UseLanguage(const std::string& name) {
    const auto code = TarvexSdk::Language::LanguageNamed(name);
    if (!code)
        throw UsageError(fmt::format("--language: '{}' is not a language such as Eng, Deu or Jpn", name));
    LanguageManager::SetLanguageCode(*code);
}

} // namespace

Game::Game(const Options& options) : _runtime(LaunchOptionsOf(options)) {
    // The prototype's empty path goes to the runtime alone, so its log is still written to the
    // folder named in the options.
    PrepareDataDirectory(options.dataDirectory);
    StartLogging(options.dataDirectory);
    Storage(); // Loads the save now, so that the game does not start on one that is in use.
    if (options.settingsFile)
        UseSettings(*options.settingsFile);
    if (options.language)
        UseLanguage(*options.language);
    ConnectDesktop(options);
    Content::RegisterScenes();
    Scenes::Load(options.scene.value_or(Content::BootSceneName));
}

void Game::Frame(double realSeconds) {
    _runtime.Frame(realSeconds);
    // An abort is recorded as a reason while the frame runs and becomes an exception here. It is
    // no `UsageError`, so `RunProgram` turns it into status 1.
    if (const auto& reason = Runtime::AbortReason())
        throw std::runtime_error(*reason);
}

} // namespace App
