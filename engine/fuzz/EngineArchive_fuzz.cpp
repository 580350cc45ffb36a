// Reads arbitrary bytes as one of the engine's readers (the first byte picks it, see EngineArchiveReaders.h):
// every element of an archive as one of the engine's records, previews, edits, relations, constructs and
// input objects, what was read written back; or the whole input as one of the engine's files.

#include "EngineArchiveReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    selectScratchFolders();
    kReaders[data[0] % std::size(kReaders)](data + 1, size - 1);
    return 0;
}
