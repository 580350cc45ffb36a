// Writes INI files of the shapes the partner program writes into the folder given: keys with blanks and
// CR LF ends, lines without a key, a long value, many keys, an empty file.

#include "IniQueries.h"

#include <testsupport/FuzzSupport.h>

#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        std::string many = "[Data]\n";
        for (int i = 0; i < 80; ++i)
            many += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
        const std::string seeds[] = {
            "[Data]\r\n  Name  =x\r\n=no key\r\nno equals\r\nCount=3\r\n[Other]\r\nAlpha=1\r\nBeta=2\r\n",
            "; partner\n[Data]\nLong=" + std::string(700, 'v') + "\n[Data]\nName=second\n[Open\nk=v\n",
            many,
            "",
        };
        int n = 0;
        for (const std::string& seed : seeds) {
            for (std::size_t queries = 0; queries < kIniSeedsPerFile; ++queries)
                lqfuzz::WriteReaderSeed(dir + "/seed" + std::to_string(n) + ".ini", queries, seed);
            ++n;
        }
        return 0;
    });
}
