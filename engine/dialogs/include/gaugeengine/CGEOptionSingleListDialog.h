#pragma once
// Base of the point-assignment dialogs with one row: the points stand in construction order and the
// selected one moves left or right while the preview follows. Entries pair a header cell (the position)
// with an item cell ("P%d", the point's preview index as data). The line dialogs' preview gets the line's
// two points first, so their entries carry measure index + 1. Nothing is kept in the registry.

#include <gaugeengine/CGEOptionDisplayDialog.h>

#include <lquiex/CLQDrawButton.h>
#include <lquiex/CLQSingleList.h>

class CGEInt2DArray;
class CLQIntArray;

class GAUGEENGINE_EXPORT CGEOptionSingleListDialog : public CGEOptionDisplayDialog
{
public:
    // The family's ids: the list and its placeholder, the left and right buttons.
    struct ListIds
    {
        UINT list = 0;
        UINT placeholder = 0;
        UINT left = 0;
        UINT right = 0;
    };

    CGEOptionSingleListDialog(UINT templateId, CGEMeasurePtrArray* measures, CWnd* parent);
    ~CGEOptionSingleListDialog() override;

    // Every preview takes the value; a highlight (bits 0x1111) only repaints, anything else refits.
    void SetOption(unsigned long option, CLQDataCell& value) override;
    // Highlights the entry at the position.
    virtual void SelectPoint(int position);
    // The entries' data in list order (the line dialogs put 0 and 1 first) to the preview.
    virtual void UpdatePointOrder();

    int OnCreate(CREATESTRUCT* createStruct) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CLQSingleList& GetList() { return m_list; }
    void MoveLeft();
    void MoveRight();

protected:
    // first: the first measure listed; count: how many; lineDialog: the line-and-points dialogs.
    void SetListing(const ListIds& ids, const GUID& previewKind, int first, int count, bool lineDialog);
    int CreatePreview();
    void FillList();
    void UpdateButtons();
    // The data of the entries in list order.
    void EntryData(CLQIntArray& data) const;
    // The point-to-side matrix of a five-point (row 1 two points) or line-and-three-points dialog.
    void FillSides(CGEInt2DArray& sides) const;

    CLQSingleList m_list;
    CLQDrawButton m_left;
    CLQDrawButton m_right;
    ListIds m_ids;
    GUID m_previewKind{};
    int m_first = 0;
    int m_count = 0;
    bool m_lineDialog = false;
};
