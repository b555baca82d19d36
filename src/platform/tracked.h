#pragma once

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace sawdust {

struct Vec2;
struct Color;

// Counts the changes to what any widget shows, so a front end can tell an unchanged picture
// without walking the tree. One process shows one tree; a change elsewhere only costs a redraw.
class WidgetChanges {
  public:
    static uint64_t Count() { return count_; }
    static void Mark() { ++count_; }

  private:
    inline static uint64_t count_ = 0;
};

namespace tracked {

// The finest steps any window size draws: a sixteenth of a canvas unit (a pixel at 16× the
// canvas), a colour byte, a 4096th of a bar. Finer changes are stored but mark nothing, so a slow
// bar or pulse asks for a picture only when it would look different. Most writes of a frame
// repeat the value held, so that costs one compare, and the rounding stays inline (libm's
// llround took a tenth of a simulated hour).
inline bool Differs(float a, float b, float steps) {
    if (a == b) return false;
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) != std::isnan(b);
    const float x = a * steps;
    const float y = b * steps;
    constexpr float kWhole = 1e15f;  // beyond this every float is a whole step
    if (!(std::fabs(x) < kWhole && std::fabs(y) < kWhole)) return true;
    const auto step = [](float v) { return static_cast<int64_t>(v + (v < 0 ? -0.5f : 0.5f)); };
    return step(x) != step(y);
}

// Equal is unchanged; such a value is not stored again either (no string copied per frame).
template <typename T>
struct Precision {
    static constexpr bool kExact = true;
    static bool Differs(const T& a, const T& b) { return !(a == b); }
};

}  // namespace tracked

// A widget field that marks `WidgetChanges` when a write changes what is drawn. Reads go through
// the conversion or `->`; writes only through assignment, so no write slips past the mark.
template <typename T, typename Compare = tracked::Precision<T>>
class Tracked {
  public:
    Tracked() = default;
    explicit Tracked(T value) : value_(std::move(value)) {}
    Tracked(const Tracked& other) : value_(other.value_) {}

    Tracked& operator=(const T& value) {
        if (Compare::Differs(value_, value)) {
            WidgetChanges::Mark();
        } else if constexpr (kExact) {
            return *this;
        }
        value_ = value;
        return *this;
    }
    Tracked& operator=(T&& value) {
        if (Compare::Differs(value_, value)) {
            WidgetChanges::Mark();
        } else if constexpr (kExact) {
            return *this;
        }
        value_ = std::move(value);
        return *this;
    }
    Tracked& operator=(const Tracked& other) { return *this = other.value_; }
    // A text built on the stack: compared where it lies and copied only when it differs, so a
    // countdown written every frame copies nothing between its changes.
    Tracked& operator=(std::string_view value) requires std::is_same_v<T, std::string> {
        if (value_ == value) return *this;
        WidgetChanges::Mark();
        value_.assign(value);
        return *this;
    }
    template <typename U>
    requires std::is_constructible_v<T, U&&> &&
        (!std::is_same_v<std::decay_t<U>, T>)&&(!std::is_same_v<std::decay_t<U>, Tracked>)Tracked&
        operator=(U&& value) {
        return *this = T(std::forward<U>(value));
    }

    // A change to a part of the value (a coordinate, a string in place), marked as a whole.
    // The edit works on a scratch copy whose buffer is kept between calls, so a text rewritten
    // every frame allocates nothing; an edit therefore must not edit another field itself.
    template <typename F>
    void Edit(F&& edit) {
        static thread_local T scratch;
        scratch = value_;
        edit(scratch);
        if (Compare::Differs(value_, scratch)) {
            WidgetChanges::Mark();
            std::swap(value_, scratch);
        } else if constexpr (!kExact) {
            value_ = scratch;
        }
    }

    operator const T&() const { return value_; }
    const T& Get() const { return value_; }
    const T* operator->() const { return &value_; }

    friend bool operator==(const Tracked& a, const Tracked& b) { return a.value_ == b.value_; }
    template <typename U>
    requires(!std::is_same_v<U, Tracked>) && requires(const T& t, const U& u) { t == u; }
    friend bool operator==(const Tracked& a, const U& b) { return a.value_ == b; }

  private:
    static constexpr bool kExact = requires { requires Compare::kExact; };
    T value_{};
};

template <typename T, typename Compare>
requires requires(std::ostream& out, const T& value) {
    out << value;
}
std::ostream& operator<<(std::ostream& out, const Tracked<T, Compare>& tracked) {
    return out << tracked.Get();
}

namespace tracked {

// Canvas units: positions, sizes, scroll offsets.
struct Units {
    static bool Differs(float a, float b) { return tracked::Differs(a, b, 16); }
};
// Factors near 1 and degrees.
struct Fine {
    static bool Differs(float a, float b) { return tracked::Differs(a, b, 1024); }
};
// A bar's fill, 0 to 1.
struct Fill {
    static bool Differs(float a, float b) { return tracked::Differs(a, b, 4096); }
};
template <typename Inner>
struct Pair {
    static bool Differs(const Vec2& a, const Vec2& b);
};
struct Channels {
    static bool Differs(const Color& a, const Color& b);
};

}  // namespace tracked

}  // namespace sawdust
