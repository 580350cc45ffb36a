#pragma once
// The bounded screen a DXF drawing passes before dime reads it. The drawing is outside input: the
// screen accepts only a well-formed stream of group codes and values in the ASCII or the binary form dime
// reads, within the bounds below, and hands dime a plain ASCII copy of what the import uses: the BLOCKS and
// ENTITIES sections with their POINT, LINE, CIRCLE, ARC, LWPOLYLINE, POLYLINE (VERTEX, SEQEND),
// ELLIPSE, INSERT, BLOCK and ENDBLK entities, every number finite and short, every LWPOLYLINE's count the
// vertices it really has, every POLYLINE ended by a SEQEND and every block by an ENDBLK.

#include <gaugeengine/gaugeengine_export.h>

#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t kGEDXFMaxBytes = std::size_t(64) << 20;
// With inserts and their rows and columns expanded, depth kGEDXFMaxInsertDepth at most, cycles cut.
constexpr long kGEDXFMaxEntities = 20000;
constexpr long kGEDXFMaxPoints = 200000;
constexpr int kGEDXFMaxInsertDepth = 8;

// True with the copy for dime in `out` when the bytes pass; false (out empty) for a refused drawing.
GAUGEENGINE_EXPORT bool GEScreenDXF(std::string_view bytes, std::string& out);

// The points an entity kind adds to the bound (a LWPOLYLINE adds its vertex count, an INSERT nothing).
long GEDXFEntityPoints(std::string_view kind);
