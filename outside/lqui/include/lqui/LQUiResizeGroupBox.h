#pragma once
// A group box of a resizable dialog: its frame and caption are painted without covering the controls
// that lie inside it.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CButton.h>

class QPainter;

class LQUILAYER_EXPORT LQUiResizeGroupBox : public CButton
{
public:
    LQUiResizeGroupBox() = default;

protected:
    // Keeps the sibling controls that overlap the rectangle out of what the painter paints.
    virtual void Exclude(QPainter& painter, const QRect& rect);
};
