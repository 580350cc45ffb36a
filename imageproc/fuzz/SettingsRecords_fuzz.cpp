// Reads arbitrary bytes as an archive and every element of it as the profile and edge settings records
// (profile, profile manager and edge manager information); what was read is written back.

#include <lqip/CLQEdgeManagerInfo.h>
#include <lqip/CLQProfileInfo.h>
#include <lqip/CLQProfileManagerInfo.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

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
    while (!todo.empty() && todo.size() < 100000) {
        CLQArchiveElement* e = todo.back();
        todo.pop_back();
        CLQProfileInfo profile;
        if (profile.Read(e))
            profile.Write(sink->AddChild("Profile"));
        CLQProfileManagerInfo manager;
        if (manager.Read(e))
            manager.Write(sink->AddChild("Manager"));
        CLQEdgeManagerInfo edge;
        if (edge.Read(e))
            edge.Write(sink->AddChild("Edge"));
        for (int c = 0; c < e->GetChildCount(); ++c)
            todo.push_back(e->GetChild(c));
    }
    return 0;
}
