// Reads arbitrary bytes as the program configuration file and, element by element, as each of its
// settings records, writing back what read; then as the result-column file, written back when read; then
// as a diagram file, applied and written back when read.

#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLDiagramFile.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>

#include <testsupport/ArchiveFuzz.h>
#include <testsupport/FuzzSupport.h>

#include <mfcwnd/MessageBox.h>

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <vector>

// The diagram file's measures draw their labels with fonts.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(*argc, *argv);
    SetMessageBoxHook([](const MessageBoxRequest&) { return IDOK; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One file serves the three readers: none of them writes to the file it read.
    const std::string path = lqfuzz::WriteInput("input.pff", data, size);
    CGVLConfig::SetDefaults();
    CGVLConfig::ReadFile(CString(path.c_str()));

    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CGVLMainUIOption>(e, sink, "Main");
        lqfuzz::ReadAndWriteBack<CGVLAOIProperty>(e, sink, "AOI");
        lqfuzz::ReadAndWriteBack<CGVLMultiViewProperty>(e, sink, "View");
        lqfuzz::ReadAndWriteBack<CGVLDiagramProperty>(e, sink, "Diagram");
        lqfuzz::ReadAndWriteBack<CGVLHistoryProperty>(e, sink, "History");
        lqfuzz::ReadAndWriteBack<CGVLToolStateProperty>(e, sink, "Tools");
        lqfuzz::ReadAndWriteBack<CGVLAnnotationPropertyManager>(e, sink, "Annotation");
    });

    CGVLResultColumnManager manager;
    if (manager.Read(CString(path.c_str())))
        manager.Write(CString((path + ".columns").c_str()));

    CGVLDiagramFile file;
    if (file.Read(CString(path.c_str()))) {
        std::vector<CGEProgramBase*> added;
        file.Apply(added);
        CGVLDiagramFile::Write(CString((path + ".diagram").c_str()));
        GetGEProgramLogicManager().RemoveAll();
        GetGEAlignManager().RemoveAll();
        GetGEAlignManager().Initialize();
    }
    return 0;
}
