// Reads arbitrary bytes as each outside form of a grid: the configuration file (path and stream forms),
// every element of an archive as a grid element, separated text with both usual separators, and a paste
// of the bytes as text. Each grid read is written again, so what a load accepts is also what the writers
// can handle.

#include <lquiex/CLQGridCtrl.h>

#include "GridFuzz.h"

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

// Into memory where the writer has a stream form: a file replaced on disk costs more than the whole read.
void writeBack(CLQGridCtrl& grid)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    if (std::FILE* stream = open_memstream(&buffer, &size)) {
        grid.SaveConfig(stream, 1.4f);
        std::fclose(stream);
    }
    std::free(buffer);
}

// The text writer has only the file form: once an input, after the reader that fills cells most freely.
void writeTextBack(CLQGridCtrl& grid)
{
    writeBack(grid);
    grid.Save((lqfuzz::ScratchFolder() + "/out").c_str(), ';');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return lqfuzz::StartGridFuzz(argc, argv); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = lqfuzz::WriteInput("grid", data, size);
    {
        CLQGridCtrl& grid = freshGrid();
        if (grid.LoadConfig(path.c_str()))
            writeBack(grid);
    }
    if (size > 0) {
        if (std::FILE* fp = fmemopen(const_cast<std::uint8_t*>(data), size, "rb")) {
            CLQGridCtrl& grid = freshGrid();
            if (grid.LoadConfig(fp, 1.4f))
                writeBack(grid);
            std::fclose(fp);
        }
    }
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        CLQGridCtrl& grid = freshGrid();
        if (grid.Read(e))
            grid.Write(sink->AddChild("Grid"));
    });
    {
        // The same bytes pasted or dropped as text.
        CLQGridCtrl& grid = freshGrid();
        COleDataObject text;
        text.AttachText(CString(std::string(reinterpret_cast<const char*>(data), size)));
        grid.PasteTextToGrid(CLQCellID(0, 0), &text, TRUE);
    }
    for (char separator : {';', ','}) {
        CLQGridCtrl& grid = freshGrid();
        if (grid.Load(path.c_str(), separator)) {
            if (separator == ',')
                writeTextBack(grid);
            else
                writeBack(grid);
        }
    }
    return 0;
}
