#pragma once
// The list dialogs of the active hardness tester (dialog 13400): lens scales (mode 1), test forces
// (mode 0) and, in the Brinell form, the diameters of indenter slot 0. Each entry keeps the value it came
// from, so OK writes untouched entries back unchanged (a force of 4903.3 gf stays 4903.3 although the
// list shows 4903) and added entries as typed. The list never shrinks below two entries.

#include <lquimanager/lquimanager_export.h>

#include <lquiex/CLQDialog.h>

#include <vector>

class CLQHardnessBase;

constexpr UINT IDD_LQHARDNESS_CONFIG = 13400;
constexpr UINT IDC_LQHARDNESS_CONFIG_LIST = 13401;
constexpr UINT IDC_LQHARDNESS_CONFIG_UP = 13402;
constexpr UINT IDC_LQHARDNESS_CONFIG_DOWN = 13403;
constexpr UINT IDC_LQHARDNESS_CONFIG_DELETE = 13404;
constexpr UINT IDC_LQHARDNESS_CONFIG_ADD = 13405;
constexpr UINT IDC_LQHARDNESS_CONFIG_NUMBER = 13406;
constexpr UINT IDC_LQHARDNESS_CONFIG_GROUP = 13407;
constexpr UINT IDC_LQHARDNESS_CONFIG_NOTICE = 13408;
constexpr UINT IDC_LQHARDNESS_CONFIG_LABEL = 13409;
constexpr UINT IDS_LQHARDNESS_NEED_TWO = 13236;

class LQUIMANAGER_EXPORT CLQHardnessConfigPreferenceDlg : public CLQDialog
{
public:
    enum Mode
    {
        TestForces = 0,
        LensScales = 1,
        BrinellDiameters = 2,
    };
    // Works on the active tester of the hardness manager.
    CLQHardnessConfigPreferenceDlg(int mode, CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    struct Entry
    {
        CString text;
        double value = 0;
    };
    const std::vector<Entry>& GetEntries() const { return m_entries; }

protected:
    // The texts shown for a value of this dialog's kind.
    CString EntryText(double value) const;

private:
    void Load(CLQHardnessBase& device);
    void Refill(int select);
    void UpdateButtons();
    void OnAdd();
    void OnDelete();
    void OnMove(int step);

    int m_nMode;
    std::vector<Entry> m_entries;
};

class LQUIMANAGER_EXPORT CLQHardnessConfigPreferenceDlgBrinellEdit : public CLQHardnessConfigPreferenceDlg
{
public:
    // The mode is not used.
    explicit CLQHardnessConfigPreferenceDlgBrinellEdit(int mode, CWnd* parent = nullptr);
};
