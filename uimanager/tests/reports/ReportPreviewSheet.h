#pragma once
// A report style sheet of ours, as the report program's folders hold them: the title, then one table row
// per result element (name and value), visible elements only. Shared by the preview's tests, fuzz seeds
// and benchmark.

namespace uimtest {

inline constexpr const char* kReportSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8"/>
  <xsl:template match="/REPORT">
    <html>
      <head><title><xsl:value-of select="HEADER/TITLE"/></title></head>
      <body>
        <h1><xsl:value-of select="HEADER/TITLE"/></h1>
        <table border="1">
          <xsl:for-each select="RESULT/ITEM/ELEMENT[VISIBLE != 'FALSE']">
            <tr><td><xsl:value-of select="@NAME"/></td><td><xsl:value-of select="DATA"/></td></tr>
          </xsl:for-each>
        </table>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
)";

} // namespace uimtest
