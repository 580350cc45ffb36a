// Fills a report with the input's bytes as texts (pieces between 0x1E bytes, taken in turn by every field;
// single bytes choose counts, types, visible flags and sizes), writes its XML file and requires the file to
// parse and to give back every text as cleaned, in order.

#include <gaugeengine/CGEReportStruct.h>
#include <gaugeengine/GEReportXML.h>

#include <lqreportmanager/CLQInfoItem.h>

#include <testsupport/FuzzSupport.h>

#include <QFile>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Deals out the input as an endless run of texts and small numbers. Both draw on the same cursor,
// so the order of calls decides which piece lands in which field.
class Pieces
{
public:
    Pieces(const std::uint8_t* data, std::size_t size)
    {
        std::string piece;
        for (std::size_t i = 0; i < size; ++i) {
            if (data[i] == 0x1E) {
                m_pieces.push_back(piece);
                piece.clear();
            } else {
                piece += static_cast<char>(data[i]);
            }
        }
        // Pushed even when empty, so m_pieces has at least one entry and the modulo below never
        // divides by zero.
        m_pieces.push_back(piece);
    }
    // Wraps round when the pieces run out: with "A" 0x1E "B" the third call gives "A" again.
    CString Text() { return CString(m_pieces[m_next++ % m_pieces.size()]); }
    // A small number from the first byte of the next piece.
    int Number(int limit)
    {
        // Uses up a whole piece though only its first byte counts; the result runs from 0 to limit
        // - 1, and an empty piece gives 0.
        const std::string& p = m_pieces[m_next++ % m_pieces.size()];
        return p.empty() ? 0 : static_cast<unsigned char>(p[0]) % limit;
    }

private:
    std::vector<std::string> m_pieces;
    std::size_t m_next = 0;
};

// Aborts in every build, unlike assert, so the fuzzer sees a failed check as a crash.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

// The expected texts are recorded while the report is filled, so the fill order must follow the
// order in the XML file. Empty input is valid: it leaves one empty title expected and no rows,
// items or images.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Pieces in(data, size);
    std::vector<std::string> expected;
    // Records the cleaned text but hands back the raw one, so the cleaning is left to the writer
    // under test.
    const auto put = [&](const CString& text) {
        expected.push_back(GEReportCleanText(text).str());
        return text;
    };
    CGEReportStruct report;
    const CString xsl = in.Text();
    report.SetXSLName(xsl);
    report.GetHeader()->SetTitle(put(in.Text()));
    CGEReportStructConfig* config = report.GetConfig();
    // An empty text is not expected at all, so the file must not give back an empty value for it;
    // put() does expect one.
    const auto optional = [&](const CString& text) {
        if (!text.IsEmpty())
            expected.push_back(GEReportCleanText(text).str());
        return text;
    };
    config->SetExcelPathName(optional(in.Text()));
    config->SetExcelModelPathName(optional(in.Text()));
    config->SetExcelSheetName(optional(in.Text()));
    config->SetExcelDataSheetName(optional(in.Text()));
    for (int rows = in.Number(4); rows > 0; --rows) {
        CGEReportStructItem item(in.Text(), in.Text());
        item.m_nType = in.Number(9);
        item.m_nVisible = in.Number(2);
        item.m_strCell = in.Text();
        report.GetUserData()->AddItem(item);
        expected.push_back(CLQInfoItem::GetInfoItemTypeString(item.m_nType).str());
        // The name stands twice because the file must give it back twice, before the data.
        for (const CString& t : {item.m_strName, item.m_strName, item.m_strData})
            expected.push_back(GEReportCleanText(t).str());
        expected.push_back(item.m_nVisible ? "TRUE" : "FALSE");
        expected.push_back(GEReportCleanText(item.m_strCell).str());
    }
    for (int items = in.Number(3); items > 0; --items) {
        CGEReportStructResultItem result;
        for (int elements = in.Number(3); elements > 0; --elements) {
            // Taken in its own statement: two put() calls as arguments of one constructor could
            // run in either order and swap the expected texts.
            const CString name = put(in.Text());
            CGEReportStructItem element(name, put(in.Text()));
            element.m_nVisible = in.Number(2);
            expected.push_back(element.m_nVisible ? "TRUE" : "FALSE");
            element.m_strCell = put(in.Text());
            result.Add(element);
        }
        report.GetResult()->AddItemArray(result);
    }
    for (int images = in.Number(3); images > 0; --images) {
        CGEReportStructImageItem image;
        image.m_strType = put(in.Text());
        image.m_strPathName = put(in.Text());
        image.m_strCell = put(in.Text());
        // Ranges from -5000 to 250000, so negative widths are written too: a byte of 3 gives
        // -2000.
        image.m_nWidth = in.Number(256) * 1000 - 5000;
        image.m_nHeight = in.Number(256);
        expected.push_back(std::to_string(image.m_nWidth));
        expected.push_back(std::to_string(image.m_nHeight));
        image.m_strImageType = put(in.Text());
        report.GetImage()->AddItemArray(image);
    }

    const std::string path = lqfuzz::ScratchFolder() + "/report/report.xml";
    require(report.SaveXML(path.c_str()) == 1);
    QFile file(QString::fromStdString(path));
    require(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    static const std::set<QString> leaves = {"TITLE", "PATH",    "MODEL", "SHEET", "DATASHEET", "NAME",
                                             "DATA",  "VISIBLE", "CELL",  "WIDTH", "HEIGHT",    "IMAGE_TYPE"};
    std::vector<std::string> parsed;
    int instructions = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isProcessingInstruction()) {
            ++instructions;
            // A parser does not expand references inside a processing instruction, so the name is
            // compared in its written form, not its cleaned one.
            const std::string href = "type=\"text/xsl\" href=\"" + GEReportXMLText(xsl).str() + ".xsl\"";
            require(reader.processingInstructionTarget() == QLatin1String("xml-stylesheet"));
            require(reader.processingInstructionData().toString().toStdString() == href);
        } else if (reader.isStartElement()) {
            // Attributes must be read first, as readElementText() moves the reader on to the end
            // tag.
            for (const QXmlStreamAttribute& a : reader.attributes())
                parsed.push_back(a.value().toString().toStdString());
            if (leaves.count(reader.name().toString()))
                parsed.push_back(reader.readElementText().toStdString());
        }
    }
    // atEnd() is also true after an error, so the loop alone does not prove that the whole file
    // parsed.
    require(!reader.hasError());
    require(instructions == 1);
    require(parsed == expected);
    return 0;
}
