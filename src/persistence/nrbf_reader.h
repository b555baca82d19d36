#pragma once

#include <cstdint>
#include <span>

#include "persistence/nrbf_graph.h"
#include "persistence/save_error.h"

namespace sawdust::nrbf {

// Parses one MS-NRBF stream up to its MessageEnd, whatever classes it holds, and checks that it
// hangs together: unique ids, every reference resolves, no cycles. Bytes after MessageEnd are
// ignored. The graph points into `bytes`, which must outlive it.
SaveResult<Graph> ReadGraph(std::span<const uint8_t> bytes);

// How deep records may nest inline before the reader gives up.
inline constexpr int kMaxNesting = 64;

}  // namespace sawdust::nrbf
