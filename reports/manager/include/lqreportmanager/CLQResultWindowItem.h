#pragma once
// One result column offered to an Excel grid: id, name, index, whether it is sent, and its cell.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class LQREPORTMANAGER_EXPORT CLQResultWindowItem
{
public:
    CLQResultWindowItem() = default;
    CLQResultWindowItem(const CLQResultWindowItem& other) = default;
    CLQResultWindowItem& operator=(const CLQResultWindowItem& other) = default;
    virtual ~CLQResultWindowItem() = default;

    // The five keys on `element`; a missing key keeps the member. 1 (0 for a null element).
    virtual int Read(const CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element) const;

    const CLQGUID& GetItemID() const { return m_ID; }
    void SetItemID(const CLQGUID& id) { m_ID = id; }
    CString GetItemName() const { return m_strName; }
    void SetItemName(const CString& name) { m_strName = name; }
    int GetItemIndex() const { return m_nIndex; }
    void SetItemIndex(int index) { m_nIndex = index; }
    int IsSend() const { return m_bSend; }
    void SetSend(int send) { m_bSend = send; }
    CString GetCellPos() const { return m_strCellPos; }
    void SetCellPos(const CString& cell) { m_strCellPos = cell; }

    bool operator==(const CLQResultWindowItem& other) const
    {
        return m_ID == other.m_ID && m_strName == other.m_strName && m_nIndex == other.m_nIndex &&
               m_bSend == other.m_bSend && m_strCellPos == other.m_strCellPos;
    }

private:
    CLQGUID m_ID;
    CString m_strName;
    int m_nIndex = -1;
    int m_bSend = 0;
    CString m_strCellPos;
};
