// Writes program files as the program managers write them, each behind the byte that picks the program
// reading it: a measure program of each measure kind the palette knows, and for each of them a part
// program with a step of every kind (input, align, measure, called program, construct, relation, delete,
// the reserved kind and a kind of another system).

#include "../measure/tests/dxf/GEDXFTestScene.h"

#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/GEActionKinds.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <testsupport/FuzzSupport.h>

#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    GEDXFTestScene(LQPoint3D(320.0, 240.0, 0.0));
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        int failed = 0;
        std::vector<std::string> written;
        // A part program for each measure kind rather than one for all: a mutated seed costs the reader
        // its whole size, and the steps read the same whatever kind they hold.
        for (const GUID& kind : kGEDXFTestTools) {
            const std::string name(CLQGUID(kind).ToString());
            CGEPartProgram part;
            CGEActionManager& steps = part.GetActionManager();
            steps.AddAction(new CGEActionInput);
            CGEProgramBase program(GETOOL_MEASURE_PROGRAM);
            program.CreateDefaultProgram(CLQGUID(kind));
            failed += program.Write(CString((dir + "/" + name).c_str())) ? 0 : 1;
            written.push_back(name);
            steps.AddProgramAction(&program);
            CGEMeasureBase* measure = GetGEMeasureObjectManager().CreateMeasure(CLQGUID(kind));
            measure->SetMeasureTool(GetGEMeasureProgramToolManager().FindTool(CLQGUID(kind)));
            steps.AddMeasureAction(measure);
            CGEMeasurePtrArray results;
            results.Add(measure);
            CLQGUIDArray ids;
            ids.Add(CLQGUID(1));
            ids.Add(measure->GetID());
            CLQGUIDArray same;
            same.Copy(ids);
            CLQGUIDArray aligned;
            aligned.Copy(ids);
            steps.AddConstructAction(ids, results);
            steps.AddRelationAction(same, results);
            steps.AddAlignAction(aligned);
            steps.AddDeleteAction(results);
            measure->RemoveAll();
            delete measure;
            for (const GUID& other :
                 {GEACTION_RESERVED, GUID{0x5A5A5A5A, 0x1234, 0x4321, {9, 8, 7, 6, 5, 4, 3, 2}}}) {
                auto* stored = new CLQStoredAction;
                stored->SetActionID(CLQGUID(other));
                steps.AddAction(stored);
            }
            part.SetModified(1);
            failed += part.Write(CString((dir + "/part" + name).c_str())) ? 0 : 1;
            written.push_back("part" + name);
        }
        // Each file once for either program, behind the byte that picks it.
        for (const std::string& name : written)
            lqfuzz::SpreadOverReaders(dir + "/" + name + ".dat", 2);
        return failed;
    });
}
