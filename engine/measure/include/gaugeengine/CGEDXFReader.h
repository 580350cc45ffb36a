#pragma once
// The DXF drawing import: every supported entity of a drawing becomes a measurement on the live image.
// For each entity the reader activates the measure program of the matching measure tool and places
// click points at the entity's defining points (the drawing's millimetres turned by the import angle and
// mapped into image pixels through the active calibration, relative to the cross-hair pixel and the
// active stage position, taken from the stage's output unit into millimetres); the click inputs hand
// them to the program as clicked points would. Then it computes the drawing's pixel extents and draws a
// 263 x 131 black-on-white thumbnail, which it sends to the import dialog (WM_COPYDATA with
// GEDXFPreviewData).
//
// The drawing is outside input: a bounded screen refuses a damaged or oversized file before dime reads
// it, and entities with non-finite or absurd coordinates (beyond 1e7 pixels), a radius of 0 or less or an
// ellipse ratio outside (0, 1] are skipped. One process-wide reader (GetGEDXFReader); UI thread only.

#include <gaugeengine/gaugeengine_export.h>

#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>
#include <mfc/CString.h>

#include <memory>
#include <string_view>
#include <vector>

class CDialog;
class CGEInputObjectManager;
class dimeModel;
struct GEDXFEntity;

// What the thumbnail message points at (COPYDATASTRUCT lpData, cbData its size); the reader owns all
// three, the receiver uses them during the call only.
struct GEDXFPreviewData
{
    CDC* dc;         // the memory DC, the thumbnail selected into it
    CBitmap* bitmap; // the thumbnail
    RECT* extents;   // the drawing's pixel extents
};

constexpr int GEDXF_THUMBNAIL_WIDTH = 263;
constexpr int GEDXF_THUMBNAIL_HEIGHT = 131;

class GAUGEENGINE_EXPORT CGEDXFReader
{
public:
    CGEDXFReader();
    CGEDXFReader(const CGEDXFReader&) = delete;
    CGEDXFReader& operator=(const CGEDXFReader&) = delete;
    virtual ~CGEDXFReader();

    // Imports the file into `target` (placing click inputs), computes the extents and sends the thumbnail
    // to the dialog's window (none without a dialog or a handle). `dc` may be null (the screen). 1 when
    // the file was read; 0 when it cannot be opened or is refused, or when no calibration is active, and
    // then nothing is placed.
    int Read(CString path, CDialog* dialog, CDC* dc, double angle, CGEInputObjectManager* target);
    // The same for the bytes of a drawing.
    int ReadBytes(std::string_view bytes, CDialog* dialog, CDC* dc, double angle,
                  CGEInputObjectManager* target);

    // 1 when the file is a drawing Read would take (within the size bound, screened and parsed); nothing
    // is placed and no calibration is needed.
    static int CanRead(CString path);
    // Grows the extents of the context's reader to hold the pixel point (truncated toward zero); the
    // first point after a reset sets them.
    static void UpdateExtents(void* context, const LQPointF& point);
    // The three passes over the drawing's entities; each answers true so the traversal goes on.
    static bool ImportEntity(const GEDXFEntity& entity, void* context);
    static bool AddEntityExtents(const GEDXFEntity& entity, void* context);
    static bool DrawEntityPreview(const GEDXFEntity& entity, void* context);

    double GetAngle() const { return m_angle; }
    const RECT& GetExtents() const { return m_extents; }
    // The thumbnail of the last Read, kept until the next one (no bitmap before the first).
    CBitmap& GetThumbnail() { return m_thumbnail; }

private:
    struct Context
    {
        CGEInputObjectManager* target = nullptr;
        CGEDXFReader* reader = nullptr;
    };
    struct ModelDeleter
    {
        void operator()(dimeModel* model) const;
    };
    // Screens and parses the bytes into the flattened entities and the model: false when refused.
    static bool Parse(std::string_view bytes, std::vector<GEDXFEntity>& entities,
                      std::unique_ptr<dimeModel, ModelDeleter>& model);
    void Draw(const GEDXFEntity& entity);
    void Import(const GEDXFEntity& entity);
    void Extents(const GEDXFEntity& entity);
    void PlacePoints(const LQPointF* points, int count);
    // The bitmap position of a pixel point with the current scale and offsets.
    POINT ToThumbnail(const LQPointF& pixel) const;

    double m_angle = 0.0;
    std::unique_ptr<dimeModel, ModelDeleter> m_model;
    Context m_context;
    BYTE m_inPolyline = 0;
    BYTE m_firstVertex = 0;
    BYTE m_closed = 0;
    LQPointF m_firstVertexPoint;
    RECT m_extents{0, 0, 0, 0};
    bool m_extentsEmpty = true;
    CDC m_memDC;
    CBitmap m_thumbnail;
    HGDIOBJ m_previousBitmap = nullptr;
};

// The process-wide reader, constructed when the engine loads; callers never free it.
GAUGEENGINE_EXPORT CGEDXFReader& GetGEDXFReader();
