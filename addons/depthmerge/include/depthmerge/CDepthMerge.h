#pragma once
// The multi-focus add-on for its host: a focus series merged into one sharp image and a height map, its
// part in the host's message loop and its display language.

#include <depthmerge/depthmerge_export.h>
#include <depthmerge/CDMClientImageInfo.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/DialogMessages.h>

#include <mfc/CArray.h>
#include <win32/Types.h>

#include <memory>

class CLQProgressDlg;
class CWinThread;

class DEPTHMERGE_EXPORT CDepthMerge
{
public:
    CDepthMerge();
    virtual ~CDepthMerge();
    CDepthMerge(const CDepthMerge&) = delete;
    CDepthMerge& operator=(const CDepthMerge&) = delete;

    CArray<CDMClientImageInfo>& GetImageInfo() { return m_arrImageInfo; }
    // Appends a copy of every record, in order.
    void AddInfo(CArray<CDMClientImageInfo>& infos);
    // Removes the first record whose label equals `label` exactly; nothing when none does.
    void DeleteImageInfo(CString label);
    // Fewer than three records: "Input more than 3 images", 0. flag 0: merges and returns 0 whatever the
    // merge gave. Otherwise reads the settings from the registry and runs the dialog: 1 when it ended with
    // OK and a merged image exists, else 0.
    int Execute(int flag);
    // The results of the last successful merge.
    CLQImage& GetMergedImage() { return m_imgMerged; }
    CLQImage& GetHeightMap() { return m_imgHeightMap; }

    // In the add-on's resources, the add-on's thread object's idle work with the counts 0, 1, ... until
    // it wants no more; nothing thrown inside gets out.
    static void OnIdle();
    // In the add-on's resources, the add-on's own pre-translation; nonzero: handled, the host neither
    // translates nor dispatches it. 0 when something is thrown inside.
    static int PretranslateMessage(MSG* msg);
    // Loads the add-on's resource library of the language from the "UI" folder: 1; 0 keeps the current
    // one and its language.
    static int UpdateLanguage(UINT language);
    // 9 (English, built in) until a language module is loaded.
    static UINT GetLanguage();

    // The thread object the hooks drive: the add-on's application object unless another (not owned) was
    // put in its place; null puts the application object back.
    static CWinThread* GetThread();
    static void SetThread(CWinThread* thread);

protected:
    // 1 with the merged image (colour model 155) and, with HM Enable, the height map (model 18) replaced;
    // 0 with a message for bad input, or silently after Stop, and both results as they were.
    int MergeImage();
    // One step of the merge on its progress dialog; 0 once Stop was pressed.
    virtual int StepProgress();
    // Inside a step (the alignment's block search): lets a Stop press through, at most every 50 ms; 0 once
    // Stop was pressed.
    virtual int PollProgress();
    // The merge's progress dialog while a merge runs, else null.
    CLQProgressDlg* GetProgressDlg() const;
    // The add-on's dialog, modal, on the records and the settings: IDOK or IDCANCEL.
    virtual int RunDialog();

    CArray<CDMClientImageInfo> m_arrImageInfo;
    CLQImage m_imgMerged;
    CLQImage m_imgHeightMap;
    int m_nAlignEnable = 0;
    int m_nFMEnable = 0;
    int m_nHMEnable = 0;
    int m_nAlign = 0;
    int m_nImageStatus = 0;

private:
    class Progress;
    void ReadSettings();
    std::unique_ptr<Progress> m_progress;
};
