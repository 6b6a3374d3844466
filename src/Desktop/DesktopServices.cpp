/*
 * Puts together the services that the desktop gives the game: a description of this computer and
 * one implementation per service. Whether there is a player decides both the decimal separator and
 * where links go.
 */
#include "Desktop/DesktopServices.h"

#include "Desktop/DemoAdMediation.h"
#include "Desktop/LoggedAnalytics.h"
#include "Desktop/LoggedAttribution.h"
#include "Desktop/LoggedHaptics.h"
#include "Desktop/LoggedNotifications.h"
#include "Desktop/NoOnlineServices.h"
#include "Desktop/NoStoreReview.h"
#include "Desktop/SystemBrowser.h"
#include "Desktop/SystemClipboard.h"

#include <sys/utsname.h>

#include <fstream>
#include <locale>

namespace Desktop {
namespace {

// Linux offers the model name in this file. If it cannot be read, getline leaves the string empty
// and the model becomes "PC".
std::string ComputerModel() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

char UsersDecimalSeparator() {
    try {
        // The facet belongs to the temporary locale, so the character must be read within the same
        // expression.
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        // The environment names a locale that is not installed.
        return '.';
    }
}

Platform::Device ThisComputer(bool hasPlayer) {
    // Zeroed first, so that the names are still valid, empty strings should uname fail.
    utsname system{};
    uname(&system);
    return {.model = ComputerModel(),
            .name = system.nodename,
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .decimalSeparator = hasPlayer ? UsersDecimalSeparator() : '.'};
}

// Takes the browser's place when a script drives the game. Answering true makes SystemBrowser log
// the address as opened instead of warning.
bool OpenNowhere(const std::string&) {
    return true;
}

} // namespace

Platform::Services MakeServices(const ServiceOptions& options) {
    return {.device = ThisComputer(options.hasPlayer),
            .onlineServices = std::make_shared<NoOnlineServices>(),
            .analytics = std::make_shared<LoggedAnalytics>(),
            .attribution = std::make_shared<LoggedAttribution>(),
            .haptics = std::make_shared<LoggedHaptics>(),
            .adMediation = std::make_shared<DemoAdMediation>(options.ads, options.translate),
            .notifications = std::make_shared<LoggedNotifications>(),
            .storeReview = std::make_shared<NoStoreReview>(),
            .browser = std::make_shared<SystemBrowser>(options.hasPlayer ? SystemBrowser::OpenOnDesktop
                                                                         : OpenNowhere),
            .clipboard = std::make_shared<SystemClipboard>()};
}

} // namespace Desktop
