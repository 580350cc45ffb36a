#pragma once
// The graphic object manager of the input objects: the factory of input objects by kind, the lookup of a
// shape's input part and the cross-hair position, the pixel base of point marks.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>

class CGEInputBase;
class CLQGraphicObjectBase;
class CWnd;

class GAUGEENGINE_EXPORT CGEInputObjectManager : public CLQGraphicObjectManager
{
public:
    CGEInputObjectManager() = default;
    CGEInputObjectManager(const CGEInputObjectManager&) = delete;

    // The input part of a new object of the kind; null for a kind the engine does not make.
    virtual CGEInputBase* CreateInput(const CLQGUID& kind);
    // The input part of a shape (an object whose class derives from both); null when it is no input.
    CGEInputBase* GetInput(CLQGraphicObjectBase* shape) const;

    // The cross-hair position in image pixels (the flag is the callers' pixel-base request, 1); 1.
    int GetCrossHairPosition(LQPoint3D& position, int pixel) const;
    void SetCrossHairPosition(const LQPoint3D& position) { m_crossHair = position; }
    // The window that receives the manager's notifications; not owned.
    void SetReceiver(CWnd* receiver) { m_receiver = receiver; }
    CWnd* GetReceiver() const { return m_receiver; }

    // The graphic-object-manager part, the receiver and the cross-hair position.
    CLQGraphicObjectManager& operator=(CLQGraphicObjectManager& other) override;
    CGEInputObjectManager& operator=(CGEInputObjectManager& other)
    {
        operator=(static_cast<CLQGraphicObjectManager&>(other));
        return *this;
    }

private:
    CWnd* m_receiver = nullptr;
    LQPoint3D m_crossHair;
};

// The process-wide input object manager; callers never free it.
GAUGEENGINE_EXPORT CGEInputObjectManager& GetGEInputObjectManager();
