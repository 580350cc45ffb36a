#pragma once
// The families of queries the INI target asks, one per input, picked by its first byte (modulo
// kIniQueries); the seed writer writes each file once for every family and short buffer.

#include <win32/Types.h>

#include <cstddef>
#include <iterator>

enum : std::size_t
{
    kIniSectionQueries, // the section names and each section's lines, sized and read
    kIniKeyNameQueries, // key-name lists into roomy and short buffers
    kIniValueQueries,   // each section's key names and their values
    kIniQueries
};

// The short buffers a key-name list is cut into, one per input (the first byte divided by kIniQueries):
// each query reads the whole file again.
constexpr DWORD kIniShortSizes[] = {0, 1, 2, 7};
constexpr std::size_t kIniSeedsPerFile = kIniQueries * std::size(kIniShortSizes);
