/*
 * Copies one segment's outline, mirrored on request as 48 - x and 82 - y, so y = 13 becomes 69.
 */
#include <lquiex/CLQDigiSegment.h>

CLQDigiSegment::CLQDigiSegment(const Point* shape, int count, bool mirrorX, bool mirrorY) : m_count(count)
{
    m_points.reserve(count);
    m_types.reserve(count);
    for (int i = 0; i < count; ++i) {
        m_points.push_back(
            POINT{mirrorX ? 48 - shape[i].x : shape[i].x, mirrorY ? 82 - shape[i].y : shape[i].y});
        m_types.push_back(shape[i].kind);
    }
}
