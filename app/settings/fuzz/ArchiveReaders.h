#pragma once
// The readers of the settings archive target, one per input, picked by its first byte (modulo
// kArchiveReaders); the seed writer writes each file once for every reader.

#include <cstddef>

enum : std::size_t
{
    kConfigReader,  // the program configuration file
    kRecordReaders, // every element as each settings record
    kColumnReader,  // the result-column file
    kDiagramReader, // the diagram file, applied
    kArchiveReaders
};
