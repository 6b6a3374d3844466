#include "Desktop/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace Desktop::QuitSignal {

namespace {

std::atomic<bool> hasCome = false;

} // namespace

void Listen() {
    for (const int signal : {SIGTERM, SIGINT})
        std::signal(signal, [](int) { hasCome = true; });
}

bool HasCome() {
    return hasCome;
}

} // namespace Desktop::QuitSignal
