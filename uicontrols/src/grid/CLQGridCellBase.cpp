#include <lquiex/CLQGridCellBase.h>

#include <lquiex/CLQGridSettings.h>

#include "GridStream.h"

#include <lqdata/CLQArchiveElement.h>

#include <mfcwnd/Cursor.h>

#include <cstdint>

IMPLEMENT_DYNAMIC(CLQGridCellBase, CLQGridMeasureCellBase)

CLQGridCellBase::~CLQGridCellBase() = default;

int CLQGridCellBase::SaveConfig(FILE* stream, float version)
{
    const std::int32_t fields[] = {m_nMeasureType,     m_bHide,           static_cast<std::int32_t>(m_nState),
                                   m_bMergeWithOthers, m_MergeCellID.col, m_MergeCellID.row,
                                   m_nMeasureOrder,    m_nCurMeasureValue};
    for (std::int32_t f : fields)
        if (!lqgrid::WriteInt32(stream, f))
            return 0;
    return m_MergeRange.SaveConfig(stream, version) && CLQGridMeasureCellBase::SaveConfig(stream, version);
}

int CLQGridCellBase::LoadConfig(FILE* stream, float version)
{
    std::int32_t hide = 0, mergeWith = 0, mergeCol = 0, mergeRow = 0, order = 0, current = 0;
    std::uint32_t state = 0;
    if (!lqgrid::ReadInt32(stream, hide) || !lqgrid::ReadUInt32(stream, state) ||
        !lqgrid::ReadInt32(stream, mergeWith) || !lqgrid::ReadInt32(stream, mergeCol) ||
        !lqgrid::ReadInt32(stream, mergeRow) || !lqgrid::ReadInt32(stream, order) ||
        !lqgrid::ReadInt32(stream, current))
        return 0;
    m_bHide = hide;
    m_nState = state & ~GVIS_TRANSIENT;
    m_bMergeWithOthers = mergeWith;
    m_MergeCellID = CLQCellID(mergeRow, mergeCol);
    m_nMeasureOrder = order;
    m_nCurMeasureValue = current;
    return m_MergeRange.LoadConfig(stream, version) && CLQGridMeasureCellBase::LoadConfig(stream, version);
}

int CLQGridCellBase::Write(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    element->AddAttribute(CLQDataCell(CString(GetText())), "Text");
    element->AddAttribute(CLQDataCell(GetImage()), "Image");
    element->AddAttribute(CLQDataCell(static_cast<int>(m_bHide)), "Hide");
    element->AddAttribute(CLQDataCell(static_cast<unsigned long>(m_nState)), "State");
    element->AddAttribute(CLQDataCell(static_cast<int>(m_bMergeWithOthers)), "Merge with Other");
    element->AddAttribute(CLQDataCell(m_MergeCellID.col), "Merge Cell Col");
    element->AddAttribute(CLQDataCell(m_MergeCellID.row), "Merge Cell Row");
    element->AddAttribute(CLQDataCell(m_nMeasureOrder), "Measure Order");
    element->AddAttribute(CLQDataCell(m_guidMeasure.GetGUID()), "Measure ID");
    element->AddAttribute(CLQDataCell(m_nMeasureType), "Measure Type");
    element->AddAttribute(CLQDataCell(m_nCurMeasureValue), "Current Measure Value");
    m_MergeRange.Write(element->AddChild("Merge Range"));
    return 1;
}

int CLQGridCellBase::Read(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    CString text;
    if (CLQArchiveAttribute* a = element->GetAttribute("Text"))
        a->GetData().GetData(text);
    SetText(text);
    int image = -1;
    lqgrid::ReadAttribute(element, "Image", image);
    SetImage(image);
    int hide = m_bHide, mergeWith = m_bMergeWithOthers;
    unsigned long state = m_nState;
    lqgrid::ReadAttribute(element, "Hide", hide);
    lqgrid::ReadAttribute(element, "State", state);
    lqgrid::ReadAttribute(element, "Merge with Other", mergeWith);
    lqgrid::ReadAttribute(element, "Merge Cell Col", m_MergeCellID.col);
    lqgrid::ReadAttribute(element, "Merge Cell Row", m_MergeCellID.row);
    lqgrid::ReadAttribute(element, "Measure Order", m_nMeasureOrder);
    GUID id = m_guidMeasure.GetGUID();
    lqgrid::ReadAttribute(element, "Measure ID", id);
    m_guidMeasure = id;
    lqgrid::ReadAttribute(element, "Measure Type", m_nMeasureType);
    lqgrid::ReadAttribute(element, "Current Measure Value", m_nCurMeasureValue);
    m_bHide = hide;
    m_bMergeWithOthers = mergeWith;
    m_MergeRange.Read(element->GetChild("Merge Range"));
    m_nState = static_cast<DWORD>(state) & ~GVIS_TRANSIENT;
    return 1;
}

void CLQGridCellBase::Reset()
{
    m_bHide = FALSE;
    m_nState = 0;
    m_MergeRange = CLQGridCellRange();
    m_MergeCellID = CLQCellID();
    m_bMergeWithOthers = FALSE;
    m_nMeasureOrder = -1;
    m_nCurMeasureValue = -1;
    m_nMeasureType = 1;
}

CLQGridCellBase* CLQGridCellBase::GetDefaultCell() const
{
    CLQGridSettings* grid = GetGrid();
    return grid ? grid->GetDefaultCell(IsFixedRow(), IsFixedCol()) : nullptr;
}

BOOL CLQGridCellBase::Edit(int, int, CRect, CPoint, UINT, UINT) { return FALSE; }
BOOL CLQGridCellBase::ValidateEdit(LPCTSTR) { return TRUE; }
void CLQGridCellBase::EndEdit() {}

void CLQGridCellBase::SetMergeCellID(CLQCellID cell)
{
    m_MergeCellID = cell;
    m_bMergeWithOthers = cell.row != -1;
}

CLQGridCellBase& CLQGridCellBase::operator=(CLQGridCellBase& source)
{
    if (&source == this)
        return *this;
    SetGrid(source.GetGrid());
    SetText(source.GetText());
    SetImage(source.GetImage());
    SetData(source.GetData());
    SetState(source.GetState());
    SetFormat(source.GetFormat());
    SetTextClr(source.GetTextClr());
    SetBackClr(source.GetBackClr());
    SetFont(source.IsDefaultFont() ? nullptr : source.GetFont());
    SetMargin(source.GetMargin());
    SetMergeCellID(source.GetMergeCellID());
    m_MergeRange = source.GetMergeRange();
    m_bHide = !source.IsShow();
    return *this;
}

void CLQGridCellBase::OnEndEdit() {}
void CLQGridCellBase::OnMouseEnter() {}
void CLQGridCellBase::OnMouseOver() {}
void CLQGridCellBase::OnMouseLeave() {}
void CLQGridCellBase::OnClick(CPoint) {}
void CLQGridCellBase::OnClickDown(CPoint) {}
void CLQGridCellBase::OnRClick(CPoint) {}
void CLQGridCellBase::OnDblClick(CPoint) {}

BOOL CLQGridCellBase::OnSetCursor()
{
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

void CLQGridCellBase::UnMerge()
{
    m_bHide = FALSE;
    m_MergeRange = CLQGridCellRange();
    m_bMergeWithOthers = FALSE;
    m_MergeCellID = CLQCellID();
}

LRESULT CLQGridCellBase::SendMessageToParent(int row, int col, int message)
{
    CLQGridSettings* grid = GetGrid();
    return grid ? grid->SendMessageToParent(row, col, message) : 0;
}
