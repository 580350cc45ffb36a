#pragma once
// A part program (tool type 6): replays clones of its recorded measures, each in a one-measure program
// handed to the program logic; calls the programs of its program steps and waits, suspended, until they
// complete; leaves the deletion of measures to the receiver (GEMSG_DELETE_OBJECTS).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEProgramBase.h>

class GAUGEENGINE_EXPORT CGEPartProgram : public CGEProgramBase
{
public:
    CGEPartProgram();
    ~CGEPartProgram() override;

    int ReceiveAction(CLQAction* action) override;
    // The shapes stay: the one-measure programs own them.
    void RemoveAll() override;
    // One image: the current measure's tool picture, else the program tool's.
    int GetImageList(int large, CImageList& list) override;
    int GetMeasureCount() override { return 1; }
    CGEMeasureBase* GetMeasure(int index) override;
    int GetCurrentMeasureIndex() override { return 0; }
    GEMeasureRet AddDevicePoints(LQPoint3DArray& points) override;
    GEMeasureRet AddDevicePoint(LQPoint3D& point) override;
    GEMeasureRet FinishMultiMode() override;
    CGEProgramBase* GetClone() override;

private:
    GEMeasureRet Complete(GEMeasureRet fed);
    // A one-measure program of the logic manager that owns the measure; the measure is shown.
    void HandOver(CGEMeasureBase* measure);
};
