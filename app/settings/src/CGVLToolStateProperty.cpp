#include <quendalsettings/CGVLToolStateProperty.h>

#include <lqdata/LQArchiveFields.h>

namespace {
// The kinds of the cross-hair point input and of the point measure.
constexpr char kCrossHairPointInput[] = "{875B8977-CF28-4C03-9594-31DE3B13B43A}";
constexpr char kPointMeasure[] = "{8C0FCF9A-3722-47BB-8E00-4AED6EA8AAC9}";
} // namespace

void CGVLToolStateProperty::Initialize()
{
    m_bMeasureSelected = 1;
    m_inputToolID.FromString(kCrossHairPointInput);
    m_measureToolID.FromString(kPointMeasure);
    m_partProgramToolID = CLQGUID();
}

int CGVLToolStateProperty::Write(CLQArchiveElement* parent) const
{
    CLQArchiveElement* e = parent ? parent->AddChild("ToolState Property") : nullptr;
    if (!e)
        return 0;
    LQArchiveFields::Write(e, "Measure Selected", m_bMeasureSelected);
    LQArchiveFields::Write(e, "Input Tool ID", m_inputToolID);
    LQArchiveFields::Write(e, "Measure Tool ID", m_measureToolID);
    LQArchiveFields::Write(e, "Part Program Tool ID", m_partProgramToolID);
    return 1;
}

int CGVLToolStateProperty::Read(const CLQArchiveElement* parent)
{
    const CLQArchiveElement* e = parent ? parent->GetChild("ToolState Property") : nullptr;
    if (!e)
        return 0;
    LQArchiveFields::Read(e, "Measure Selected", m_bMeasureSelected);
    LQArchiveFields::Read(e, "Input Tool ID", m_inputToolID);
    LQArchiveFields::Read(e, "Measure Tool ID", m_measureToolID);
    LQArchiveFields::Read(e, "Part Program Tool ID", m_partProgramToolID);
    return 1;
}
