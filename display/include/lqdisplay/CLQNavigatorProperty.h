#pragma once
// Settings of the overview navigator: its frame colour. Stored as the child "Navigator Property".

#include <lqdisplay/lqdisplay_export.h>

#include <win32/Types.h>

class CLQArchiveElement;

class LQDISPLAY_EXPORT CLQNavigatorProperty
{
public:
    CLQNavigatorProperty() { Initialize(); }
    CLQNavigatorProperty(const CLQNavigatorProperty& other) = default;
    virtual ~CLQNavigatorProperty() = default;

    virtual void Initialize();
    virtual void RemoveAll() {}
    // 0 when the child is absent.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    virtual const CLQNavigatorProperty& operator=(const CLQNavigatorProperty& other);
    virtual int operator==(const CLQNavigatorProperty& other) const;
    virtual int operator!=(const CLQNavigatorProperty& other) const { return !(*this == other); }
    virtual CLQNavigatorProperty* GetClone();

    // Also sets the default-border flag: 1 when the colour is the default border colour.
    void SetBorderColor(COLORREF v);
    COLORREF GetBorderColor() const { return m_borderColor; }
    void SetDefaultBorder(int v) { m_defaultBorder = v; }
    int IsDefaultBorder() const { return m_defaultBorder; }
    void SetDefaultBorderColor(COLORREF v) { m_defaultBorderColor = v; }
    COLORREF GetDefaultBorderColor() const { return m_defaultBorderColor; }

private:
    COLORREF m_borderColor = 255;
    int m_defaultBorder = 1;
    COLORREF m_defaultBorderColor = 255;
};
