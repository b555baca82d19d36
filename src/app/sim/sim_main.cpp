// sawdust-sim: the game without a screen. Reads commands (a file or standard input) and answers
// each with one JSON line.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/install_paths.h"
#include "app/sim/balance_doc.h"
#include "app/sim/driver.h"
#include "app/sim/player.h"
#include "app/version.h"

namespace {

void Usage(std::ostream& out) {
    out << "usage: sawdust-sim [--data DIR] [--save-dir DIR] [SCRIPT]\n"
           "  Reads one command per line from SCRIPT (or standard input); the command help lists\n"
           "  them: echo help | sawdust-sim\n"
           "  --save-dir DIR keeps saves, preferences and cloud copies in DIR (data/, cloud/);\n"
           "  without it they live in a temporary folder for the run.\n"
           "usage: sawdust-sim --player active|idle [--hours H] [--campaign Woodworking|\n"
           "                   Blacksmithing] [--seed N] [--turn SECONDS] [--no-prestige] "
           "[--json]\n"
           "  A scripted player plays H simulated hours (1 by default, up to 2160) with player\n"
           "  actions only, at the screen all along (active) or two minutes every two hours\n"
           "  (idle), looking at the screen every SECONDS (5 by default, 0.5 to 600), and prints\n"
           "  its milestones and stalls (--json: one JSON object).\n"
           "usage: sawdust-sim --balance-doc DIR REPORT.json...\n"
           "  Writes DIR/balance.md and DIR/balance.svg from the players' --json reports\n"
           "  (tools/balance runs the players and this).\n"
           "usage: sawdust-sim --help | --version\n";
    // Looked up afresh for the help text. A failed search shows as "not found" with its reason
    // dropped, and help still succeeds.
    std::string error;
    const std::optional<std::filesystem::path> data = sawdust::FindCampaignData(error);
    out << "Campaign files: " << (data ? data->string() : "not found") << "\n";
}

// Returns the exit code so that callers can write it as their return value: 2 for a bad command
// line, where a run that fails later returns 1.
int BadUsage(const std::string& problem) {
    std::cerr << "sawdust-sim: " << problem << "\nTry 'sawdust-sim --help' for more information.\n";
    return 2;
}

// Writes `path` through a temporary file beside it, so a failed run leaves the old one.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    // Kept in the same folder as the target so that the rename stays within one file system, where
    // it replaces the old file in one step.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // The flush brings out an error such as a full disk before the rename, and it also fails
        // if the file never opened. The block around the stream closes it before the file is
        // renamed.
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

int WriteBalance(const std::vector<std::string>& args) {
    // The first argument is the folder and the rest are reports, so two is the least that makes
    // sense.
    if (args.size() < 2) return BadUsage("--balance-doc takes a folder and reports");
    std::vector<nlohmann::json> reports;
    for (size_t i = 1; i < args.size(); ++i) {
        std::ifstream in(args[i]);
        // The last argument turns exceptions off: bad JSON comes back as a discarded value. The
        // levelCurve key then tells a player's report from other valid JSON.
        nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
        if (!in.is_open() || report.is_discarded() || !report.contains("levelCurve")) {
            std::cerr << "sawdust-sim: " << args[i] << " is not a player's --json report\n";
            return 1;
        }
        reports.push_back(std::move(report));
    }
    std::ostringstream markdown;
    std::ostringstream svg;
    // Both pages are built in memory first. A report that lacks a field throws here, before either
    // file on disk has been touched.
    try {
        sawdust::sim::WriteBalanceDoc(reports, markdown);
        sawdust::sim::WriteLevelCurves(reports, svg);
    } catch (const nlohmann::json::exception& error) {
        std::cerr << "sawdust-sim: a report lacks a field: " << error.what() << "\n";
        return 1;
    }
    const std::filesystem::path dir = args[0];
    // The misses are judged by hand, so they are kept in a page of their own and appended.
    if (std::ifstream misses(dir / "balance-misses.md"); misses) markdown << "\n" << misses.rdbuf();
    if (!WriteWhole(dir / "balance.md", markdown.str()) ||
        !WriteWhole(dir / "balance.svg", svg.str())) {
        std::cerr << "sawdust-sim: cannot write " << (dir / "balance.md") << "\n";
        return 1;
    }
    return 0;
}

// The scripted player's run, its saves in a folder of its own (in memory where the machine has
// one, since every purchase writes the file).
int PlayScripted(const std::string& dataDir, const std::vector<std::string>& args) {
    bool json = false;
    sawdust::sim::PlayerOptions options;
    try {
        // Parses what follows --player and sets json through the reference; a bad option ends as a
        // usage error before any folder is made.
        options = sawdust::sim::ParsePlayerOptions(args, json);
    } catch (const sawdust::sim::Driver::CommandError& error) {
        return BadUsage(error.message);
    }
    // On Linux this is usually a file system held in memory; elsewhere the ordinary temporary
    // folder serves.
    const std::filesystem::path shm = "/dev/shm";
    std::string pattern =
        ((std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
         "sawdust-player-XXXXXX")
            .string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "sawdust-sim: cannot make a save folder for the player\n";
        return 1;
    }
    // Declared before the driver and the player, so it is destroyed after them, when nothing uses
    // the folder any more. It also runs on the error return below. The error code keeps remove_all
    // from throwing inside a destructor.
    struct Cleanup {
        std::filesystem::path path;
        ~Cleanup() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } cleanup{pattern};
    // A stream without a buffer drops what is written to it, so the driver's answers to the
    // player's commands do not mix with the report on standard output.
    std::ostream discard(nullptr);
    sawdust::sim::Driver driver(dataDir, discard);
    // Has to be set before Play, since the folder is read when the persistence is opened.
    driver.SetSaveFolder(pattern);
    sawdust::sim::ScriptedPlayer player(driver, options);
    try {
        player.Play();
    } catch (const sawdust::sim::Driver::CommandError& error) {
        std::cerr << "sawdust-sim: " << error.message << "\n";
        return 1;
    }
    if (json) {
        std::cout << player.Report().dump() << "\n";
    } else {
        std::cout << player.ReportText();
    }
    return 0;
}

// The campaign folder when --data named none; false after saying why there is none.
bool FindData(std::string& dataDir) {
    // A folder named by --data is taken as given and no search is made. Otherwise dataDir is
    // filled in only when the search succeeds.
    if (!dataDir.empty()) return true;
    std::string error;
    const std::optional<std::filesystem::path> found = sawdust::FindCampaignData(error);
    if (!found) std::cerr << "sawdust-sim: " << error << "\n";
    if (found) dataDir = found->string();
    return found.has_value();
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    std::string saveDir;
    const char* script = nullptr;
    // Options take effect from left to right. --help, --version, --balance-doc and --player act at
    // once, and the last two take all remaining words as their own, so --data must stand before
    // --player to count.
    for (int i = 1; i < argc; ++i) {
        // With no word after it, --data fails this test and falls through to the "unknown or
        // incomplete" branch; --save-dir does the same.
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--save-dir") == 0 && i + 1 < argc) {
            saveDir = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Usage(std::cout);
            return 0;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            sawdust::PrintVersion(std::cout, "sawdust-sim");
            return 0;
        } else if (std::strcmp(argv[i], "--balance-doc") == 0) {
            return WriteBalance(std::vector<std::string>(argv + i + 1, argv + argc));
        } else if (std::strcmp(argv[i], "--player") == 0) {
            if (!FindData(dataDir)) return 1;
            return PlayScripted(dataDir, std::vector<std::string>(argv + i + 1, argv + argc));
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            // A lone "-" does not come here: it is taken as the script's name and means standard
            // input.
            return BadUsage(std::string("unknown or incomplete option ") + argv[i]);
        } else if (!script) {
            script = argv[i];
        } else {
            return BadUsage("one script at a time");
        }
    }
    if (!FindData(dataDir)) return 1;
    sawdust::sim::Driver driver(dataDir, std::cout);
    // Called before Run so that commands which need the screen, such as window, find one.
    driver.ShowScreen();
    if (!saveDir.empty()) driver.SetSaveFolder(saveDir);
    if (!script || std::strcmp(script, "-") == 0) return driver.Run(std::cin);
    std::ifstream file(script);
    // Checked here so that a missing script is reported as such and not run as an empty one.
    if (!file) {
        std::cerr << "sawdust-sim: cannot open script " << script << "\n";
        return 2;
    }
    return driver.Run(file);
}
