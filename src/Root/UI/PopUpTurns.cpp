#include "Root/UI/PopUpTurns.h"

namespace Root::UI {
namespace {

struct State {
    /// The turns that are waiting, first come first.
    std::deque<int> waiting;
    int lastTurn = 0;
    std::vector<Ref<PopUpTurns>> popUps;
};

/// A turn that is given up, with the task that waits for it, leaves the line.
class Turn {
public:
    Turn() : _number(++Slot<State>().lastTurn) { Slot<State>().waiting.push_back(_number); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() { std::erase(Slot<State>().waiting, _number); }

    bool IsFirst() const { return Slot<State>().waiting.front() == _number; }

private:
    int _number;
};

} // namespace

bool PopUpTurns::IsAnyOpen() {
    // Found again when a scene has gone, since a scene brings all its pop-ups with it.
    std::vector<Ref<PopUpTurns>>& popUps = Slot<State>().popUps;
    if (popUps.empty() || std::ranges::any_of(popUps, [](const auto& popUp) { return !popUp; })) {
        popUps.clear();
        for (PopUpTurns* popUp : Scenes::FindAll<PopUpTurns>(Inactive::Include))
            popUps.emplace_back(*popUp);
    }
    return std::ranges::any_of(popUps, [](const auto& popUp) { return popUp->GetObject().IsActive(); });
}

void PopUpTurns::Take(const Component& owner, std::function<void()> show) {
    if (!IsAnyOpen() && Slot<State>().waiting.empty())
        show();
    else
        owner.Run(WaitForTurn(std::move(show)));
}

Task<> PopUpTurns::WaitForTurn(std::function<void()> show) {
    const Turn turn;
    do
        co_await NextFrame();
    while (!turn.IsFirst() || IsAnyOpen());
    show();
}

} // namespace Root::UI
