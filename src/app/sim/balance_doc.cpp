// docs/balance.md and docs/balance.svg, written from the scripted player's reports.
#include "app/sim/balance_doc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace sawdust::sim {

namespace {

using J = nlohmann::json;

std::string Duration(double seconds) {
    char text[32];
    if (seconds < 120) {
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    } else if (seconds < 2 * 3600) {
        std::snprintf(text, sizeof text, "%.0f min", seconds / 60);
    } else if (seconds < 2 * 86400) {
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600);
    } else {
        std::snprintf(text, sizeof text, "%.1f d", seconds / 86400);
    }
    return text;
}

// When the run first reached `event` (with `detail`, if given), or a dash.
std::string When(const J& report, const std::string& event, const std::string& detail = "") {
    for (const J& m : report["milestones"]) {
        if (m["event"] == event && (detail.empty() || m["detail"] == detail)) {
            return Duration(m["seconds"].get<double>());
        }
    }
    return "not in " + Duration(report["seconds"].get<double>());
}

// The all-objects time with the longest wait between two unlocks before it.
std::string AllObjects(const J& report) {
    double last = 0;
    double gap = 0;
    for (const J& m : report["milestones"]) {
        if (m["event"] != "unlock") continue;
        const double at = m["seconds"].get<double>();
        gap = std::max(gap, at - last);
        last = at;
    }
    const std::string when = When(report, "all objects");
    return when + " (" + std::to_string(report["unlocked"].get<int>()) + "/" +
           std::to_string(report["objects"].get<int>()) + ", longest gap " + Duration(gap) + ")";
}

std::string Stalls(const J& report) {
    int idle = 0;
    int rows = 0;
    for (const J& s : report["stalls"]) (s["kind"] == "idle" ? idle : rows) += 1;
    std::string text = std::to_string(idle) + " of ten minutes, " + std::to_string(rows) +
                       " rows above their payer's stash";
    if (report["style"] == "idle") {
        text += "; returns paying nothing: " + std::to_string(report["emptyReturns"].get<int>()) +
                " of " + std::to_string(report["returns"].get<int>());
    }
    return text;
}

std::string Title(const J& report) {
    return report["campaign"].get<std::string>() + " " + report["style"].get<std::string>();
}

struct Row {
    const char* milestone;
    const char* active;
    const char* idle;
    std::string (*measure)(const J&);
};

const Row kRows[] = {
    {"first unlock", "< 30 s", "< 30 s", [](const J& r) { return When(r, "first unlock"); }},
    {"all 34 objects", "~1.5 h, no gap over 10 min", "< 1 day", AllObjects},
    {"level 5", "< 15 min", "< 4 h", [](const J& r) { return When(r, "level", "5"); }},
    {"level 10", "< 1 h", "< 1 day", [](const J& r) { return When(r, "level", "10"); }},
    {"level 25", "< 6 h", "< 4 days", [](const J& r) { return When(r, "level", "25"); }},
    {"first prestige", "within the first day", "within the first week",
     [](const J& r) { return When(r, "first prestige"); }},
    {"Blacksmithing open (best level 50)", "", "< 3 days",
     [](const J& r) {
         return r["campaign"] == "Woodworking" ? When(r, "Blacksmithing unlocked")
                                               : std::string("(Woodworking only)");
     }},
    {"stalls", "none in 30 simulated days", "every return pays, more over the first days", Stalls},
};

}  // namespace

void WriteBalanceDoc(const std::vector<J>& reports, std::ostream& md) {
    md << "# Balance\n\n"
          "Written by `tools/balance`, which plays both campaigns with the scripted player\n"
          "(`sawdust-sim --player active|idle`, see the README) and writes this page and\n"
          "`balance.svg`. Do not edit by hand; rerun it after changing `data/*.json`.\n\n"
          "## Targets\n\n"
          "| milestone | active | idle (2 min every 2 h) |\n|---|---|---|\n";
    for (const Row& row : kRows) {
        md << "| " << row.milestone << " | " << row.active << " | " << row.idle << " |\n";
    }
    md << "\n## Measured\n\n| milestone |";
    for (const J& r : reports) md << " " << Title(r) << " |";
    md << "\n|---|";
    for (size_t i = 0; i < reports.size(); ++i) md << "---|";
    md << "\n";
    for (const Row& row : kRows) {
        md << "| " << row.milestone << " |";
        for (const J& r : reports) md << " " << row.measure(r) << " |";
        md << "\n";
    }
    md << "| at the end |";
    for (const J& r : reports) {
        md << " level " << r["level"] << ", best " << r["bestLevel"] << ", " << r["prestiges"]
           << " prestiges after " << Duration(r["seconds"].get<double>()) << " |";
    }
    md << "\n\nEach run: seed " << (reports.empty() ? J(11) : reports[0]["seed"])
       << ", a look at the screen every " << (reports.empty() ? J(5) : reports[0]["turn"])
       << " s of play, no videos.\n\n"
          "## Level over time\n\n![The level of each run over simulated time](balance.svg)\n\n"
          "## What holds the runs back\n\nThe rows priced above what their payer's stash holds "
          "for longest (all of a run's stretches together):\n\n";
    for (const J& r : reports) {
        std::vector<const J*> rows;
        for (const J& s : r["stalls"]) {
            if (s["kind"] == "price") rows.push_back(&s);
        }
        const auto total = [](const J* s) { return (*s)["seconds"].get<double>(); };
        std::sort(rows.begin(), rows.end(),
                  [&](const J* a, const J* b) { return total(a) > total(b); });
        md << "- " << Title(r) << ":";
        if (rows.empty()) md << " none";
        md << "\n";
        for (size_t i = 0; i < rows.size() && i < 5; ++i) {
            md << "  - " << (*rows[i])["detail"].get<std::string>() << ": "
               << Duration(total(rows[i])) << " from " << Duration((*rows[i])["from"].get<double>())
               << "\n";
        }
    }
}

void WriteLevelCurves(const std::vector<J>& reports, std::ostream& svg) {
    constexpr double kWidth = 900, kHeight = 480, kLeft = 60, kRight = 20, kTop = 30, kBottom = 50;
    constexpr const char* kColours[] = {"#c0392b", "#e67e22", "#2c3e50", "#3498db"};
    double hours = 1;
    int top = 10;
    for (const J& r : reports) {
        hours = std::max(hours, r["seconds"].get<double>() / 3600);
        for (const char* curve : {"levelCurve", "bestLevelCurve"}) {
            if (!r.contains(curve)) continue;
            for (const J& point : r[curve]) top = std::max(top, point[1].get<int>());
        }
    }
    top = (top + 24) / 25 * 25;
    // Time on a logarithmic scale from one minute, so the first hour is as readable as the month.
    const double first = std::log10(1.0 / 60);
    const double last = std::log10(hours);
    const auto x = [&](double seconds) {
        const double h = std::max(seconds / 3600, 1.0 / 60);
        return kLeft + (std::log10(h) - first) / (last - first) * (kWidth - kLeft - kRight);
    };
    const auto y = [&](double level) {
        return kHeight - kBottom - level / top * (kHeight - kTop - kBottom);
    };
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kHeight << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << kLeft << "\" y=\"18\" font-size=\"13\">Level over simulated time: "
        << "the run's level (solid, down at each prestige) and the best level (dashed)</text>\n";
    const struct {
        double seconds;
        const char* label;
    } ticks[] = {{60, "1 min"},      {600, "10 min"},      {3600, "1 h"},
                 {6 * 3600, "6 h"},  {86400, "1 d"},       {3 * 86400, "3 d"},
                 {7 * 86400, "7 d"}, {30 * 86400, "30 d"}, {90 * 86400, "90 d"}};
    for (const auto& tick : ticks) {
        if (tick.seconds / 3600 > hours * 1.0001) continue;
        svg << "<line x1=\"" << x(tick.seconds) << "\" y1=\"" << kTop << "\" x2=\""
            << x(tick.seconds) << "\" y2=\"" << kHeight - kBottom << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << x(tick.seconds) << "\" y=\"" << kHeight - kBottom + 16
            << "\" text-anchor=\"middle\">" << tick.label << "</text>\n";
    }
    for (int level = 0; level <= top; level += 25) {
        svg << "<line x1=\"" << kLeft << "\" y1=\"" << y(level) << "\" x2=\"" << kWidth - kRight
            << "\" y2=\"" << y(level) << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << kLeft - 6 << "\" y=\"" << y(level) + 4 << "\" text-anchor=\"end\">"
            << level << "</text>\n";
    }
    for (size_t i = 0; i < reports.size(); ++i) {
        const J& r = reports[i];
        const char* colour = kColours[i % 4];
        const auto steps = [&](const J& curve, const char* look) {
            svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" " << look << " points=\"";
            int level = 0;
            for (const J& point : curve) {
                const double at = point[0].get<double>();
                svg << x(at) << "," << y(level) << " ";
                level = point[1].get<int>();
                svg << x(at) << "," << y(level) << " ";
            }
            svg << x(r["seconds"].get<double>()) << "," << y(level) << "\"/>\n";
        };
        steps(r["levelCurve"], "stroke-width=\"1.2\"");
        if (r.contains("bestLevelCurve")) {
            steps(r["bestLevelCurve"], "stroke-width=\"1\" stroke-dasharray=\"5,3\"");
        }
        svg << "<text x=\"" << kLeft + 10 << "\" y=\"" << kTop + 16 + 16 * static_cast<double>(i)
            << "\" fill=\"" << colour << "\">" << Title(r) << "</text>\n";
    }
    svg << "</svg>\n";
}

}  // namespace sawdust::sim
