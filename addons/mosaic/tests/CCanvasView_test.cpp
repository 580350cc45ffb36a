// The canvas view: what it paints over the engine's copies, and the click, move, click dragging of the
// tile and of the AOI handles.

#include "MosaicTiles.h"

#include <mosaicbuilder/CCanvasView.h>
#include <mosaicbuilder/CMosaicEngine.h>

#include <testsupport/TestApp.h>

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Widgets need the application before they are made.
struct App
{
    App() { lqtest::TestApp(); }
};

struct View : App
{
    CMosaicEngine engine{""};
    CCanvasView view{engine};
    View()
    {
        engine.InitializeCanvas(100, 80); // 200 x 160, display 100 x 80
        view.resize(300, 200);
        view.show(); // lays the viewport out
        view.UpdateFromEngine();
    }
    void send(QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        QMouseEvent e(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &e);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, button, at);
    }
    void move(QPoint at) { send(QEvent::MouseMove, Qt::NoButton, at); }
    QImage picture() { return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST(CanvasView, PaintsCanvasGreyBeyondItAndTheTileHalfTransparent)
{
    View v;
    v.engine.TakeTile(mosaictest::FrameOfTile(cv::Mat(40, 60, CV_8UC4, cv::Scalar(0, 0, 255))), false);
    v.engine.PlaceCentred({0, 0, 100, 80}); // display rectangle (35, 30, 30, 20)
    v.view.UpdateFromEngine();
    const QImage p = v.picture();
    EXPECT_EQ(p.pixelColor(5, 5), QColor(0, 0, 0));
    EXPECT_EQ(p.pixelColor(150, 100), QColor(128, 128, 128));
    EXPECT_EQ(p.pixelColor(35, 30), QColor(192, 192, 192));
    const QColor inside = p.pixelColor(50, 40);
    EXPECT_NEAR(inside.red(), 128, 2);
    EXPECT_EQ(inside.green(), 0);

    // Nothing of an empty canvas.
    CMosaicEngine none("");
    CCanvasView empty(none);
    empty.resize(50, 40);
    const QImage black = empty.viewport()->grab().toImage();
    EXPECT_EQ(black.pixelColor(10, 10), QColor(0, 0, 0));
}

TEST(CanvasView, TileIsPickedMovedAndDroppedByClicks)
{
    View v;
    v.engine.TakeTile(mosaictest::FrameOfTile(mosaictest::Texture({60, 40}, 1)), false);
    v.engine.PlaceCentred({0, 0, 100, 80});
    const cv::Rect start = v.engine.TileRect();
    v.click({40, 35});
    EXPECT_EQ(v.engine.GetTileState(), CMosaicEngine::Dragged);
    v.move({55, 42});
    EXPECT_EQ(v.engine.TileRect(), start + cv::Point(15, 7));
    v.click({55, 42});
    EXPECT_EQ(v.engine.GetTileState(), CMosaicEngine::Placed);
    v.move({70, 50});
    EXPECT_EQ(v.engine.TileRect(), start + cv::Point(15, 7));
    // A click beside the tile, or any click with Stage On, leaves it.
    v.click({5, 5});
    EXPECT_EQ(v.engine.GetTileState(), CMosaicEngine::Placed);
    v.view.SetStageOn(true);
    v.click({55, 42});
    EXPECT_EQ(v.engine.GetTileState(), CMosaicEngine::Placed);
    // A right click drops a dragged tile.
    v.view.SetStageOn(false);
    v.click({55, 42});
    v.click({56, 43}, Qt::RightButton);
    EXPECT_EQ(v.engine.GetTileState(), CMosaicEngine::Placed);
}

TEST(CanvasView, DraggingNearABorderScrollsAndStopsAway)
{
    View v;
    v.engine.SetZoomLevel(8); // display 200 x 160 in a smaller view
    v.view.resize(120, 100);
    v.view.UpdateFromEngine();
    const int page = v.view.viewport()->width();
    v.engine.TakeTile(mosaictest::FrameOfTile(mosaictest::Texture({40, 30}, 2)), false);
    v.engine.PlaceCentred({0, 0, 40, 40});
    v.click({20, 20});
    ASSERT_EQ(v.engine.GetTileState(), CMosaicEngine::Dragged);
    v.move({page - 5, 20});
    EXPECT_EQ(v.view.ScrollPosition().x(), std::min(CCanvasView::kAutoScrollStep, 200 - page));
    // The tile follows the pointer in display coordinates, scroll included.
    EXPECT_EQ(v.engine.TileRect().x, 0 + (page - 5 + v.view.ScrollPosition().x()) - 20);
    const int scrolled = v.view.ScrollPosition().x();
    v.move({page / 2, 20});
    EXPECT_EQ(v.view.ScrollPosition().x(), scrolled);
}

TEST(CanvasView, AOIHandlesDragUntilARightClickEndsEditing)
{
    View v;
    v.engine.SetAOI({40, 30, 100, 60}); // display (20, 15) to (70, 45) at half zoom
    bool ended = false;
    v.view.SetAOIEditEnded([&ended] { ended = true; });
    v.view.SetAOIEditing(true);
    v.click({70, 45}); // bottom right handle
    v.move({80, 60});
    EXPECT_EQ(v.engine.AOI(), cv::Rect(40, 30, 121, 91));
    v.click({80, 60});
    v.move({90, 70});
    EXPECT_EQ(v.engine.AOI(), cv::Rect(40, 30, 121, 91));
    // The whole rectangle moves by the pointer's travel.
    v.click({40, 30});
    v.move({45, 33});
    EXPECT_EQ(v.engine.AOI(), cv::Rect(50, 36, 121, 91));
    v.click({45, 33});
    v.click({45, 33}, Qt::RightButton);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(v.view.IsAOIEditing());
}

} // namespace
