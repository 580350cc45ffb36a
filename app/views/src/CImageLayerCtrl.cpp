/*
 * Keeps the layers in a vector and composes them into a back buffer; painting only copies that
 * buffer to the window. Adding, removing, showing or raising a layer changes the vector alone, and
 * the picture follows when Refresh, SetBackground with its refresh flag, a click or a system
 * colour change rebuilds the buffer. Layers are drawn in vector order, so Sort runs before
 * RebuildBuffer on each of these paths, and update then asks for the repaint.
 */
#include <quendalviews/CImageLayerCtrl.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/OwnerDraw.h>

#include <gdi/BitmapFile.h>
#include <gdi/SysColor.h>

#include <win32/WindowInput.h>

#include <QPainter>

#include <algorithm>

namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

QRgb RgbOf(COLORREF colour)
{
    // COLORREF holds red in its low byte where QRgb holds blue, so 0x000080FF becomes 0x00FF8000.
    // The alpha byte is cleared because DrawLayer compares with masked pixels.
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)) & kRgbMask;
}

COLORREF ColorOf(QRgb pixel) { return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

} // namespace

CImageLayerCtrl::CImageLayerCtrl() = default;

CImageLayerCtrl::~CImageLayerCtrl() = default;

BOOL CImageLayerCtrl::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CStatic::Create(text, style, rect, parent, id))
        return FALSE;
    // Unlike a plain static the control takes clicks: they rebuild the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return TRUE;
}

bool CImageLayerCtrl::AddLayer(const CImageLayer& layer)
{
    if (FindLayer(layer.m_nID))
        return false;
    m_layers.push_back(layer);
    // The count already includes the new layer: the third one gets 2.
    m_layers.back().m_nZOrder = static_cast<int>(m_layers.size()) - 1;
    return true;
}

bool CImageLayerCtrl::RemoveLayer(int id)
{
    const auto it =
        std::find_if(m_layers.begin(), m_layers.end(), [id](const CImageLayer& l) { return l.m_nID == id; });
    if (it == m_layers.end())
        return false;
    m_layers.erase(it);
    Renumber();
    return true;
}

bool CImageLayerCtrl::ShowLayer(int id, BYTE visible)
{
    CImageLayer* layer = FindLayer(id);
    if (!layer)
        return false;
    layer->m_bVisible = visible;
    return true;
}

bool CImageLayerCtrl::BringLayerToTop(int id)
{
    CImageLayer* layer = FindLayer(id);
    if (!layer)
        return false;
    // One above a 0 to n - 1 numbering: of layers 0, 1, 2 the first becomes 3, Sort gives 1, 2, 3
    // and Renumber makes that 0, 1, 2. Sort moves the elements, so the pointer must not be used
    // for this layer afterwards.
    layer->m_nZOrder = static_cast<int>(m_layers.size());
    Sort();
    Renumber();
    return true;
}

bool CImageLayerCtrl::Refresh()
{
    Sort();
    RebuildBuffer();
    update();
    return true;
}

void CImageLayerCtrl::SetBackground(BYTE useSystem, BYTE refresh)
{
    m_bUseSystemColor = useSystem;
    if (useSystem) {
        // Without a parent the previous answer stays, which is a dialog to begin with.
        if (QWidget* parent = parentWidget())
            m_bParentIsDialog = dynamic_cast<CDialog*>(parent) != nullptr;
        TakeSystemBackground();
    } else {
        m_crBackground = 0;
    }
    if (refresh) {
        Sort();
        if (RebuildBuffer())
            update();
    }
}

CImageLayer* CImageLayerCtrl::FindLayer(int id)
{
    const auto it =
        std::find_if(m_layers.begin(), m_layers.end(), [id](const CImageLayer& l) { return l.m_nID == id; });
    return it == m_layers.end() ? nullptr : &*it;
}

void CImageLayerCtrl::Sort()
{
    // Stable, so layers with equal z orders keep their present order.
    std::stable_sort(m_layers.begin(), m_layers.end(),
                     [](const CImageLayer& a, const CImageLayer& b) { return a.m_nZOrder < b.m_nZOrder; });
}

void CImageLayerCtrl::Renumber()
{
    // Numbers follow the vector's order alone, so a z order that was just changed counts only if
    // Sort ran first.
    for (size_t i = 0; i < m_layers.size(); ++i)
        m_layers[i].m_nZOrder = static_cast<int>(i);
}

void CImageLayerCtrl::TakeSystemBackground()
{
    m_crBackground = GetSysColor(m_bParentIsDialog ? COLOR_BTNFACE : COLOR_WINDOW);
}

bool CImageLayerCtrl::RebuildBuffer()
{
    const QSize client = size();
    // At least 1 x 1, because an image without width or height is null and cannot be painted on.
    m_backBuffer = QImage(std::max(client.width(), 1), std::max(client.height(), 1), QImage::Format_RGB32);
    m_backBuffer.fill(
        QColor(GetRValue(m_crBackground), GetGValue(m_crBackground), GetBValue(m_crBackground)));
    for (CImageLayer& layer : m_layers)
        if (layer.m_bVisible)
            DrawLayer(layer);
    return true;
}

void CImageLayerCtrl::DrawLayer(CImageLayer& layer)
{
    QImage picture = ImageFromBitmap(static_cast<HBITMAP>(layer.GetBitmap().GetSafeHandle()));
    if (picture.isNull())
        return;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const int x = layer.m_ptPosition.x;
    const int y = layer.m_ptPosition.y;
    if (!layer.m_bTransparent) {
        QPainter painter(&m_backBuffer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(x, y, picture);
        return;
    }

    // Read before any stretching, so the key pixel is counted in the bitmap's own pixels. The
    // colour found is stored in the layer; a position outside the bitmap leaves m_crKey as it was.
    const POINT key = layer.m_ptKeyPixel;
    if (key.x != -1 && picture.rect().contains(key.x, key.y))
        layer.m_crKey = ColorOf(picture.pixel(key.x, key.y));
    // The layer is laid over its dimension's rectangle, stretched to the nearest pixel.
    const CSize dimension = layer.GetBitmapDimension();
    if (dimension.cx <= 0 || dimension.cy <= 0)
        return;
    // Nearest-pixel scaling blends no colours, so key pixels still match exactly.
    if (picture.size() != QSize(dimension.cx, dimension.cy))
        picture = picture.scaled(dimension.cx, dimension.cy, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRgb keyRgb = RgbOf(layer.m_crKey);
    // Clipping keeps both rows in range: at x = -10 a layer 40 wide covers columns 0 to 29 and is
    // read from its pixel 10 on. A layer wholly outside gives an empty rectangle and no pass.
    const QRect target = QRect(x, y, dimension.cx, dimension.cy).intersected(m_backBuffer.rect());
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(row - y));
        auto* out = reinterpret_cast<QRgb*>(m_backBuffer.scanLine(row));
        for (int col = target.left(); col <= target.right(); ++col) {
            const QRgb pixel = in[col - x];
            if ((pixel & kRgbMask) != keyRgb)
                out[col] = pixel;
        }
    }
}

void CImageLayerCtrl::RebuildOnClick()
{
    if (m_layers.empty())
        return;
    Sort();
    RebuildBuffer();
    update();
}

void CImageLayerCtrl::paintEvent(QPaintEvent*)
{
    if (m_backBuffer.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_backBuffer);
}

LRESULT CImageLayerCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        RebuildOnClick();
        break;
    case WM_SYSCOLORCHANGE: {
        const LRESULT result = CStatic::WindowProc(message, wParam, lParam);
        if (m_bUseSystemColor) {
            // The colour is taken before the rebuild because RebuildBuffer fills with the stored
            // one.
            TakeSystemBackground();
            Sort();
            RebuildBuffer();
            update();
        }
        return result;
    }
    default:
        break;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}
