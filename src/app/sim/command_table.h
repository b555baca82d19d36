#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sawdust::sim {

class Driver;

// Durations the driver accepts: ten years of clock, and a week of frames at 60 fps for the commands
// that run every frame (longer absences go through `background` or `restart`).
inline constexpr double kMaxDurationSeconds = 10.0 * 365 * 86400;
inline constexpr double kMaxFramesPerCommand = 60.0 * 86400 * 7;

// One argument of a driver command. Numbers are checked against their range when the line is read,
// so a handler only ever sees values it can use.
struct Argument {
    enum class Kind { Word, Number, Whole };
    const char* name;
    Kind kind = Kind::Word;
    double least = 0;
    double most = 0;
    bool optional = false;
    bool repeats = false;  // this argument takes every further word too
};

inline Argument Word(const char* name, bool optional = false) {
    return {name, Argument::Kind::Word, 0, 0, optional, false};
}
inline Argument Number(const char* name, double least, double most, bool optional = false) {
    return {name, Argument::Kind::Number, least, most, optional, false};
}
inline Argument Whole(const char* name, double least, double most, bool optional = false) {
    return {name, Argument::Kind::Whole, least, most, optional, false};
}
inline Argument Seconds(const char* name, bool optional = false) {
    return Number(name, 0, kMaxDurationSeconds, optional);
}

// The words of one line after its command's arguments accepted them.
class Call {
  public:
    Call(std::vector<std::string> words, std::vector<double> numbers)
        : words_(std::move(words)), numbers_(std::move(numbers)) {}
    const std::string& Command() const { return words_[0]; }
    size_t Count() const { return words_.size() - 1; }
    bool Has(size_t index) const { return index < Count(); }
    // Argument `index`, counted from 0 after the command word.
    const std::string& Text(size_t index) const { return words_[index + 1]; }
    double Value(size_t index) const { return numbers_[index]; }
    double ValueOr(size_t index, double fallback) const {
        return Has(index) ? numbers_[index] : fallback;
    }
    const std::vector<std::string>& Words() const { return words_; }

  private:
    std::vector<std::string> words_;
    std::vector<double> numbers_;
};

struct Command {
    using Handler = std::function<void(Driver&, const Call&, nlohmann::json& reply)>;
    const char* name;
    std::vector<Argument> arguments;
    const char* help;
    Handler run;

    // "advance SECONDS [FPS]"
    std::string Usage() const;
    // Checks the words against the arguments; throws Driver::CommandError naming what is wrong.
    Call Accept(std::vector<std::string> words) const;
};

// Every command of a table, for `help`.
nlohmann::json HelpJson(const std::vector<Command>& commands);

}  // namespace sawdust::sim
