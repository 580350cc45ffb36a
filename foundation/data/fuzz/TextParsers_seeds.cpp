// Writes texts of the forms the system writes (angles, GUIDs, hexadecimal numbers) into the folder given.

#include <lqdata/CLQDMS.h>
#include <lqdata/CLQGUID.h>

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int n = 0;
        auto save = [&](const CString& text) {
            lqfuzz::WriteFile(dir + "/text-" + std::to_string(n++), text.GetString(),
                              static_cast<std::size_t>(text.GetLength()));
        };
        save(CLQDMS(12, 34, 56).GetDMS(0));
        save(CLQDMS(-359, 59, 59).GetDMS(0));
        save(CLQDMS(90.5).GetDMS(1));
        save(CLQGUID(GUID{0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}}).ToString());
        save(CString("0x7FFFFFFF"));
        save(CString("deadBEEF1"));
        return 0;
    });
}
