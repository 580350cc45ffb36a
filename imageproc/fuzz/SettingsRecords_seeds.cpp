// Writes archives holding the profile and edge settings records as the image-processing library writes
// them into the folder given.

#include <lqip/CLQEdgeManagerInfo.h>
#include <lqip/CLQProfileInfo.h>
#include <lqip/CLQProfileManagerInfo.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        CLQArchiveManager archive;
        CLQProfileInfo profile;
        profile.Write(archive.AddRootElement("Profile"));
        CLQProfileManagerInfo manager;
        manager.Write(archive.AddRootElement("Profile Manager"));
        CLQEdgeManagerInfo edge;
        edge.Write(archive.AddRootElement("Edge Manager"));
        return archive.Write((dir + "/settings.dat").c_str()) ? 0 : 1;
    });
}
