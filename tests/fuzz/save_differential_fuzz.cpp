// libFuzzer entry point comparing the reader's fast path with the general reader: whatever the
// fast path takes, the general reader takes as the same record; whatever it declines, the
// reader's answer is the general reader's, error message and offset included.
#include <cstddef>
#include <cstdint>
#include <span>

#include "persistence/save_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sawdust;
    const std::span bytes(data, size);
    SaveState fast;
    const bool taken = save_layout::ReadWriterLayout(bytes, fast);
    const auto general = save_layout::ReadAnyLayout(bytes);
    const auto read = DeserializeSaveState(bytes);
    if (taken && (!general || !BitIdentical(fast, general.value()))) __builtin_trap();
    if (read.ok() != general.ok()) __builtin_trap();
    if (!read) {
        if (read.error().message != general.error().message) __builtin_trap();
        if (read.error().offset != general.error().offset) __builtin_trap();
        return 0;
    }
    if (!BitIdentical(read.value(), general.value())) __builtin_trap();
    // Whatever loads, written again, is in our layout and takes the fast path.
    SaveState again;
    if (!save_layout::ReadWriterLayout(SerializeSaveState(general.value()), again) ||
        !BitIdentical(again, general.value())) {
        __builtin_trap();
    }
    return 0;
}
