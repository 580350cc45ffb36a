#pragma once
// Settings of the cross-hair: centre offset, shape and diagonal angle. Stored as the child
// "CrossHair Property".

#include <lqdisplay/lqdisplay_export.h>

#include <lqdata/LQPointF.h>

class CLQArchiveElement;

// Only stored here; the main program's cross-hair gives the values their meaning.
enum LQCrossHairShape
{
    LQCROSSHAIR_SHAPE_DEFAULT = 0,
};

class LQDISPLAY_EXPORT CLQCrossHairProperty
{
public:
    CLQCrossHairProperty() { Initialize(); }
    CLQCrossHairProperty(const CLQCrossHairProperty& other) = default;
    virtual ~CLQCrossHairProperty() = default;

    virtual void Initialize();
    virtual void RemoveAll() {}
    // 1 also when the child is absent.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    virtual const CLQCrossHairProperty& operator=(const CLQCrossHairProperty& other);
    virtual int operator==(const CLQCrossHairProperty& other) const;
    virtual int operator!=(const CLQCrossHairProperty& other) const { return !(*this == other); }
    virtual CLQCrossHairProperty* GetClone();

    void SetCenterOffset(const LQPointF& v) { m_centerOffset = v; }
    const LQPointF& GetCenterOffset() const { return m_centerOffset; }
    void SetCrossHairShape(LQCrossHairShape v) { m_shape = v; }
    LQCrossHairShape GetCrossHairShape() const { return m_shape; }
    // Degrees.
    void SetDiagonalAngle(int v) { m_diagonalAngle = v; }
    int GetDiagonalAngle() const { return m_diagonalAngle; }

private:
    LQPointF m_centerOffset;
    LQCrossHairShape m_shape = LQCROSSHAIR_SHAPE_DEFAULT;
    int m_diagonalAngle = 45;
};
