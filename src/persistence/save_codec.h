#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "persistence/save_error.h"
#include "persistence/save_limits.h"
#include "persistence/save_state.h"

namespace sawdust {

// The class and library names our streams carry. The reader does not require the library name,
// so files from any build of the game, or from .NET, load.
inline constexpr std::string_view kSaveClassName = "SaveState";
inline constexpr std::string_view kSaveLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The record as one MS-NRBF stream, the same bytes for the file and the cloud copy. The record
// must be within CheckSaveLimits; a date-time past the limit is written as the limit.
std::vector<uint8_t> SerializeSaveState(const SaveState& state);

// Reads any MS-NRBF stream whose root object is a SaveState; members are matched by name, those
// the record does not know are skipped and those the stream lacks keep their defaults. Bytes
// after the end-of-message record are ignored.
SaveResult<SaveState> DeserializeSaveState(std::span<const uint8_t> bytes);

}  // namespace sawdust
