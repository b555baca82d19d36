// Every payment and every grant reaches the disk together with what it pays for. A process is
// killed before each write to disk of a purchase in turn (the preference database's and every
// step of the save files'): started again on its folder, the game holds the purchase whole or
// not at all, never the coins without the item or the item without the coins.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/sim/driver.h"
#include "platform/temp_folder.h"

namespace sawdust::sim {
namespace {

namespace fs = std::filesystem;

struct Payment {
    const char* name;
    const char* setup;  // made durable before the payment
    const char* pay;    // the player's lines of the payment
};

// Coins and diamonds, paid and granted, by every command that moves them.
const Payment kPayments[] = {
    {"ShopStash", "set Currencies coins 100000", "shop Stash"},
    {"ShopStashRank", "set Currencies coins 100000\nshop Stash", "shop Stash"},
    {"ShopTrinket", "set Currencies coins 100000", "shop Trinket"},
    {"ShopCharm", "set Currencies coins 100000", "shop Charm"},
    {"ShopEquipment", "set Currencies coins 100000", "shop Equipment"},
    {"ShopQuest", "set Currencies coins 100000", "shop Quest"},
    {"ShopMine", "set Currencies coins 100000", "shop Mine"},
    {"ShopBoost", "set Currencies coins 100000", "shop Boost"},
    {"ShopOvertime", "set Currencies coins 100000\ntap OakLog", "shop Overtime"},
    {"ResearchSkip",
     "set Exp maxLevelAchieved 25\ntap OakLog\nset OakLog createdObject 100\nresearch OakLog\n"
     "set Currencies coins 1000",
     "research-skip"},
    {"TalentReset",
     "set Exp maxLevelAchieved 8\nset TalentManager unusedTalents 6\ntalents\ntalent WW_AllExp\n"
     "set Currencies coins 50",
     "talents\ntalent-reset"},
    {"Convert", "set Exp maxLevelAchieved 8\nset TalentManager unusedTalents 6",
     "talents\nconvert"},
    {"DiamondTalent", "set Exp maxLevelAchieved 25\nset Currencies diamonds 100",
     "talents\ntalent WW_D_WoodCraft"},
    {"DiamondMine", "set Currencies coins 100000\nshop Mine", "mine"},
    {"GoalReward", "set WW_LevelGoal totalCounted 5", "goal Level"},
    {"QuestReward",
     "set Exp maxLevelAchieved 10\nset Exp playerLevel 10\nset Currencies coins 100000\n"
     "tap OakLog\nshop Quest\ncompleter",
     "quest-collect 0"},
};

void PrintTo(const Payment& payment, std::ostream* out) {
    *out << payment.name;
}

void Play(Driver& driver, const std::string& lines) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) driver.Perform(line);
}

// The game as it starts on `folder`, without what only says where it came from.
nlohmann::json Restarted(const fs::path& folder) {
    std::ostringstream sink;
    Driver driver(SAWDUST_DATA_DIR, sink);
    driver.SetSaveFolder(folder);
    driver.Perform("campaign Woodworking");
    nlohmann::json state = driver.Perform("state")["state"];
    state.erase("SaveManager");
    return state;
}

enum class Outcome { Finished, Killed, Failed };

// Plays the payment and quits, saving, in a child process. It dies before write `stopAt` when
// that is not negative, or when the parent kills it after `killAfter` (when given).
Outcome PayAndQuit(const fs::path& folder, const Payment& payment, int stopAt,
                   std::optional<std::chrono::microseconds> killAfter = std::nullopt) {
    const pid_t child = ::fork();
    if (child < 0) return Outcome::Failed;
    if (child == 0) {
        std::ostringstream sink;
        Driver driver(SAWDUST_DATA_DIR, sink);
        driver.SetSaveFolder(folder);
        bool armed = false;
        int writes = 0;
        driver.SetBeforeWriteForTesting([&] {
            if (armed && stopAt >= 0 && writes++ == stopAt) ::raise(SIGKILL);
        });
        try {
            driver.Perform("campaign Woodworking");
            armed = true;
            Play(driver, payment.pay);
            driver.Perform("restart");
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    if (killAfter) {
        std::this_thread::sleep_for(*killAfter);
        ::kill(child, SIGKILL);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return Outcome::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Outcome::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Finished : Outcome::Failed;
}

class PaymentKill : public ::testing::TestWithParam<Payment> {
  protected:
    void SetUp() override {
        std::ostringstream sink;
        Driver driver(SAWDUST_DATA_DIR, sink);
        driver.SetSaveFolder(prepared);
        driver.Perform("campaign Woodworking");
        Play(driver, GetParam().setup);
        driver.Perform("restart");
        unmade = Restarted(Fresh());
        const fs::path folder = Fresh();
        const auto started = std::chrono::steady_clock::now();
        ASSERT_EQ(PayAndQuit(folder, GetParam(), -1), Outcome::Finished);
        duration = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - started);
        whole = Restarted(folder);
        ASSERT_NE(unmade, whole) << "the payment changed nothing";
    }
    // A copy of the prepared folder.
    fs::path Fresh() {
        const fs::path folder = temp.path() / std::to_string(++folders);
        fs::copy(prepared, folder, fs::copy_options::recursive);
        return folder;
    }
    void ExpectUnmadeOrWhole(const nlohmann::json& after, const std::string& when) {
        if (after == unmade || after == whole) return;
        ADD_FAILURE() << when << ": neither unmade nor whole; against unmade: "
                      << nlohmann::json::diff(unmade, after).dump().substr(0, 600)
                      << "\nagainst whole: "
                      << nlohmann::json::diff(whole, after).dump().substr(0, 600);
    }

    fixtures::TempFolder temp;
    const fs::path prepared = temp.path() / "prepared";
    int folders = 0;
    nlohmann::json unmade;
    nlohmann::json whole;
    std::chrono::microseconds duration{};
};

TEST_P(PaymentKill, AKillBeforeAnyWriteLeavesThePurchaseWholeOrUnmade) {
    for (int stopAt = 0;; ++stopAt) {
        ASSERT_LT(stopAt, 400) << "the payment never finished";
        const fs::path folder = Fresh();
        const Outcome outcome = PayAndQuit(folder, GetParam(), stopAt);
        ASSERT_NE(outcome, Outcome::Failed) << "the payment's run failed on its own";
        if (outcome == Outcome::Finished) break;
        ExpectUnmadeOrWhole(Restarted(folder), "killed before write " + std::to_string(stopAt));
        fs::remove_all(folder);
    }
}

// The longer form (tests/scripts/kill_payments_long.sh sets the rounds): kills at random moments
// of the payment's run, wherever they fall, not only between writes.
TEST_P(PaymentKill, KillsAtRandomMomentsLeaveThePurchaseWholeOrUnmade) {
    const char* rounds = std::getenv("SAWDUST_PAYMENT_KILL_ROUNDS");
    if (!rounds || std::atoi(rounds) <= 0) GTEST_SKIP() << "SAWDUST_PAYMENT_KILL_ROUNDS unset";
    std::mt19937 random(static_cast<uint32_t>(std::random_device{}()));
    std::uniform_int_distribution<int64_t> moment(0, duration.count());
    for (int round = 0; round < std::atoi(rounds); ++round) {
        const fs::path folder = Fresh();
        const std::chrono::microseconds after{moment(random)};
        ASSERT_NE(PayAndQuit(folder, GetParam(), -1, after), Outcome::Failed);
        ExpectUnmadeOrWhole(Restarted(folder),
                            "killed " + std::to_string(after.count()) + " us into the run");
        fs::remove_all(folder);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPayment, PaymentKill, ::testing::ValuesIn(kPayments),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace sawdust::sim
