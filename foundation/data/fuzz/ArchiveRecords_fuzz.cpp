// Reads arbitrary bytes as an archive and every element of it as the records archives carry: an image
// (with its palette and calibration block), a palette, a GUID array and a GUID table; what was read is
// written back.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQGUID2DArray.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQImage.h>
#include <lqdata/CLQPalette.h>

#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::FILE* fp = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!fp)
        return 0;
    CLQArchiveManager archive;
    const int read = archive.Read(fp);
    std::fclose(fp);
    if (read <= 0)
        return 0;
    std::vector<CLQArchiveElement*> todo;
    for (CLQArchiveElement* e = archive.GetRootElement(""); e; e = e->GetNeighbour())
        todo.push_back(e);
    CLQArchiveManager out;
    CLQArchiveElement* sink = out.AddRootElement("Out");
    while (!todo.empty()) {
        CLQArchiveElement* e = todo.back();
        todo.pop_back();
        CLQImage image;
        if (image.Read(e))
            image.Write(sink->AddChild("Image"));
        CLQPalette palette;
        if (palette.Read(e))
            palette.Write(sink->AddChild("Palette"));
        CLQGUIDArray ids;
        if (ids.Read(e))
            ids.Write(sink->AddChild("Ids"));
        CLQGUID2DArray table;
        if (table.Read(e))
            table.Write(sink->AddChild("Table"));
        for (int c = 0; c < e->GetChildCount(); ++c)
            todo.push_back(e->GetChild(c));
        if (todo.size() > 100000)
            break;
    }
    return 0;
}
