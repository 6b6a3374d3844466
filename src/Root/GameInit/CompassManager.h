#pragma once

namespace Root::GameInit {

class CompassManager {
public:
    /// Sends the camera over the next few things to buy, unless it has looks waiting already.
    static void ShowNextUpdates();
};

} // namespace Root::GameInit
