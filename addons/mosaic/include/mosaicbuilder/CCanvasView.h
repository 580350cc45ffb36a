#pragma once
// The scrolling view of the mosaic canvas: paints the engine's display copies (the floating tile half
// transparent, the AOI as a focus rectangle with handles while edited) and turns the mouse into click,
// move, click dragging of the tile and of the AOI handles, scrolling by itself near its borders.

#include <mosaicbuilder/mosaicbuilder_export.h>

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>

#include <functional>

class CMosaicEngine;

class MOSAICBUILDER_EXPORT CCanvasView : public QAbstractScrollArea
{
public:
    static constexpr int kAutoScrollBorder = 20;
    static constexpr int kAutoScrollStep = 50;
    static constexpr int kAutoScrollPeriodMs = 100;

    explicit CCanvasView(CMosaicEngine& engine, QWidget* parent = nullptr);

    // With Stage On the tile follows the stage, not the mouse.
    void SetStageOn(bool on) { m_stageOn = on; }
    void SetAOIShown(bool shown);
    void SetAOIEditing(bool editing);
    bool IsAOIEditing() const { return m_aoiEditing; }
    // Called when a right click ends AOI editing.
    void SetAOIEditEnded(std::function<void()> done) { m_aoiEditEnded = std::move(done); }

    // Scroll range from the canvas display copy, then a repaint; call after every engine change.
    void UpdateFromEngine();
    QPoint ScrollPosition() const;
    // The client area in display coordinates: where a centred tile goes.
    QRect VisibleDisplayRect() const;
    // Scrolls so that the display point lies in the view.
    void EnsureVisible(const QPoint& displayPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint toDisplay(const QPoint& window) const { return window + ScrollPosition(); }
    QPoint toCanvas(const QPoint& window) const;
    void pointerMoved(const QPoint& window);
    void autoScroll(const QPoint& window);
    void updateCursor();

    CMosaicEngine& m_engine;
    bool m_stageOn = false;
    bool m_aoiShown = false;
    bool m_aoiEditing = false;
    int m_aoiHandle = -1;
    QPoint m_aoiLast;
    QPoint m_lastPointer;
    int m_scrollTimer = 0;
    std::function<void()> m_aoiEditEnded;
};
