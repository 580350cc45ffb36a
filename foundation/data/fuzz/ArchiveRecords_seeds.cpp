// Writes archives holding the records the system stores in them (images of several colour models with
// palettes and calibration blocks, palettes, GUID arrays and tables) into the folder given.

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQGUID2DArray.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdata/CLQImage.h>
#include <lqdata/CLQPalette.h>

#include <testsupport/FuzzSupport.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Lets each record object write itself into a root element of a fresh manager, then saves that
// manager as one file. Images give one file per colour model, the palette gets its own, and the
// GUID array and table share one. Failed saves are counted, and any of them makes the exit code 1.
int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int failed = 0;
        auto save = [&](const CLQArchiveManager& m, const std::string& name) {
            failed += m.Write((dir + "/" + name).c_str()) ? 0 : 1;
        };

        const int models[] = {LQCM_GRAY1, LQCM_INDEX4, LQCM_GRAY8, LQCM_INDEX8,
                              LQCM_RGB8,  LQCM_GRAY16, LQCM_GRAYF};
        for (int model : models) {
            CLQImage image;
            // A model that Create refuses is skipped without counting as a failure, so it leaves
            // no file and the exit code stays unaffected.
            if (!image.Create(model, 7, 3, 1))
                continue;
            // The cast keeps the low byte: index 19 gives 248, index 20 gives 261, stored as 5.
            for (std::size_t i = 0; i < image.GetDataSize(); ++i)
                image.GetData()[i] = static_cast<BYTE>(i * 13 + 1);
            if (model == LQCM_INDEX4 || model == LQCM_INDEX8) {
                // One entry per possible index: 16 for 4 bits, 256 for 8.
                image.GetPalette().Create(model == LQCM_INDEX4 ? 16 : 256);
                image.GetPalette().SetGrayPalette();
            }
            void* calibration = std::malloc(24);
            std::memset(calibration, 0x3C, 24);
            image.SetImageCalibrationInfo(calibration, 24);
            CLQArchiveManager m;
            image.Write(m.AddRootElement("Image"));
            save(m, "image-" + std::to_string(model) + ".dat");
        }

        CLQArchiveManager palettes;
        CLQPalette palette;
        palette.Create(256);
        palette.SetGrayPalette();
        palette.Write(palettes.AddRootElement("Palette"));
        save(palettes, "palette.dat");

        CLQArchiveManager ids;
        CLQGUIDArray array;
        // The counter goes into three fields, so the five ids all differ.
        for (int i = 0; i < 5; ++i)
            array.Add(CLQGUID(GUID{DWORD(i), WORD(i), 3, {4, 5, 6, 7, 8, 9, 10, BYTE(i)}}));
        array.Write(ids.AddRootElement("Ids"));
        CLQGUID2DArray table;
        table.Add(array);
        // An empty array between two filled ones covers a row without ids.
        table.Add(CLQGUIDArray());
        table.Add(array);
        table.Write(ids.AddRootElement("Table"));
        save(ids, "guids.dat");
        return failed ? 1 : 0;
    });
}
