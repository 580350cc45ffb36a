#include "LQPaneSupport.h"

#include "acquisition/LQAcquisitionPageTools.h"
#include "common/UIResources.h"

#include <lquiex/CLQBitmapSlider.h>
#include <lquiex/CLQNumericEdit.h>
#include <lquiex/CLQNumericSpin.h>
#include <lquiex/CLQResizeDialog.h>

#include <lqbase/CLQWindowPos.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CDialog.h>
#include <mfcwnd/MessageBox.h>

#include <win32/Message.h>
#include <win32/Resource.h>

#include <QIcon>
#include <QImage>
#include <QRect>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
constexpr UINT IDB_LQPANE_CHANNEL = 10100;
constexpr UINT IDB_LQPANE_CHANNEL_ACTIVE = 10101;
constexpr UINT IDB_LQPANE_CHANNEL_DISABLED = 10102;
constexpr UINT IDB_LQPANE_THUMB = 10103;
constexpr UINT IDB_LQPANE_THUMB_ACTIVE = 10104;
constexpr UINT IDB_LQPANE_THUMB_DISABLED = 10105;
constexpr UINT IDI_LQPANE = 7150;
} // namespace

void LQF_PostPaneMessage(CWnd* window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (window && window->m_hWnd && ::IsWindow(window->m_hWnd))
        ::PostMessageA(window->m_hWnd, message, wParam, lParam);
}

bool LQF_GetItemInt(CDialog* page, UINT id, int& value)
{
    const CString text = LQF_GetItemText(page, id);
    const char* begin = text.GetString();
    char* end = nullptr;
    errno = 0;
    const long read = std::strtol(begin, &end, 10);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    if (end == begin || !end || *end != '\0' || errno == ERANGE || read < INT_MIN || read > INT_MAX)
        return false;
    value = static_cast<int>(read);
    return true;
}

bool LQF_GetItemIntInRange(CDialog* page, UINT id, int minimum, int maximum, int& value)
{
    int read = 0;
    if (!LQF_GetItemInt(page, id, read)) {
        AfxMessageBox("Please enter an integer.", MB_ICONEXCLAMATION);
        return false;
    }
    if (read < minimum || read > maximum) {
        CString text;
        text.Format("Please enter an integer between %d and %d.", minimum, maximum);
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        return false;
    }
    value = read;
    return true;
}

int LQF_GetCheck(CDialog* page, UINT id)
{
    auto* button = dynamic_cast<CButton*>(page->GetDlgItem(static_cast<int>(id)));
    return button ? button->GetCheck() : 0;
}

void LQF_SetCheck(CDialog* page, UINT id, int check)
{
    if (auto* button = dynamic_cast<CButton*>(page->GetDlgItem(static_cast<int>(id))))
        button->SetCheck(check);
}

void LQF_CheckRadio(CDialog* page, UINT first, UINT last, UINT checked)
{
    for (UINT id = first; id <= last; ++id)
        LQF_SetCheck(page, id, id == checked ? 1 : 0);
}

int LQF_GetRadio(CDialog* page, UINT first, UINT last)
{
    for (UINT id = first; id <= last; ++id)
        if (LQF_GetCheck(page, id) == 1)
            return static_cast<int>(id - first);
    return -1;
}

void LQF_SetupPaneSlider(CLQBitmapSlider& slider, CDialog* page, UINT id, int minimum, int maximum,
                         bool focusRect)
{
    if (!slider.m_hWnd)
        slider.SubclassDlgItem(id, page);
    const QRect rect = slider.m_hWnd ? slider.geometry() : QRect();
    slider.SetBitmapChannel(IDB_LQPANE_CHANNEL, IDB_LQPANE_CHANNEL_ACTIVE);
    slider.SetBitmapThumb(IDB_LQPANE_THUMB, IDB_LQPANE_THUMB_ACTIVE);
    slider.SetBitmapDisable(IDB_LQPANE_CHANNEL_DISABLED, IDB_LQPANE_THUMB_DISABLED);
    slider.SetMargin(1, 1, 1, 1);
    slider.SetRange(minimum, maximum, TRUE);
    slider.DrawFocusRect(focusRect ? TRUE : FALSE, FALSE);
    // The channel sized the window to its bitmap; the template's width stays.
    if (slider.m_hWnd && !rect.isEmpty())
        slider.MoveWindow(rect.left(), rect.top(), rect.width(), slider.height(), TRUE);
}

void LQF_StretchToMark(CDialog* page, UINT mark, std::initializer_list<UINT> ids)
{
    CWnd* marker = page->GetDlgItem(static_cast<int>(mark));
    if (!marker)
        return;
    const int right = marker->geometry().left() + marker->geometry().width();
    for (UINT id : ids)
        if (CWnd* item = page->GetDlgItem(static_cast<int>(id))) {
            const QRect rect = item->geometry();
            if (right > rect.left())
                item->MoveWindow(rect.left(), rect.top(), right - rect.left(), rect.height(), TRUE);
        }
}

void LQF_SetPaneIcon(CWnd* window)
{
    const QPixmap icon = UILoadImage(IDI_LQPANE, RT_ICON);
    if (!icon.isNull())
        window->setWindowIcon(QIcon(icon));
}

void LQF_RestorePanePlacement(CLQResizeDialog* dialog)
{
    if (!dialog->GetSection().IsEmpty())
        CLQWindowPos(dialog).LoadWindowPos(dialog->GetSection());
}

int LQF_RatioToPercent(float ratio)
{
    const double percent = static_cast<double>(ratio) * 100.0;
    if (!std::isfinite(percent) || percent > INT_MAX || percent < INT_MIN)
        return 0;
    return static_cast<int>(std::lround(percent));
}

QImage LQF_ToQImage(const CLQImage& image)
{
    if (image.Width() <= 0 || image.Height() <= 0 || image.GetByteCount() != 4)
        return {};
    QImage out(image.Width(), image.Height(), QImage::Format_RGB32);
    // The image keeps its own row order; each row is taken by its index.
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(out.scanLine(y), image.GetLine(y), static_cast<std::size_t>(image.Width()) * 4);
    return out;
}

void LQF_SetupPositionSpin(CLQNumericEdit& edit, CLQNumericSpin& spin, int decimals, float pos, float step)
{
    constexpr float kMaxPosition = 10000.0f;
    edit.SetMaxDecimalPoint(decimals);
    spin.SetRange(0.0f, kMaxPosition);
    spin.SetDelta(step);
    spin.SetPos(pos);
}
