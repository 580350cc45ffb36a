// Reads arbitrary bytes as a program file, into a measure program or into a part program as the program
// managers load them, writes what was read, and reads and writes that twice: the last two writes must be
// equal, so a saved file loads and saves without loss. The first byte picks the program (even: a measure
// program, odd: a part program), the rest is the file: each read costs milliseconds a file.

#include "../measure/tests/dxf/GEDXFTestScene.h"

#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>

#include <gaugeengine/CGEMeasureObjectManager.h>

#include <mfcwnd/MessageBox.h>

#include <testsupport/FuzzSupport.h>

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A damaged step's gaps are filled with defaults on the first read, and a default tool takes its built-in
// names and pictures only when it is read back: the first save may differ from the second. From the second
// on, a saved file must load and save again to the same bytes.
template <class Program> void roundTrip(const std::string& input)
{
    const std::string folder = lqfuzz::ScratchFolder() + "/";
    auto first = std::make_unique<Program>();
    if (!first->Read(CString(input.c_str())))
        return;
    first->SetModified(1);
    if (!first->Write(CString((folder + "first").c_str())))
        return;
    std::string previous = folder + "first";
    std::string saved[2];
    bool written = true;
    for (int i = 0; i < 2 && written; ++i) {
        const std::string path = folder + (i == 0 ? "second" : "third");
        auto again = std::make_unique<Program>();
        if (!again->Read(CString(previous.c_str())))
            std::abort(); // what was written must load
        again->SetModified(1);
        written = again->Write(CString(path.c_str())) != 0;
        saved[i] = bytesOf(path + ".dat");
        again->RemoveAll();
        previous = path;
    }
    if (written && saved[0] != saved[1])
        std::abort();
    first->RemoveAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    GEDXFTestScene(LQPoint3D(320.0, 240.0, 0.0));
    SetMessageBoxHook([](const MessageBoxRequest&) { return IDOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string input = lqfuzz::WriteInput("input.dat", data + 1, size - 1);
    const std::string base = input.substr(0, input.size() - 4);
    if (data[0] % 2 == 0)
        roundTrip<CGEProgramBase>(base);
    else
        roundTrip<CGEPartProgram>(base);
    GetGEProgramLogicManager().DeleteAllProgram();
    GetGEMeasureObjectManager().DeleteAllObjects();
    return 0;
}
