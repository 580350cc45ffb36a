#pragma once
// The print dialog and the printer it chooses (a QPrinter, which prints to PDF when given an output
// file). DoModal shows the desktop's print dialog; a caller may set the printer up itself instead.

#include <mfcwnd/mfcwndlayer_export.h>

#include <win32/Types.h>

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
    DWORD GetFlags() const { return m_flags; }

private:
    std::unique_ptr<QPrinter> m_printer;
    DWORD m_flags;
    CWnd* m_parent;
};
