#pragma once
// Start-up settings of the C allocator.

namespace platform {

// Blocks of 4 MiB or more (pictures, their scaled copies and uploads) get pages of their own,
// given back to the system when freed (smaller ones stay in the heap: a frame's scratch of a
// megabyte or two would otherwise be mapped and unmapped every frame). glibc otherwise raises its threshold after the first big
// free and keeps later ones in the heap, where a screen's freed pictures stay resident. Android's
// allocator already does this. Safe to call more than once.
void ReturnBigBlocksToSystem();

}  // namespace platform
