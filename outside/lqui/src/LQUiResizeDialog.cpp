/*
 * Moves and stretches a dialog's controls as it is resized. SetResize records a control's geometry
 * and the dialog's size at that moment; each resize starts from these records, so rounding errors
 * do not add up.
 */
#include <lqui/LQUiResizeDialog.h>

#include <QResizeEvent>

#include <cmath>

LQUiResizeDialog::LQUiResizeDialog(UINT templateId, CWnd* parent, UINT flags)
    : CDialog(templateId, parent), m_flags(flags)
{
}

LQUiResizeDialog::LQUiResizeDialog(LPCSTR templateName, CWnd* parent, UINT flags)
    : CDialog(templateName, parent), m_flags(flags)
{
}

// Each factor is the share of the growth its edge follows, from 0 for none to 1 for all. With 0,
// 0, 1, 0 and a dialog 50 wider, only the right edge moves, by 50. The control must already exist,
// and a new rule for an id replaces the old one.
BOOL LQUiResizeDialog::SetResize(UINT id, float left, float top, float right, float bottom)
{
    CWnd* control = GetDlgItem(static_cast<int>(id));
    if (!control)
        return FALSE;
    std::erase_if(m_rules, [id](const Rule& r) { return r.id == id; });
    m_rules.push_back(Rule{id, left, top, right, bottom, control->geometry(), size()});
    return TRUE;
}

void LQUiResizeDialog::resizeEvent(QResizeEvent* e)
{
    for (const Rule& r : m_rules) {
        CWnd* control = GetDlgItem(static_cast<int>(r.id));
        if (!control)
            continue;
        const float dx = static_cast<float>(width() - r.reference.width());
        const float dy = static_cast<float>(height() - r.reference.height());
        const int left = r.start.left() + static_cast<int>(std::lround(dx * r.left));
        const int top = r.start.top() + static_cast<int>(std::lround(dy * r.top));
        // Left plus width gives the true edge, as QRect::right() is one less.
        const int right = r.start.left() + r.start.width() + static_cast<int>(std::lround(dx * r.right));
        const int bottom = r.start.top() + r.start.height() + static_cast<int>(std::lround(dy * r.bottom));
        // A dialog made much smaller could push the edges past each other, so sizes stop at 0.
        control->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
    }
    CDialog::resizeEvent(e);
}
