#pragma once
// The engine archive target runs one reader per input, so that each input costs one reader's work: the
// first byte picks the reader (modulo kEngineArchiveReaders), the rest is the file it reads. The seed
// writer writes every seed once for each reader. A reader added to the target's table raises the count.

#include <cstddef>

constexpr std::size_t kEngineArchiveReaders = 86;
