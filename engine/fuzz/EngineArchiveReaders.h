#pragma once
// The engine archive target runs one reader per input, so that each input costs one reader's work: the
// first byte picks the reader (modulo kEngineArchiveReaders), the rest is the file it reads. The readers
// of single records come first, the last kEngineFileReaders read a whole file. The seed writer writes
// each archive's roots once per record reader and each file once per file reader. A reader added to the
// target's table raises the count.

#include <cstddef>

constexpr std::size_t kEngineArchiveReaders = 99;
constexpr std::size_t kEngineFileReaders = 4;
