#pragma once
// Reads fuzz input as an archive and hands every element of it (breadth bounded) to a record reader.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace lqfuzz {

// `read(element, sink)` is called for each element of the archive in the bytes; `sink` is an element of
// another archive the reader may write what it read into.
template <class ReadFn> void ForEachArchiveElement(const std::uint8_t* data, std::size_t size, ReadFn read)
{
    if (size == 0)
        return;
    std::FILE* fp = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!fp)
        return;
    CLQArchiveManager archive;
    const int ok = archive.Read(fp);
    std::fclose(fp);
    if (ok <= 0)
        return;
    std::vector<CLQArchiveElement*> todo;
    for (CLQArchiveElement* e = archive.GetRootElement(""); e; e = e->GetNeighbour())
        todo.push_back(e);
    CLQArchiveManager out;
    CLQArchiveElement* sink = out.AddRootElement("Out");
    while (!todo.empty() && todo.size() < 100000) {
        CLQArchiveElement* e = todo.back();
        todo.pop_back();
        read(e, sink);
        for (int c = 0; c < e->GetChildCount(); ++c)
            todo.push_back(e->GetChild(c));
    }
}

// A record of type T read from `element`; when it reads, it is written into a new child `name` of `sink`.
template <class T>
void ReadAndWriteBack(CLQArchiveElement* element, CLQArchiveElement* sink, const char* name)
{
    T record;
    if (record.Read(element))
        record.Write(sink->AddChild(name));
}

} // namespace lqfuzz
