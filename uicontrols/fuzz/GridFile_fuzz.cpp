// Reads arbitrary bytes as an outside form of a grid: the configuration file (path and stream forms),
// every element of an archive as a grid element, separated text with both usual separators, or a paste
// of the bytes as text. The first byte picks the form (GridReaders.h), the rest is the file. Each grid
// read is written again, so what a load accepts is also what the writers can handle.

#include <lquiex/CLQGridCtrl.h>

#include "GridFuzz.h"
#include "GridReaders.h"

#include <lqdata/CLQArchiveElement.h>

#include <mfcwnd/COleDataObject.h>
#include <mfcwnd/MessageBox.h>

#include <testsupport/ArchiveFuzz.h>
#include <testsupport/FuzzSupport.h>

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

CLQGridCtrl& freshGrid()
{
    static CLQGridCtrl* grid = new CLQGridCtrl(2, 2, 1, 1);
    grid->DeleteAllItems();
    grid->SetRowCount(2);
    grid->SetColumnCount(2);
    return *grid;
}

// The configuration back by path after a read by path, else into memory through the stream form the
// path form wraps; the text form has only the file form.
void writeBack(CLQGridCtrl& grid, bool byPath)
{
    const std::string out = lqfuzz::ScratchFolder() + "/out";
    if (byPath) {
        grid.SaveConfig(out.c_str());
    } else {
        char* buffer = nullptr;
        std::size_t size = 0;
        if (std::FILE* stream = open_memstream(&buffer, &size)) {
            grid.SaveConfig(stream, 1.4f);
            std::fclose(stream);
        }
        std::free(buffer);
    }
    grid.Save(out.c_str(), ';');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return lqfuzz::StartGridFuzz(argc, argv); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t reader = data[0] % kGridReaders;
    ++data;
    --size;
    CLQGridCtrl& grid = freshGrid();
    switch (reader) {
    case kGridConfigFile:
        if (grid.LoadConfig(lqfuzz::WriteInput("grid", data, size).c_str()))
            writeBack(grid, true);
        break;
    case kGridConfigStream:
        if (size == 0)
            break;
        if (std::FILE* fp = fmemopen(const_cast<std::uint8_t*>(data), size, "rb")) {
            if (grid.LoadConfig(fp, 1.4f))
                writeBack(grid, false);
            std::fclose(fp);
        }
        break;
    case kGridArchive:
        lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
            CLQGridCtrl& element = freshGrid();
            if (element.Read(e))
                element.Write(sink->AddChild("Grid"));
        });
        break;
    case kGridPaste: {
        COleDataObject text;
        text.AttachText(CString(std::string(reinterpret_cast<const char*>(data), size)));
        grid.PasteTextToGrid(CLQCellID(0, 0), &text, TRUE);
        break;
    }
    default:
        if (grid.Load(lqfuzz::WriteInput("grid", data, size).c_str(), reader == kGridCommaText ? ',' : ';'))
            writeBack(grid, false);
        break;
    }
    return 0;
}
