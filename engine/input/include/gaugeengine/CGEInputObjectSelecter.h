#pragma once
// The empty input: finishes at once, draws nothing and never holds a point. The factory does not make
// it; it exists where a stored or cloned one is handled. Archive: the shape's part, then "Input Object
// Selecter".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputBase.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

class GAUGEENGINE_EXPORT CGEInputObjectSelecter : public CGEInputBase, public CLQGraphicObjectPoint
{
public:
    CGEInputObjectSelecter();
    explicit CGEInputObjectSelecter(CLQGraphicObjectManager* manager);
    CGEInputObjectSelecter(CGEInputObjectSelecter& other);

    // Always empty: processes (which clears the points) first.
    CGEDevicePointRefArray& GetResultPointArray() override;
    void PrepareResultPath() override {}
    int Process() override { return CGEInputBase::Process(); }
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;

    void Draw(Gdiplus::Graphics&, float) override {}
    int HitTest(LQRectF) override { return 0; }
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    int OnPreCreate() override;

    CGEInputObjectSelecter& operator=(CGEInputObjectSelecter& other);

protected:
    int Initialize() override;
    void ShowInputSelecterWnd() {}
};
