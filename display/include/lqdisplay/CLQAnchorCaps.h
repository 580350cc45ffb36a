#pragma once
// The custom line caps of the arrow styles: each builds one GDI+ cap of its size (in cap units, which
// scale with the pen width) and deletes it with itself. A pen copies the cap it is given.

#include <lqdisplay/lqdisplay_export.h>

#include <gdi/GdiplusLineCaps.h>

class LQDISPLAY_EXPORT CLQAnchorCapBase
{
public:
    virtual ~CLQAnchorCapBase();
    CLQAnchorCapBase(const CLQAnchorCapBase&) = delete;
    CLQAnchorCapBase& operator=(const CLQAnchorCapBase&) = delete;
    Gdiplus::CustomLineCap* GetCap() const { return m_cap; }

protected:
    explicit CLQAnchorCapBase(Gdiplus::CustomLineCap* cap) : m_cap(cap) {}

private:
    Gdiplus::CustomLineCap* m_cap;
};

// Filled arrow head (a GDI+ adjustable arrow cap).
class LQDISPLAY_EXPORT CLQArrowAnchorCap : public CLQAnchorCapBase
{
public:
    explicit CLQArrowAnchorCap(float width = 4.0f, float height = 4.0f);
};

// Open arrow head with the triangle base cap.
class LQDISPLAY_EXPORT CLQArrowAnchorNFCap : public CLQAnchorCapBase
{
public:
    explicit CLQArrowAnchorNFCap(float width = 6.0f, float height = 6.0f);
};

class LQDISPLAY_EXPORT CLQSquareAnchorCap : public CLQAnchorCapBase
{
public:
    explicit CLQSquareAnchorCap(float width = 4.5f, float height = 4.5f);
};

class LQDISPLAY_EXPORT CLQRoundAnchorCap : public CLQAnchorCapBase
{
public:
    explicit CLQRoundAnchorCap(float width = 5.0f, float height = 5.0f);
};

class LQDISPLAY_EXPORT CLQDiamondAnchorCap : public CLQAnchorCapBase
{
public:
    explicit CLQDiamondAnchorCap(float width = 5.0f, float height = 5.0f);
};

// Two strokes forming an open V back from the line end.
class LQDISPLAY_EXPORT CLQArrowLineCap : public CLQAnchorCapBase
{
public:
    explicit CLQArrowLineCap(float width = 5.0f, float height = 5.0f);
};
