#include <lquimanager/CLQSkinDialog.h>

#include <testsupport/TestApp.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

constexpr UINT kSkin = 2120; // 180 x 12, rows 0-3 and 8-11 magenta
constexpr UINT kStrip = 2130; // four 20 x 14 states

TEST(CLQSkinDialog, TheSkinSizesTheWindowAndItsKeyColourBecomesHoles)
{
    lqtest::TestApp();
    CLQSkinDialog dialog(2621);
    EXPECT_FALSE(dialog.SetTransparentColor(RGB(255, 0, 255)));
    EXPECT_FALSE(dialog.SetBitmap(9999));
    dialog.SetDrawMode(CLQSkinDialog::PlainResized);
    ASSERT_TRUE(dialog.SetBitmap(kSkin));
    EXPECT_EQ(dialog.size(), QSize(180, 12));
    ASSERT_TRUE(dialog.SetTransparentColor(RGB(255, 0, 255)));
    EXPECT_TRUE(dialog.mask().contains(QPoint(5, 5)));
    EXPECT_FALSE(dialog.mask().contains(QPoint(5, 1)));
    EXPECT_FALSE(dialog.mask().contains(QPoint(100, 10)));
    EXPECT_FALSE(dialog.SetBitmap(9999));
    EXPECT_EQ(dialog.GetSkin().size(), QSize(180, 12));
}

TEST(CHoverButton, TakesOneStateSizeAndShowsTheStateOfTheMouse)
{
    lqtest::TestApp();
    CWnd parent;
    const RECT frame{0, 0, 200, 100};
    ASSERT_TRUE(parent.Create(nullptr, "", WS_POPUP, frame, nullptr, 0));
    CHoverButton button;
    const RECT place{5, 5, 60, 30};
    ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE, place, &parent, 1006));
    EXPECT_FALSE(button.SetBitmap(9999));
    ASSERT_TRUE(button.SetBitmap(kStrip));
    EXPECT_EQ(button.size(), QSize(20, 14));
    EXPECT_EQ(button.GetState(), 0);
    QAbstractButton* widget = button.GetButtonWidget();
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(widget, &enter);
    EXPECT_EQ(button.GetState(), 1);
    widget->setDown(true);
    EXPECT_EQ(button.GetState(), 2);
    widget->setDown(false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
    EXPECT_EQ(button.GetState(), 0);
    button.setEnabled(false);
    EXPECT_EQ(button.GetState(), 3);
    button.SetToolTipText(0);
    EXPECT_TRUE(button.toolTip().isEmpty());
}

} // namespace
