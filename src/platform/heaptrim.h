#pragma once

// Returns the heap's free pages to the system. Start-up frees tens of MiB (documents compiled, windows' first
// frames drawn) that the allocator would otherwise keep for the life of the process. Does nothing where the C
// library offers no such call.
namespace HeapTrim {
void releaseFreePages();
}
