#include <lqdata/CLQGDIPlus.h>

#include <gdi/GdiplusStartup.h>

CLQGDIPlus::CLQGDIPlus()
{
    Gdiplus::GdiplusStartupInput input; // version 1, no callback, background thread and codecs on
    Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
}

CLQGDIPlus::~CLQGDIPlus() { Gdiplus::GdiplusShutdown(m_token); }

CLQGDIPlus& CLQGDIPlus::operator=(const CLQGDIPlus& other)
{
    m_token = other.m_token;
    return *this;
}
