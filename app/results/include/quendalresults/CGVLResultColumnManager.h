#pragma once
// The columns of the result windows, read from "gvlResultColumn.pff" in the document "Config/" folder
// at start-up and written back whole at shutdown. A record is owned by the manager; callers never free it.

#include <quendalresults/CGVLResultColumn.h>
#include <quendalresults/GVLResultColumnIDs.h>

#include <memory>
#include <vector>

class CGVLResultColumnManager
{
public:
    using ColumnList = std::vector<std::unique_ptr<CGVLResultColumn>>;

    CGVLResultColumnManager() = default;
    CGVLResultColumnManager(const CGVLResultColumnManager&) = delete;
    CGVLResultColumnManager& operator=(const CGVLResultColumnManager&) = delete;

    // First record with that id in list order, or null.
    CGVLResultColumn* Find(const CLQGUID& id) const;
    // Null for a position at or past the count (or negative).
    CGVLResultColumn* GetAt(int position) const;
    int GetCount() const { return static_cast<int>(m_columns.size()); }
    CGVLResultColumn* FindByIndex(int index) const;
    // -1 for an empty list.
    int GetMaxIndex() const;
    // The Index of the column with that id, -1 when there is none.
    int GetColumnIndex(const CLQGUID& id) const;
    static bool IsFixedColumn(const CLQGUID& id);
    int GetResultColumnCount() const;
    // Appends {id, GetMaxIndex() + 1, name, width, shown, alignment 4}.
    CGVLResultColumn* AddColumn(const CLQGUID& id, const CString& name, int width);
    // The four fixed columns only (captions 420 to 423 of the current language).
    void SetDefault();
    // The file: 1 when read; 0 for a missing, damaged (kept as "<path>.damaged") or foreign file, a
    // version below 1, no "Result Columns" (the list untouched) or an empty one (the list then empty).
    int Read();
    int Read(const CString& path);
    // Writes the file (temporary file, then renamed over the old one, so a failed write leaves the old
    // file whole); the archive write's result: 1 written, 0 failed.
    int Write();
    int Write(const CString& path);
    // The records of `to` become clones of those of `from`.
    static void CopyFrom(ColumnList& to, const ColumnList& from);

    ColumnList& GetColumns() { return m_columns; }
    static CString GetFilePath();

private:
    ColumnList m_columns;
};

CGVLResultColumnManager& GetGVLResultColumnManager();
