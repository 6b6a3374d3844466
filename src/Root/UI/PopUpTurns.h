#pragma once

#include "Root/Prelude.h"

namespace Root::UI {

/// Marks the object of a pop-up, and lets pop-ups take turns: one shows at a time, and one that the game
/// opens while another is open waits until none is.
class PopUpTurns : public Component {
public:
    /// Whether the object of any marked pop-up is shown.
    static bool IsAnyOpen();

    /// Runs `show` at once when no pop-up is open. Otherwise it waits behind those that asked before it,
    /// until none is open; it does not run once the owner is gone.
    static void Take(const Component& owner, std::function<void()> show);

private:
    static Task<> WaitForTurn(std::function<void()> show);
};

} // namespace Root::UI
