#pragma once
// Include in exactly one source of a test program that reads DXF drawings back with dime.
//
// dime reads each block's ENDBLK into a record whose name it allocates with new[] and frees with delete,
// so reading a drawing back trips the sanitizer's mismatch check inside dime. The check stays on for our
// code through the compiler's -Wmismatched-new-delete.
extern "C" const char* __asan_default_options() { return "alloc_dealloc_mismatch=0"; }
