/*
 * Gives the engine the game's identity, then runs the arguments after the program name and exits
 * with the resulting status.
 */
#include "BalanceTool.h"
#include "core/GameIdentity.h"

#include <iostream>

int main(int argc, char** argv) {
    roadlet::engine::EngineSettings::use(roadlet::gameIdentity());
    std::vector<std::string> args(argv + 1, argv + argc);
    return roadlet::balance::run(args, std::cout, std::cerr);
}
