#include "GVLPaneToolBar.h"

#include <gdi/BitmapFile.h>
#include <mfcwnd/DialogMessages.h>
#include <gdi/Painting.h>

#include <win32/Resource.h>

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kIcon = 16;
}

GVLPaneToolButton::GVLPaneToolButton(UINT id, const CString& tip, QImage picture)
    : m_picture(std::move(picture))
{
    SetID(id);
    SetCaption(m_picture.isNull() ? tip : CString());
    SetTooltip(tip);
}

CSize GVLPaneToolButton::GetSize(HDC dc)
{
    const CSize size = LQUiControl::GetSize(dc);
    return CSize(std::max<LONG>(size.cx, 23), std::max<LONG>(size.cy, 22));
}

void GVLPaneToolButton::Draw(HDC dc)
{
    LQUiControl::Draw(dc);
    QImage view = GdiDCImage(dc);
    if (view.isNull())
        return;
    QPainter painter(&view);
    const CRect r = GetRect();
    if (!GetEnabled())
        painter.setOpacity(0.35);
    if (!m_picture.isNull()) {
        painter.drawImage(r.left + (r.Width() - m_picture.width()) / 2,
                          r.top + (r.Height() - m_picture.height()) / 2, m_picture);
        return;
    }
    painter.drawText(QRect(r.left, r.top, r.Width(), r.Height()), Qt::AlignCenter,
                     QString::fromUtf8(GetCaption().GetString()));
}

void GVLPaneToolBar::OnLButtonUp(UINT flags, CPoint point)
{
    CLQToolBarEx::OnLButtonUp(flags, point);
    LQUiControl* control = HitTest(point);
    if (control && control->GetEnabled() && GetParent())
        GetParent()->SendMessage(WM_COMMAND, static_cast<WPARAM>(LOWORD(control->GetID())), 0);
}

std::vector<QImage> GVLLoadToolBarPictures(UINT alphaBitmap, UINT maskedBitmap, int count)
{
    for (const UINT id : {alphaBitmap, maskedBitmap}) {
        const LPCSTR name = MAKEINTRESOURCE(id);
        HMODULE module = FindResourceModule(name, MAKEINTRESOURCE(RT_BITMAP));
        HRSRC found = FindResourceA(module, name, MAKEINTRESOURCE(RT_BITMAP));
        const void* bytes = found ? LockResource(found) : nullptr;
        QImage strip = bytes ? DecodeBitmapBytes(bytes, SizeofResource(module, found)) : QImage();
        if (strip.width() < count * kIcon || strip.height() < kIcon)
            continue;
        strip = strip.convertToFormat(QImage::Format_ARGB32);
        if (id == maskedBitmap)
            for (int y = 0; y < strip.height(); ++y)
                for (int x = 0; x < strip.width(); ++x)
                    if ((strip.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                        strip.setPixel(x, y, 0);
        std::vector<QImage> pictures;
        for (int i = 0; i < count; ++i)
            pictures.push_back(strip.copy(i * kIcon, 0, kIcon, kIcon));
        return pictures;
    }
    return std::vector<QImage>(static_cast<std::size_t>(count));
}

CString GVLCommandTip(UINT id)
{
    CString prompt;
    prompt.LoadString(id);
    const int tip = prompt.Find('\n');
    return tip >= 0 ? prompt.Mid(tip + 1) : prompt;
}
