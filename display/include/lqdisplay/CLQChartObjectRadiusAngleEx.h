#pragma once
// The extended radius-angle reticle: four paths of its own (radius, angle, cross and dimension) and no
// handles, records or labels. It is never complete, so it draws nothing; derived programs fill it.

#include <lqdisplay/CLQChartObjectBase.h>

class LQDISPLAY_EXPORT CLQChartObjectRadiusAngleEx : public CLQChartObjectBase
{
public:
    CLQChartObjectRadiusAngleEx();
    explicit CLQChartObjectRadiusAngleEx(CLQGraphicObjectManager* manager);
    CLQChartObjectRadiusAngleEx(CLQChartObjectRadiusAngleEx& other);
    ~CLQChartObjectRadiusAngleEx() override;
    CLQChartObjectRadiusAngleEx& operator=(CLQChartObjectRadiusAngleEx& other);

    Gdiplus::GraphicsPath* GetRadiusPath() const { return m_radiusPath; }
    Gdiplus::GraphicsPath* GetAnglePath() const { return m_anglePath; }
    Gdiplus::GraphicsPath* GetCrossPath() const { return m_crossPath; }
    Gdiplus::GraphicsPath* GetDIMPath() const { return m_dimPath; }

protected:
    int Initialize() override;

public:
    void RemoveAll() override;
    void PrepareDrawPath() override {}
    void Draw(Gdiplus::Graphics&, float) override {}
    void MoveControlHandleOffset(int, LQPointF) override {}
    // The graphic object state and copies of the source's four paths.
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    CLQGraphicObjectBase* GetClone() override;
    int OnSetCursor(const LQPointF&) override { return 0; }

    // Each Create replaces the path of its role by an empty one; each Delete frees it.
    virtual void CreateRadiusPath();
    virtual void CreateAnglePath();
    virtual void CreateCrossPath();
    virtual void CreateDIMPath();
    virtual void DeleteRadiusPath();
    virtual void DeleteAnglePath();
    virtual void DeleteCrossPath();
    virtual void DeleteDIMPath();

private:
    void DeletePaths();

    Gdiplus::GraphicsPath* m_radiusPath = nullptr;
    Gdiplus::GraphicsPath* m_anglePath = nullptr;
    Gdiplus::GraphicsPath* m_crossPath = nullptr;
    Gdiplus::GraphicsPath* m_dimPath = nullptr;
};
