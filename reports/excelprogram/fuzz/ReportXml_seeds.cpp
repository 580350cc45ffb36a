// Seeds of GVReportExcel2002_xml_fuzz: report XML files as the engine's writer forms them.
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    const std::string folder = argv[1];
    const std::string report =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"r.xsl\"?>\n"
        "<REPORT><HEADER/><CONFIG><EXCEL><PATH>/r/a.xls</PATH><MODEL></MODEL><SHEET>Report</SHEET></EXCEL>"
        "</CONFIG><USER_DATA><ITEM><DATA>Kim</DATA><CELL>B2</CELL></ITEM></USER_DATA><RESULT><ITEM><ELEMENT>"
        "<DATA>1.5</DATA><CELL>Data!C4:D5</CELL><VISIBLE>TRUE</VISIBLE></ELEMENT></ITEM></RESULT><IMAGE>"
        "<ITEM TYPE=\"MEASURE\"><PATH>/r/i.jpg</PATH><CELL>A1:50%</CELL><WIDTH>200</WIDTH><HEIGHT>100</HEIGHT>"
        "<IMAGE_TYPE>JPG</IMAGE_TYPE></ITEM></IMAGE></REPORT>\n";
    std::ofstream(folder + "/report.xml", std::ios::binary) << report;
    std::ofstream(folder + "/euckr.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"euc-kr\"?><REPORT><USER_DATA><ITEM><DATA>\xc7\xd1</DATA>"
           "<CELL>B2</CELL></ITEM></USER_DATA></REPORT>";
    std::ofstream(folder + "/cell.txt", std::ios::binary) << "Data!B3:50%";
    return 0;
}
