// What a Library's key mapper asks for, in the low 4 bits of its result:
// below LibraryRepaint nothing more; LibraryRepaint a repaint of the screen;
// from LibraryCommit on the entry is committed (and evaluated), from
// LibraryGraph the block is also graphed, and from LibraryCommitInPlace the
// commit keeps the active block.
#pragma once
#include <cstdint>

namespace librarykey {
constexpr uint32_t Repaint = 2;
constexpr uint32_t Commit = 3;
constexpr uint32_t Graph = 4;
constexpr uint32_t CommitInPlace = 5;
}  // namespace librarykey
