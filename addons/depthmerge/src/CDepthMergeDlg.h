#pragma once
// The multi-focus dialog: thumbnails of the records (deleting one deletes its record), the alignment and
// input-image choices, and the toolbar that deletes, executes the merge or leaves.

#include <lquiex/CLQDialog.h>

#include <memory>

class CDepthMerge;
class QToolBar;
class QAction;

class CDepthMergeDlg : public CLQDialog
{
public:
    static constexpr UINT IDD = 41030;
    static constexpr UINT IDC_ALIGN = 1000;
    static constexpr UINT IDC_NOT_ALIGN = 1001;
    static constexpr UINT IDC_SOFT = 1002;
    static constexpr UINT IDC_COARSE = 1003;
    static constexpr UINT IDC_ALIGN_GROUP = 1010;
    static constexpr UINT IDC_THUMBNAILS = 0xFFFF;
    static constexpr UINT ID_DELETE = 41051;
    static constexpr UINT ID_DELETE_ALL = 41052;
    static constexpr UINT ID_EXECUTE = 41053;
    static constexpr UINT ID_EXIT = 41054;

    // The settings are the merge's own: Execute writes the choices into them before it merges.
    CDepthMergeDlg(CDepthMerge& merge, int alignEnable, int& align, int& imageStatus, CWnd* parent = nullptr);
    ~CDepthMergeDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    QAction* GetAction(UINT id) const;
    // Thumbnails shown and selected.
    int GetThumbnailCount() const;
    void SelectThumbnail(int index);

private:
    class Thumbnails;
    void OnDelete();
    void OnDeleteAll();
    void OnExecute();
    void OnExit();
    // Asks "Are you sure to cancel?"; on Yes every thumbnail and record goes.
    bool ConfirmLeave();
    void UpdateToolBar();

    CDepthMerge& m_merge;
    int m_alignEnable;
    int& m_align;
    int& m_imageStatus;
    std::unique_ptr<Thumbnails> m_thumbnails;
    QToolBar* m_toolbar = nullptr;
};
