#pragma once

#include "Root/Prelude.h"

namespace Root::UI {

/// A reward that a pop-up of the current map has on offer, kept in the save from the moment it is offered
/// until it is paid, so that neither a quit nor a kill loses it.
class KeptOffer {
public:
    struct Terms {
        double amount = 0;
        /// What the pop-up shows beside the amount: the level, or the hours away.
        double detail = 0;
    };

    /// `kind` names the pop-up in the key.
    explicit KeptOffer(std::string_view kind) : _kind(kind) {}

    /// Writes the terms to the disk with the rest of this frame.
    void Keep(const Terms& terms) const;
    /// Called in the frame that pays, so that the payment and the end of the offer reach the disk together.
    void Drop() const;
    /// None when nothing is kept for the current map.
    std::optional<Terms> Find() const;

private:
    static constexpr double MostDetail = 1e6;

    std::string Key() const;

    std::string _kind;
};

} // namespace Root::UI
