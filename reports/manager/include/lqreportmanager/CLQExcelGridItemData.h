#pragma once
// One mapped cell of an Excel grid model: name, cell, data type, and the id and index of the result it
// shows. Copy construction copies all five; assignment copies name, cell and data type only and keeps the
// target's id and index.

#include <lqreportmanager/lqreportmanager_export.h>

#include <lqreportmanager/LQReportTypes.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>

class CLQArchiveElement;

class LQREPORTMANAGER_EXPORT CLQExcelGridItemData
{
public:
    CLQExcelGridItemData() = default;
    CLQExcelGridItemData(const CLQExcelGridItemData& other) = default;
    CLQExcelGridItemData& operator=(const CLQExcelGridItemData& other)
    {
        m_strName = other.m_strName;
        m_strCellPos = other.m_strCellPos;
        m_nDataType = other.m_nDataType;
        return *this;
    }
    virtual ~CLQExcelGridItemData() = default;

    // The five keys on `element`; a missing key keeps the member. 1 (0 for a null element).
    virtual int Read(const CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element) const;

    CString GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    CString GetCellPos() const { return m_strCellPos; }
    void SetCellPos(const CString& cell) { m_strCellPos = cell; }
    LQExcelGridItemDataType GetDataType() const { return m_nDataType; }
    void SetDataType(LQExcelGridItemDataType type) { m_nDataType = type; }
    const CLQGUID& GetCellID() const { return m_ID; }
    void SetCellID(const CLQGUID& id) { m_ID = id; }
    int GetCellIndex() const { return m_nIndex; }
    void SetCellIndex(int index) { m_nIndex = index; }

private:
    CString m_strName;
    CString m_strCellPos;
    LQExcelGridItemDataType m_nDataType = 0;
    CLQGUID m_ID;
    int m_nIndex = -1;
};
