#pragma once
// Start-up settings of the C allocator.

namespace platform {

// Blocks of a megabyte or more (pictures, their scaled copies and uploads) get pages of their own,
// given back to the system when freed. glibc otherwise raises its threshold after the first big
// free and keeps later ones in the heap, where a screen's freed pictures stay resident. Android's
// allocator already does this. Safe to call more than once.
void ReturnBigBlocksToSystem();

}  // namespace platform
