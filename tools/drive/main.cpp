#include "drive/Driver.h"

#include <iostream>

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Driver, argc, argv, [](const App::Options& options) {
        return Drive::Driver(options, std::cout).Run(std::cin);
    });
}
