/*
 * Turns ad networks and load errors into fixed strings; a value outside AdError reads Unknown,
 * while any network but House reads Partner.
 */
#include "Platform/AdImpression.h"

namespace Platform {

std::string_view NameOf(AdNetwork network) {
    return network == AdNetwork::House ? "House" : "Partner";
}

std::string_view NameOf(AdError error) {
    switch (error) {
    case AdError::Internal:
        return "Internal";
    case AdError::NoConnection:
        return "NoConnection";
    case AdError::NoFill:
        return "NoFill";
    }
    return "Unknown";
}

} // namespace Platform
