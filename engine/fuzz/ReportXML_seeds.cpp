// Writes inputs for the report XML target: a report file the engine writes, texts with markup and
// non-ASCII characters, and pieces of bad UTF-8 and control characters.

#include <gaugeengine/CGEReportStruct.h>

#include <testsupport/FuzzSupport.h>

#include <string>

// Fills a report in memory with a title, a sheet name and one user, result and image entry, then
// saves it as report.xml. Two raw byte files, texts and bad, go into the same directory, their
// pieces separated by a 0x1E byte.
int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& dir) {
        CGEReportStruct report;
        report.SetXSLName("Report");
        report.GetHeader()->SetTitle("Plate <7> & \"gauge\"");
        report.GetConfig()->SetExcelSheetName("Sheet1");
        CGEReportStructItem row("Operator", "Kim");
        row.m_nType = 7;
        row.m_nVisible = 1;
        row.m_strCell = "B3";
        report.GetUserData()->AddItem(row);
        CGEReportStructResultItem result;
        result.Add("D", "0.500 \xC2\xB5m");
        report.GetResult()->AddItemArray(result);
        CGEReportStructImageItem image;
        image.m_strPathName = "/tmp/a.bmp";
        image.m_nWidth = 640;
        image.m_nHeight = 480;
        report.GetImage()->AddItemArray(image);
        // A failed save is only remembered here, so the other two files are still written.
        int failed = report.SaveXML((dir + "/report.xml").c_str()) ? 0 : 1;

        const std::string rs = "\x1E";
        const std::string texts = "xsl" + rs + "T" + rs + "" + rs + "" + rs + "S" + rs + "" + rs + "\x02" +
                                  rs + "a<b>&c" + rs + "'q' \"d\"" + rs + "\x07" + rs + "\x01" + rs + "A1" +
                                  rs + "\xEC\xB8\xA1\xEC\xA0\x95 45\xC2\xB0" + rs + "\x01";
        lqfuzz::WriteFile(dir + "/texts", texts.data(), texts.size());
        // ED A0 80 encodes a surrogate, which UTF-8 forbids; EF BF BE is well-formed, but XML 1.0
        // excludes U+FFFE. The explicit length 3 keeps the piece that starts with NUL from
        // becoming empty.
        const std::string bad = "\xFF\xFE" + rs + "\xED\xA0\x80" + rs + std::string("\0\x0B\x1F", 3) + rs +
                                "\xEF\xBF\xBE" + rs + "?>]]>" + rs + "\r\n\t";
        lqfuzz::WriteFile(dir + "/bad", bad.data(), bad.size());
        return failed;
    });
}
