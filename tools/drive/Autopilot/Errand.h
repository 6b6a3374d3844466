#pragma once

#include "drive/Autopilot/Walker.h"

namespace Drive {

/// One thing that is worth doing: a place to go to, and what ends it. What comes next follows from what is
/// in the player's hands by then, so no mess can break a plan.
struct Errand {
    enum class Manner {
        Touch,   ///< The station acts when the player enters its trigger.
        StandIn, ///< It acts while the player stands in its trigger.
        PickUp,  ///< It is something on the ground to come near to.
    };

    std::string_view what;
    Ref<const Component> station;
    Manner manner = Manner::Touch;
    /// Roughly the money that it brings.
    double worth = 0;
    /// Done, or of no use any more. It is not asked once the station is gone.
    Until isOver;
    /// The seconds that the player waits at the station before giving up.
    double patience = 3;
};

using Errands = std::vector<Errand>;

/// What each part of the lot has for the player to do right now.
void OfferFuelErrands(const Lot& lot, Errands& errands);
void OfferHaulingErrands(const Lot& lot, Errands& errands);
void OfferCounterErrands(const Lot& lot, Errands& errands);
void OfferMoneyErrands(const Lot& lot, Errands& errands);

/// What is left to pay at the cheapest buy point; endless when nothing is for sale.
double CheapestPrice(const Lot& lot);

} // namespace Drive
