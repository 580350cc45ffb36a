// Writes texts of the forms the system writes (angles, GUIDs, hexadecimal numbers) into the folder given.

#include <lqdata/CLQDMS.h>
#include <lqdata/CLQGUID.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    int n = 0;
    auto save = [&](const CString& text) {
        std::FILE* f = std::fopen((dir + "/text-" + std::to_string(n++)).c_str(), "wb");
        if (!f)
            return;
        std::fwrite(text.GetString(), 1, static_cast<std::size_t>(text.GetLength()), f);
        std::fclose(f);
    };
    save(CLQDMS(12, 34, 56).GetDMS(0));
    save(CLQDMS(-359, 59, 59).GetDMS(0));
    save(CLQDMS(90.5).GetDMS(1));
    save(CLQGUID(GUID{0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}}).ToString());
    save(CString("0x7FFFFFFF"));
    save(CString("deadBEEF1"));
    return 0;
}
