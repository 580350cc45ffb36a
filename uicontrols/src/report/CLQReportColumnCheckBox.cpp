#include <lquiex/CLQReportColumnCheckBox.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <QAbstractButton>
#include <QCheckBox>

CLQReportColumnCheckBox::CLQReportColumnCheckBox(CLQReportColumn* column) : m_pColumn(column) {}

CLQReportColumnCheckBox::~CLQReportColumnCheckBox()
{
    DestroyWindow();
    if (m_brush)
        DeleteObject(m_brush);
}

void CLQReportColumnCheckBox::Attach()
{
    QAbstractButton* button = GetButtonWidget();
    if (!button)
        return;
    // The user's click goes through BM_SETCHECK with lParam 0: on from off or mixed, off from on.
    QObject::connect(button, &QAbstractButton::clicked, this, [this] {
        SendMessage(BM_SETCHECK, m_pColumn->IsChecked() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    });
    button->setCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
    LQUiReportControl* control = m_pColumn->GetControl();
    const COLORREF face = control ? control->GetKitPaintManager()->m_clrHeaderControl : 0xF0F0F0;
    if (!m_brush)
        m_brush = CreateSolidBrush(face);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

LRESULT CLQReportColumnCheckBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != BM_SETCHECK)
        return CButton::WindowProc(message, wParam, lParam);
    const int state = static_cast<int>(wParam);
    m_pColumn->m_nChecked = state;
    if (auto* box = qobject_cast<QCheckBox*>(GetButtonWidget())) {
        box->setTristate(state == BST_INDETERMINATE);
        box->setCheckState(state == BST_INDETERMINATE ? Qt::PartiallyChecked
                           : state == BST_CHECKED     ? Qt::Checked
                                                      : Qt::Unchecked);
    }
    // Told last: the owner may rebuild the list in its handler.
    if (lParam == 0)
        if (LQUiReportControl* control = m_pColumn->GetControl())
            control->SendMessageToParent(nullptr, nullptr, m_pColumn, LQUXM_REPORT_HEADERCHECK, nullptr);
    return 0;
}
