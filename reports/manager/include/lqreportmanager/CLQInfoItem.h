#pragma once
// One user-data row of a report setting: name, contents, visible flag, type and the cell it goes to.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/LQInfoItemType.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class LQREPORTMANAGER_EXPORT CLQInfoItem
{
public:
    CLQInfoItem() = default;
    CLQInfoItem(const CLQInfoItem& other) = default;
    virtual ~CLQInfoItem() = default;

    virtual CLQInfoItem& operator=(const CLQInfoItem& other);
    // All six members, texts case-sensitively.
    virtual bool operator==(const CLQInfoItem& other) const;
    virtual bool operator!=(const CLQInfoItem& other) const { return !(*this == other); }
    // The six keys on `element`; a missing key keeps the member. A date row then shows today's local date
    // ("%Y.%m.%d"). Contents are kept exactly as stored. Both return 1 (0 for a null element).
    virtual int Read(const CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element) const;

    // The keyword of a row type in report files: "DATE", "USER_DEFINE", or "TEXT" for any other value.
    static CString GetInfoItemTypeString(LQInfoItemType type);

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    CString GetContents() const { return m_strContents; }
    void SetContents(const CString& contents) { m_strContents = contents; }
    int IsVisible() const { return m_nVisible; }
    void SetVisible(int visible) { m_nVisible = visible; }
    LQInfoItemType GetType() const { return m_nType; }
    void SetType(LQInfoItemType type) { m_nType = type; }
    // Column letters and row number of the cell, as texts.
    CString GetColumnPos() const { return m_strColumnPos; }
    void SetColumnPos(const CString& column) { m_strColumnPos = column; }
    CString GetRowPos() const { return m_strRowPos; }
    void SetRowPos(const CString& row) { m_strRowPos = row; }

private:
    CString m_strName;
    CString m_strContents;
    int m_nVisible = 0;
    LQInfoItemType m_nType = 0;
    CString m_strColumnPos;
    CString m_strRowPos;
};
