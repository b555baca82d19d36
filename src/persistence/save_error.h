#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace sawdust {

// Why a save could not be read or written. Stream errors carry the byte offset where the reader
// stopped, so a broken file can be inspected with a hex viewer.
struct SaveError {
    enum class Kind { Missing, Io, Format };

    Kind kind = Kind::Format;
    std::string message;
    std::optional<size_t> offset;

    static SaveError Format(std::string message, size_t offset) {
        return {Kind::Format, std::move(message), offset};
    }
    // One line: the message, then where it happened.
    std::string ToString() const {
        return offset ? message + " at byte " + std::to_string(*offset) : message;
    }
};

// A value or the reason there is none.
template <class T>
class [[nodiscard]] SaveResult {
  public:
    SaveResult(T value) : state_(std::move(value)) {}
    SaveResult(SaveError error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    T& value() { return std::get<T>(state_); }
    const T& value() const { return std::get<T>(state_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const SaveError& error() const { return std::get<SaveError>(state_); }

  private:
    std::variant<T, SaveError> state_;
};

}  // namespace sawdust
