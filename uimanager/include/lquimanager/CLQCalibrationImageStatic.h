#pragma once
// The small picture on the calibration wizard pages: the video window as a rectangle with the place of
// the feature to show (kinds 1 to 9: circles centre, left, right, top, bottom; crosses centre, left,
// right; a horizontal and a vertical length marker). Other kinds draw the frame only.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CStatic.h>

class QPainter;
class QRect;

class LQUIMANAGER_EXPORT CLQCalibrationImageStatic : public CStatic
{
public:
    enum Kind
    {
        LQCIS_CIRCLE_CENTER = 1,
        LQCIS_CIRCLE_LEFT = 2,
        LQCIS_CIRCLE_RIGHT = 3,
        LQCIS_CIRCLE_TOP = 4,
        LQCIS_CIRCLE_BOTTOM = 5,
        LQCIS_CROSS_CENTER = 6,
        LQCIS_CROSS_LEFT = 7,
        LQCIS_CROSS_RIGHT = 8,
        LQCIS_LENGTHS = 9,
    };

    void SetKind(int kind);
    int GetKind() const { return m_nKind; }
    // Draws the picture of the kind into the client rectangle.
    static void Render(QPainter& painter, const QRect& client, int kind);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_nKind = 0;
};
