#pragma once
// A static control showing a stack of image layers: every visible layer, lowest z order first, over a
// background colour into a client-sized back buffer that the window is painted from. Changes to the
// layers are not drawn until Refresh (or a background change, a system-colour change, a mouse click).

#include <quendalviews/CImageLayer.h>

#include <mfcwnd/CStatic.h>

#include <QImage>

#include <vector>

class CImageLayerCtrl : public CStatic
{
public:
    CImageLayerCtrl();
    ~CImageLayerCtrl() override;
    using CStatic::Create;
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF) override;

    // false when a layer of the same id exists; else a copy goes on top (z order = layer count). The
    // caller keeps its own object.
    bool AddLayer(const CImageLayer& layer);
    // Erases the first layer of the id and renumbers the others 0 to n - 1; false when none has it.
    bool RemoveLayer(int id);
    // false when no layer has the id; nothing is redrawn.
    bool ShowLayer(int id, BYTE visible);
    // The layer goes above all others, z orders renumbered 0 to n - 1; false when no layer has the id.
    bool BringLayerToTop(int id);
    // Sorts, rebuilds the back buffer and repaints; always true.
    bool Refresh();
    // useSystem: the background follows COLOR_BTNFACE with a dialog parent, COLOR_WINDOW otherwise;
    // off: black. refresh: sorts, rebuilds and repaints at once.
    void SetBackground(BYTE useSystem, BYTE refresh);
    void EnableToolTips(BYTE enable) { m_bToolTips = enable; }
    // The first layer of the id, null when none.
    CImageLayer* FindLayer(int id);

    int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
    // In ascending z order after every sort.
    const CImageLayer& GetLayer(int index) const { return m_layers[static_cast<size_t>(index)]; }
    COLORREF GetBackgroundColor() const { return m_crBackground; }
    // Client-sized; null before the first rebuild.
    const QImage& GetBackBuffer() const { return m_backBuffer; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Sort();
    void Renumber();
    bool RebuildBuffer();
    void DrawLayer(CImageLayer& layer);
    void TakeSystemBackground();
    void RebuildOnClick();

    QImage m_backBuffer;
    std::vector<CImageLayer> m_layers;
    BYTE m_bToolTips = 0;
    BYTE m_bUseSystemColor = 0;
    BYTE m_bParentIsDialog = 1;
    COLORREF m_crBackground = 0;
};
