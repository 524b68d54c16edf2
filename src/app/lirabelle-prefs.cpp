// The store inspector: lists, reads and repairs the values of the game's preference store.
#include "platform/base/Log.hpp"
#include "platform/services/PreferenceTool.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Diagnostics of the store would repeat what the inspector reports itself.
    lirabelle::Log::setQuiet(true);
    std::vector<std::string> args(argv + 1, argv + argc);
    int status = lirabelle::PreferenceTool::run(args, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
