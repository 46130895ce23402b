#pragma once

namespace platform {

// Hands the pages that the allocator holds free back to the system. glibc
// gives a freed block back at once only while it has a mapping of its own;
// after the first such block is freed, it serves blocks of that size from
// its heap instead, where they stay resident, free, under the blocks that
// live on. A time-up band's images and buffers (some 5 MB on a 1280-pixel
// screen) went back with the first band, and stayed with the second. Call it
// at a quiet moment, once something large has gone: it walks through the
// allocator's free blocks, with a system call for each that spans whole
// pages.
void returnFreeMemory();

} // namespace platform
