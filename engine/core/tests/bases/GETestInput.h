#pragma once
// One small input kind for the tests: a display shape that is also an input, with the base's protected
// operations open to the test.

#include <gaugeengine/CGEInputBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/CLQGUID.h>

class GETestInput : public CLQGraphicObjectBase, public CGEInputBase
{
public:
    static CLQGUID Kind() { return CLQGUID(GUID{0x5EC0A11Eu, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}}); }

    explicit GETestInput(CLQGraphicObjectManager* manager = nullptr) : CLQGraphicObjectBase(manager)
    {
        SetShape(Kind());
        CLQGraphicObjectBase::SetID(CLQGUID(1));
        SetGraphicObject(this);
    }
    GETestInput(GETestInput& other) : CLQGraphicObjectBase(other), CGEInputBase(other)
    {
        SetGraphicObject(this);
    }

    CLQGraphicObjectBase* GetClone() override { return new GETestInput(*this); }
    // The shape's part first: the pointer list learns the kind from it.
    int Write(CLQArchiveElement* element) override
    {
        return CLQGraphicObjectBase::Write(element) && CGEInputBase::Write(element);
    }
    int Read(CLQArchiveElement* element) override
    {
        return CLQGraphicObjectBase::Read(element) && CGEInputBase::Read(element);
    }

    using CGEInputBase::CreateExcludePath;
    using CGEInputBase::CreateIncludePath;
    using CGEInputBase::CreateResultPath;
    using CGEInputBase::DrawMenuPath;
    using CGEInputBase::GetInputMenuIDs;
    using CGEInputBase::PrepareMenuPath;
    using CGEInputBase::SetMenuPosition;
};
