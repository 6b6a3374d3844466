/*
 * Runs the windowed launcher and returns its exit status.
 */
#include "App/Launcher.h"

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Launcher, argc, argv, App::PlayInWindow);
}
