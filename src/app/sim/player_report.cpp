// What the scripted player reports: rows priced beyond their payer's stash, the milestones and
// stalls as JSON and as text, and its command-line options.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/sim/fields.h"
#include "app/sim/player.h"

namespace sawdust::sim {

namespace {

// Drops the fraction of a second, then takes days, hours, minutes and seconds off the whole count.
// The day is padded to three places so that the report's lines align: 93784.9 gives "  1d
// 02:03:04".
std::string Clock(double seconds) {
    const auto whole = static_cast<long long>(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%3lldd %02lld:%02lld:%02lld", whole / 86400,
                  whole / 3600 % 24, whole / 60 % 60, whole % 60);
    return text;
}

// Prints without decimals or an exponent, so 1250.4 reads "1250" in a stall's text.
std::string Whole(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

// The most hours one run plays, and the range of the seconds between two looks at the screen.
constexpr double kMostHours = 24.0 * 90;
constexpr double kLeastTurn = 0.5;
constexpr double kMostTurn = 600;
// A seed is parsed as a double, and up to 2^53 a double holds every whole number exactly.
constexpr double kMostSeed = 9007199254740992.0;

// Accepts the text only if strtod reads all of it and the value lies within both bounds, which are
// themselves allowed. "2h" fails because parsing stops before the "h". Empty text needs its own
// test, since there the stop position equals the end. The finite test is what catches "nan", for
// which both range comparisons are false.
double NumberArgument(const std::string& option, const std::string& text, double least,
                      double most) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) ||
        value < least || value > most) {
        std::ostringstream message;
        message << option << " takes a number from " << least << " to " << most << ", not '" << text
                << "'";
        throw Driver::CommandError{message.str()};
    }
    return value;
}

}  // namespace

// Works in two passes: it first gathers the rows stalled at this moment, then compares them with
// the entries in stalls_. Open price entries missing from the gathered list are closed, and
// gathered rows are opened or reopened. Both steps stamp the current seconds_, so a stall's times
// are only as fine as the interval between calls.
void ScriptedPlayer::WatchPrices() {
    CampaignScene& scene = Scene();
    // Only a row found stalled costs a text; the check itself runs every turn.
    std::vector<std::pair<std::string, std::string>> stalled;
    const auto check = [&](const char* what, const std::string& name, const UpgradeRow& row,
                           const CraftedObject* payer, bool shown) {
        // A row stalls only while it is shown, has an active payer and a rank left to buy, and
        // costs strictly more than the payer can hold. With a stash of 500, a price of 500 can
        // still be saved up, while 501 cannot.
        if (!shown || !payer || !payer->isActive || row.upgradeCounter >= row.maxUpgrade ||
            row.activateQuantity <= payer->maxStash) {
            return;
        }
        // The key leaves out rank and price, so it stays the same as the row advances and later
        // stalls find the same entry. The detail carries both and differs from rank to rank.
        std::string key = what + name;
        stalled.emplace_back(key, key + " rank " + std::to_string(row.upgradeCounter + 1) +
                                      " costs " + Whole(row.activateQuantity) + " " +
                                      payer->objectName + ", whose stash holds " +
                                      Whole(payer->maxStash));
    };
    // Worker and training rows are paid by the object itself, and either may be absent. Tool rows
    // below are paid by their required object, and a locked tool counts as not shown.
    for (const CraftedObject* object : scene.registry.objects) {
        if (!object->isActive) continue;
        if (object->workerUpgrades) {
            check("worker of ", object->objectName, *object->workerUpgrades, object, true);
        }
        if (object->trainingUpgrades) {
            check("training of ", object->objectName, *object->trainingUpgrades, object, true);
        }
    }
    for (const ToolUpgrades* tool : scene.registry.toolUpgrades) {
        check("tool ", tool->toolName, *tool, tool->requiredObject, !tool->isLocked);
    }
    // stalls_ also holds entries of other kinds, which must not be closed here because their rows
    // never appear in the gathered list.
    for (Stall& stall : stalls_) {
        if (stall.kind != "price" || !stall.open) continue;
        const bool still = std::any_of(stalled.begin(), stalled.end(),
                                       [&](const auto& row) { return row.first == stall.row; });
        if (!still) Close(stall);
    }
    for (auto& [row, detail] : stalled) {
        auto found = priceStalls_.find(row);
        if (found == priceStalls_.end()) {
            // The size before the push is the new entry's index, so this line must come first. The
            // map keeps an index because growing the vector would invalidate a pointer or
            // reference.
            priceStalls_[row] = stalls_.size();
            // The fields left out take their defaults: no ended time yet, seen once, open.
            stalls_.push_back({"price", std::move(detail), row, seconds_, seconds_, seconds_});
            continue;
        }
        Stall& stall = stalls_[found->second];
        // An entry that is still open stays untouched, so openedAt keeps marking the start of the
        // current stretch.
        if (stall.open) continue;
        // The same row again (after a prestige, say): one entry with its count and time.
        stall.open = true;
        stall.openedAt = seconds_;
        stall.times += 1;
        stall.detail = std::move(detail);
    }
}

// Adds the stretch since openedAt to the total and leaves from alone. Open at 100, closed at 160,
// reopened at 300 and closed at 340 gives from 100, to 340 and 60 + 40 = 100 seconds. Call it once
// per open stretch, as a second call would count the time again.
void ScriptedPlayer::Close(Stall& stall) {
    stall.open = false;
    stall.to = seconds_;
    stall.seconds += seconds_ - stall.openedAt;
}

// Builds the JSON from the player's own counters plus the levels of the driver's scene. It asks
// for the scene by pointer, so without one the report still works and shows both levels as 0.
nlohmann::json ScriptedPlayer::Report() const {
    nlohmann::json milestones = nlohmann::json::array();
    for (const Milestone& m : milestones_) {
        milestones.push_back(
            {{"seconds", m.seconds}, {"event", m.event}, {"detail", m.detail}, {"level", m.level}});
    }
    nlohmann::json stalls = nlohmann::json::array();
    for (const Stall& s : stalls_) {
        stalls.push_back({{"kind", s.kind},
                          {"detail", s.detail},
                          {"from", s.from},
                          {"to", s.to},
                          {"seconds", s.seconds},
                          {"times", s.times},
                          {"lasts", s.open}});
    }
    nlohmann::json curve = nlohmann::json::array();
    // The first value is a number, so each point becomes a two-element array, [seconds, level],
    // and not an object.
    for (const auto& [seconds, level] : curve_) curve.push_back({seconds, level});
    nlohmann::json bestCurve = nlohmann::json::array();
    for (const auto& [seconds, level] : bestCurve_) bestCurve.push_back({seconds, level});
    const CampaignScene* scene = driver_.Scene();
    return {{"campaign", options_.campaign},
            {"style", options_.style == PlayStyle::Active ? "active" : "idle"},
            {"hours", options_.hours},
            {"seed", options_.seed},
            {"turn", options_.turn},
            {"seconds", seconds_},
            {"level", scene ? scene->exp.playerLevel : 0},
            {"bestLevel", scene ? scene->exp.maxLevelAchieved : 0},
            {"unlocked", unlocked_},
            {"objects", seen_.size()},
            {"prestiges", prestiges_},
            {"returns", returns_},
            {"emptyReturns", emptyReturns_},
            {"milestones", milestones},
            {"stalls", stalls},
            {"levelCurve", curve},
            {"bestLevelCurve", bestCurve},
            {"frames", frames_},
            {"commands", line_},
            {"wallSeconds", wallSeconds_}};
}

// Takes the two levels from Report(), which already covers the case of no scene, and the rest
// straight from the fields.
std::string ScriptedPlayer::ReportText() const {
    std::ostringstream out;
    const nlohmann::json report = Report();
    out << options_.campaign << ", "
        << (options_.style == PlayStyle::Active ? "active" : "idle (2 min every 2 h)") << ", "
        << options_.hours << " h: level " << report["level"] << ", best level "
        << report["bestLevel"] << ", " << unlocked_ << "/" << seen_.size() << " objects, "
        << prestiges_ << " prestiges\n";
    for (const Milestone& m : milestones_) {
        out << Clock(m.seconds) << "  " << m.event << (m.detail.empty() ? "" : " ") << m.detail
            << "  (level " << m.level << ")\n";
    }
    out << "stalls: " << stalls_.size() << "\n";
    for (const Stall& s : stalls_) {
        out << Clock(s.from) << " to " << Clock(s.to) << (s.open ? " (lasts)" : "") << "  "
            << s.kind << ": " << s.detail;
        // For a single stretch the two clock times already tell the duration. With several, the
        // span from first to last also contains the gaps, so the summed time is printed.
        if (s.times > 1) out << " (" << s.times << " times, " << Clock(s.seconds) << " in all)";
        out << "\n";
    }
    if (options_.style == PlayStyle::Idle) {
        out << "returns: " << returns_ << ", of which paid nothing: " << emptyReturns_ << "\n";
    }
    out << frames_ << " frames, " << line_ << " commands, " << wallSeconds_ << " s\n";
    return out.str();
}

// The style must come first; the options after it may stand in any order, and a repeated one
// overrides the earlier value. Options not given keep the defaults of PlayerOptions, while json is
// reset here whatever the caller passed.
PlayerOptions ParsePlayerOptions(const std::vector<std::string>& args, bool& json) {
    PlayerOptions options;
    json = false;
    if (args.empty() || (args[0] != "active" && args[0] != "idle")) {
        throw Driver::CommandError{"--player takes active or idle"};
    }
    options.style = args[0] == "active" ? PlayStyle::Active : PlayStyle::Idle;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& option = args[i];
        // The two flags are handled before the value is fetched, since they take none and would
        // otherwise swallow the next argument.
        if (option == "--json") {
            json = true;
            continue;
        }
        if (option == "--no-prestige") {
            options.prestige = false;
            continue;
        }
        if (i + 1 >= args.size()) throw Driver::CommandError{"unknown player option " + option};
        // Advancing i here keeps the loop from reading the value as an option.
        const std::string& value = args[++i];
        if (option == "--hours") {
            options.hours = NumberArgument(option, value, 0.001, kMostHours);
        } else if (option == "--turn") {
            options.turn = NumberArgument(option, value, kLeastTurn, kMostTurn);
        } else if (option == "--seed") {
            const double seed = NumberArgument(option, value, 0, kMostSeed);
            // The shared parser lets fractions through, so 1.5 has to be refused here before the
            // cast would cut it to 1.
            if (seed != std::floor(seed)) throw Driver::CommandError{"--seed takes a whole number"};
            options.seed = static_cast<uint64_t>(seed);
        } else if (option == "--campaign") {
            if (value != "Woodworking" && value != "Blacksmithing") {
                throw Driver::CommandError{"--campaign takes Woodworking or Blacksmithing, not '" +
                                           value + "'"};
            }
            options.campaign = value;
        } else {
            throw Driver::CommandError{"unknown player option " + option};
        }
    }
    return options;
}

}  // namespace sawdust::sim
