#include "Desktop/QuitSignal.h"
#include "drive/Driver.h"
#include "drive/Purchases.h"

#include <iostream>

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Driver, argc, argv, [](const App::Options& options) {
        Desktop::QuitSignal::Listen();
        if (const auto& bought = options.bought)
            Drive::WriteBoughtSave(options.dataDirectory, bought->first, bought->second, options.money);
        return Drive::Driver(options, std::cout).Run(std::cin);
    });
}
