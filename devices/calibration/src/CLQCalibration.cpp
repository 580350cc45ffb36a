/*
 * Turns image pixels into real lengths and points and back, through a scale for each axis (m_upp,
 * counted in m_calUnit) and an orientation. The scale comes either from reference lengths,
 * gathered by Add and averaged by UpdateCalibration, or directly from SetUPP; both then refresh
 * the metre scale through UpdateMPP. The conversions only read this state and leave unit changes
 * to CLQCalibrationManager::ChangeUnit. Read and Write carry the state through an archive element.
 */
#include <lqcalibrationmanager/CLQCalibration.h>

#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include "CalibrationArchive.h"

#include <lqmath/Geometry3D.h>

#include <cmath>

namespace {

// Degrees of an angle in radians, with the factor the stored orientations were always turned with.
double ToDegrees(double radians) { return radians * 180.0 * 0.3183098861837907; }

} // namespace

CLQCalibration::CLQCalibration() : m_id(1) { Initialize(); }

CLQCalibration::CLQCalibration(const CLQCalibration& other) { *this = other; }

CLQCalibration& CLQCalibration::operator=(const CLQCalibration& other)
{
    if (this == &other)
        return *this;
    // The parent pointer stays: it names the group that owns this object, not the source's.
    m_parentGroupId = other.m_parentGroupId;
    m_orientation = other.m_orientation;
    m_id = other.m_id;
    m_magnification = other.m_magnification;
    m_zoomScale = other.m_zoomScale;
    m_mpp = other.m_mpp;
    m_calUnit = other.m_calUnit;
    m_upp = other.m_upp;
    m_offsetSet = other.m_offsetSet;
    m_offset = other.m_offset;
    m_offsetRad = other.m_offsetRad;
    m_lengths = other.m_lengths;
    return *this;
}

CLQCalibration::~CLQCalibration() = default;

// Resets the scale to 1 per pixel with unit pixel, and drops the lengths, the offset and the
// parent pointer. The two identifiers are not touched.
void CLQCalibration::Initialize()
{
    m_parentGroup = nullptr;
    m_orientation = 0.0;
    m_magnification = "0";
    m_zoomScale = 1.0;
    m_mpp = CLQUPP();
    m_calUnit = LQCU_PIXEL;
    m_upp = CLQUPP();
    m_offsetSet = 0;
    m_offset = LQPointD(0.0, 0.0);
    m_offsetRad = 0.0;
    m_lengths.clear();
}

// Returns the index of the new length. With `update` 0 the scale stays as it was, so several
// lengths can be added and averaged once, by the last call or by UpdateCalibration.
int CLQCalibration::Add(LQCalibrationUnit unit, const CLQCalLength& length, int update)
{
    if (LQF_IsCalibrationUnit(unit))
        m_calUnit = unit;
    m_lengths.push_back(length);
    if (update)
        UpdateCalibration();
    return static_cast<int>(m_lengths.size()) - 1;
}

// Divides the summed real parts by the summed pixel spans of each axis, so longer lengths weigh
// more. Horizontal lengths of 100 pixels for 50 and 300 pixels for 156 give 206 / 400 = 0.515, not
// the mean 0.51 of their single scales.
int CLQCalibration::UpdateCalibration()
{
    double sumX = 0.0;
    double sumY = 0.0;
    double sumDx = 0.0;
    double sumDy = 0.0;
    for (const CLQCalLength& length : m_lengths) {
        // A length without extent would fall into the dx == 0 branch and add its real length to Y
        // with no pixels to divide it by, which inflates the Y scale.
        if (length.m_start == length.m_end)
            continue;
        const double dx = std::fabs(length.m_end.X - length.m_start.X);
        const double dy = std::fabs(length.m_end.Y - length.m_start.Y);
        // A length whose unit is pixel is taken as already given in the calibration's unit.
        double real = length.m_realLength;
        // A length entered in another unit than the calibration's would otherwise skew the scale.
        if (length.m_unit != LQCU_PIXEL)
            CLQCalibrationManager::ChangeUnit(real, length.m_unit, m_calUnit);
        double partX = 0.0;
        double partY = 0.0;
        if (dx == 0.0) {
            partY = real;
        } else if (dy == 0.0) {
            partX = real;
        } else {
            // A slanted length is split by its pixel angle: 300 by 400 pixels for a real 50 give
            // 30 along X and 40 along Y, which is 0.1 per pixel on both axes.
            const double a = std::atan2(dy, dx);
            partX = std::fabs(real * std::cos(a));
            partY = std::fabs(real * std::sin(a));
        }
        sumX += partX;
        sumY += partY;
        sumDx += dx;
        sumDy += dy;
    }
    if (sumDx != 0.0) {
        // An axis that no length covers borrows the scale of the other one, so pixels then count
        // as square.
        m_upp.X = sumX / sumDx;
        m_upp.Y = sumDy != 0.0 ? sumY / sumDy : m_upp.X;
    } else if (sumDy != 0.0) {
        m_upp.X = m_upp.Y = sumY / sumDy;
    } else {
        // No length has any extent: the former scale stays, and nothing is divided by zero.
        return 0;
    }
    UpdateMPP();
    return 1;
}

int CLQCalibration::SetUPP(LQCalibrationUnit unit, const CLQUPP& upp)
{
    if (!LQF_IsCalibrationUnit(unit))
        return 0;
    // A scale given directly no longer follows from the lengths. Were they kept, the next
    // UpdateCalibration would average them in again and replace it.
    m_lengths.clear();
    m_calUnit = unit;
    m_upp = upp;
    UpdateMPP();
    return 1;
}

int CLQCalibration::ChangeUnit(LQCalibrationUnit unit)
{
    if (unit == m_calUnit)
        return 1;
    // Works on a copy, so a refused conversion (from or into pixel) leaves scale and unit as they
    // were. 0.5 in micrometres becomes 0.0005 in millimetres; m_mpp needs no update, since the
    // size of a pixel in metres is the same.
    CLQUPP upp = m_upp;
    if (!CLQCalibrationManager::ChangeUnit(upp.X, m_calUnit, unit) ||
        !CLQCalibrationManager::ChangeUnit(upp.Y, m_calUnit, unit))
        return 0;
    m_upp = upp;
    m_calUnit = unit;
    return 1;
}

// Has to run after both m_upp and m_calUnit are set, because it reads the one in terms of the
// other: 0.5 with unit micrometre gives 0.0000005 metres per pixel.
void CLQCalibration::UpdateMPP()
{
    m_mpp = m_upp;
    CLQCalibrationManager::ChangeUnit(m_mpp.X, m_calUnit, LQCU_M);
    CLQCalibrationManager::ChangeUnit(m_mpp.Y, m_calUnit, LQCU_M);
}

LQPointD CLQCalibration::GetUnitPoint(const LQPointD& p, const LQPointD& pixelBase, const LQPointD& unitBase,
                                      LQCalibrationUnit unit) const
{
    // With scale 0.5, no orientation, equal units, pixel base (100, 100) and unit base (10, 10),
    // pixel (120, 140) lies 10 and 20 units from the base and becomes (20, -10).
    double vx = (p.X - pixelBase.X) * m_upp.X;
    double vy = (p.Y - pixelBase.Y) * m_upp.Y;
    CLQCalibrationManager::ChangeUnit(vx, m_calUnit, unit);
    CLQCalibrationManager::ChangeUnit(vy, m_calUnit, unit);
    // Image rows run downwards, unit Y upwards.
    LQPointD q(unitBase.X + vx, unitBase.Y - vy);
    // The turn is about the unit base, so the pixel base maps onto the unit base whatever the
    // orientation is.
    RotatePoint(unitBase, ToDegrees(m_orientation), q);
    return q;
}

LQPoint3D CLQCalibration::GetUnitPoint(const LQPoint3D& p, const LQPoint3D& pixelBase,
                                       const LQPoint3D& unitBase, LQCalibrationUnit unit) const
{
    const LQPointD q = GetUnitPoint(LQPointD(p.X, p.Y), LQPointD(pixelBase.X, pixelBase.Y),
                                    LQPointD(unitBase.X, unitBase.Y), unit);
    // Only X and Y are converted; Z comes from the unit base and the Z of `p` is ignored.
    return LQPoint3D(q.X, q.Y, unitBase.Z);
}

LQPointD CLQCalibration::GetPixelPoint(const LQPointD& p, const LQPointD& pixelBase, const LQPointD& unitBase,
                                       LQCalibrationUnit unit) const
{
    // Undoes GetUnitPoint in reverse order: first the turn, then the base, the unit and the scale.
    // Turning after the scaling would give another point when the X and Y scales differ.
    LQPointD turned = p;
    RotatePoint(unitBase, ToDegrees(-m_orientation), turned);
    double qx = turned.X - unitBase.X;
    double qy = turned.Y - unitBase.Y;
    CLQCalibrationManager::ChangeUnit(qx, unit, m_calUnit);
    CLQCalibrationManager::ChangeUnit(qy, unit, m_calUnit);
    // Continuing the example of GetUnitPoint, (20, -10) lies (10, -20) from the base and gives
    // back pixel (120, 140). Both scales must be nonzero.
    return LQPointD(pixelBase.X + qx / m_upp.X, pixelBase.Y - qy / m_upp.Y);
}

LQPoint3D CLQCalibration::GetPixelPoint(const LQPoint3D& p, const LQPoint3D& pixelBase,
                                        const LQPoint3D& unitBase, LQCalibrationUnit unit) const
{
    const LQPointD q = GetPixelPoint(LQPointD(p.X, p.Y), LQPointD(pixelBase.X, pixelBase.Y),
                                     LQPointD(unitBase.X, unitBase.Y), unit);
    return LQPoint3D(q.X, q.Y, pixelBase.Z);
}

// Scales a displacement only: no base point, Y flip, turn or unit change, so the result is in
// m_calUnit.
LQPointD CLQCalibration::P2U(double x, double y) const { return LQPointD(x * m_upp.X, y * m_upp.Y); }

LQPointD CLQCalibration::U2P(double x, double y) const { return LQPointD(x / m_upp.X, y / m_upp.Y); }

double CLQCalibration::GetUnitLength(double pixels, LQCalibrationUnit unit) const
{
    // A plain length has no direction, so the X scale serves for it, as it does in GetPixelLength.
    double length = pixels * m_upp.X;
    CLQCalibrationManager::ChangeUnit(length, m_calUnit, unit);
    return length;
}

double CLQCalibration::GetPixelLength(double length, LQCalibrationUnit unit) const
{
    CLQCalibrationManager::ChangeUnit(length, unit, m_calUnit);
    return length / m_upp.X;
}

void CLQCalibration::SetOffset(const LQPointD& offset)
{
    m_offset = offset;
    // The direction is kept beside the offset because GetPixelOffset adds the orientation to it;
    // the two must change together.
    m_offsetRad = GetLineRAD(LQPointD(0.0, 0.0), offset);
    m_offsetSet = 1;
}

LQPointD CLQCalibration::GetPixelOffset() const
{
    const LQPointD origin(0.0, 0.0);
    // The offset counts as millimetres. At 0.01 mm per pixel, (3, 4) becomes (300, 400) pixels, a
    // distance of 500, which is then laid out along the turned direction.
    const LQPointD pixels(GetPixelLength(m_offset.X, LQCU_MM), GetPixelLength(m_offset.Y, LQCU_MM));
    // The owning group's orientation goes first; a calibration without a group uses its own.
    const double orientation = m_parentGroup ? m_parentGroup->GetOrientationRAD() : m_orientation;
    return GetDisplacementPoint(origin, GetDistance(origin, pixels), orientation + m_offsetRad);
}

int CLQCalibration::Read(CLQArchiveElement* element)
{
    // Clears what an earlier read left, otherwise the lengths would pile up. It also nulls the
    // parent pointer, so an owning group has to set that after this call.
    Initialize();
    lqcal::ReadGuid(element, "Parent ID", m_parentGroupId);
    lqcal::ReadGuid(element, "ID", m_id);
    lqcal::ReadDouble(element, "Orientation", m_orientation);
    lqcal::ReadText(element, "Magnification", m_magnification);
    lqcal::ReadDouble(element, "Zoom", m_zoomScale);
    if (CLQArchiveElement* upp = element ? element->GetChild("UPP") : nullptr) {
        lqcal::ReadDouble(upp, "X UPP", m_upp.X);
        lqcal::ReadDouble(upp, "Y UPP", m_upp.Y);
    }
    // A record without a valid unit code counts as millimetres, not as the pixel unit that
    // Initialize sets.
    int unit = LQCU_MM;
    if (!lqcal::ReadInt(element, "Calibration Unit", unit) || !LQF_IsCalibrationUnit(unit))
        unit = LQCU_MM;
    m_calUnit = static_cast<LQCalibrationUnit>(unit);
    // Lengths are taken by position, not by child name. The scale read above is kept as stored and
    // not derived from them again.
    if (CLQArchiveElement* lengths = element ? element->GetChild("Calibration Length") : nullptr) {
        for (int i = 0; i < lengths->GetChildCount(); ++i) {
            CLQCalLength length;
            length.Read(lengths->GetChild(i));
            m_lengths.push_back(length);
        }
    }
    if (CLQArchiveElement* offset = element ? element->GetChild("Mag Offset") : nullptr) {
        lqcal::ReadInt(offset, "Mag Offset Set", m_offsetSet);
        lqcal::ReadDouble(offset, "Mag Offset X", m_offset.X);
        lqcal::ReadDouble(offset, "Mag Offset Y", m_offset.Y);
        lqcal::ReadDouble(offset, "Mag Offset Rad", m_offsetRad);
    }
    return 1;
}

int CLQCalibration::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    lqcal::WriteGuid(element, "Parent ID", m_parentGroupId);
    lqcal::WriteGuid(element, "ID", m_id);
    lqcal::WriteDouble(element, "Orientation", m_orientation);
    lqcal::WriteText(element, "Magnification", m_magnification);
    lqcal::WriteDouble(element, "Zoom", m_zoomScale);
    CLQArchiveElement* upp = element->AddChild("UPP");
    lqcal::WriteDouble(upp, "X UPP", m_upp.X);
    lqcal::WriteDouble(upp, "Y UPP", m_upp.Y);
    lqcal::WriteInt(element, "Calibration Unit", m_calUnit);
    CLQArchiveElement* lengths = element->AddChild("Calibration Length");
    for (int i = 0; i < static_cast<int>(m_lengths.size()); ++i)
        m_lengths[i].Write(lengths->AddChild(lqcal::IndexName(i)));
    CLQArchiveElement* offset = element->AddChild("Mag Offset");
    lqcal::WriteInt(offset, "Mag Offset Set", m_offsetSet);
    lqcal::WriteDouble(offset, "Mag Offset X", m_offset.X);
    lqcal::WriteDouble(offset, "Mag Offset Y", m_offset.Y);
    lqcal::WriteDouble(offset, "Mag Offset Rad", m_offsetRad);
    return 1;
}
