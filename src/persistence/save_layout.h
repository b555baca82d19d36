#pragma once

#include <cstdint>
#include <span>

#include "persistence/save_codec.h"

// The exact layout our writer produces, shared by the writer and the reader's fast path.
namespace sawdust::save_layout {

inline constexpr int32_t kRootId = 1;
inline constexpr int32_t kLibraryId = 2;
inline constexpr int32_t kFirstArrayId = 3;

// Header, library and the SaveState class record: the same bytes at the start of every stream
// we write.
std::span<const uint8_t> Prefix();

// Decodes a stream laid out exactly as our writer lays it out into a default record. Anything
// else, valid or not, gives false, leaves `state` half filled, and is for the general reader,
// which also words every error.
bool ReadWriterLayout(std::span<const uint8_t> bytes, SaveState& state);

// The general reader alone: any MS-NRBF stream whose root is a SaveState.
SaveResult<SaveState> ReadAnyLayout(std::span<const uint8_t> bytes);

}  // namespace sawdust::save_layout
