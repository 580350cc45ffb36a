/*
 * Builds a pane's tool bar from a list of command ids and a strip of icons. LoadPictures cuts the
 * strip into images, Create pairs them in order with the commands that are not separators, and the
 * controls draw themselves through QPainter. A click is turned into WM_COMMAND for the bar's
 * parent, so the pane handles it like any other command.
 */
#include "GVLPaneToolBar.h"

#include <lqui/LQUiControl.h>

#include <gdi/BitmapFile.h>
#include <gdi/Painting.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>

#include <win32/Resource.h>

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kIcon = 16;

// A button showing its picture (its command's short name without one).
class PaneToolButton : public LQUiControl
{
public:
    PaneToolButton(UINT id, const CString& tip, QImage picture) : m_picture(std::move(picture))
    {
        SetID(id);
        // Tests m_picture and not the parameter, whose content has already been moved away.
        SetCaption(m_picture.isNull() ? tip : CString());
        SetTooltip(tip);
    }
    CSize GetSize(HDC dc) override
    {
        const CSize size = LQUiControl::GetSize(dc);
        // A floor for the size: a longer caption still widens the button, while one with only a
        // picture gets at least 23 x 22 pixels.
        return CSize(std::max<LONG>(size.cx, 23), std::max<LONG>(size.cy, 22));
    }
    void Draw(HDC dc) override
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
            // Centres the picture: a 16 x 16 icon in a 23 x 22 button at (0, 0) is drawn at (3,
            // 3), since both halves round down.
            painter.drawImage(r.left + (r.Width() - m_picture.width()) / 2,
                              r.top + (r.Height() - m_picture.height()) / 2, m_picture);
            return;
        }
        painter.drawText(QRect(r.left, r.top, r.Width(), r.Height()), Qt::AlignCenter,
                         QString::fromUtf8(GetCaption().GetString()));
    }

private:
    QImage m_picture;
};

// The line between two groups of buttons; it runs no command.
class PaneToolSeparator : public LQUiControl
{
public:
    PaneToolSeparator()
    {
        // This id makes UpdateButtons pass the separator over, so it stays disabled, and the bar's
        // click handler ignores it too.
        SetID(GVLPaneToolBar::kSeparator);
        SetEnabled(FALSE);
    }
    CSize GetSize(HDC) override { return CSize(8, 22); }
    void Draw(HDC dc) override
    {
        QImage view = GdiDCImage(dc);
        if (view.isNull())
            return;
        QPainter painter(&view);
        const CRect r = GetRect();
        const int x = r.left + r.Width() / 2;
        painter.setPen(QColor(160, 160, 160));
        painter.drawLine(x, r.top + 3, x, r.bottom - 4);
    }
};

class PaneToolBar : public CLQToolBarEx
{
protected:
    void OnLButtonUp(UINT flags, CPoint point) override
    {
        CLQToolBarEx::OnLButtonUp(flags, point);
        LQUiControl* control = HitTest(point);
        // The release point decides which button runs. Nothing touches the bar after SendMessage,
        // so keep it the last step: the parent's handler runs inside that call.
        if (control && control->GetEnabled() && control->GetID() != GVLPaneToolBar::kSeparator && GetParent())
            GetParent()->SendMessage(WM_COMMAND, static_cast<WPARAM>(LOWORD(control->GetID())), 0);
    }
};

} // namespace

namespace GVLPaneToolBar {

std::vector<QImage> LoadPictures(UINT alphaBitmap, UINT plainBitmap, int count)
{
    for (const UINT id : {alphaBitmap, plainBitmap}) {
        const LPCSTR name = MAKEINTRESOURCE(id);
        HMODULE module = FindResourceModule(name, MAKEINTRESOURCE(RT_BITMAP));
        HRSRC found = FindResourceA(module, name, MAKEINTRESOURCE(RT_BITMAP));
        const void* bytes = found ? LockResource(found) : nullptr;
        QImage strip = bytes ? DecodeBitmapBytes(bytes, SizeofResource(module, found)) : QImage();
        // A missing or undecodable bitmap is an empty image of height 0 and is turned down here as
        // well. For 8 pictures the strip must be at least 128 x 16 pixels.
        if (strip.width() < count * kIcon || strip.height() < kIcon)
            continue;
        // The format needs an alpha channel before the loop below can write transparent pixels.
        strip = strip.convertToFormat(QImage::Format_ARGB32);
        if (id == plainBitmap)
            for (int y = 0; y < strip.height(); ++y)
                for (int x = 0; x < strip.width(); ++x)
                    if ((strip.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                        strip.setPixel(x, y, 0);
        std::vector<QImage> pictures;
        for (int i = 0; i < count; ++i)
            pictures.push_back(strip.copy(i * kIcon, 0, kIcon, kIcon));
        return pictures;
    }
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
    return std::vector<QImage>(static_cast<std::size_t>(std::max(count, 0)));
}

std::unique_ptr<CLQToolBarEx> Create(CWnd* pane, UINT barId, const std::vector<UINT>& commands,
                                     const std::vector<QImage>& pictures)
{
    auto bar = std::make_unique<PaneToolBar>();
    if (!bar->Create(pane, kBarWindowId))
        return nullptr;
    bar->SetBarID(barId);
    bar->SetAccelTips(TRUE);
    std::size_t picture = 0;
    for (const UINT command : commands) {
        // A separator uses up no picture: for the list A, separator, B, the buttons get pictures 0
        // and 1.
        if (command == kSeparator) {
            bar->AddControl(std::make_unique<PaneToolSeparator>());
            continue;
        }
        CString prompt;
        prompt.LoadString(command);
        // The string "Open a file\nOpen" gives the prompt "Open a file" and the tip "Open";
        // without a line feed the whole string serves as both.
        const int tip = prompt.Find('\n');
        auto button =
            std::make_unique<PaneToolButton>(command, tip >= 0 ? prompt.Mid(tip + 1) : prompt,
                                             picture < pictures.size() ? pictures[picture] : QImage());
        button->SetPrompt(tip >= 0 ? prompt.Left(tip) : prompt);
        bar->AddControl(std::move(button));
        ++picture;
    }
    return bar;
}

} // namespace GVLPaneToolBar
