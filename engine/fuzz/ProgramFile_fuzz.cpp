// Reads arbitrary bytes as a program file, into a measure program or into a part program as the program
// managers load them, writes what was read, reads that back and writes it again: both writes must be
// equal, so a file that loads is saved without loss. The first byte picks the program (even: a measure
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

template <class Program> void roundTrip(const std::string& input)
{
    const std::string folder = lqfuzz::ScratchFolder() + "/";
    auto first = std::make_unique<Program>();
    if (!first->Read(CString(input.c_str())))
        return;
    first->SetModified(1);
    if (!first->Write(CString((folder + "first").c_str())))
        return;
    auto second = std::make_unique<Program>();
    if (!second->Read(CString((folder + "first").c_str())))
        std::abort(); // what was written must load
    second->SetModified(1);
    if (second->Write(CString((folder + "second").c_str())) &&
        bytesOf(folder + "first.dat") != bytesOf(folder + "second.dat"))
        std::abort();
    first->RemoveAll();
    second->RemoveAll();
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
