#pragma once
// The readers of the grid file target, one per input, picked by its first byte (modulo kGridReaders); the
// seed writer writes each file once for every reader.

#include <cstddef>

enum : std::size_t
{
    kGridConfigFile,    // the configuration file by path
    kGridConfigStream,  // the configuration stream form
    kGridArchive,       // every element of an archive as a grid element
    kGridPaste,         // the bytes pasted or dropped as text
    kGridSemicolonText, // separated text, ";"
    kGridCommaText,     // separated text, ","
    kGridReaders
};
