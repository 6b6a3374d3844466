/*
 * Gives each dependency status a fixed string; the views point at literals, so they stay valid for
 * the whole run.
 */
#include "Platform/Analytics.h"

namespace Platform {

std::string_view NameOf(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::Disabled:
        return "Disabled";
    case DependencyStatus::Missing:
        return "Missing";
    case DependencyStatus::Outdated:
        return "Outdated";
    }
    return "Unknown";
}

} // namespace Platform
