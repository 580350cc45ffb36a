#pragma once
// Snap-to-edge: moves a clicked point to the strongest edge near it, and tells whether an edge lies at a
// point. The source, mask and rectangle are borrowed (in the system: the image tracker's gray image, AOI mask
// and AOI rectangle) and must outlive the searches. Coordinates are image pixels, y down from the top row.

#include <lqip/lqip_export.h>

#include <lqip/CLQEdgeManagerInfo.h>
#include <lqdata/CLQGImage.h>
#include <lqdata/LQPoint.h>

class CRect;

class LQIP_EXPORT CLQEdgeManager
{
public:
    CLQEdgeManager();
    CLQEdgeManager(const CLQEdgeManager& other);
    CLQEdgeManager& operator=(const CLQEdgeManager& other);
    ~CLQEdgeManager();

    // Stores the three pointers; nothing is copied.
    void SetImage(CLQGImage* source, CLQGImage* mask, CRect* rect);
    CLQGImage* GetImage() const { return m_source; }
    // The filter response of the last search, the source's size and model.
    CLQGImage& GetEdgeImage() { return m_edge; }

    void SetDefaultInfo(CLQEdgeManagerInfo* info);
    CLQEdgeManagerInfo GetDefaultInfo() const { return m_defaultInfo; }

    // Refreshes the process-wide tracker over the 40 x 40 window centred on the point, filters it
    // (maximum absolute difference, then a 5 x 5 mean), zeroes responses not above the threshold and, when
    // binarize is nonzero, thins the result. 1 when the response at the point is nonzero; 0 also when the
    // window does not lie inside the source.
    int CheckEdge(LQPoint point, int threshold, int binarize);
    // The pixel of the strongest maximum-absolute-difference response inside the search range (the
    // nearest to the point on a tie, then the first row by row), or the point itself when there is no
    // usable source, mask or rectangle, or the strongest response is below 5. Writes the clamped search
    // square into the rectangle and the search shape into the mask. A null info means the defaults.
    LQPoint GetMaxEdgePoint(LQPoint point, CLQEdgeManagerInfo* info);

private:
    // The edge image follows the source's size and model, so a live image of another size never runs
    // through a stale buffer.
    void fitEdgeImage();

    CLQEdgeManagerInfo m_defaultInfo;
    CLQGImage* m_source = nullptr;
    CLQGImage m_edge;
    CLQGImage* m_mask = nullptr;
    CRect* m_rect = nullptr;
};
