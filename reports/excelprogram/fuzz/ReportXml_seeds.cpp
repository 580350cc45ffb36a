// Seeds of GVReportExcel2002_xml_fuzz: report XML files as the engine's writer forms them, one in "euc-kr",
// and a cell text.
#include <testsupport/FuzzSupport.h>

#include <filesystem>
#include <string>

// SeedMain handles the arguments and gets a function that fills a folder with the three seeds.
int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& folder) {
        std::filesystem::create_directories(folder);
        // Covers a plain cell, a range with a sheet name and a picture with a percentage, so
        // mutation starts from each form of cell text.
        const std::string report =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet type=\"text/xsl\" "
            "href=\"r.xsl\"?>\n"
            "<REPORT><HEADER/><CONFIG><EXCEL><PATH>/r/a.xls</PATH><MODEL></MODEL><SHEET>Report</SHEET></"
            "EXCEL>"
            "</CONFIG><USER_DATA><ITEM><DATA>Kim</DATA><CELL>B2</CELL></ITEM></"
            "USER_DATA><RESULT><ITEM><ELEMENT>"
            "<DATA>1.5</DATA><CELL>Data!C4:D5</CELL><VISIBLE>TRUE</VISIBLE></ELEMENT></ITEM></RESULT><IMAGE>"
            "<ITEM "
            "TYPE=\"MEASURE\"><PATH>/r/i.jpg</PATH><CELL>A1:50%</CELL><WIDTH>200</WIDTH><HEIGHT>100</HEIGHT>"
            "<IMAGE_TYPE>JPG</IMAGE_TYPE></ITEM></IMAGE></REPORT>\n";
        // The two escaped bytes are one character in euc-kr but not valid UTF-8, so the reader has
        // to honour the declared encoding.
        const std::string korean =
            "<?xml version=\"1.0\" encoding=\"euc-kr\"?><REPORT><USER_DATA><ITEM><DATA>"
            "\xc7\xd1</DATA><CELL>B2</CELL></ITEM></USER_DATA></REPORT>";
        // Not XML: it serves the path that parses the whole input as one cell text.
        const std::string cell = "Data!B3:50%";
        lqfuzz::WriteFile(folder + "/report.xml", report.data(), report.size());
        lqfuzz::WriteFile(folder + "/euckr.xml", korean.data(), korean.size());
        lqfuzz::WriteFile(folder + "/cell.txt", cell.data(), cell.size());
        return 0;
    });
}
