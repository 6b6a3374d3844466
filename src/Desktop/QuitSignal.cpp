#include "Desktop/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace Desktop::QuitSignal {

namespace {

std::atomic<bool> hasCome = false;

} // namespace

void Listen() {
    // Without SA_RESTART, so that the signal also ends a wait for standard input.
    struct sigaction action {};
    action.sa_handler = [](int) { hasCome = true; };
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

bool HasCome() {
    return hasCome;
}

} // namespace Desktop::QuitSignal
