#pragma once
// The property-set manager page (dialog 2555): the device-property sets by name, the current one
// selected; new, rename, delete, import and export. Choosing or deleting a set applies the new current
// one to the camera and reloads the other pages.

#include <lquimanager/CLQAcquisitionPage.h>

#include <mfcwnd/CListBox.h>

constexpr UINT IDD_LQACQ_PROPERTY_MANAGER = 2555;
constexpr UINT IDC_LQACQ_PROPERTY_LIST = 2557;
constexpr UINT IDC_LQACQ_PROPERTY_NEW = 2558;
constexpr UINT IDC_LQACQ_PROPERTY_RENAME = 2559;
constexpr UINT IDC_LQACQ_PROPERTY_DELETE = 2560;
constexpr UINT IDC_LQACQ_PROPERTY_IMPORT = 2561;
constexpr UINT IDC_LQACQ_PROPERTY_EXPORT = 2562;

class LQUIMANAGER_EXPORT CLQPropertyManagerWnd : public CLQAcquisitionPage
{
public:
    CLQPropertyManagerWnd();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void ReloadProperty() override { Refresh(); }

    void Refresh();
    void OnSelectionChange();
    void OnNew();
    void OnRename();
    void OnDelete();
    void OnImport();
    void OnExport();

    CListBox m_listProperty;

private:
    void ApplyCurrent();
};
