/*
 * Keeps the chosen angle output, direction and calculation method, together with the lists of
 * choices on offer, and saves them to an archive. Initialize sets both parts, and Read starts from
 * it before applying what the archive holds. Assignment and comparison concern the three chosen
 * values only. The string functions turn a choice into text in the engine's current language.
 */
#include <gaugeengine/CGEAngleProperty.h>

#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEResources.h>

namespace {

template <class E> E valueAt(const CGEEnumArray<E>& list, int i)
{
    // An index outside the list yields code 0 instead of an error, so a caller that must tell the
    // two apart checks the count itself.
    return i >= 0 && i < list.GetCount() ? list.GetData()[i] : static_cast<E>(0);
}

template <class E> void readCode(CLQArchiveElement* element, const char* name, E& code)
{
    // The archive deals in int, so the code goes through a temporary and is replaced only when the
    // read reports success.
    int value = code;
    if (ReadArchiveAttribute(element, name, value))
        code = static_cast<E>(value);
}

} // namespace

void CGEAngleProperty::Initialize()
{
    m_output = GEANGLE_OUTPUT_DMS;
    m_direction = GEANGLE_DIRECTION_CCW;
    m_calculate = GEANGLE_CALCULATE_POLAR;
    // Without this a second Initialize would append to the old entries, giving four outputs
    // instead of two.
    RemoveAll();
    m_outputs.Add(GEANGLE_OUTPUT_DMS);
    m_outputs.Add(GEANGLE_OUTPUT_DECIMAL);
    m_directions.Add(GEANGLE_DIRECTION_CCW);
    m_directions.Add(GEANGLE_DIRECTION_CW);
    // Depends on the method codes being consecutive from POLAR to INTERSECT_Y. A method numbered
    // after INTERSECT_Y would not be offered until this bound moves.
    for (int code = GEANGLE_CALCULATE_POLAR; code <= GEANGLE_CALCULATE_INTERSECT_Y; ++code)
        m_calculates.Add(static_cast<GEAngleCalculate>(code));
}

void CGEAngleProperty::RemoveAll()
{
    m_outputs.RemoveAll();
    m_directions.RemoveAll();
    m_calculates.RemoveAll();
}

int CGEAngleProperty::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // Values missing from the archive thus end as defaults, not as leftovers: without "Angle
    // Output" the result is DMS even if the record held decimal before.
    Initialize();
    readCode(element, "Angle Output", m_output);
    readCode(element, "Angle Direction", m_direction);
    readCode(element, "Angle Calculate", m_calculate);
    ReadArchiveChild(element, "Angle Outputs", m_outputs);
    ReadArchiveChild(element, "Angle Directions", m_directions);
    ReadArchiveChild(element, "Angle Calculates", m_calculates);
    return 1;
}

int CGEAngleProperty::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    // These names must stay equal to those in Read, or saved settings are no longer found.
    WriteArchiveAttribute(element, "Angle Output", static_cast<int>(m_output));
    WriteArchiveAttribute(element, "Angle Direction", static_cast<int>(m_direction));
    WriteArchiveAttribute(element, "Angle Calculate", static_cast<int>(m_calculate));
    WriteArchiveChild(element, "Angle Outputs", m_outputs);
    WriteArchiveChild(element, "Angle Directions", m_directions);
    WriteArchiveChild(element, "Angle Calculates", m_calculates);
    return 1;
}

CGEAngleProperty& CGEAngleProperty::operator=(const CGEAngleProperty& other)
{
    if (this == &other)
        return *this;
    // The lists of choices go back to the defaults and are not taken from the other record.
    Initialize();
    m_output = other.m_output;
    m_direction = other.m_direction;
    m_calculate = other.m_calculate;
    return *this;
}

int CGEAngleProperty::operator==(const CGEAngleProperty& other) const
{
    // The lists are left out, in line with assignment: after a = b the two compare equal even if
    // their lists differ.
    return m_output == other.m_output && m_direction == other.m_direction && m_calculate == other.m_calculate;
}

GEAngleOutput CGEAngleProperty::GetAngleOutput(int i) const { return valueAt(m_outputs, i); }

GEAngleDirection CGEAngleProperty::GetAngleDirection(int i) const { return valueAt(m_directions, i); }

GEAngleCalculate CGEAngleProperty::GetAngleCalculate(int i) const { return valueAt(m_calculates, i); }

CString CGEAngleProperty::GetAngleOutputString(GEAngleOutput output)
{
    // Any code other than decimal is shown as DMS.
    return GELoadString(output == GEANGLE_OUTPUT_DECIMAL ? IDS_GE_ANGLE_OUTPUT_DECIMAL
                                                         : IDS_GE_ANGLE_OUTPUT_DMS);
}

CString CGEAngleProperty::GetAngleDirectionString(GEAngleDirection direction)
{
    return GELoadString(direction == GEANGLE_DIRECTION_CW ? IDS_GE_ANGLE_DIRECTION_CW
                                                          : IDS_GE_ANGLE_DIRECTION_CCW);
}

CString CGEAngleProperty::GetAngleCalculateString(GEAngleCalculate calculate)
{
    const CString polar = GELoadString(IDS_GE_ANGLE_POLAR);
    switch (calculate) {
    case GEANGLE_CALCULATE_POLAR90:
        // The number and minus sign are fixed and only the word comes from resources: if that text
        // is "Polar", this gives "90 - Polar".
        return "90 - " + polar;
    case GEANGLE_CALCULATE_POLAR180:
        return "180 - " + polar;
    case GEANGLE_CALCULATE_POLAR270:
        return "270 - " + polar;
    case GEANGLE_CALCULATE_POLAR360:
        return "360 - " + polar;
    case GEANGLE_CALCULATE_INTERSECT_X:
        return GELoadString(IDS_GE_ANGLE_INTERSECT_X);
    case GEANGLE_CALCULATE_INTERSECT_Y:
        return GELoadString(IDS_GE_ANGLE_INTERSECT_Y);
    // Covers the plain polar method as well as unknown codes.
    default:
        return polar;
    }
}
