#include "Engine/Core/RandomSequence.h"
#include "Engine/Core/System.h"
#include "Engine/Storage/Storage.h"
#include "drive/Holdings.h"
#include "drive/Purchases.h"
#include "soak/ChildProcess.h"
#include "soak/Require.h"
#include "soak/Runs.h"
#include "soak/Session.h"

#include <sys/mman.h>

#include <atomic>
#include <thread>

namespace Soak {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Drive::Holdings;

namespace {

constexpr int FramesPerSecond = 30;
/// What only lies on a pile is saved every 3 s.
constexpr int UnsavedFrames = 3 * FramesPerSecond + 2;
constexpr double Crumb = 1e-3;

/// What the player held at the end of each of the last frames. It is in memory that outlives the game.
class Ledger {
public:
    static Ledger& MakeShared() {
        void* memory = mmap({}, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        Require(memory != MAP_FAILED, "no memory can be shared");
        return *new (memory) Ledger;
    }

    long Count() const { return _count; }
    const Holdings& FramesAgo(long frames) const {
        return _entries[std::max(0L, _count - 1 - frames) % Size];
    }

    void Add(const Holdings& holdings) {
        _entries[_count % Size] = holdings;
        ++_count;
    }

    void Restart(const Holdings& holdings) {
        _count = 0;
        Add(holdings);
    }

private:
    static constexpr int Size = 2 * UnsavedFrames;

    std::array<Holdings, Size> _entries;
    std::atomic<long> _count = 0;
};

/// Writes each frame into the ledger, just before that frame is saved.
struct Bookkeeper : Engine::System {
    /// Real frames leave the disk time for its checkpoints. Virtual ones would be many seconds ahead of it.
    void BeginFrame() override {
        while (Engine::Storage().IsBusy())
            std::this_thread::sleep_for(100us);
    }

    void EndFrame() override {
        const Holdings now = Holdings::Count();
        Require(now.Worth() > ledger->FramesAgo(0).Worth() - Crumb, "money has vanished in play");
        const bool isMoneyMoving = now.flying > 0 || now.invested != ledger->FramesAgo(0).invested;
        ledger->Add(now);
        // Lingering here draws the kills to the moments at which most can go wrong.
        if (isMoneyMoving)
            std::this_thread::sleep_for(500us);
    }

    Ledger* ledger = nullptr;
};

std::string Describe(const Holdings& holdings) {
    return fmt::format("{} in the wallet, {} lying, {} flying, {} invested, {} purchases", holdings.wallet,
                       holdings.lying, holdings.flying, holdings.invested, holdings.purchases);
}

/// The game must come back exactly as it was in one of its last frames, and in none from before the last
/// change of the wallet or the last purchase. Only the very last frame may have missed its save.
bool IsInLedger(const Holdings& restored, const Ledger& ledger) {
    const Holdings& saved = ledger.FramesAgo(1);
    for (int frames = 0; frames <= UnsavedFrames; ++frames) {
        const Holdings& then = ledger.FramesAgo(frames);
        if (frames > 1 && (then.wallet != saved.wallet || then.purchases != saved.purchases))
            break;
        if (std::abs(then.Money() - restored.Money()) < Crumb &&
            std::abs(then.invested - restored.invested) < Crumb && then.purchases == restored.purchases)
            return true;
    }
    return false;
}

/// Opens a copy, which leaves the next run to find the save as the kill left it.
void Audit(const fs::path& save, const fs::path& copy, Ledger& ledger) {
    fs::remove_all(copy);
    fs::copy(save, copy);
    const Session session(copy, 1, FramesPerSecond);
    Require(!fs::exists(copy / "save.damaged-1.db"), "the save is damaged");
    const Holdings restored = Holdings::Count();
    Require(ledger.Count() == 0 || IsInLedger(restored, ledger), "killed with {}; restored with {}",
            Describe(ledger.FramesAgo(0)), Describe(restored));
    ledger.Restart(restored);
}

[[noreturn]] void PlayOn(const fs::path& save, int seed, Ledger& ledger) {
    Session session(save, seed, FramesPerSecond);
    Engine::Slot<Bookkeeper>().ledger = &ledger;
    for (;;)
        session.Play(10);
}

/// The moment is one of the game's next minutes, or now and then of its start. False when the game has ended
/// by itself.
bool KillAtRandom(ChildProcess& game, const Ledger& ledger, Engine::RandomSequence& chance) {
    const long frames = chance.Between(1, 10) == 1 ? 0 : chance.Between(1, 120 * FramesPerSecond);
    for (const auto end = std::chrono::steady_clock::now() + 60s;
         ledger.Count() < frames && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(std::chrono::microseconds(chance.Between(0, 100'000)));
    return game.Kill();
}

} // namespace

void KillAgainAndAgain(const fs::path& directory, const std::string& mapId, int kills) {
    const fs::path save = directory / "save";
    Ledger& ledger = Ledger::MakeShared();
    const auto audit = [&] { Audit(save, directory / "copy", ledger); };
    Require(ChildProcess([&] { Drive::WriteBoughtSave(save, mapId, 1), audit(); }).Succeeds(), "no save");

    Engine::RandomSequence chance(1);
    int inFlight = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        ChildProcess game([&] { PlayOn(save, kill, ledger); });
        Require(KillAtRandom(game, ledger, chance), "the game has failed before kill {}", kill);
        inFlight += ledger.FramesAgo(0).flying > 0;
        Require(ChildProcess(audit).Succeeds(), "the save has not survived kill {}", kill);
    }
    fmt::print("{} kills, {} with banknotes in flight; at the end {}", kills, inFlight,
               Describe(ledger.FramesAgo(0)));
}

} // namespace Soak
