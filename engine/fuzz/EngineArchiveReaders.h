#pragma once
// The engine archive target runs one reader per input, so that each input costs one reader's work: the
// first byte picks the reader (modulo kEngineArchiveReaders), the rest is the file it reads. The readers
// of single records come first, in the groups below, the last kEngineFileReaders read a whole file. A
// reader added to the target's table raises the count and the end of its group.
//
// The seed writer hands each seed file (and each of its roots) only to the groups that read what that
// file holds: every reader walks all elements of the archive, so the rest of the table would replay the
// same files to readers that take nothing from them (thousands of seeds, minutes of start-up per worker).

#include <cstddef>

// A run of readers in the target's table: [first, end).
struct EngineReaderGroup
{
    std::size_t first;
    std::size_t end;
};

// Device points, integer rows, the property records, result names, the datum, nominals and results.
constexpr EngineReaderGroup kEngineRecordReaders{0, 14};
constexpr EngineReaderGroup kEngineOptionDataReaders{14, 26};
// The measure-object property table.
constexpr EngineReaderGroup kEngineObjectPropertyReaders{26, 27};
// Tools, tool lists and the tool managers.
constexpr EngineReaderGroup kEngineToolReaders{27, 36};
// The align and measure bases and their lists.
constexpr EngineReaderGroup kEngineBaseReaders{36, 40};
// Best-fit info, the input, option and edit bases and their lists.
constexpr EngineReaderGroup kEngineInputOptionEditReaders{40, 46};
constexpr EngineReaderGroup kEnginePreviewReaders{46, 47};
constexpr EngineReaderGroup kEngineEditReaders{47, 48};
// The relations and their shapes.
constexpr EngineReaderGroup kEngineRelationReaders{48, 55};
constexpr EngineReaderGroup kEngineConstructReaders{55, 77};
// The input objects and their records.
constexpr EngineReaderGroup kEngineInputReaders{77, 95};

constexpr std::size_t kEngineArchiveReaders = 99;
constexpr std::size_t kEngineFileReaders = 4;
static_assert(kEngineInputReaders.end == kEngineArchiveReaders - kEngineFileReaders, "record readers first");
