// Reads arbitrary bytes as the program configuration file; or, element by element, as each of its
// settings records, writing back what read; or as the result-column file, written back when read; or as a
// diagram file, applied and written back when read. The first byte picks the reader (ArchiveReaders.h), the
// rest is the file: each reader parses the whole archive, so one input pays for one.

#include "ArchiveReaders.h"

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
    if (size == 0)
        return 0;
    const std::size_t reader = data[0] % kArchiveReaders;
    ++data;
    --size;
    if (reader == kRecordReaders) {
        lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
            lqfuzz::ReadAndWriteBack<CGVLMainUIOption>(e, sink, "Main");
            lqfuzz::ReadAndWriteBack<CGVLAOIProperty>(e, sink, "AOI");
            lqfuzz::ReadAndWriteBack<CGVLMultiViewProperty>(e, sink, "View");
            lqfuzz::ReadAndWriteBack<CGVLDiagramProperty>(e, sink, "Diagram");
            lqfuzz::ReadAndWriteBack<CGVLHistoryProperty>(e, sink, "History");
            lqfuzz::ReadAndWriteBack<CGVLToolStateProperty>(e, sink, "Tools");
            lqfuzz::ReadAndWriteBack<CGVLAnnotationPropertyManager>(e, sink, "Annotation");
        });
        return 0;
    }
    const std::string path = lqfuzz::WriteInput("input.pff", data, size);
    if (reader == kConfigReader) {
        CGVLConfig::SetDefaults();
        CGVLConfig::ReadFile(CString(path.c_str()));
    } else if (reader == kColumnReader) {
        CGVLResultColumnManager manager;
        if (manager.Read(CString(path.c_str())))
            manager.Write(CString((path + ".out").c_str()));
    } else {
        CGVLDiagramFile file;
        if (file.Read(CString(path.c_str()))) {
            std::vector<CGEProgramBase*> added;
            file.Apply(added);
            CGVLDiagramFile::Write(CString((path + ".out").c_str()));
            GetGEProgramLogicManager().RemoveAll();
            GetGEAlignManager().RemoveAll();
            GetGEAlignManager().Initialize();
        }
    }
    return 0;
}
