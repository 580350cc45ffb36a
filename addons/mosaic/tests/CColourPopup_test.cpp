// The background-colour popup: keys and mouse over its 40 colours and two text entries, the colour
// dialog behind "More Colors...", what it reports, and the tiling dialog's colour button opening it.

#include <mosaicbuilder/CColourPopup.h>

#include "TilingDialog.h"

#include <lqui/LQUiColorPopup.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Reports = std::vector<std::pair<UINT, COLORREF>>;

// Collects what the popup reports, as pairs of code and colour in order of arrival. The popup can
// delete itself after a choice, so it is held in a QPointer, which then turns null.
class ColourPopup : public ::testing::Test
{
protected:
    void SetUp() override { lqtest::TestApp(); }
    void TearDown() override
    {
        // The hook goes first because a test's hook can refer to that test's locals, which are
        // gone by now.
        LQUiColorPopup::SetColorDialogHook(m_savedHook);
        if (m_popup)
            delete m_popup;
    }
    // Overwrites m_popup without deleting the popup before it, so a test that opens several
    // deletes each one before the next call.
    CColourPopup& Open(COLORREF current)
    {
        m_popup =
            new CColourPopup(current, [this](UINT code, COLORREF c) { m_reports.emplace_back(code, c); });
        m_popup->ShowBelow(QRect(100, 100, 40, 20));
        return *m_popup;
    }
    // sendEvent delivers each key at once and needs no keyboard focus. The popup must still exist
    // for every key, so a key that closes it has to come last.
    void Keys(std::initializer_list<int> keys)
    {
        for (int key : keys) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(m_popup.data(), &press);
        }
    }
    void Mouse(QEvent::Type type, QPoint at)
    {
        // Follows Qt's convention: a move names no button as its cause, and a release no longer
        // lists the button as held. A move sent here therefore counts as a drag with the left
        // button down.
        QMouseEvent e(type, at, m_popup->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_popup.data(), &e);
    }
    UINT Last() const { return m_reports.empty() ? 0 : m_reports.back().first; }

    QPointer<CColourPopup> m_popup;
    Reports m_reports;
    // Setting a null hook returns the one in force, so each test starts without a hook and
    // TearDown can restore the earlier one.
    LQUiColorPopup::ColorDialogHook m_savedHook = LQUiColorPopup::SetColorDialogHook(nullptr);
};

TEST_F(ColourPopup, KeysMoveThroughTheGridAndTheTextEntriesAndEnterChooses)
{
    struct Case
    {
        const char* name;
        COLORREF current;
        std::vector<int> keys;
        int selected;
    };
    const int automatic = CColourPopup::kAutomaticEntry;
    const int more = CColourPopup::kMoreColoursEntry;
    // The grid has eight colours a row: from entry 0, right and down give 0 + 1 + 8 = 9. The text
    // entries join the ends into a ring, so right from the last colour reaches "More Colors..."
    // and right again the automatic entry.
    for (const Case& c : {
             Case{"automatic first", CColourPopup::kAutomatic, {}, automatic},
             Case{"the current colour", 0x2068FF, {}, 9},
             Case{"right and down", 0x000000, {Qt::Key_Right, Qt::Key_Down}, 9},
             Case{"down from automatic", CColourPopup::kAutomatic, {Qt::Key_Down}, 0},
             Case{"up from the first row", 0x005500, {Qt::Key_Up}, automatic},
             Case{"down from the last row", 0xFFFFFF, {Qt::Key_Down}, more},
             Case{"left wraps to the end", CColourPopup::kAutomatic, {Qt::Key_Left}, more},
             Case{"right wraps to the start", 0xFFFFFF, {Qt::Key_Right, Qt::Key_Right}, automatic},
         }) {
        CColourPopup& popup = Open(c.current);
        // Dropped after opening, so that the count below covers the key moves alone.
        m_reports.clear();
        std::vector<int> keys = c.keys;
        for (int key : keys)
            Keys({key});
        EXPECT_EQ(popup.GetSelection(), c.selected) << c.name;
        EXPECT_EQ(m_reports.size(), keys.size()) << c.name << ": one change reported per move";
        // Return on "More Colors..." would lead to the colour dialog, which has its own test.
        if (c.selected != more) {
            Keys({Qt::Key_Return});
            EXPECT_EQ(Last(), CColourPopup::kChosen) << c.name;
            EXPECT_EQ(m_reports.back().second, CColourPopup::Colour(c.selected)) << c.name;
            // The popup is expected to be gone only once pending events have run. From then on the
            // reference popup dangles, and only m_popup may be used.
            QCoreApplication::processEvents();
            EXPECT_TRUE(m_popup.isNull()) << c.name << ": closed after the choice";
        }
        // Harmless when the popup has deleted itself, as the QPointer is null then; otherwise it
        // removes the one still open.
        delete m_popup;
    }
}

TEST_F(ColourPopup, EscapeAMouseReleaseOutsideAndLosingActivationCancel)
{
    // 0 is Escape, 1 a release outside the popup, and 2 a direct close in place of a real loss of
    // activation. Each must give exactly one report, carrying the colour the popup was opened
    // with.
    for (int how : {0, 1, 2}) {
        Open(0x0000FF);
        m_reports.clear();
        if (how == 0)
            Keys({Qt::Key_Escape});
        else if (how == 1)
            Mouse(QEvent::MouseButtonRelease, QPoint(-5, -5));
        else
            m_popup->close();
        ASSERT_EQ(m_reports.size(), 1U) << how;
        EXPECT_EQ(m_reports[0], std::make_pair(CColourPopup::kCancelled, COLORREF(0x0000FF))) << how;
        delete m_popup;
    }
}

TEST_F(ColourPopup, TheMouseSelectsTheBoxUnderItAndAReleaseChoosesIt)
{
    CColourPopup& popup = Open(CColourPopup::kAutomatic);
    // EntryRect is in the popup's own coordinates, which Mouse expects. COLORREF keeps red in the
    // low byte, so 0x00D7FF is red 255, green 215, blue 0.
    const QPoint gold = popup.EntryRect(25).center();
    Mouse(QEvent::MouseMove, gold);
    EXPECT_EQ(popup.GetSelection(), 25);
    EXPECT_EQ(m_reports.back(), std::make_pair(CColourPopup::kSelChange, COLORREF(0x00D7FF)));
    Mouse(QEvent::MouseButtonRelease, gold);
    EXPECT_EQ(m_reports.back(), std::make_pair(CColourPopup::kChosen, COLORREF(0x00D7FF)));
}

TEST_F(ColourPopup, MoreColorsRunsTheColourDialogAndItsCancelCancels)
{
    for (const bool ok : {true, false}) {
        // Differs from the colour passed to Open, so the check below also proves that the hook
        // ran.
        COLORREF opened = 1;
        LQUiColorPopup::SetColorDialogHook([&](COLORREF current, DWORD, COLORREF* chosen) {
            // The hook writes a colour even when it returns FALSE, so the cancelled round shows
            // that this colour is ignored and the opening one reported.
            opened = current;
            *chosen = 0x123456;
            return ok ? TRUE : FALSE;
        });
        CColourPopup& popup = Open(0x8CB4D2);
        popup.Choose(CColourPopup::kMoreColoursEntry);
        EXPECT_EQ(opened, 0x8CB4D2u) << "the dialog starts at the current colour";
        ASSERT_FALSE(m_reports.empty());
        EXPECT_EQ(m_reports.back(), std::make_pair(ok ? CColourPopup::kChosen : CColourPopup::kCancelled,
                                                   COLORREF(ok ? 0x123456 : 0x8CB4D2)))
            << ok;
        EXPECT_EQ(m_reports.size(), 1U) << ok << ": the dialog's activation is no cancel";
        m_reports.clear();
        delete m_popup;
    }
}

// Adds nothing to its base; it gives the test below a suite name of its own.
class ColourButton : public mosaictest::TilingDialog
{
};

TEST_F(ColourButton, TheButtonsPopupSetsTheBackgroundColour)
{
    CMosaicBuilder builder;
    CLQImage image;
    ExecuteWith(builder, image, [&](CMosaicBuilderDlg& dlg) {
        // Mimics a click on the button: the control's id in the low word, the notification code in
        // the high word.
        dlg.SendMessage(
            WM_COMMAND,
            MAKEWPARAM(static_cast<int>(CMosaicBuilderDlg::IDC_BK_COLOR), static_cast<int>(BN_CLICKED)), 0);
        CColourPopup* popup = nullptr;
        // dynamic_cast goes by the C++ type, so the search does not depend on the popup having its
        // own Qt meta-object.
        for (QWidget* child : dlg.findChildren<QWidget*>())
            if (auto* found = dynamic_cast<CColourPopup*>(child))
                popup = found;
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetSelection(), 0) << "black at the start";
        // Black is entry 0, down leads to 8 and right to 9, the orange entry, which Return then
        // chooses.
        for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(popup, &press);
        }
        EXPECT_EQ(dlg.Engine().GetBackgroundColor(), 0x2068FFu) << "orange";
        mosaictest::Cancel(dlg);
    });
}

} // namespace
