#pragma once
// The families of queries the INI target asks, one per input, picked by its first byte (modulo
// kIniQueries); the seed writer writes each file once for every family.

#include <cstddef>

enum : std::size_t
{
    kIniSectionQueries, // the section names and each section's lines, sized and read
    kIniKeyNameQueries, // key-name lists into roomy and short buffers
    kIniValueQueries,   // each section's key names and their values
    kIniQueries
};
