/*
 * Checks the words of one command line against its command's arguments and turns them into a Call
 * that pairs the words with parsed numbers. Accept compares the word count first, then sends each
 * word that is not plain text through Checked. Either step throws Driver::CommandError, so a
 * handler does not start on bad input. Usage supplies the text for a wrong count and for the help
 * list.
 */
#include "app/sim/command_table.h"

#include <cmath>

#include "app/sim/driver.h"
#include "app/sim/field_table.h"

namespace sawdust::sim {

namespace {

// At most this many words on a repeated argument (`draw`).
constexpr size_t kMaxRepeats = 64;

// Whole values print without a fraction, so a limit reads 10000 and not 10000.0. The 1e16 bound
// keeps the cast inside int64_t.
std::string Shown(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e16) {
        return std::to_string(static_cast<int64_t>(value));
    }
    nlohmann::json number = value;
    return number.dump();
}

double Checked(const Argument& argument, const std::string& text) {
    const auto value = ParseNumber(text);
    const std::string name = argument.name;
    if (!value)
        throw Driver::CommandError{"expected a number for " + name + ", got '" + text + "'"};
    if (argument.kind == Argument::Kind::Whole && *value != std::floor(*value)) {
        throw Driver::CommandError{name + " must be a whole number, got '" + text + "'"};
    }
    // Tested before the range, so a negative value gets this plainer message when the range starts
    // at 0.
    if (argument.least == 0 && *value < 0) {
        throw Driver::CommandError{name + " must not be negative, got '" + text + "'"};
    }
    if (*value < argument.least || *value > argument.most) {
        throw Driver::CommandError{name + " must be " + Shown(argument.least) + " to " +
                                   Shown(argument.most) + ", got '" + text + "'"};
    }
    return *value;
}

}  // namespace

std::string Command::Usage() const {
    std::string usage = name;
    for (const Argument& argument : arguments) {
        usage += ' ';
        if (argument.optional) usage += '[';
        usage += argument.name;
        if (argument.repeats) usage += "...";
        if (argument.optional) usage += ']';
    }
    return usage;
}

Call Command::Accept(std::vector<std::string> words) const {
    const size_t given = words.size() - 1;
    size_t least = 0;
    for (const Argument& argument : arguments) least += argument.optional ? 0 : 1;
    const bool repeats = !arguments.empty() && arguments.back().repeats;
    // For `draw`, whose one argument repeats, this is 1 - 1 + 64 = 64 words.
    const size_t most = repeats ? arguments.size() - 1 + kMaxRepeats : arguments.size();
    if (given < least || given > most) throw Driver::CommandError{"usage: " + Usage()};
    // Text arguments keep 0.0 in their slot, so words and numbers share one index.
    std::vector<double> numbers(given, 0.0);
    for (size_t i = 0; i < given; ++i) {
        // Words beyond the last argument are checked against that argument, which is how repeats
        // work.
        const Argument& argument = arguments[std::min(i, arguments.size() - 1)];
        if (argument.kind != Argument::Kind::Word) numbers[i] = Checked(argument, words[i + 1]);
    }
    return Call(std::move(words), std::move(numbers));
}

nlohmann::json HelpJson(const std::vector<Command>& commands) {
    nlohmann::json list = nlohmann::json::array();
    for (const Command& command : commands) {
        list.push_back(
            {{"name", command.name}, {"usage", command.Usage()}, {"help", command.help}});
    }
    return list;
}

}  // namespace sawdust::sim
