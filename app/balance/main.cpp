#include "BalanceTool.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return roadlet::balance::run(args, std::cout, std::cerr);
}
