#pragma once
// The calibration of one lens magnification of one camera: units per pixel in a calibration unit, the
// camera's orientation against the stage axes, the lens offset and the lengths it was computed from.
// Point transforms: image Y grows downwards, unit Y upwards; the unit point is rotated about the unit
// base by the orientation (radians, positive from +X towards +Y of the unit axes).

#include <lqcalibrationmanager/CLQCalLength.h>
#include <lqcalibrationmanager/CLQUPP.h>
#include <lqcalibrationmanager/LQCalibrationUnit.h>
#include <lqcalibrationmanager/lqcalibrationmanager_export.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPointD.h>

#include <mfc/CString.h>

#include <vector>

class CLQArchiveElement;
class CLQCalibrationGroup;

class LQCALIBRATIONMANAGER_EXPORT CLQCalibration
{
public:
    using CalLengthArray = std::vector<CLQCalLength>;

    // A new identifier, a nil parent identifier, the rest as after Initialize.
    CLQCalibration();
    // Copies every field but the parent pointer.
    CLQCalibration(const CLQCalibration& other);
    CLQCalibration& operator=(const CLQCalibration& other);
    ~CLQCalibration();

    // Resets every field but the two identifiers.
    void Initialize();

    // Sets the calibration unit, appends the length, recomputes when `update` is nonzero; returns the
    // index of the new length.
    int Add(LQCalibrationUnit unit, const CLQCalLength& length, int update);
    // Units per pixel from the lengths (each converted from its own unit, unit 0 meaning the calibration
    // unit). 0 and nothing changed when no length has distinct ends.
    int UpdateCalibration();
    // Drops the lengths and sets the scale directly; 1, or 0 for a unit code outside 0 to 11.
    int SetUPP(LQCalibrationUnit unit, const CLQUPP& upp);
    // Re-expresses the units per pixel in another length unit: 1 when done or already that unit, 0 (and
    // nothing changed) when either unit is pixel.
    int ChangeUnit(LQCalibrationUnit unit);

    // Pixel point to a point in `unit`, the unit base point taken to be in `unit`. The 3-D form gives
    // Z = unitBase.Z.
    LQPointD GetUnitPoint(const LQPointD& p, const LQPointD& pixelBase, const LQPointD& unitBase,
                          LQCalibrationUnit unit) const;
    LQPoint3D GetUnitPoint(const LQPoint3D& p, const LQPoint3D& pixelBase, const LQPoint3D& unitBase,
                           LQCalibrationUnit unit) const;
    // The inverse of GetUnitPoint. The 3-D form gives Z = pixelBase.Z.
    LQPointD GetPixelPoint(const LQPointD& p, const LQPointD& pixelBase, const LQPointD& unitBase,
                           LQCalibrationUnit unit) const;
    LQPoint3D GetPixelPoint(const LQPoint3D& p, const LQPoint3D& pixelBase, const LQPoint3D& unitBase,
                            LQCalibrationUnit unit) const;

    // Scale only (no bases, no unit change, no rotation), in the calibration unit.
    LQPointD P2U(const LQPointD& p) const { return P2U(p.X, p.Y); }
    LQPointD P2U(double x, double y) const;
    LQPointD U2P(const LQPointD& p) const { return U2P(p.X, p.Y); }
    LQPointD U2P(double x, double y) const;

    // Pixels to a length in `unit` and back, with the X scale.
    double GetUnitLength(double pixels, LQCalibrationUnit unit) const;
    double GetPixelLength(double length, LQCalibrationUnit unit) const;

    // Lens offset in millimetres; setting it records its angle and marks it set.
    void SetOffset(const LQPointD& offset);
    LQPointD& GetOffset() { return m_offset; }
    const LQPointD& GetOffset() const { return m_offset; }
    double GetOffsetRad() const { return m_offsetRad; }
    int CheckOffset() const { return m_offsetSet; }
    // The lens offset in pixels in image directions, turned by the owning group's orientation (this
    // calibration's own when it belongs to no group).
    LQPointD GetPixelOffset() const;

    CLQGUID& GetID() { return m_id; }
    const CLQGUID& GetID() const { return m_id; }
    CLQGUID GetParentGroupID() const { return m_parentGroupId; }
    void SetParentGroupID(const CLQGUID& id) { m_parentGroupId = id; }
    CLQCalibrationGroup* GetParentGroup() const { return m_parentGroup; }
    void SetParentGroup(CLQCalibrationGroup* group) { m_parentGroup = group; }
    CString GetMagnification() const { return m_magnification; }
    void SetMagnification(const char* magnification) { m_magnification = magnification; }
    double& GetZoomScale() { return m_zoomScale; }
    CLQUPP& GetMPP() { return m_mpp; }
    const CLQUPP& GetMPP() const { return m_mpp; }
    LQCalibrationUnit& GetCalUnit() { return m_calUnit; }
    LQCalibrationUnit GetCalUnit() const { return m_calUnit; }
    CLQUPP& GetUPP() { return m_upp; }
    const CLQUPP& GetUPP() const { return m_upp; }
    CalLengthArray& GetCalLengthArray() { return m_lengths; }
    const CalLengthArray& GetCalLengthArray() const { return m_lengths; }
    double GetOrientationRAD() const { return m_orientation; }
    double GetOrientationReverseRAD() const { return -m_orientation; }
    void SetOrientationRAD(double radians) { m_orientation = radians; }

    // Read runs Initialize first and leaves a field at its default when its value is missing (the unit
    // then millimetre); both return 1.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    void UpdateMPP();

    CLQCalibrationGroup* m_parentGroup = nullptr;
    CLQGUID m_parentGroupId;
    double m_orientation = 0.0;
    CLQGUID m_id;
    CString m_magnification;
    double m_zoomScale = 1.0;
    CLQUPP m_mpp;
    LQCalibrationUnit m_calUnit = LQCU_PIXEL;
    CLQUPP m_upp;
    int m_offsetSet = 0;
    LQPointD m_offset;
    double m_offsetRad = 0.0;
    CalLengthArray m_lengths;
};
