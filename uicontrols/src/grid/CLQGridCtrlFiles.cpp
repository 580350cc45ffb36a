#include <lquiex/CLQGridCtrl.h>

#include <lquiex/CLQGridCell.h>

#include "GridStream.h"

#include <lqbase/CLQFile.h>
#include <lqdata/CLQArchiveElement.h>

#include <mfc/CDC.h>
#include <mfcwnd/MessageBox.h>

#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr float kFileVersion = 1.4f;
constexpr float kOldestVersion = 1.2f;
const char kFileHeader[] = "LQ GRID FILE";

// Far beyond any grid a person keeps, and small enough that a forged count cannot exhaust memory: a text
// or an archive names its cells without spending bytes on each, and a cell takes about 200 bytes.
constexpr long long kMaxLines = 1 << 20;
constexpr long long kMaxCells = 1 << 20;
// The class word and the shortest cell record after it (base fields, merge range, measure identifier
// and count).
constexpr long long kMinCellBytes = 4 + 7 * 4 + 4 * 4 + 16 + 4;

// The archive keys of settings words 11 to 36.
const char* const kFlagKeys[] = {"Vritual Mode",
                                 "Grid Lines",
                                 "Editable",
                                 "Modified",
                                 "Allow Drag and Drop",
                                 "List Mode",
                                 "Single Row Selection",
                                 "Single col Selection",
                                 "Allow Draw",
                                 "Enable Selection",
                                 "Fixed Row Selection",
                                 "Fixed Col Selection",
                                 "Soft on Click",
                                 "Handle Tab Key",
                                 "Doubel Buffer",
                                 "Title Tip",
                                 "Bar State",
                                 "Wsisyg Print",
                                 "Hidden Col Unhide",
                                 "Hidden Row unhide",
                                 "Allow Col Hide",
                                 "Allow Row Hide",
                                 "Auto Size Skip Col Hrd",
                                 "Track Focus Cell",
                                 "Frame Focus",
                                 "Auto Size Column Style"};
constexpr int kFirstFlagWord = 10;

// The cell classes a configuration record's first word names.
const char* const kCellClasses[] = {"CLQGridCellNumeric",  "CLQGridCell",      "CLQGridCellURL",
                                    "CLQGridCellDateTime", "CLQGridCellCombo", "CLQGridCellCheckCombo"};

bool countsSane(long long rows, long long cols, long long fixedRows, long long fixedCols)
{
    return rows >= 0 && cols >= 0 && rows <= kMaxLines && cols <= kMaxLines && rows * cols <= kMaxCells &&
           fixedRows >= 0 && fixedCols >= 0 && fixedRows <= rows && fixedCols <= cols;
}

enum class FileRead
{
    Done,
    NotOpened,
    Failed
};

// The whole file; the grid is changed only after all of it was read.
FileRead readFile(const char* path, std::string& bytes)
{
    FILE* stream = path ? CLQFile::Open(path, 0, 1) : nullptr;
    if (!stream)
        return FileRead::NotOpened;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(stream) != 0;
    CLQFile::Close(stream);
    return failed ? FileRead::Failed : FileRead::Done;
}

void tellFileError(const char* path, int error)
{
    CString text;
    text.Format("%s\n%s", path ? path : "", std::strerror(error));
    ::AfxMessageBox(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// A grid as read from a file or element, owning its cells until the grid takes them.
struct CLQGridCtrl::FileState
{
    int rows = 0;
    int fixedRows = 0;
    int cols = 0;
    int fixedCols = 0;
    std::vector<std::unique_ptr<CLQGridRow>> cells;
    std::array<std::int32_t, kSettingsWords> words{};
    std::vector<UINT> heights;
    std::vector<UINT> widths;

    FileState() = default;
    FileState(const FileState&) = delete;
    FileState& operator=(const FileState&) = delete;
    ~FileState()
    {
        for (auto& row : cells)
            if (row)
                for (CLQGridCellBase* cell : *row)
                    delete cell;
    }
};

std::array<std::int32_t, CLQGridCtrl::kSettingsWords> CLQGridCtrl::GetSettingsWords() const
{
    const auto w = [](auto v) { return static_cast<std::int32_t>(v); };
    return {w(m_crReserved1),
            w(m_crReserved2),
            w(m_crGridBkColour),
            w(m_crGridLineColour),
            w(m_crWindowText),
            w(m_crWindowColour),
            w(m_cr3DFace),
            w(m_crShadow),
            w(m_crTTipBackClr),
            w(m_crTTipTextClr),
            w(m_bVirtualMode),
            w(m_nGridLines),
            w(m_bEditable),
            w(m_bModified),
            w(m_bAllowDragAndDrop),
            w(m_bListMode),
            w(m_bSingleRowSelection),
            w(m_bSingleColSelection),
            w(m_bAllowDraw),
            w(m_bEnableSelection),
            w(m_bFixedRowSelection),
            w(m_bFixedColumnSelection),
            w(m_bSortOnClick),
            w(m_bHandleTabKey),
            w(m_bDoubleBuffer),
            w(m_bTitleTips),
            w(m_nBarState),
            w(m_bWysiwygPrinting),
            w(m_bHiddenColUnhide),
            w(m_bHiddenRowUnhide),
            w(m_bAllowColHide),
            w(m_bAllowRowHide),
            w(m_bAutoSizeSkipColHdr),
            w(m_bTrackFocusCell),
            w(m_bFrameFocus),
            w(m_nAutoSizeColumnStyle)};
}

void CLQGridCtrl::SetSettingsWords(const std::array<std::int32_t, kSettingsWords>& w)
{
    COLORREF* colours[] = {&m_crReserved1,   &m_crReserved2,    &m_crGridBkColour, &m_crGridLineColour,
                           &m_crWindowText,  &m_crWindowColour, &m_cr3DFace,       &m_crShadow,
                           &m_crTTipBackClr, &m_crTTipTextClr};
    for (int i = 0; i < kFirstFlagWord; ++i)
        *colours[i] = static_cast<COLORREF>(w[static_cast<std::size_t>(i)]);
    int* flags[] = {
        &m_bVirtualMode,      &m_nGridLines,          &m_bEditable,           &m_bModified,
        &m_bAllowDragAndDrop, &m_bListMode,           &m_bSingleRowSelection, &m_bSingleColSelection,
        &m_bAllowDraw,        &m_bEnableSelection,    &m_bFixedRowSelection,  &m_bFixedColumnSelection,
        &m_bSortOnClick,      &m_bHandleTabKey,       &m_bDoubleBuffer,       &m_bTitleTips,
        &m_nBarState,         &m_bWysiwygPrinting,    &m_bHiddenColUnhide,    &m_bHiddenRowUnhide,
        &m_bAllowColHide,     &m_bAllowRowHide,       &m_bAutoSizeSkipColHdr, &m_bTrackFocusCell,
        &m_bFrameFocus,       &m_nAutoSizeColumnStyle};
    for (int i = kFirstFlagWord; i < kSettingsWords; ++i)
        *flags[i - kFirstFlagWord] = w[static_cast<std::size_t>(i)];
}

CLQGridCellBase* CLQGridCtrl::NewFileCell(int nRow, int nCol, int nFixedRows, int nFixedCols)
{
    CLQGridCellBase* cell = CreateCell(nRow, nCol);
    if (!cell)
        return nullptr;
    DWORD state = cell->GetState() & ~(GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL);
    if (nCol < nFixedCols)
        state |= GVIS_FIXED | GVIS_FIXEDCOL;
    if (nRow < nFixedRows)
        state |= GVIS_FIXED | GVIS_FIXEDROW;
    cell->SetState(state);
    return cell;
}

// ---- Configuration file ----------------------------------------------------------------------------

int CLQGridCtrl::SaveConfig(const char* path)
{
    if (!path)
        return 0;
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* stream = ::open_memstream(&buffer, &size);
    if (!stream)
        return 0;
    const int ok = CLQFile::PacketWrite(stream, CString(kFileHeader)) &&
                   lqgrid::WriteUInt32(stream, std::bit_cast<std::uint32_t>(kFileVersion)) &&
                   SaveConfig(stream, kFileVersion) && std::fflush(stream) == 0;
    std::fclose(stream);
    const std::string bytes(buffer ? buffer : "", size);
    std::free(buffer);
    return ok && win32::ReplaceFile(path, bytes) == ERROR_SUCCESS;
}

int CLQGridCtrl::SaveConfig(FILE* stream, float version)
{
    if (!stream)
        return 0;
    for (int count : {m_nRows, m_nFixedRows, m_nCols, m_nFixedCols})
        if (!lqgrid::WriteInt32(stream, count))
            return 0;
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col) {
            CLQGridCellBase* cell = GetCell(row, col);
            // A missing cell is stored as a fresh standard one, so the record count stays the counts'.
            CLQGridCell blank;
            if (!(cell ? cell : &blank)->SaveConfig(stream, version))
                return 0;
        }
    for (std::int32_t word : GetSettingsWords())
        if (!lqgrid::WriteInt32(stream, word))
            return 0;
    for (const std::vector<UINT>* sizes : {&m_arRowHeights, &m_arColWidths}) {
        if (!lqgrid::WriteInt32(stream, static_cast<std::int32_t>(sizes->size())))
            return 0;
        for (UINT size : *sizes)
            if (!lqgrid::WriteUInt32(stream, size))
                return 0;
    }
    return std::ferror(stream) ? 0 : 1;
}

int CLQGridCtrl::LoadConfig(const char* path)
{
    // Read from memory: the bounds checks ask for the bytes left at every record, which costs a file
    // stream a refill each time.
    std::string bytes;
    if (readFile(path, bytes) != FileRead::Done || bytes.empty())
        return 0;
    FILE* stream = ::fmemopen(bytes.data(), bytes.size(), "rb");
    if (!stream)
        return 0;
    CString header;
    std::uint32_t versionBits = 0;
    // The header text is not looked at: the version tells a grid file.
    int ok = lqgrid::ReadPacket(stream, header) && lqgrid::ReadUInt32(stream, versionBits);
    const float version = std::bit_cast<float>(versionBits);
    ok = ok && version >= kOldestVersion && LoadConfig(stream, version);
    std::fclose(stream);
    return ok;
}

int CLQGridCtrl::LoadConfig(FILE* stream, float version)
{
    FileState state;
    if (!ReadConfigStream(stream, version, state))
        return 0;
    TakeFileState(state);
    return 1;
}

int CLQGridCtrl::ReadConfigStream(FILE* stream, float version, FileState& state)
{
    std::int32_t counts[4] = {};
    for (std::int32_t& c : counts)
        if (!lqgrid::ReadInt32(stream, c))
            return 0;
    state.rows = counts[0];
    state.fixedRows = counts[1];
    state.cols = counts[2];
    state.fixedCols = counts[3];
    const long long cells = static_cast<long long>(state.rows) * state.cols;
    // Each row and column also has its size word, so the counts are bounded by the bytes left.
    if (!countsSane(state.rows, state.cols, state.fixedRows, state.fixedCols) ||
        !lqgrid::CountFits(stream, cells, kMinCellBytes) ||
        !lqgrid::CountFits(stream, static_cast<long long>(state.rows) + state.cols, 4))
        return 0;
    // Rows are made as their records arrive, so a stream that cannot tell its size costs no more memory
    // than it delivers.
    for (int row = 0; row < state.rows; ++row) {
        state.cells.push_back(std::make_unique<CLQGridRow>());
        CLQGridRow& cellsOfRow = *state.cells.back();
        cellsOfRow.reserve(static_cast<std::size_t>(state.cols));
        for (int col = 0; col < state.cols; ++col) {
            std::int32_t classCode = 0;
            if (!lqgrid::ReadInt32(stream, classCode))
                return 0;
            CLQGridCellBase* cell = nullptr;
            const CRuntimeClass* cls =
                classCode >= 0 && classCode < static_cast<std::int32_t>(std::size(kCellClasses))
                    ? CRuntimeClass::FromName(kCellClasses[classCode])
                    : nullptr;
            if (cls && cls->IsDerivedFrom(RUNTIME_CLASS(CLQGridCellBase))) {
                CObject* object = cls->CreateObject();
                cell = dynamic_cast<CLQGridCellBase*>(object);
                if (!cell)
                    delete object;
                else
                    cell->SetGrid(this);
            }
            if (!cell)
                cell = NewFileCell(row, col, state.fixedRows, state.fixedCols);
            if (!cell)
                return 0;
            cellsOfRow.push_back(cell);
            cell->SetCoords(row, col);
            if (!cell->LoadConfig(stream, version))
                return 0;
        }
    }
    for (std::int32_t& word : state.words)
        if (!lqgrid::ReadInt32(stream, word))
            return 0;
    for (auto [sizes, expected] :
         {std::pair{&state.heights, state.rows}, std::pair{&state.widths, state.cols}}) {
        std::int32_t n = 0;
        if (!lqgrid::ReadInt32(stream, n) || n != expected)
            return 0;
        sizes->reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) {
            std::uint32_t size = 0;
            if (!lqgrid::ReadUInt32(stream, size))
                return 0;
            sizes->push_back(size);
        }
    }
    return 1;
}

void CLQGridCtrl::TakeFileState(FileState& state)
{
    DeleteAllItems();
    SetSettingsWords(state.words);
    m_nRows = state.rows;
    m_nCols = state.cols;
    m_nFixedRows = state.fixedRows;
    m_nFixedCols = state.fixedCols;
    m_arRowHeights = std::move(state.heights);
    m_arColWidths = std::move(state.widths);
    if (m_bVirtualMode) {
        // A virtual grid stores no cells: the owner supplies them.
        state.cells.clear();
    } else {
        m_RowData = std::move(state.cells);
        for (int row = 0; row < m_nRows; ++row)
            for (int col = 0; col < m_nCols; ++col) {
                CLQGridCellBase* cell =
                    (*m_RowData[static_cast<std::size_t>(row)])[static_cast<std::size_t>(col)];
                cell->SetGrid(this);
                cell->SetCoords(row, col);
            }
    }
    state.cells.clear();
    m_idTopLeftCell.col = -1;
    ResetScrollBars();
    Refresh();
}

// ---- Archive element -------------------------------------------------------------------------------

int CLQGridCtrl::Write(CLQArchiveElement* element)
{
    if (!element)
        return 1;
    element->AddAttribute(CLQDataCell(m_nRows), "Row Count");
    element->AddAttribute(CLQDataCell(m_nCols), "Col Count");
    element->AddAttribute(CLQDataCell(m_nFixedRows), "Fixed Row Count");
    element->AddAttribute(CLQDataCell(m_nFixedCols), "Fixed Col Count");
    const auto words = GetSettingsWords();
    for (int i = kFirstFlagWord; i < kSettingsWords - 1; ++i)
        element->AddAttribute(CLQDataCell(static_cast<int>(words[static_cast<std::size_t>(i)])),
                              kFlagKeys[i - kFirstFlagWord]);
    element->AddAttribute(CLQDataCell(static_cast<unsigned int>(m_nAutoSizeColumnStyle)),
                          kFlagKeys[kSettingsWords - 1 - kFirstFlagWord]);
    if (CLQArchiveElement* items = element->AddChild("Excel Grid Cell Items")) {
        for (int row = 0; row < m_nRows; ++row)
            for (int col = 0; col < m_nCols; ++col)
                if (CLQGridCellBase* cell = GetCell(row, col)) {
                    CString name;
                    name.Format("%d_%d", row, col);
                    cell->Write(items->AddChild(name.GetString()));
                }
    }
    for (auto [name, sizes] :
         {std::pair{"Row Height", &m_arRowHeights}, std::pair{"Column Width", &m_arColWidths}})
        if (CLQArchiveElement* child = element->AddChild(name)) {
            for (std::size_t i = 0; i < sizes->size(); ++i) {
                CString key;
                key.Format("%zu", i);
                child->AddAttribute(CLQDataCell(static_cast<int>((*sizes)[i])), key.GetString());
            }
        }
    return 1;
}

int CLQGridCtrl::Read(CLQArchiveElement* element)
{
    FileState state;
    if (!ReadArchive(element, state))
        return 0;
    TakeFileState(state);
    return 1;
}

int CLQGridCtrl::ReadArchive(CLQArchiveElement* element, FileState& state)
{
    if (!element)
        return 0;
    int counts[4] = {-1, -1, -1, -1};
    const char* keys[] = {"Row Count", "Col Count", "Fixed Row Count", "Fixed Col Count"};
    for (int i = 0; i < 4; ++i)
        lqgrid::ReadAttribute(element, keys[i], counts[i]);
    state.rows = counts[0];
    state.cols = counts[1];
    state.fixedRows = counts[2];
    state.fixedCols = counts[3];
    if (!countsSane(state.rows, state.cols, state.fixedRows, state.fixedCols))
        return 0;
    CLQArchiveElement* items = element->GetChild("Excel Grid Cell Items");
    // The records by name, found once: looking each cell up among all of them is quadratic in the cells.
    std::unordered_map<std::string, CLQArchiveElement*> records;
    if (items) {
        records.reserve(static_cast<std::size_t>(items->GetChildCount()));
        for (int i = 0; i < items->GetChildCount(); ++i) {
            CLQArchiveElement* record = items->GetChild(i);
            records.try_emplace(record->GetName().str(), record); // the first of a name
        }
    }
    std::string name;
    for (int row = 0; row < state.rows; ++row) {
        state.cells.push_back(std::make_unique<CLQGridRow>());
        for (int col = 0; col < state.cols; ++col) {
            CLQGridCellBase* cell = nullptr;
            if (items) {
                // Whatever class a cell was written from, it comes back as a standard cell.
                cell = new CLQGridCell;
                cell->SetGrid(this);
                cell->SetCoords(row, col);
                state.cells.back()->push_back(cell);
                name = std::to_string(row);
                name += '_';
                name += std::to_string(col);
                if (const auto found = records.find(name); found != records.end())
                    cell->Read(found->second);
            } else {
                cell = NewFileCell(row, col, state.fixedRows, state.fixedCols);
                if (!cell)
                    return 0;
                state.cells.back()->push_back(cell);
            }
        }
    }
    state.words = GetSettingsWords();
    for (int i = kFirstFlagWord; i < kSettingsWords; ++i) {
        int value = state.words[static_cast<std::size_t>(i)];
        lqgrid::ReadAttribute(element, kFlagKeys[i - kFirstFlagWord], value);
        state.words[static_cast<std::size_t>(i)] = value;
    }
    const UINT defaultHeight = static_cast<UINT>(m_cellDefault.GetHeight());
    const UINT defaultWidth = static_cast<UINT>(m_cellFixedColDef.GetWidth());
    state.heights.assign(static_cast<std::size_t>(state.rows), defaultHeight);
    state.widths.assign(static_cast<std::size_t>(state.cols), defaultWidth);
    for (auto [name, sizes] :
         {std::pair{"Row Height", &state.heights}, std::pair{"Column Width", &state.widths}}) {
        CLQArchiveElement* child = element->GetChild(name);
        if (!child)
            continue;
        if (child->GetAttributeCount() != static_cast<int>(sizes->size()))
            return 0;
        // Taken in the order they stand; their names are not looked at.
        for (int i = 0; i < child->GetAttributeCount(); ++i) {
            int value = 0;
            if (!child->GetAttribute(i)->GetData().GetData(value))
                return 0;
            (*sizes)[static_cast<std::size_t>(i)] = static_cast<UINT>(value);
        }
    }
    return 1;
}

// ---- Separated text ----------------------------------------------------------------------------------

namespace {

// Texts are written as they stand, except those the plain form would split or misread: those holding
// the separator, a line feed or a NUL byte are written marked, as a NUL byte and then the text in quotes
// with each quote doubled. Cell texts are C strings, so a file written the plain way never holds a NUL,
// and every such file, quotes and all, reads back exactly as it was written.
constexpr char kMark = '\0';

// A separator that is the mark or a quote leaves the plain form only.
bool canMark(char separator) { return separator != kMark && separator != '"'; }

void appendField(std::string& out, std::string_view text, char separator)
{
    const char special[] = {separator, '\n', kMark};
    if (!canMark(separator) || text.find_first_of(std::string_view(special, sizeof special)) == text.npos) {
        out += text;
        return;
    }
    out += kMark;
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// The marked text that starts at `at` (the mark) and the position after its closing quote; nothing
// when the quote is never closed, so that a damaged field cannot swallow the rows after it.
std::optional<std::pair<std::string, std::size_t>> markedText(const std::string& text, std::size_t at)
{
    std::string field;
    for (std::size_t i = at + 2; i < text.size(); ++i) {
        if (text[i] != '"') {
            field += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
        } else {
            return std::pair{std::move(field), i + 1};
        }
    }
    return std::nullopt;
}

// Splits the text into lines of fields: a separator or a line feed closes a field, even an empty one;
// text after the last of them makes a field only when it is not empty. A carriage return before a line
// feed belongs to the line end. Nothing when the text holds more than kMaxCells fields.
std::optional<std::vector<std::vector<CString>>> splitText(const std::string& text, char separator)
{
    std::vector<std::vector<CString>> lines;
    long long total = 0;
    std::vector<CString> fields;
    std::string field;
    bool started = false; // the current field has content (or was marked)
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const char c = text[i];
        if (!started && c == kMark && canMark(separator) && i + 1 < n && text[i + 1] == '"') {
            if (auto marked = markedText(text, i)) {
                field = std::move(marked->first);
                i = marked->second;
            } else {
                ++i; // read on as plain text, the mark dropped
            }
            started = true;
            continue;
        }
        if ((c == separator || c == '\n') && ++total > kMaxCells)
            return std::nullopt;
        if (c == separator && separator != '\n') {
            fields.emplace_back(field);
            field.clear();
            started = false;
            ++i;
        } else if (c == '\n' || (c == '\r' && i + 1 < n && text[i + 1] == '\n')) {
            fields.emplace_back(field);
            field.clear();
            started = false;
            lines.push_back(std::move(fields));
            fields.clear();
            i += c == '\r' ? 2 : 1;
        } else {
            field += c;
            started = true;
            ++i;
        }
    }
    if (started)
        fields.emplace_back(field);
    if (!fields.empty())
        lines.push_back(std::move(fields));
    return lines;
}

} // namespace

int CLQGridCtrl::Save(const char* path, char separator)
{
    if (!path)
        return 0;
    std::string out;
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col) {
            const CString text = GetItemText(row, col);
            appendField(out, std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())),
                        separator);
            out += col + 1 < m_nCols ? std::string(1, separator) : std::string("\r\n");
        }
    const DWORD error = win32::ReplaceFile(path, out);
    if (error != ERROR_SUCCESS) {
        ::AfxMessageBox("Unable to save grid list", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

int CLQGridCtrl::Load(const char* path, char separator)
{
    if (m_bVirtualMode)
        return 0;
    std::string text;
    switch (readFile(path, text)) {
    case FileRead::NotOpened:
        tellFileError(path, errno);
        return 0;
    case FileRead::Failed:
        ::AfxMessageBox("Unable to load grid data", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    case FileRead::Done:
        break;
    }
    const auto lines = splitText(text, separator);
    // The first line gives the columns; the grid is as large as the configuration reader allows.
    const long long rows = lines ? static_cast<long long>(lines->size()) : 0;
    const long long cols = lines && !lines->empty() ? static_cast<long long>(lines->front().size()) : 0;
    if (!lines || rows > kMaxLines || cols > kMaxLines || rows * cols > kMaxCells) {
        ::AfxMessageBox("Unable to load grid data", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    DeleteAllItems();
    if (rows == 0)
        return 1;
    const BOOL allowDraw = m_bAllowDraw;
    SetRedraw(FALSE);
    // All cells in one go: inserting line by line costs a pass over the grid per line.
    if (!SetRowCount(static_cast<int>(rows)) || !SetColumnCount(static_cast<int>(cols))) {
        DeleteAllItems();
        SetRedraw(allowDraw, TRUE);
        ::AfxMessageBox("Unable to load grid data", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    CDC screen;
    CDC* dc = screen.CreateCompatibleDC(nullptr) ? &screen : nullptr;
    auto extent = [&](int row, int col, const CString& text) {
        CLQGridCellBase* cell = GetCell(row, col);
        return cell ? cell->GetTextExtent(text.GetString(), dc) : CSize(0, 0);
    };
    const UINT headingFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const std::vector<CString>& headings = lines->front();
    for (int col = 0; col < static_cast<int>(cols); ++col) {
        SetItemText(0, col, headings[static_cast<std::size_t>(col)].GetString());
        SetModified(TRUE, 0, col);
        SetItemFormat(0, col, headingFormat);
        m_arColWidths[static_cast<std::size_t>(col)] =
            static_cast<UINT>(std::max<LONG>(extent(0, col, headings[static_cast<std::size_t>(col)]).cx, 0));
    }
    for (int row = 1; row < static_cast<int>(rows); ++row) {
        const std::vector<CString>& fields = (*lines)[static_cast<std::size_t>(row)];
        for (std::size_t f = 0; f < fields.size() && static_cast<long long>(f) < cols; ++f) {
            SetItemText(row, static_cast<int>(f), fields[f].GetString());
            SetModified(TRUE, row, static_cast<int>(f));
        }
        const CString& heading = fields.front();
        m_arRowHeights[static_cast<std::size_t>(row)] =
            heading.IsEmpty() ? static_cast<UINT>(m_cellFixedRowDef.GetHeight())
                              : static_cast<UINT>(std::max<LONG>(extent(row, 0, heading).cy, 0));
    }
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    AutoSizeColumns(static_cast<UINT>(m_nAutoSizeColumnStyle));
    SetRedraw(allowDraw, TRUE);
    return 1;
}
