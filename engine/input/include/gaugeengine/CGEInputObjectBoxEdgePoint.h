#pragma once
// The box edge point: the box probe that yields one edge point from the profiles scanned across its box.
// It scans nothing itself (its Process clears the result points); the maximum, mean and minimum edge
// points derive from it and supply the scan. Not made by the input factory. Archive: the shape's part,
// then the child "Input Object Box Edge Point" with the input base's part (the derived kinds use it too).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputBoxBase.h>

class CLQProfileManager;

class GAUGEENGINE_EXPORT CGEInputObjectBoxEdgePoint : public CGEInputBoxBase
{
public:
    CGEInputObjectBoxEdgePoint();
    explicit CGEInputObjectBoxEdgePoint(CLQGraphicObjectManager* manager);
    CGEInputObjectBoxEdgePoint(CGEInputObjectBoxEdgePoint& other);

    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CGEInputObjectBoxEdgePoint& operator=(CGEInputObjectBoxEdgePoint& other);

protected:
    int Initialize() override;
    unsigned int GetCreationCursor() const override;
    Gdiplus::Pen* GetResultPathPen(CGEInputObjectLineProfileProperty& property) override;

    // One of the profile manager's box selections (FindProfileBoxMax, ...Mean, ...Min).
    using BoxFinder = int (CLQProfileManager::*)(LQPointF&, LQPointF, LQPointF, LQPointF,
                                                 CLQProfileManagerInfo*);
    // The scan of the derived kinds: the box scanned from p5-p4 towards p3, the selected point as the
    // device point, the menu. 1 when the scan ran (with or without a point); 0, with no menu, when it
    // could not (incomplete box, no record, no image, profile length under 5 pixels).
    int ProcessBoxEdge(BoxFinder find);
    // The kind's own id and tool (the derived kinds after the box edge point's construction).
    void SetKind(const GUID& kind);
};
