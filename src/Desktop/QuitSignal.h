#pragma once

/// SIGTERM and SIGINT, turned into a request that the frame loop answers.
namespace Desktop::QuitSignal {

void Listen();
bool HasCome();

} // namespace Desktop::QuitSignal
