/*
 * A control that previews a line weight as a horizontal line, with the number in front of it if
 * wanted. Draw writes the text and then starts the line where GetLineStart says, which measures
 * the same text so that the two do not overlap. Weight, text flag and width are kept through the
 * archive and the property exchange.
 */
#include <lquiex/CLQControlButtonLineWeight.h>

#include "StyleLine.h"

#include <lqbase/CLQString.h>

#include <gdi/Text.h>

#include <win32/DrawTextFlags.h>

#include <algorithm>

IMPLEMENT_DYNCREATE(CLQControlButtonLineWeight, LQUiControl)

namespace {
constexpr int kDefaultWidth = 130;

// Shows two decimals, so 1.5 becomes "1.50". Draw and GetLineStart both use it, which keeps the
// measured and drawn text equal.
CString WeightText(float weight)
{
    CString text;
    text.Format("%2.2f", weight);
    return text;
}
} // namespace

CLQControlButtonLineWeight::CLQControlButtonLineWeight(float weight, BOOL drawText)
    : m_weight(weight), m_bDrawText(drawText)
{
    m_nWidth = kDefaultWidth;
}

void CLQControlButtonLineWeight::Serialize(LQUiArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteFloat(m_weight);
        archive.WriteInt32(m_bDrawText);
        archive.WriteInt32(m_nWidth);
        return;
    }
    // The order matches the writes: weight, text flag, width. The members are set only after all
    // three reads have succeeded.
    const float weight = archive.ReadFloat();
    const int drawText = archive.ReadInt32();
    const int width = archive.ReadInt32();
    if (archive.Failed())
        return;
    m_weight = weight;
    m_bDrawText = drawText;
    m_nWidth = width;
}

CSize CLQControlButtonLineWeight::GetSize(HDC dc)
{
    // The height follows the font through the extent of a blank but is at least 16, which is also
    // the result without a device context.
    SIZE blank{0, 0};
    if (dc)
        GetTextExtentPoint32A(dc, " ", 1, &blank);
    return CSize(m_nWidth, std::max<int>(16, blank.cy));
}

// Without text the line starts 3 pixels in. With text 22 pixels wide it starts at 30: Draw puts
// the text at 2, it ends at 24, and a gap of 6 remains.
int CLQControlButtonLineWeight::GetLineStart(HDC dc) const
{
    if (!m_bDrawText)
        return m_rcControl.left + 3;
    const CString text = WeightText(m_weight);
    SIZE extent{0, 0};
    if (dc)
        GetTextExtentPoint32A(dc, text, text.GetLength(), &extent);
    return m_rcControl.left + extent.cx + 8;
}

void CLQControlButtonLineWeight::Draw(HDC dc)
{
    LQUiControl::Draw(dc);
    if (!dc)
        return;
    if (m_bDrawText) {
        const CString text = WeightText(m_weight);
        RECT inner = m_rcControl;
        inner.left += 2;
        inner.top += 2;
        inner.right -= 2;
        inner.bottom -= 2;
        DrawTextA(dc, text, text.GetLength(), &inner, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    // The weight itself is the pen width, and no further pen setup is needed.
    DrawStyleLine(dc, m_rcControl, GetLineStart(dc), m_rcControl.right - 3, m_weight, nullptr);
}

void CLQControlButtonLineWeight::DoPropExchange(LQUiPropExchange* exchange)
{
    LQUiControl::DoPropExchange(exchange);
    if (!exchange)
        return;
    // The weight is exchanged as text. It is converted back only when loading, so saving cannot
    // change m_weight by rounding it through a string.
    CString weight = CLQString::FloatToString(m_weight);
    exchange->ExchangeString("LineWeight_Weight", &weight, "1.0");
    if (exchange->IsLoading())
        m_weight = static_cast<float>(CLQString::StringToDouble(weight));
    int drawText = m_bDrawText;
    exchange->ExchangeInt("LineWeight_DrawText", &drawText, TRUE);
    m_bDrawText = drawText;
    exchange->ExchangeInt("LineWeight_Width", &m_nWidth, kDefaultWidth);
}

void CLQControlButtonLineWeight::Copy(const LQUiControl* source, BOOL recursive)
{
    LQUiControl::Copy(source, recursive);
    // Weight and text flag are taken over together, and only from a control of the same type.
    if (auto* same = dynamic_cast<const CLQControlButtonLineWeight*>(source)) {
        m_weight = same->m_weight;
        m_bDrawText = same->m_bDrawText;
    }
}

void CLQControlButtonLineWeight::SetWidth(int width) { m_nWidth = width; }

LQUiControl* CLQControlButtonLineWeight::Clone(BOOL recursive) const { return LQUiControl::Clone(recursive); }
