#pragma once
// Holds a reference to a GDI region it does not own.

#include <lqdata/lqdata_export.h>

class CRgn;

class LQDATA_EXPORT CLQRgnUtility
{
public:
    CLQRgnUtility() = default;
    explicit CLQRgnUtility(CRgn* region) : m_region(region) {}
    CLQRgnUtility(const CLQRgnUtility&) = default;
    CLQRgnUtility& operator=(const CLQRgnUtility&) = default;
    virtual ~CLQRgnUtility() = default;

    void SetRgn(CRgn* region) { m_region = region; }
    CRgn* GetRgn() const { return m_region; }

private:
    CRgn* m_region = nullptr;
};
