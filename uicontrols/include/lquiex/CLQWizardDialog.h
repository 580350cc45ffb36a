#pragma once
// A wizard: one resizable dialog showing its pages one at a time, with a header strip (caption and
// description of the page), a navigator listing the pages, and Back (12323), Next (12324), Finish (12325)
// and Cancel. A finished wizard tells its receiver with 0x5234 (lParam the wizard) before it closes and
// DoModal returns 12325.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQResizeDialog.h>
#include <lquiex/CLQWizardPage.h>
#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/CScrollView.h>
#include <mfcwnd/CStatic.h>

#include <mfc/CPoint.h>

#include <QColor>

#include <vector>

constexpr UINT LQ_ID_WIZBACK = 12323;
constexpr UINT LQ_ID_WIZNEXT = 12324;
constexpr UINT LQ_ID_WIZFINISH = 12325;

class CLQWizardDialog;

// Draws the navigator: the panel background and one caption bar a page.
class LQUIEX_EXPORT CLQWizardPanelPaintManager
{
public:
    virtual ~CLQWizardPanelPaintManager() = default;
    virtual void RefreshMetrics() {}
    virtual void FillTaskPanel(QPainter& painter, const QRect& rect);
    virtual void DrawCaption(QPainter& painter, const QRect& rect, CLQWizardPage* page, BOOL draw);
};

class LQUIEX_EXPORT CLQWizardPanel : public CScrollView
{
    DECLARE_DYNAMIC(CLQWizardPanel)

public:
    CLQWizardPanel();
    ~CLQWizardPanel() override;
    using CWnd::Create;
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style, DWORD exStyle = 0);
    void SetWizardDialog(CLQWizardDialog* wizard) { m_pWizard = wizard; }
    void OnDraw(QPainter& painter) override;
    void OnInitialUpdate() override { SetScrollSizes(MM_TEXT, SIZE{0, 0}); }
    // Selects the page whose caption holds the point when panel clicks are enabled.
    void OnLButtonUp(UINT flags, CPoint point) override;
    // One caption rectangle a page: (10, 35 k + 10) to (width - 10, 35 k + 35).
    void LayoutItems();
    const std::vector<QRect>& GetItemRects() const { return m_rects; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    CLQWizardDialog* m_pWizard = nullptr;
    CLQWizardPanelPaintManager* m_pPaintManager;
    int m_nSpacing = 10;
    int m_nItemHeight = 25;
    std::vector<QRect> m_rects;
};

class LQUIEX_EXPORT CLQWizardInfoWnd : public CScrollView
{
    DECLARE_DYNAMIC(CLQWizardInfoWnd)

public:
    CLQWizardInfoWnd();
    using CWnd::Create;
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style);
    void OnDraw(QPainter& painter) override;
    void OnInitialUpdate() override { SetScrollSizes(MM_TEXT, SIZE{0, 0}); }

    void SetTexts(const CString& caption, const CString& description);
    void SetColors(COLORREF backFrom, COLORREF backTo, COLORREF caption, COLORREF description);
    CString GetCaption() const { return m_caption; }
    CString GetDescription() const { return m_description; }
    COLORREF GetCaptionColor() const { return m_captionColor; }
    COLORREF GetDescriptionColor() const { return m_descriptionColor; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Layout();
    CString m_caption;
    CString m_description;
    QFont m_captionFont;
    QFont m_descriptionFont;
    COLORREF m_captionColor = 0x400000;
    COLORREF m_descriptionColor = 0x400000;
    COLORREF m_backFrom = 0xFFE0E0;
    COLORREF m_backTo = 0xFFFFFF;
    QRect m_captionRect;
    QRect m_descriptionRect;
    int m_nRightMargin = 12;
    int m_nGap = 4;
};

class LQUIEX_EXPORT CLQWizardDialog : public CLQResizeDialog
{
public:
    CLQWizardDialog(UINT templateId, CWnd* parent);
    CLQWizardDialog(LPCSTR templateName, CWnd* parent);

    // Hooks in this order.
    // OnInitializePage of every page, then the first page.
    virtual void InitializePages();
    virtual void OnFinish() {}
    // The button exists and is enabled.
    virtual BOOL CheckFinish();
    virtual BOOL CheckBack();
    virtual BOOL CheckNext();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The page is not owned; its resource id becomes `id`.
    void AddPage(CLQWizardPage* page, UINT id);
    void SetMSGReceiveWnd(CWnd* receiver) { m_pReceiver = receiver; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CLQWizardPage* GetPage(int index) const;
    int GetPageIndex(const CLQWizardPage* page) const;
    int GetActiveIndex() const;

    // FALSE for a null page, the active page, or when the activation failed (the current page refused
    // to go, or the page could not be created).
    BOOL SetActivePage(CLQWizardPage* page);
    BOOL SetActivePage(int index);
    void SetActivePageByResource(UINT id);
    BOOL SetFirstPage();
    void SetNextPage();

    void EnableBack(BOOL enable);
    void EnableNext(BOOL enable);
    void EnableFinish(BOOL enable);
    void SetTitle(LPCSTR title);
    void SetTitle(UINT stringId);
    void SetFinishText(LPCSTR text);
    void SetFinishText(UINT stringId);
    void SetEnablePanelClick(BOOL enable) { m_bPanelClick = enable; }
    BOOL CheckEnablePanelClick() const { return m_bPanelClick; }

    CLQWizardPanel& GetNavigator() { return m_navigator; }
    CLQWizardInfoWnd& GetHeader() { return m_header; }
    QRect GetPageAreaRect() const { return m_pageArea.geometry(); }

    void OnWizardFinish();
    void OnWizardBack();
    void OnWizardNext();

protected:
    void SetPlaceholderID(int id) { m_nPlaceholderId = id; }
    BOOL ActivatePage(CLQWizardPage* page);
    BOOL DeactivatePage();
    void resizeEvent(QResizeEvent* e) override;

private:
    void RegisterCommands();
    void BuildFrame();
    BOOL ButtonEnabled(UINT id);

    CWnd* m_pReceiver;
    std::vector<CLQWizardPage*> m_pages;
    CLQWizardPanel m_navigator;
    CLQWizardInfoWnd m_header;
    CStatic m_pageArea;
    int m_nPlaceholderId = 0;
    int m_nNavigatorWidth = 150;
    int m_nHeaderHeight = 50;
    BOOL m_bPanelClick = FALSE;
};
