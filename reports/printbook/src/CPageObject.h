#pragma once
// A thing on the page, in object units (preview pixels from the printable area's corner): its rectangle,
// its name and its eight handles (0 top-left, clockwise to 7 left-middle).

#include <mfc/CPoint.h>
#include <mfc/CRect.h>
#include <mfc/CString.h>

class QPainter;

class CPageObject
{
public:
    CPageObject() = default;
    virtual ~CPageObject() = default;
    virtual void OnDetach() {}
    // `scale` turns object units into the painter's logical units (twips).
    virtual void Draw(QPainter& dc, float scale) = 0;
    virtual void DrawHandles(QPainter& dc, float scale);
    virtual int GetHandleCount() const { return 8; }
    virtual CPoint GetHandle(int index) const;
    // The handle within 3 units of `point`, or -1.
    virtual int SetCursorAt(CPoint point) const;
    virtual void Move(int dx, int dy);
    virtual void ResizeByHandle(int index, int dx, int dy);
    virtual CRect GetOuterRect() const { return m_rect; }
    virtual void SetRect(int left, int top, int right, int bottom)
    {
        m_rect.SetRect(left, top, right, bottom);
    }
    virtual void SetPosition(int x, int y) { m_rect.SetRect(x, y, x, y); }

    CRect m_rect;
    CString m_name;
};
