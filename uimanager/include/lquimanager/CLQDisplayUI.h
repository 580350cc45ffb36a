#pragma once
// The display library's facade: the modeless "Chart Property" window, one page per reticle kind that
// has a default style, editing that style and the selected reticle's style of the kind.

#include <lquimanager/lquimanager_export.h>

#include <win32/Types.h>
#include <win32/Uuid.h>

#include <QPointer>

class CLQChartObjectPropertyManager;
class CLQGraphicObjectPropertyPtrArray;
class CLQPreferenceDialog;
class CWnd;

constexpr UINT IDS_LQCHART_PROPERTY = 7260;

class LQUIMANAGER_EXPORT CLQDisplayUI
{
public:
    CLQDisplayUI() = default;
    ~CLQDisplayUI();
    CLQDisplayUI(const CLQDisplayUI&) = delete;
    CLQDisplayUI& operator=(const CLQDisplayUI&) = delete;

    // Creates the window when there is none, then sets its notify window (also the pages' message
    // window) and shows or hides it; 1.
    int ShowChartPropertyWnd(UINT dialogId, CLQChartObjectPropertyManager* manager,
                             CLQGraphicObjectPropertyPtrArray& selected, CWnd* notify, int angleMode,
                             BOOL show);
    // Delivers what the pages still have queued for the notify window, then destroys the window.
    void DestroyChartPropertyWnd();
    // From the program's idle processing: WM_KICKIDLE (wParam 1) to a shown window.
    void OnIdle();

    CLQPreferenceDialog* GetChartPropertyWnd() const { return m_pChartPropertyWnd; }
    int IsChartPropertyWndShown() const { return m_bShown; }
    // The caption string of a reticle kind's page (its page id), 0 for any other kind.
    static UINT GetChartCaptionID(const GUID& kind);

protected:
    int CreateChartPropertyWnd(UINT dialogId, CLQChartObjectPropertyManager* manager,
                               CLQGraphicObjectPropertyPtrArray& selected, CWnd* notify, int angleMode,
                               BOOL show);

private:
    CLQPreferenceDialog* m_pChartPropertyWnd = nullptr;
    QPointer<CWnd> m_pNotifyWnd;
    int m_bShown = 0;
};

LQUIMANAGER_EXPORT CLQDisplayUI& GetLQDisplayUI();
