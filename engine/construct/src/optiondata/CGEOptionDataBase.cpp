#include <gaugeengine/CGEOptionDataBase.h>

#include <gaugeengine/CGEOptionDataArc.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/CGEOptionDataIntersectPoint.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionDataOrientation.h>
#include <gaugeengine/CGEOptionDataSegmentPoint.h>
#include <gaugeengine/CGEOptionDataSlot.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>
#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveElement.h>

#include <algorithm>

CGEOptionDataBase::CGEOptionDataBase() { Initialize(); }

CGEOptionDataBase::CGEOptionDataBase(const CGEOptionDataBase& other) : CGEOptionDataBase() { *this = other; }

CGEOptionDataBase::~CGEOptionDataBase() = default;

void CGEOptionDataBase::Initialize()
{
    SetMeasureStep(1);
    m_calcMethod = 0;
    m_optionType = GEOPTION_BASE;
    m_option = 0;
    m_offset = LQPoint3D();
}

void CGEOptionDataBase::RemoveAll() { m_multiModes.RemoveAll(); }

void CGEOptionDataBase::SetMeasureStep(int count)
{
    m_measureStep = std::max(count, 0);
    m_multiModes.RemoveAll();
    m_multiModes.SetSize(m_measureStep);
    for (int i = 0; i < m_measureStep; ++i)
        m_multiModes[i] = 0;
}

void CGEOptionDataBase::SetMultiMode(int on, int step)
{
    if (step >= 0 && step < m_multiModes.GetSize())
        m_multiModes[step] = on;
}

int CGEOptionDataBase::IsMultiMode(int step) const
{
    return step >= 0 && step < m_multiModes.GetSize() ? m_multiModes[step] : 0;
}

void CGEOptionDataBase::SetMultiModes(int on)
{
    for (int i = 0; i < m_multiModes.GetSize(); ++i)
        m_multiModes[i] = on;
}

int CGEOptionDataBase::IsMultiModes() const
{
    for (int i = 0; i < m_multiModes.GetSize(); ++i)
        if (!m_multiModes[i])
            return 0;
    return 1;
}

int CGEOptionDataBase::Read(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    RemoveAll();
    // A count beyond the bound is taken as missing, so no stored count sizes an allocation.
    int steps = m_measureStep;
    if (ReadArchiveAttribute(element, "Measure Step", steps) && steps > kMaxMeasureSteps)
        steps = m_measureStep;
    SetMeasureStep(steps < 0 ? 1 : steps);
    if (CLQArchiveElement* modes = element->GetChild("Multi Mode")) {
        const int n = std::min(m_measureStep, modes->GetAttributeCount());
        for (int i = 0; i < n; ++i) {
            int flag = 0;
            if (modes->GetAttribute(i)->GetData().GetData(flag))
                m_multiModes[i] = flag;
        }
    }
    ReadArchiveAttribute(element, "Method", m_calcMethod);
    int type = m_optionType;
    if (ReadArchiveAttribute(element, "Option Type", type))
        m_optionType = static_cast<GEOptionType>(type);
    unsigned long option = m_option;
    if (ReadArchiveAttribute(element, "Option", option))
        m_option = static_cast<DWORD>(option);
    ReadArchiveAttribute(element, "Offset", m_offset);
    return 1;
}

int CGEOptionDataBase::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Measure Step", m_measureStep);
    if (CLQArchiveElement* modes = element->AddChild("Multi Mode"))
        for (int i = 0; i < m_multiModes.GetSize(); ++i)
            WriteArchiveIndexedAttribute(modes, i, m_multiModes[i]);
    WriteArchiveAttribute(element, "Method", m_calcMethod);
    WriteArchiveAttribute(element, "Option Type", static_cast<int>(m_optionType));
    WriteArchiveAttribute(element, "Option", static_cast<unsigned long>(m_option));
    WriteArchiveAttribute(element, "Offset", m_offset);
    return 1;
}

CGEOptionDataBase& CGEOptionDataBase::operator=(const CGEOptionDataBase& other)
{
    if (this == &other)
        return *this;
    SetMeasureStep(other.m_measureStep);
    for (int i = 0; i < m_measureStep; ++i)
        m_multiModes[i] = other.m_multiModes[i];
    m_calcMethod = other.m_calcMethod;
    m_optionType = other.m_optionType;
    m_option = other.m_option;
    m_offset = other.m_offset;
    return *this;
}

CGEOptionDataBase* CGEOptionDataBase::GetClone() const { return new CGEOptionDataBase(*this); }

CGEOptionDataBase* CGEOptionDataBase::CreateOptionData(GEOptionType type)
{
    switch (type) {
    case GEOPTION_BASE:
        return new CGEOptionDataBase;
    case GEOPTION_SEGMENT_POINT:
        return new CGEOptionDataSegmentPoint;
    case GEOPTION_INTERSECT_POINT:
        return new CGEOptionDataIntersectPoint;
    case GEOPTION_RECTANGLE:
        return new CGEOptionDataRectangle;
    case GEOPTION_SLOT:
        return new CGEOptionDataSlot;
    case GEOPTION_ARC:
        return new CGEOptionDataArc;
    case GEOPTION_DISTANCE:
        return new CGEOptionDataDistance;
    case GEOPTION_GAGE:
        return new CGEOptionDataGage;
    case GEOPTION_LINE:
        return new CGEOptionDataLine;
    case GEOPTION_TANGENT_LINE:
        return new CGEOptionDataTangentLine;
    case GEOPTION_ORIENTATION:
        return new CGEOptionDataOrientation;
    }
    return nullptr;
}
