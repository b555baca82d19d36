// sawdust-sim: the game without a screen. Reads commands (a file or standard input) and answers
// each with one JSON line.
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/sim/driver.h"

namespace {

void Usage() {
    std::cerr
        << "usage: sawdust-sim [--data DIR] [--save-dir DIR] [SCRIPT]\n"
           "  Reads one command per line from SCRIPT (or standard input); the command help lists\n"
           "  them: echo help | sawdust-sim\n"
           "  --save-dir DIR keeps saves, preferences and cloud copies in DIR (data/, cloud/);\n"
           "  without it they live in a temporary folder for the run.\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir = SAWDUST_DATA_DIR;
    std::string saveDir;
    const char* script = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--save-dir") == 0 && i + 1 < argc) {
            saveDir = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Usage();
            return 0;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::cerr << "sawdust-sim: unknown option " << argv[i] << "\n";
            Usage();
            return 2;
        } else if (!script) {
            script = argv[i];
        } else {
            Usage();
            return 2;
        }
    }
    sawdust::sim::Driver driver(dataDir, std::cout);
    driver.ShowScreen();
    if (!saveDir.empty()) driver.SetSaveFolder(saveDir);
    if (!script || std::strcmp(script, "-") == 0) return driver.Run(std::cin);
    std::ifstream file(script);
    if (!file) {
        std::cerr << "sawdust-sim: cannot open script " << script << "\n";
        return 2;
    }
    return driver.Run(file);
}
