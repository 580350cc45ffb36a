#include <lquimanager/CHoverButton2.h>

#include <QAbstractButton>

void CHoverButton2::OnHoverChanged(bool hover)
{
    // The inner button receives the mouse, so the cursor goes on it as well as on the frame.
    QAbstractButton* button = GetButtonWidget();
    if (hover) {
        setCursor(Qt::PointingHandCursor);
        if (button)
            button->setCursor(Qt::PointingHandCursor);
        return;
    }
    unsetCursor();
    if (button)
        button->unsetCursor();
}
