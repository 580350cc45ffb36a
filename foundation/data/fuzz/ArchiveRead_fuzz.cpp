// Feeds arbitrary bytes to the archive reader over the callback and FILE* transports, then reads
// every value back as the kinds callers ask for and writes the tree again.

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Claims to have taken every byte, so the writer goes through the whole tree without the output
// being kept.
int Discard(void*, void*, int count) { return count; }

// Asks for each kind whatever the cell holds, so the conversions between unlike kinds run as well.
// The results are ignored; a crash is what counts.
void Exercise(const CLQDataCell& cell)
{
    (void)cell.ToString(3);
    int i = 0;
    double d = 0;
    CString text;
    cell.GetData(i);
    cell.GetData(d);
    cell.GetData(text);
    CPen pen;
    CBrush brush;
    CFont font;
    cell.GetData(pen);
    cell.GetData(brush);
    cell.GetData(font);
    CLQDMS angle;
    cell.GetData(angle);
    // The bitmap read here is released here; otherwise handles would pile up over many inputs.
    HBITMAP bitmap = nullptr;
    if (cell.GetData(bitmap) && bitmap)
        DeleteObject(bitmap);
    LQRectDArray rects;
    CByteArray bytes;
    CLQDMSArray angles;
    cell.GetData(rects);
    cell.GetData(bytes);
    cell.GetData(angles);
}

void Walk(const CLQArchiveManager& m)
{
    // A list of pending elements replaces recursion, so deeply nested input cannot exhaust the
    // call stack here. The pointers belong to the manager, which must not change during the walk.
    std::vector<const CLQArchiveElement*> todo;
    for (const CLQArchiveElement* e = m.GetRootElement(""); e; e = e->GetNeighbour())
        todo.push_back(e);
    while (!todo.empty()) {
        const CLQArchiveElement* e = todo.back();
        todo.pop_back();
        for (int a = 0; a < e->GetAttributeCount(); ++a)
            Exercise(e->GetAttribute(a)->GetData());
        for (int c = 0; c < e->GetChildCount(); ++c)
            todo.push_back(e->GetChild(c));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CLQArchiveManager viaProc;
    lqfuzz::ByteSource src{data, size};
    // The result is not checked, so whatever a failed read leaves behind is walked and written
    // too.
    viaProc.Read(&lqfuzz::ByteSource::Proc, &src);
    Walk(viaProc);
    viaProc.Write(&Discard, nullptr);

    // fmemopen may refuse a size of zero.
    if (size > 0) {
        std::FILE* fp = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
        if (fp) {
            CLQArchiveManager viaFile;
            viaFile.Read(fp);
            std::fclose(fp);
            CLQArchiveManager copy;
            copy = viaFile;
            copy.Write(&Discard, nullptr);
        }
    }
    return 0;
}
