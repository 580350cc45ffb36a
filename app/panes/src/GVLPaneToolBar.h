#pragma once
// The tool bars of the panes: buttons showing a 16 x 16 picture (their command's short name without
// one) whose clicks reach the pane as the command, and the pictures from the pane's bitmap strips.

#include <lquiex/CLQToolBarEx.h>

#include <lqui/LQUiControl.h>

#include <mfc/CString.h>

#include <QImage>

#include <vector>

class GVLPaneToolButton : public LQUiControl
{
public:
    GVLPaneToolButton(UINT id, const CString& tip, QImage picture);
    CSize GetSize(HDC dc) override;
    void Draw(HDC dc) override;

private:
    QImage m_picture;
};

class GVLPaneToolBar : public CLQToolBarEx
{
protected:
    void OnLButtonUp(UINT flags, CPoint point) override;
};

// `count` pictures of 16 x 16 from the strip `alphaBitmap` when it exists, else from `maskedBitmap`
// with its magenta transparent; null pictures when neither holds that many.
std::vector<QImage> GVLLoadToolBarPictures(UINT alphaBitmap, UINT maskedBitmap, int count);

// The tip of a command: the part of its string after the line feed (the whole string without one).
CString GVLCommandTip(UINT id);
