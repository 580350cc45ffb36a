#pragma once
// Static text drawn on a snapshot of its parent's pixels under it, so the text sits on the parent's picture.
// The parent has to be painted before the snapshot is taken; the snapshot is not refreshed by itself.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CStatic.h>

#include <QPixmap>

class LQUIMANAGER_EXPORT CTransparentStatic : public CStatic
{
public:
    CTransparentStatic();

    // Replaces the snapshot with the parent's own pixels under the control (its children left out).
    void CaptureBackground();
    // Null before the first capture.
    const QPixmap& GetBackground() const { return m_background; }

    // A hollow background: the text goes over the snapshot.
    BOOL CtlColor(CtlColors& colors) override;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap m_background;
};
