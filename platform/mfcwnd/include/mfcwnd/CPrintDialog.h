#pragma once
// The print dialog and the printer it chooses (a QPrinter, which prints to PDF when given an output
// file). DoModal shows the desktop's print dialog, or its page set-up dialog when made for set-up only;
// a caller may set the printer up itself instead. Tests replace the desktop dialogs with a hook.

#include <mfcwnd/mfcwndlayer_export.h>

#include <win32/Types.h>

#include <functional>
#include <memory>

class CWnd;
class QPrinter;

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;

class MFCWNDLAYER_EXPORT CPrintDialog
{
public:
    explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = PD_ALLPAGES, CWnd* parent = nullptr);
    virtual ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK or IDCANCEL.
    virtual INT_PTR DoModal();
    QPrinter* GetPrinter() const { return m_printer.get(); }
    // Puts the caller's printer in place of the dialog's (null keeps the dialog's).
    void SetPrinter(std::unique_ptr<QPrinter> printer);
    // Hands the printer over; the dialog has none afterwards.
    std::unique_ptr<QPrinter> TakePrinter() { return std::move(m_printer); }
    DWORD GetFlags() const { return m_flags; }
    BOOL IsSetupOnly() const { return m_setupOnly; }

    // While set, DoModal returns what the hook answers instead of showing a dialog.
    using ModalHook = std::function<INT_PTR(CPrintDialog& dialog)>;
    static void SetModalHook(ModalHook hook);

private:
    std::unique_ptr<QPrinter> m_printer;
    BOOL m_setupOnly;
    DWORD m_flags;
    CWnd* m_parent;
};
