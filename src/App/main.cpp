#include "App/Game.h"

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Launcher, argc, argv, [](const App::Options& options) {
        App::Game game(options);
        game.Frame(0);
        game.Quit();
        return 0;
    });
}
