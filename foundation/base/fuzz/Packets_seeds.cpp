// Writes packet files as the base library writes them (single texts and text arrays) into the folder given.

#include <lqbase/CLQFile.h>

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int failed = 0;
        auto open = [&](const char* name) { return std::fopen((dir + "/" + name).c_str(), "wb"); };
        if (std::FILE* f = open("text")) {
            failed += !CLQFile::PacketWrite(f, CString("Measurement 1"));
            std::fclose(f);
        }
        if (std::FILE* f = open("array")) {
            CStringArray texts;
            texts.Add("one");
            texts.Add("");
            texts.Add(CString(std::string(3000, 'x').c_str()));
            failed += !CLQFile::PacketWrite(f, texts);
            std::fclose(f);
        }
        return failed ? 1 : 0;
    });
}
