#pragma once
// A dialog box built from a template: a top-level window with dialog-box keys (or a child window with
// WS_CHILD), its controls created from the template in dialog units of its font. DoModal runs a modal
// loop that sends WM_KICKIDLE to the dialog whenever the event queue runs empty. WM_COMMAND and WM_NOTIFY
// reach the handlers registered by control id and code (CCmdTarget); IDOK and IDCANCEL fall back to
// OnOK and OnCancel.
//
// CWnd is a QWidget, so the dialog is one with dialog window flags and its own modal loop rather than a
// QDialog.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CCmdTarget.h>
#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/DialogTemplate.h>

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QFont;

class MFCWNDLAYER_EXPORT CDialog : public CWnd, public CCmdTarget
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    CDialog(LPCSTR templateName, CWnd* parent = nullptr);
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;
    using CWnd::Create;

    // IDOK, IDCANCEL or what EndDialog was given; -1 when the template cannot be found or the window
    // cannot be created.
    virtual INT_PTR DoModal();
    // Modeless creation from a template resource (through CreateIndirect).
    virtual BOOL Create(LPCSTR templateName, CWnd* parent = nullptr);
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Modeless creation from a template in memory; module: where string ids of the template are looked up.
    virtual BOOL CreateIndirect(const DialogTemplate& dialog, CWnd* parent = nullptr,
                                HINSTANCE module = nullptr);
    // The next DoModal uses this template instead of a resource.
    BOOL InitModalIndirect(const DialogTemplate& dialog, CWnd* parent = nullptr);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // FALSE ends the modal loop.
    virtual BOOL ContinueModal();
    void EndDialog(int result);
    // Runs DoDataExchange: TRUE moves the controls' values into the members (FALSE when one does not
    // validate; that control gets the focus), FALSE shows the members in the controls. OnInitDialog
    // does the latter, OnOK the former.
    // While it runs, and while the template's controls are made, control notifications (WM_COMMAND
    // from a control, WM_NOTIFY) reach no handler.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx);

    // The framework's message dispatch: TRUE when the message was handled, with its result.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CWnd* GetDlgItem(int id) const;
    void SetDefID(UINT id);
    // MAKELONG(id, DC_HASDEFID), or 0 without a default button.
    DWORD GetDefID() const;
    // Runs the update handler of every child control with an id (target: usually the dialog); controls
    // without one are disabled only when asked.
    void UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler);
    // Dialog units to pixels with the dialog font's base units.
    void MapDialogRect(RECT* rect) const;
    // The horizontal and vertical base units of a font (average character width, character height).
    static void GetBaseUnits(const QFont& font, int* x, int* y);
    // Greys or enables the close box; while greyed, closing the window does nothing.
    void EnableCloseCommand(BOOL enable) { m_closeEnabled = enable; }
    BOOL IsCloseCommandEnabled() const { return m_closeEnabled; }
    BOOL IsModal() const { return m_loop != nullptr; }

    // Control classes of templates beyond "BUTTON" and "STATIC" and the standard controls (edit, combo
    // box, list box, scroll bar, up-down, trackbar, list view, tree view, tab, date-time picker, month
    // calendar, rich edit): a factory makes the (unowned-by-Qt) window that the dialog creates and owns.
    // Class names compare without case. An item of an unregistered class becomes a plain window, with
    // a warning naming the dialog, the item and the class.
    using ControlFactory =
        std::function<CWnd*(const DialogItemTemplate& item, CDialog* dialog, const RECT& rect)>;
    static void RegisterControlClass(const CString& className, ControlFactory factory);
    static bool IsControlClassRegistered(const CString& className);

    LPCSTR m_lpszTemplateName = nullptr;
    UINT m_nIDHelp = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class CWnd;
    struct NotifyLockout
    {
        explicit NotifyLockout(CDialog* dialog) : m_dialog(dialog) { ++m_dialog->m_notifyLockout; }
        ~NotifyLockout() { --m_dialog->m_notifyLockout; }
        NotifyLockout(const NotifyLockout&) = delete;
        NotifyLockout& operator=(const NotifyLockout&) = delete;
        CDialog* m_dialog;
    };
    // Frees (later) a control the dialog made, once a member window has taken its place.
    void DropControl(CWnd* control);

    BOOL CreateFromTemplate(const DialogTemplate& dialog, CWnd* parent, HINSTANCE module);
    void CreateControls(const DialogTemplate& dialog, HINSTANCE module);

    std::vector<std::unique_ptr<CWnd>> m_controls;
    std::unique_ptr<DialogTemplate> m_modalTemplate;
    CWnd* m_pParentWnd = nullptr;
    QEventLoop* m_loop = nullptr;
    BOOL m_continueModal = FALSE;
    INT_PTR m_nModalResult = -1;
    UINT m_defId = 0;
    BOOL m_closeEnabled = TRUE;
    int m_notifyLockout = 0;
    int m_baseUnitX = 6;
    int m_baseUnitY = 13;
};
