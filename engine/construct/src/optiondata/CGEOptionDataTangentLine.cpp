/*
 * Reuses the intersect-point defaults under another option type, which must be set last because
 * the base Initialize sets its own.
 */
#include <gaugeengine/CGEOptionDataTangentLine.h>

CGEOptionDataTangentLine::CGEOptionDataTangentLine() { CGEOptionDataTangentLine::Initialize(); }

void CGEOptionDataTangentLine::Initialize()
{
    CGEOptionDataIntersectPoint::Initialize();
    SetOptionType(GEOPTION_TANGENT_LINE);
}
