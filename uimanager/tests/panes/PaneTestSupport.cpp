/*
 * Gives the pane tests a window that records messages and helpers that act on controls. Posted
 * messages arrive through the event queue, so Take pumps it before handing over the list, whereas
 * Notify sends directly and its handler has run on return. The helpers look a control up by id
 * and, except for IsChecked, fail the test if it is missing.
 */
#include "PaneTestSupport.h"

#include <lquiex/CLQGroupBox.h>
#include <lquiex/CLQPreferencePage.h>

#include <mfcwnd/CButton.h>

#include <win32/Message.h>

#include <QAbstractButton>
#include <QCoreApplication>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace panetest {

AppFirst::AppFirst() { lqtest::TestApp(); }

MessageLog::MessageLog() { Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0); }

MessageLog::~MessageLog()
{
    // A test may already have destroyed the window.
    if (m_hWnd)
        DestroyWindow();
}

LRESULT MessageLog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= 23000 && message < 23100) {
        posted.push_back({message, wParam, lParam});
        // The callback gets a reference into the list, valid only until the list next grows.
        if (onMessage)
            onMessage(posted.back());
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

std::vector<Posted> MessageLog::Take()
{
    Pump();
    std::vector<Posted> out;
    out.swap(posted);
    return out;
}

void Pump()
{
    // Repeated so that events queued by the handlers of one round can still be delivered.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void ClickGroup(CDialog* dialog, UINT id)
{
    auto* group = dynamic_cast<CLQGroupBox*>(dialog->GetDlgItem(static_cast<int>(id)));
    ASSERT_NE(group, nullptr) << id;
    group->GetTitleButton().GetButtonWidget()->click();
}

void Notify(CDialog* dialog, UINT id, UINT code)
{
    CWnd* item = dialog->GetDlgItem(static_cast<int>(id));
    ASSERT_NE(item, nullptr) << id;
    ::SendMessageA(dialog->m_hWnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
                   reinterpret_cast<LPARAM>(item->m_hWnd));
}

void CreateAlone(CLQPreferencePage& page)
{
    ASSERT_TRUE(page.Create(static_cast<CWnd*>(nullptr)));
    page.ShowWindow(SW_SHOW);
}

} // namespace panetest

namespace panetest {

int IsChecked(CDialog* dialog, UINT id)
{
    auto* button = dynamic_cast<CButton*>(dialog->GetDlgItem(static_cast<int>(id)));
    // The -1 also covers a control that exists but is not a button.
    return button ? button->GetCheck() : -1;
}

} // namespace panetest
