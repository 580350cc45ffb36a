#pragma once
// A group box for resizable dialogs that can fill its client area with a background colour.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiResizeGroupBox.h>

class LQUIEX_EXPORT CLQResizeGroupBox : public LQUiResizeGroupBox
{
    DECLARE_DYNAMIC(CLQResizeGroupBox)

public:
    CLQResizeGroupBox() = default;
    ~CLQResizeGroupBox() override = default;

    // 0xFFFFFFFF: none (the 3D face colour shows). Takes effect at the next paint.
    virtual void SetBKColor(COLORREF colour) { m_background = colour; }
    virtual COLORREF GetBKColor() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    COLORREF m_background = 0xFFFFFFFF;
};
