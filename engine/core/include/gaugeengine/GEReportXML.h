#pragma once
// Pieces of the report XML: tag lines and the form every text value takes in the file. The file is
// UTF-8; a value is cleaned (invalid UTF-8 becomes U+FFFD, characters XML 1.0 does not allow are dropped)
// and escaped, so no value can change the structure of the file.

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CString.h>

// "<name>" and "</name>", each followed by a line feed.
GAUGEENGINE_EXPORT CString sTAG(CString name);
GAUGEENGINE_EXPORT CString eTAG(CString name);

// The text as a reader of the file gets it back: valid UTF-8 of XML characters only.
GAUGEENGINE_EXPORT CString GEReportCleanText(const CString& text);
// The cleaned text with & < > " ' as entities and tab, line feed and carriage return as character
// references, fit for element content and for attribute values in either quotes.
GAUGEENGINE_EXPORT CString GEReportXMLText(const CString& text);
