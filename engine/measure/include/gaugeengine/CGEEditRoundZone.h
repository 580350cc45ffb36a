#pragma once
// What the ring zones of an edited circle and arc share: device point 0 and "Radius 0" the reference,
// device point 1 and "Radius 1" the latest fit, the shape's points the two centres; the scene, the refit
// from the included points, the reset onto the fit and the archive form (the shape's common data, then
// the kind's child with the device points and "Radius 0", "Radius 1" and what the kind adds). Lengths
// and points are those handed to Calculate (the edit views use image pixels). Zones are never hit.
// TShape is the display shape (CLQGraphicObjectCircle or CLQGraphicObjectArc); both instances are built
// in the library.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEEditBase.h>

#include <lqdisplay/CLQGraphicObjectArc.h>
#include <lqdisplay/CLQGraphicObjectCircle.h>

#include <gdi/GdiplusGraphicsPath.h>

template <class TShape> class GAUGEENGINE_EXPORT CGEEditRoundZone : public TShape, public CGEEditBase
{
public:
    static constexpr int kMinCount = 3;

    CGEEditRoundZone(CLQGraphicObjectManager* manager, const CLQGUID& kind, const char* archiveName);

protected:
    int Initialize() override;

public:
    // The paths, pens and brush go; construction and assignment make them again.
    void RemoveAll() override;
    // The translucent band between paths 0 (outer edge, filled with the brush) and 1 (inner edge, filled
    // white), then the inner edge line (2) and the reference (3) with pen 1 and the fit (4) with pen 2.
    void Draw(Gdiplus::Graphics& g, float scale) override;
    int HitTest(LQRectF) override { return 0; }
    // 0 without the child element.
    int Read(CLQArchiveElement* element) override;
    int Write(CLQArchiveElement* element) override;
    // Both parts when the other is an edit object too.
    CLQGraphicObjectBase& operator=(CLQGraphicObjectBase& other) override;
    // The engine part, the radii and the paths (and what the kind adds).
    CGEEditBase& operator=(CGEEditBase& other) override;

    // The scene of the element's points (at least three) from the best-fit record (point 0 the centre,
    // value 0 the radius), which must be set first: reference and fit from the record, one input point per
    // element point projected on the reference circle. 0 without manager, record or enough points.
    int Calculate(CGEDevicePointRefArray& points) override;
    // Refits from the included points, projects every point on the fit, gives the record the statistics
    // of the deviations with "Distance" = "Distance Max", and makes the fit the reference. 0 without
    // manager or when the fit fails.
    int ResetDefault() override;

    // 0 the reference, 1 the latest fit.
    double GetRadius(int which) const { return m_radius[which ? 1 : 0]; }

protected:
    // The fit of the points with "BestFit Method" into device point 1, "Radius 1" and the record; 0 with
    // nothing changed when none fits.
    int CalculateResult(LQPoint3DArray& points) override;
    // The kind's fit: centre and radius (an arc keeps its angles); > 0 on success.
    virtual int FitElement(LQPoint3DArray& points, int method, LQPoint3D& centre, double& radius) = 0;
    // What the kind adds: taking its reference from the record, making the fit the reference, the
    // archive and copies.
    virtual void TakeReference(const CGEBestFitInfo&) {}
    virtual void FitBecomesReference() {}
    virtual void ReadZone(CLQArchiveElement*) {}
    virtual void WriteZone(CLQArchiveElement*) {}
    virtual void CopyZone(CGEEditRoundZone&) {}
    virtual void CreateDrawPath();
    virtual void DeleteDrawPath();
    // Canvas pixels: a circle about the centre; nothing for a radius that is no length.
    static void AddCircle(Gdiplus::GraphicsPath& path, LQPointF centre, double radius);
    // Unites the square of the circle into the bound; `any` tells whether it holds one yet.
    static void UniteCircle(LQRectF& bound, bool& any, const LQPoint3D& centre, double radius);

    double m_radius[2] = {0.0, 0.0};
    static constexpr int kPathCount = 5;
    Gdiplus::GraphicsPath m_paths[kPathCount];
    // The white inner area's outline: white (arc) or pen 1 (circle).
    int m_whiteInnerOutline = 0;

private:
    const char* m_archiveName;
};

extern template class CGEEditRoundZone<CLQGraphicObjectCircle>;
extern template class CGEEditRoundZone<CLQGraphicObjectArc>;
