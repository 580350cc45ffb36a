#pragma once
// The key-in input: the operator types X, Y and Z in its key-in window, taken in the active coordinate
// system; every committed value makes one device point in machine coordinates. Draws nothing; finished
// at creation, when its window opens; the window closes with the input. Archive: the shape's part,
// then "Input Object Key" (input base; the typed values live in the window).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEInputBase.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

#include <memory>

class CGEInputKeyWnd;

class GAUGEENGINE_EXPORT CGEInputObjectKey : public CGEInputBase, public CLQGraphicObjectPoint
{
public:
    CGEInputObjectKey();
    explicit CGEInputObjectKey(CLQGraphicObjectManager* manager);
    CGEInputObjectKey(CGEInputObjectKey& other);
    ~CGEInputObjectKey() override;

    // Processes first, so the points are those of the fields shown now.
    CGEDevicePointRefArray& GetResultPointArray() override;
    void PrepareResultPath() override {}
    // The typed point, through the active coordinate system into machine coordinates; 0 only when the
    // base refuses.
    int Process() override;
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    CLQGraphicObjectBase* GetClone() override;
    CGEInputBase& operator=(CGEInputBase& other) override;

    void Draw(Gdiplus::Graphics&, float) override {}
    int HitTest(LQRectF) override { return 0; }
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    int OnPreCreate() override;

    CGEInputObjectKey& operator=(CGEInputObjectKey& other);

    // The key-in window, null until shown.
    CGEInputKeyWnd* GetInputKeyWnd() const { return m_keyWnd.get(); }

protected:
    int Initialize() override;
    // Creates the window (once), shows it and binds it to this input.
    void ShowInputKeyWnd();

private:
    std::unique_ptr<CGEInputKeyWnd> m_keyWnd;
};
