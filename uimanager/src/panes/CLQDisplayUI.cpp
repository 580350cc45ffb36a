/*
 * Owns the one window that holds the chart property pages and builds its pages from the kinds a
 * property manager lists. ShowChartPropertyWnd is the normal entry: it creates the host on demand,
 * points host and pages at the notify window, and shows or hides it. DestroyChartPropertyWnd
 * delivers queued messages before it deletes anything, and OnIdle passes idle time to the host
 * while it is shown. GetLQDisplayUI gives access to the single shared instance.
 */
#include <lquimanager/CLQDisplayUI.h>

#include <lquimanager/CLQChartAnglePropertyWnd.h>
#include <lquimanager/CLQChartIntervalPropertyWnd.h>
#include <lquimanager/CLQChartIntervalsPropertyWnd.h>
#include <lquimanager/CLQChartRadiusAnglePropertyWnd.h>
#include <lquimanager/CLQPreferenceDialog.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/CLQGraphicObjectPropertyPtrArray.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <mfcwnd/DialogMessages.h>

#include <win32/Message.h>
#include <win32/Resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>

#include <cstring>

namespace {

constexpr UINT IDI_LQCHART_PROPERTY = 7150;

struct Caption
{
    const GUID* kind;
    UINT caption;
};

const Caption kCaptions[] = {
    {&LQGUID_CHART_CROSSHAIR, 7261},   {&LQGUID_CHART_ANGLE, 7262},      {&LQGUID_CHART_CIRCLE, 7263},
    {&LQGUID_CHART_RECT, 7264},        {&LQGUID_CHART_RADIUS, 7265},     {&LQGUID_CHART_GRID, 7266},
    {&LQGUID_CHART_RADIUSANGLE, 7267}, {&LQGUID_CHART_RADIUSGRID, 7268},
};

} // namespace

CLQDisplayUI::~CLQDisplayUI()
{
    // At process exit the windows went with the application.
    if (QCoreApplication::instance())
        DestroyChartPropertyWnd();
}

// Compares the identifiers byte by byte and returns 0 for a kind that is not in the table.
UINT CLQDisplayUI::GetChartCaptionID(const GUID& kind)
{
    for (const Caption& c : kCaptions)
        if (std::memcmp(c.kind, &kind, sizeof(GUID)) == 0)
            return c.caption;
    return 0;
}

int CLQDisplayUI::ShowChartPropertyWnd(UINT dialogId, CLQChartObjectPropertyManager* manager,
                                       CLQGraphicObjectPropertyPtrArray& selected, CWnd* notify,
                                       int angleMode, BOOL show)
{
    CLQUIManageState state;
    // The window is built only when there is no host or its window is gone. With a living one,
    // dialogId, manager, selected and angleMode have no effect; only the notify window and
    // visibility are updated.
    if (!m_pChartPropertyWnd || !m_pChartPropertyWnd->m_hWnd)
        CreateChartPropertyWnd(dialogId, manager, selected, notify, angleMode, show);
    if (!m_pChartPropertyWnd)
        return 1;
    m_pNotifyWnd = notify;
    m_pChartPropertyWnd->SetNotifyWnd(notify);
    // Pages send their own change messages, so a new notify window has to be set on each of them
    // as well as on the host.
    for (int i = 0; i < m_pChartPropertyWnd->GetPageCount(); ++i)
        if (CLQPreferencePage* page = m_pChartPropertyWnd->GetPage(i))
            page->SetMessageWnd(notify);
    if (m_pChartPropertyWnd->m_hWnd)
        m_pChartPropertyWnd->ShowWindow(show ? SW_SHOW : SW_HIDE);
    m_bShown = show ? 1 : 0;
    return 1;
}

int CLQDisplayUI::CreateChartPropertyWnd(UINT dialogId, CLQChartObjectPropertyManager* manager,
                                         CLQGraphicObjectPropertyPtrArray& selected, CWnd* notify,
                                         int angleMode, BOOL show)
{
    CLQUIManageState state;
    // Any earlier host and its pages are gone before the member is overwritten, so no more than
    // one exists.
    DestroyChartPropertyWnd();
    const CString title = UILoadString(IDS_LQCHART_PROPERTY);
    auto* host = new CLQPreferenceDialog(nullptr, title);
    host->SetNotifyWnd(notify);
    host->SetDialogID(dialogId);
    const QPixmap icon = UILoadImage(IDI_LQCHART_PROPERTY, RT_ICON);
    if (!icon.isNull())
        host->SetIcon(QIcon(icon));
    host->SetSection(title);
    host->GetPanel().SetPreferenceTheme(11);
    m_pChartPropertyWnd = host;
    m_pNotifyWnd = notify;
    if (manager) {
        CLQGUIDArray& kinds = manager->GetChartIDs();
        for (INT_PTR i = 0; i < kinds.GetSize(); ++i) {
            const CLQGUID kind = kinds[i];
            CLQChartObjectBaseProperty* P0 = manager->GetDefaultProperty(kind);
            // A kind without a default property gets no page, as the choice of page below depends
            // on that property's data.
            if (!P0)
                continue;
            CLQChartBasePropertyWnd* page = nullptr;
            // This test must come first: the radius page reads LQCT_INTERVAL data, so such a
            // property would otherwise match the next branch and get the plain interval page.
            if (kind == CLQGUID(LQGUID_CHART_RADIUSANGLE))
                page = new CLQChartRadiusAnglePropertyWnd(angleMode);
            else if (P0->GetChartData(LQCT_INTERVAL))
                page = new CLQChartIntervalPropertyWnd();
            else if (P0->GetChartData(LQCT_INTERVALS))
                page = new CLQChartIntervalsPropertyWnd();
            else if (P0->GetChartData(LQCT_ANGLE))
                page = new CLQChartAnglePropertyWnd(angleMode);
            if (!page)
                continue;
            page->SetMessageWnd(notify);
            page->SetPage(1);
            // When no selected object has this kind, or the found one is of another type, the
            // local property is null and the page works on the default alone.
            page->SetProperty(P0, dynamic_cast<CLQChartObjectBaseProperty*>(selected.Find(kind)));
            // The property and message window are set first because the dialog set-up run by
            // Create already fills the controls from the data.
            page->Create(static_cast<CWnd*>(nullptr));
            host->AddPage(GetChartCaptionID(kind), page, -1);
        }
    }
    // With no manager, or no kind that suits a page, the host is still created but without an
    // initial page.
    if (host->GetPageCount() > 0)
        host->SetInitialPage(0);
    host->Create(static_cast<CWnd*>(nullptr));
    if (host->m_hWnd)
        host->ShowWindow(show ? SW_SHOW : SW_HIDE);
    return 1;
}

void CLQDisplayUI::DestroyChartPropertyWnd()
{
    if (!m_pChartPropertyWnd)
        return;
    CLQUIManageState state;
    // The pages' messages point into the pages: they reach the notify window before the pages go.
    // Posted window messages are queued calls on a context object per window, which only the window
    // layer knows, so every queued call of this thread is run now, in its order.
    if (m_pNotifyWnd)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    CLQPreferenceDialog* host = m_pChartPropertyWnd;
    // Cleared before the window is destroyed, so a call that comes in during destruction, such as
    // OnIdle, finds no host.
    m_pChartPropertyWnd = nullptr;
    m_bShown = 0;
    if (host->m_hWnd)
        host->DestroyWindow();
    delete host;
}

void CLQDisplayUI::OnIdle()
{
    CLQUIManageState state;
    if (m_pChartPropertyWnd && m_pChartPropertyWnd->m_hWnd && m_bShown)
        ::SendMessageA(m_pChartPropertyWnd->m_hWnd, WM_KICKIDLE, 1, 0);
}

CLQDisplayUI& GetLQDisplayUI()
{
    // Created on the first call and destroyed at process exit, possibly after the application
    // object, which is why the destructor tests for one.
    static CLQDisplayUI ui;
    return ui;
}
