/*
 * Holds the steps the calibration wizards have in common: arming and ending object creation,
 * clearing the image, listing lengths, working out the camera angle and placing windows. Arm and
 * Disarm switch the creation state of the shared manager UI. Deletions asked for from an object's
 * report are collected as ids and carried out later from the event loop, when the manager is
 * looked up afresh.
 */
#include "CalibrationWizardSupport.h"

#include "common/UIResources.h"

#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/LQCalibrationObjectKinds.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/CListCtrl.h>
#include <mfcwnd/MessageBox.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace lqcalwiz {

void Message(UINT id) { CLQMessageBoxEx::Show(UILoadString(id), "", MB_ICONEXCLAMATION); }

void FillLengths(CListCtrl* list, const CLQCalibration& calibration)
{
    if (!list)
        return;
    // Columns are made only while the list has none, so repeated calls just rebuild the rows. A
    // list 200 wide gives each length column (200 - 48) / 2 = 76, and a very narrow one still gets
    // 20.
    if (list->GetColumnCount() == 0) {
        const int width = list->GetSafeHwnd() ? list->width() : 200;
        const int share = std::max(20, (width - 16 - 32) / 2);
        list->InsertColumn(0, UILoadString(14302), 0x0002, 30);
        list->InsertColumn(1, UILoadString(14300), 0x0001, share);
        list->InsertColumn(2, UILoadString(14301), 0x0001, share);
    }
    list->DeleteAllItems();
    // The getter can't be called on a const calibration, hence the cast; the array is only read
    // here.
    const auto& lengths = const_cast<CLQCalibration&>(calibration).GetCalLengthArray();
    for (int i = 0; i < static_cast<int>(lengths.size()); ++i) {
        CString text;
        text.Format("%d", i + 1);
        list->InsertItem(i, text);
        text.Format("%.2f", lengths[static_cast<std::size_t>(i)].GetPixelLength());
        list->SetItemText(i, 1, text);
        text.Format("%.2f", lengths[static_cast<std::size_t>(i)].GetRealLength());
        list->SetItemText(i, 2, text);
    }
}

int Arm(const GUID& kind)
{
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    CLQGraphicObjectManager* manager = ui.GetGraphicManager();
    if (!manager)
        return 0;
    // The shape is set before creation is switched on, so the flag never goes up with the previous
    // kind still selected. Without a manager neither is touched.
    manager->SetCreatingGraphicObjectShape(CLQGUID(kind));
    ui.SetCreateGObject(1);
    return 1;
}

void Disarm()
{
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    ui.DeleteAllGObjects();
    ui.SetCreateGObject(0);
}

namespace {

// Takes ids rather than pointers, because an object may be gone by the time the timer fires. With
// qApp as context the call runs from the application's event loop, and not at all once the
// application object has been destroyed.
void DeleteIdsLater(std::vector<CLQGUID> ids)
{
    if (ids.empty())
        return;
    QTimer::singleShot(0, qApp, [ids = std::move(ids)] {
        CLQGraphicObjectManager* manager = LQF_GetCalibrationManagerUI().GetGraphicManager();
        if (!manager)
            return;
        for (const CLQGUID& id : ids)
            manager->DeleteObject(id);
    });
}

} // namespace

// The list is fixed at the time of the call, so an object created between this call and the
// deletion survives. The object in keep is left out both from the listed objects and as the
// reported one.
void ClearLater(CLQGraphicObjectBase* reported, CLQGraphicObjectBase* keep)
{
    CLQGraphicObjectManager* manager = LQF_GetCalibrationManagerUI().GetGraphicManager();
    std::vector<CLQGUID> ids;
    if (manager)
        for (int i = 0; i < manager->GetObjectCount(1); ++i)
            if (CLQGraphicObjectBase* object = manager->GetObject(i); object && object != keep)
                ids.push_back(object->GetID());
    // The reported object may not be listed yet: the manager adds it once its creation hook returns.
    if (reported && reported != keep)
        ids.push_back(reported->GetID());
    DeleteIdsLater(std::move(ids));
}

void DeleteLater(CLQGraphicObjectBase* object)
{
    if (object)
        DeleteIdsLater({object->GetID()});
}

// A method that is neither of the two gives a zero GUID, which callers can detect with IsNull
// before arming.
GUID CircleKind()
{
    switch (LQF_GetCalibrationManager().GetCircleMethod()) {
    case LQCCM_THREE_POINTS:
        return LQGUID_CALIBRATION_CIRCLE;
    case LQCCM_PROFILE:
        return LQGUID_CALIBRATION_AOICIRCLE;
    default:
        return GUID{};
    }
}

bool IsNull(const GUID& kind) { return CLQGUID(kind).IsEmpty() != 0; }

double Skew(LQPointD p1, LQPointD p2, LQPointD d1, LQPointD d2)
{
    // Image Y grows downwards; the device is negated once, as the feature moves against it.
    const LQPointD i1(p1.X, -p1.Y), i2(p2.X, -p2.Y);
    // With the device going from (0, 0) to (10, 0) and the feature from (100, 50) to (90, 50),
    // both directions are pi and the skew is 0. If the feature ends at (90, 40) instead, its
    // direction is 3pi/4 and the skew is pi/4.
    const LQPointD m1(-d1.X, -d1.Y), m2(-d2.X, -d2.Y);
    // The direction angles of the geometry library's GetLineRAD, in double.
    auto direction = [](LQPointD a, LQPointD b) { return a == b ? 0.0 : std::atan2(b.Y - a.Y, b.X - a.X); };
    double skew = direction(m1, m2) - direction(i1, i2);
    constexpr double pi = std::numbers::pi;
    while (skew > pi / 2)
        skew -= 2 * pi;
    while (skew < -pi / 2)
        skew += 2 * pi;
    return skew;
}

QSize FrameSize(const QWidget* window, const QWidget* like)
{
    // Equal frame and client sizes are taken to mean that the window has no frame yet. If the
    // other window measures 816 x 639 with its frame and 800 x 600 without, 16 x 39 is added.
    const QSize size = window->frameGeometry().size();
    // Not shown yet, the window has no frame: it gets one like the window it goes with.
    if (like && size == window->geometry().size())
        return size + like->frameGeometry().size() - like->geometry().size();
    return size;
}

void PlaceTopRight(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    const QRect area = screen->availableGeometry();
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QSize size = FrameSize(window, owner);
    // QRect::right() is the last column inside the area, hence the + 1: an area 1920 wide starting
    // at 0 and a window of 400 give x = 1520. This place stands when there is no owner or no room
    // beside it.
    QPoint at(area.right() + 1 - size.width(), area.top());
    // Beside the manager window that opened it (left of it, else below it), so neither hides the other;
    // an owner not shown yet has its place already.
    if (owner) {
        const QRect beside = owner->frameGeometry();
        // Left of the owner is tried first, with the tops level. With the owner at x = 700 and a
        // window of 400 the new x is 300.
        if (beside.left() - size.width() >= area.left())
            at = QPoint(beside.left() - size.width(), beside.top());
        else if (beside.bottom() + 1 + size.height() <= area.bottom() + 1)
            at = QPoint(std::clamp(beside.left(), area.left(), area.right() + 1 - size.width()),
                        beside.bottom() + 1);
    }
    window->move(at);
}

void PlaceBelow(QWidget* window, const QWidget* over)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !over || !screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect top = over->frameGeometry();
    const QSize size = FrameSize(window, over);
    // Centred under the other window but kept inside the work area. The inner max stops the upper
    // bound from dropping below the lower one when the window is wider than the area, as
    // std::clamp requires.
    const int x = std::clamp(top.center().x() - size.width() / 2, area.left(),
                             std::max(area.left(), area.right() + 1 - size.width()));
    // Below the window it speaks for; above it when there is no room below.
    int y = top.bottom() + 1;
    // Going above may run past the top of the screen, so y stops at the area's top; there the two
    // windows may overlap.
    if (y + size.height() > area.bottom() + 1)
        y = std::max(area.top(), top.top() - size.height());
    window->move(x, y);
}

bool Finite(LQPointD p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

CString ShortNumber(double value)
{
    CString text;
    text.Format("%.3f", value);
    std::string s = text.GetString();
    // Zeros are dropped only from text with a decimal point, and the point ends the loop: "2.500"
    // becomes "2.5", and "100.000" becomes "100" without losing its own zeros.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    // A small negative such as -0.0004 prints as "-0.000" and is cut to "-0", which would show a
    // sign on zero.
    if (s == "-0")
        s = "0";
    return CString(s.c_str());
}

} // namespace lqcalwiz
