// libFuzzer entry point for the save reader. Beyond not crashing, anything it accepts must write
// back and read again to the same record, and anything it refuses must say where.
#include <cstddef>
#include <cstdint>
#include <span>

#include "persistence/save_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sawdust;
    const auto state = DeserializeSaveState(std::span(data, size));
    if (!state) {
        const auto& error = state.error();
        if (error.message.empty() || !error.offset || *error.offset > size) __builtin_trap();
        return 0;
    }
    const auto again = DeserializeSaveState(SerializeSaveState(state.value()));
    if (!again || !BitIdentical(again.value(), state.value())) __builtin_trap();
    return 0;
}
