/*
 * Gives each review result a fixed text; a value outside the enumeration, such as a cast 7, comes
 * out as `Unknown`.
 */
#include "Platform/StoreReview.h"

namespace Platform {

std::string_view NameOf(ReviewError error) {
    switch (error) {
    case ReviewError::NoError:
        return "NoError";
    case ReviewError::RequestFailed:
        return "RequestFailed";
    case ReviewError::LaunchFailed:
        return "LaunchFailed";
    case ReviewError::StoreNotFound:
        return "StoreNotFound";
    }
    return "Unknown";
}

} // namespace Platform
