#pragma once
// An icon view of images as thumbnails: each item shows its picture scaled once into its own bitmap,
// its name under it, an optional info line (size and colour depth), a title band coloured by its type
// index, an optional badge and a hatch while it is marked as removed. The control lays the items out in
// rows of icon-spacing cells, scrolls vertically, keeps the selection and paints double-buffered.
//
// Adding or setting a picture returns at once: the record is complete, and the scaled picture is made
// on a worker thread from a copy of the source and installed on the UI thread later; until then the
// item shows its frame on the icon back colour.

#include <lquiex/lquiex_export.h>

#include <lquiex/CLQThumbnailOption.h>
#include <lquiex/LQThumbItem.h>
#include <lquiex/LQThumbnailScale.h>

#include <mfcwnd/CWnd.h>

#include <mfc/CArray.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>

#include <gdi/Bitmap.h>

#include <functional>
#include <memory>
#include <vector>

class CLQImage;
class CLQThumbnailCtrlInplaceEdit;
class CLQThumbnailDropTarget;
class CLQThumbnailWnd;
class QPainter;
struct LQTHUMBDROPITEM;
using LQThumbDropList = std::vector<LQTHUMBDROPITEM>;

class LQUIEX_EXPORT CLQThumbnailCtrl : public CWnd
{
    DECLARE_DYNAMIC(CLQThumbnailCtrl)

public:
    // Item rectangles of GetItemRect, and the arrange code.
    static constexpr int LVIR_BOUNDS = 0;
    static constexpr int LVIR_ICON = 1;
    static constexpr int LVIR_LABEL = 2;
    static constexpr UINT LVA_DEFAULT = 0;

    // Scales a source into a rectangle of a Format_RGB32 thumbnail; area is set for the averaging
    // paths (packed DIBs and images), clear for the nearest-pixel paths (bitmaps). Runs on the worker.
    using Scaler =
        std::function<void(const LQThumbPixels& source, QImage& thumb, const QRect& target, bool area)>;

    CLQThumbnailCtrl();
    ~CLQThumbnailCtrl() override;

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Receiver of the owner notifications; without one they go to the parent.
    void SetOwner(CWnd* owner) { m_owner = owner; }
    CWnd* GetOwner() const;

    // ---- settings: sizes take effect at the next ApplyInfo, colours at the next painting ----
    void SetOption(const CLQThumbnailOption& option);
    // Sizes the icon cells from the thumbnail size and the font, and arranges.
    void ApplyInfo();
    int IsApplied() const { return m_applied; }
    void SetThumbSize(CSize size);
    CSize GetThumbSize() const { return m_thumbSize; }
    void SetBorderSize(CSize size) { m_borderSize = size; }
    void SetIconSide(int side) { m_iconSide = side; }
    void SetTypeColorList(const LQThumbColorList* colors);
    void SetIconBackColor(COLORREF c) { m_iconBackColor = c; }
    COLORREF GetIconBackColor() const { return m_iconBackColor; }
    void SetIconSelectedColor(COLORREF c) { m_iconSelectedColor = c; }
    void SetIconKillFocusColor(COLORREF c) { m_iconKillFocusColor = c; }
    void SetTextDefaultColor(COLORREF c) { m_textDefaultColor = c; }
    void SetTextSelectedColor(COLORREF c) { m_textSelectedColor = c; }
    // Also makes the icon back colour the view's background.
    void SetThumbBackColor(COLORREF c);
    void SetBkColor(COLORREF c) { m_bkColor = c; }
    COLORREF GetBkColor() const { return m_bkColor; }
    void SetDisplayImageInfo(int on) { m_displayImageInfo = on; }
    void SetDisplayThumbType(int on) { m_displayThumbType = on; }
    void SetTheme(LQThumbnailTheme theme) { m_theme = theme; }
    LQThumbnailTheme GetCurrentTheme() const { return m_theme; }
    void SetDeleteStyle(int on) { m_deleteStyle = on; }
    int GetDeleteStyle() const { return m_deleteStyle; }
    void SetDragStyle(int on) { m_dragStyle = on; }
    int GetDragStyle() const { return m_dragStyle; }
    void SetDropStyle(int on) { m_dropStyle = on; }
    int GetDropStyle() const { return m_dropStyle; }
    int SetUseDragImageFlag(int on) { return m_useDragImage = on; }
    int IsDragging() const { return m_dragging; }
    CSize GetIconSpacing() const { return m_spacing; }
    int GetTitleWidth() const { return m_titleWidth; }

    // ---- items ----
    // Add at the end and return the record. bits is the colour depth of the info line; size the full
    // image size, 0 x 0 meaning the source's. A null or unusable source leaves the frame on the back
    // colour. The DIB and image paths average areas, the bitmap paths take the nearest pixel.
    LQTHUMBITEM* AddItemThumb(const CString& path, const BITMAPINFOHEADER* dib, const CString& name, int bits,
                              int typeIndex, int frames, CSize size, LQThumbnailType kind);
    LQTHUMBITEM* AddItemThumb(const CString& path, const CLQImage& image, const CString& name, int bits,
                              int typeIndex, int frames, CSize size, LQThumbnailType kind);
    // Shares the image instead of copying it: for hosts that decode into an image they hand over and
    // never change again.
    LQTHUMBITEM* AddItemThumb(const CString& path, std::shared_ptr<const CLQImage> image, const CString& name,
                              int bits, int typeIndex, int frames, CSize size, LQThumbnailType kind);
    LQTHUMBITEM* AddItemThumb(const CString& path, CBitmap& bitmap, const CString& name, int bits,
                              int typeIndex, int frames, CSize size, LQThumbnailType kind);
    // As the bitmap form; 0 bits leave the info line empty.
    LQTHUMBITEM* AddDefaultItemThumb(const CString& path, CBitmap& bitmap, const CString& name, int bits,
                                     int typeIndex, int frames, CSize size, LQThumbnailType kind);
    // The picture of a 32-bit image (copied); the nearest-pixel path. For device-context sources.
    LQTHUMBITEM* AddItemThumbPixels(const CString& path, const QImage& picture, const CString& name, int bits,
                                    int typeIndex, int frames, CSize size, LQThumbnailType kind,
                                    int defaultInfo);
    // A new picture for an existing item (both nearest-pixel paths take the picture as it is); null for
    // an index out of range. A later set wins over an earlier render still under way.
    LQTHUMBITEM* SetItemThumb(int index, const BITMAPINFOHEADER* dib, int bits, int frames, CSize size);
    LQTHUMBITEM* SetItemThumb(int index, CBitmap& bitmap, int bits, int frames, CSize size);
    LQTHUMBITEM* SetItemThumbPixels(int index, const QImage& picture, int bits, int frames, CSize size);

    // Removal calls the parent thumbnail window's DeleteCustomItem (index form) and OnRemoveItem before
    // the record is freed; pending renders of the item are dropped.
    void RemoveItemThumb(int index);
    void RemoveItemThumb(const CString& path);
    // An item whose path is an absolute file path is removed; any other is hatched and kept.
    void MarkItemThumb(int index);
    void MarkItemThumb(const CString& path);
    // Removes newPath's item, then gives oldPath's item the new path, its file name and clears its hatch.
    void ReplaceItemThumb(const CString& oldPath, const CString& newPath);
    // LQUXM_THUMBNAIL_REMOVING to the parent for every item, then frees all.
    void RemoveAllItemThumb();
    int GetItemCount() const { return static_cast<int>(m_entries.size()); }
    LQTHUMBITEM* GetItemThumb(int index) const;
    LQTHUMBITEM* GetCurrentItemThumb() const;
    // Paths compare exactly (case-sensitive) in every lookup. The index, or -1.
    int FindItemThumb(const CString& path) const;
    int IsCurrentItemThumb(const CString& path) const { return FindItemThumb(path) >= 0; }
    void SetVisible(int index);
    void SetVisible(const CString& path);
    // Lays the items out again; with renumber every record's index becomes its list position. Nonzero.
    int Arrange(UINT code, int renumber);
    // By name ascending (byte order); the argument is not used.
    void SortThumbnail(int unused);

    // ---- selection and geometry ----
    int GetSelectedCount() const;
    // The next selected index after `after` (-1: from the start), or -1.
    int GetNextSelected(int after) const;
    int IsSelected(int index) const;
    void SetSelected(int index, int selected);
    // LVIR_BOUNDS, LVIR_ICON or LVIR_LABEL of an item in client coordinates; empty when out of range.
    CRect GetItemRect(int index, int code) const;
    int HitTest(CPoint point) const;
    int GetScrollOffset() const { return m_scrollY; }
    // The first and one past the last index that painting visits.
    void GetVisibleRange(int& first, int& last) const;

    // ---- layout and texts ----
    // The picture rectangle inside a thumbnail for an image of that size.
    CRect GetThumbPosition(CSize image) const;
    // "%d@%dx%dx" (frames > 1) or "%dx%dx", then "%db" (bits over 8, rounded up to 4) or 2^bits.
    static CString GetDefaultTooltip(int frames, int width, int height, int bits);
    static int StringCompare(const CString& a, const CString& b);
    static int NumberCompare(const int& a, const int& b);
    static UINT GetTypeIconID(LQThumbnailType kind) { return kind == LQTHUMB_SEQUENCE ? 17101u : 17100u; }
    // Refuses the characters \ / : * ? < > | and the double quote, control characters, the empty name,
    // "." and "..", and leading or trailing blanks. 1 when legal.
    static int IsLegalItemName(const CString& name);

    // LQUXM_THUMBNAIL_DROPFILES to the parent.
    void OLEAddFile(LQThumbDropList* dropList, int move);
    CLQThumbnailDropTarget* GetDropTarget() const { return m_dropTarget.get(); }

    // ---- drawing (client coordinates) ----
    void DrawSelected(QPainter& painter, CPoint origin, CSize image, COLORREF color) const;
    void DrawMarked(QPainter& painter, int index) const;
    void DrawImageTitle(QPainter& painter, const CString& text, const CRect& r, COLORREF textColor,
                        COLORREF backColor) const;
    void DrawImageInfo(QPainter& painter, const CString& text, const CRect& r, COLORREF textColor,
                       COLORREF backColor) const;
    // The item drawn unselected into a cell-sized image on the background colour; 0 without a selection.
    int MakeDragImage();
    const QImage& GetDragImage() const { return m_dragImage; }

    // ---- label editing ----
    // Starts editing an item's name under its thumbnail; 0 for an index without a record.
    int EditLabel(int index);
    // Ends editing: cancel keeps the old name without asking the owner.
    void EndEditLabel(int cancel);
    int GetEditingIndex() const { return m_editingIndex; }
    CLQThumbnailCtrlInplaceEdit* GetEditControl() const;

    // ---- rendering ----
    // null restores the built-in scalers.
    void SetScaler(Scaler scaler);
    // Waits until the worker has made every picture asked for and installs them; for hosts that need
    // the pictures at once and for tests.
    void FlushRenders();
    int GetPendingRenders() const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnVScroll(UINT code, UINT pos, CWnd* bar) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Entry;
    struct Source;
    class Renderer;

    CLQThumbnailWnd* ParentThumbnailWnd() const;
    LRESULT NotifyParent(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT NotifyOwner(UINT message, WPARAM wParam, LPARAM lParam);
    LQTHUMBITEM* AddEntry(const CString& path, Source source, const CString& name, int bits, int typeIndex,
                          int frames, CSize size, LQThumbnailType kind, int emptyInfoForZeroBits);
    LQTHUMBITEM* SetEntry(int index, Source source, int bits, int frames, CSize size);
    void StartRender(Entry& entry, Source source);
    void InstallRender(quint64 ticket, const QImage& thumb);
    void FillPlaceholder(LQTHUMBITEM& record, const CRect& position) const;
    void FreeEntry(int index, bool deleteCustom, bool notifyRemove);
    void Renumber();
    void UpdateScrollBar();
    int LabelHeight() const;
    int Columns() const;
    void PaintItem(QPainter& painter, int index, const CRect& icon, const CRect& label, bool forDrag) const;
    void SelectOnly(int index);
    void ChangeSelection(int index, bool selected);
    void StartDrag(bool right);
    void FinishImageDrag(CPoint point, bool drop);

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<CLQThumbnailCtrlInplaceEdit> m_edit;
    std::unique_ptr<CLQThumbnailDropTarget> m_dropTarget;
    Scaler m_scaler;
    CWnd* m_owner = nullptr;
    quint64 m_nextTicket = 0;

    int m_applied = 0;
    int m_titleWidth = 0;
    int m_iconSide = 2;
    CSize m_thumbSize{0, 0};
    CSize m_borderSize{5, 5};
    CSize m_spacing{0, 0};
    LQThumbColorList m_typeColors;
    COLORREF m_iconBackColor = 0;
    COLORREF m_iconSelectedColor = 0;
    COLORREF m_iconKillFocusColor = 0;
    COLORREF m_textDefaultColor = 0;
    COLORREF m_textSelectedColor = 0;
    COLORREF m_thumbBackColor = 0;
    COLORREF m_bkColor = 0;
    int m_displayImageInfo = 1;
    int m_displayThumbType = 0;
    int m_useSystemColor = 1;
    LQThumbnailTheme m_theme = LQTHUMB_THEME0;
    int m_editingIndex = -1;
    int m_deleteStyle = 1;
    int m_dragStyle = 0;
    int m_dropStyle = 0;
    int m_useDragImage = 0;
    int m_dragging = 0;
    QImage m_dragImage;
    int m_scrollY = 0;
    int m_anchor = -1;
    // Press position of a possible drag; the button (1 left, 2 right), 0 when none.
    CPoint m_pressPoint{0, 0};
    int m_pressButton = 0;
    bool m_editOnRelease = false;
    QWidget* m_dragImageWindow = nullptr;
};
