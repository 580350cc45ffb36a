#pragma once
// A report list of candidates: each cell shows its row's text for the column or, where the row names an
// image for the column, that image of the list's images centred in the cell; rows have one fixed height,
// and a selected row is tinted with the highlight colour at alpha 0x60. A change of the selected row
// tells the parent WM_NOTIFY LVN_ITEMCHANGED with the row and its new state.

#include <lqui/lquilayer_export.h>

#include <mfcwnd/CListCtrl.h>

#include <QImage>

#include <vector>

class QPainter;
class QRect;

constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);

class LQUILAYER_EXPORT LQUiCandidateList : public CListCtrl
{
public:
    static constexpr int kSelectionAlpha = 0x60;

    LQUiCandidateList();
    ~LQUiCandidateList() override;
    using CListCtrl::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    void SetImages(std::vector<QImage> images) { m_images = std::move(images); }
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // Null outside the list.
    const QImage* GetImage(int index) const;
    // One image index per column; -1 (or a column past the end) draws the text.
    void SetItemImages(int row, std::vector<int> images);
    std::vector<int> GetItemImages(int row) const;
    int GetCellImage(int row, int column) const;
    void SetRowHeight(int height);
    int GetRowHeight() const { return m_rowHeight; }
    // The column becomes as wide as its widest text in the list's font, plus 4 pixels.
    void AutoSizeColumn(int column);
    // -1 without a selection.
    int GetSelectedRow() const;
    void SelectRow(int row);
    // Paints one cell as the list does.
    void DrawCell(QPainter& painter, const QRect& cell, int row, int column, bool selected) const;

    class Delegate;

private:
    void OnSelectionChanged(int row, int previous);

    std::vector<QImage> m_images;
    std::vector<std::vector<int>> m_rowImages;
    int m_rowHeight = 18;
    Delegate* m_delegate = nullptr;
};
