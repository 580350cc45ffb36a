/*
 * Keeps a drawing as a flat list of codes and text values, which tests can join and damage freely
 * before it becomes bytes. Entity helpers give fragments, operator+ joins them, GEDXFTestFile
 * wraps them in sections, and a writer comes last. The structure is not checked, so a wrong count
 * or a missing ENDBLK reaches the bytes as written.
 */
#pragma once
// Small DXF drawings for the import tests: records written as ASCII group-code and value lines, and the
// same records in the binary form (8-bit group codes).

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

struct GEDXFTestRecord
{
    // The binary writer stores a single byte, so codes meant for it must stay within 0 to 255.
    int code;
    std::string value;
};
using GEDXFTestRecords = std::vector<GEDXFTestRecord>;

// An ENTITIES section (and a BLOCKS section before it when given) and EOF.
inline GEDXFTestRecords GEDXFTestFile(const GEDXFTestRecords& entities, const GEDXFTestRecords& blocks = {})
{
    GEDXFTestRecords all;
    auto section = [&all](const char* name, const GEDXFTestRecords& body) {
        all.push_back({0, "SECTION"});
        all.push_back({2, name});
        all.insert(all.end(), body.begin(), body.end());
        all.push_back({0, "ENDSEC"});
    };
    // An empty list writes no BLOCKS section at all.
    if (!blocks.empty())
        section("BLOCKS", blocks);
    section("ENTITIES", entities);
    all.push_back({0, "EOF"});
    return all;
}

inline std::string GEDXFTestAscii(const GEDXFTestRecords& records)
{
    std::string out;
    for (const GEDXFTestRecord& r : records)
        out += std::to_string(r.code) + "\n" + r.value + "\n";
    return out;
}

// Binary: doubles for 10-59, 16-bit integers for 60-79, 32-bit for 90-99, strings otherwise.
inline std::string GEDXFTestBinary(const GEDXFTestRecords& records)
{
    // The 21 bytes are 18 characters of text, CR, LF and 0x1A; the zero byte added next makes 22.
    std::string out("AutoCAD Binary DXF\r\n\x1a", 21);
    out.push_back('\0');
    for (const GEDXFTestRecord& r : records) {
        out.push_back(static_cast<char>(r.code));
        if (r.code >= 10 && r.code <= 59) {
            const double v = r.value == "nan" ? std::nan("") : std::stod(r.value);
            out.append(reinterpret_cast<const char*>(&v), 8);
        } else if (r.code >= 60 && r.code <= 79) {
            // The cast narrows silently: 70000 would become 4464, so an out-of-range value has to
            // go through the ASCII writer.
            const int16_t v = static_cast<int16_t>(std::stoi(r.value));
            out.append(reinterpret_cast<const char*>(&v), 2);
        } else if (r.code >= 90 && r.code <= 99) {
            const int32_t v = static_cast<int32_t>(std::stol(r.value));
            out.append(reinterpret_cast<const char*>(&v), 4);
        } else {
            out += r.value;
            out.push_back('\0');
        }
    }
    return out;
}

inline GEDXFTestRecords GEDXFTestPoint(double x, double y)
{
    // std::to_string writes six decimals, so 5 becomes "5.000000" and finer digits are lost.
    return {{0, "POINT"}, {8, "0"}, {10, std::to_string(x)}, {20, std::to_string(y)}, {30, "0"}};
}

inline GEDXFTestRecords GEDXFTestLine(double x0, double y0, double x1, double y1)
{
    return {{0, "LINE"},
            {8, "0"},
            {10, std::to_string(x0)},
            {20, std::to_string(y0)},
            {30, "0"},
            {11, std::to_string(x1)},
            {21, std::to_string(y1)},
            {31, "0"}};
}

inline GEDXFTestRecords operator+(GEDXFTestRecords a, const GEDXFTestRecords& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
