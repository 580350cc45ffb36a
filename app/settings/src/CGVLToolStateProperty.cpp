/*
 * Remembers the chosen input, measure and part program tools, and which of the last two is in
 * force. SetToolPanes installs callbacks shared by all records; the select methods use them to
 * clear the pane being left, and Apply uses them to show the remembered choice. Write and Read
 * keep the record in a "ToolState Property" element.
 */
#include <quendalsettings/CGVLToolStateProperty.h>

#include <lqdata/LQArchiveFields.h>

namespace {
// The kinds of the cross-hair point input and of the point measure.
constexpr char kCrossHairPointInput[] = "{875B8977-CF28-4C03-9594-31DE3B13B43A}";
constexpr char kPointMeasure[] = "{8C0FCF9A-3722-47BB-8E00-4AED6EA8AAC9}";

CGVLToolPaneSelectors& panes()
{
    static CGVLToolPaneSelectors p;
    return p;
}

void select(const std::function<void(const CLQGUID&)>& pane, const CLQGUID& id)
{
    // Calling an empty std::function would throw std::bad_function_call, so a pane that was never
    // set is skipped.
    if (pane)
        pane(id);
}
} // namespace

void CGVLToolStateProperty::SetToolPanes(CGVLToolPaneSelectors p) { panes() = std::move(p); }
const CGVLToolPaneSelectors& CGVLToolStateProperty::GetToolPanes() { return panes(); }

void CGVLToolStateProperty::Initialize()
{
    m_bMeasureSelected = 1;
    m_inputToolID.FromString(kCrossHairPointInput);
    m_measureToolID.FromString(kPointMeasure);
    // A default-constructed id stands for no tool; the same value is sent to a pane to clear it.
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

void CGVLToolStateProperty::SelectMeasureTool(const CLQGUID& id)
{
    // The part program pane is cleared only when the choice changes sides. Picking a second
    // measure tool in a row just replaces the id, and m_partProgramToolID is kept either way.
    if (m_bMeasureSelected == 0) {
        m_bMeasureSelected = 1;
        select(panes().partProgram, CLQGUID());
    }
    m_measureToolID = id;
}

void CGVLToolStateProperty::SelectPartProgramTool(const CLQGUID& id)
{
    if (m_bMeasureSelected != 0) {
        m_bMeasureSelected = 0;
        select(panes().measure, CLQGUID());
    }
    m_partProgramToolID = id;
}

void CGVLToolStateProperty::Apply() const
{
    // Copies: selecting a tool stores it in this record again.
    const CLQGUID input = m_inputToolID;
    const CLQGUID program = m_bMeasureSelected != 0 ? m_measureToolID : m_partProgramToolID;
    // The flag is copied along with the ids, so the input callback below cannot change which pane
    // gets the second id.
    const bool measure = m_bMeasureSelected != 0;
    select(panes().input, input);
    select(measure ? panes().measure : panes().partProgram, program);
}
