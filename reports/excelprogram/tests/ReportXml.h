/*
 * Builds a report document from strings, inside out: Config, UserItem, ResultElement and Image
 * each give a fragment, and Report sets the fragments into the frame. Lists are made by joining
 * fragments before the call. Arguments go in without escaping, so "&" or "<" in one acts as markup
 * in the result.
 */
#pragma once
// Report XML texts as the engine's writer forms them.

#include <string>
#include <vector>

namespace reportxml {

inline std::string Config(const std::string& path, const std::string& model, const std::string& sheet,
                          const std::string& dataSheet = {})
{
    std::string text =
        "<CONFIG><EXCEL><PATH>" + path + "</PATH><MODEL>" + model + "</MODEL><SHEET>" + sheet + "</SHEET>";
    // An empty name leaves the element out altogether instead of writing an empty one, so a test
    // can cover a configuration without DATASHEET.
    if (!dataSheet.empty())
        text += "<DATASHEET>" + dataSheet + "</DATASHEET>";
    return text + "</EXCEL></CONFIG>";
}

inline std::string UserItem(const std::string& data, const std::string& cell)
{
    // The name is fixed, so joined items all bear "n" and differ only in data and cell.
    return "<ITEM NAME=\"n\"><NAME>n</NAME><DATA>" + data + "</DATA><CELL>" + cell + "</CELL></ITEM>";
}

inline std::string ResultElement(const std::string& data, const std::string& cell, const std::string& visible)
{
    return "<ELEMENT NAME=\"e\"><DATA>" + data + "</DATA><CELL>" + cell + "</CELL><VISIBLE>" + visible +
           "</VISIBLE></ELEMENT>";
}

inline std::string Image(const std::string& path, const std::string& cell, const std::string& width,
                         const std::string& height, const std::string& type)
{
    // Width and height are texts, which lets a test pass a value that is no number.
    return "<ITEM TYPE=\"MEASURE\"><PATH>" + path + "</PATH><CELL>" + cell + "</CELL><WIDTH>" + width +
           "</WIDTH><HEIGHT>" + height + "</HEIGHT><IMAGE_TYPE>" + type + "</IMAGE_TYPE></ITEM>";
}

inline std::string Report(const std::string& config, const std::string& userData, const std::string& result,
                          const std::string& images)
{
    // All of `result` lands in a single ITEM named "r"; several joined ResultElement texts become
    // siblings inside it.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"r.xsl\"?>\n"
           "<REPORT><HEADER/>" +
           config + "<USER_DATA>" + userData + "</USER_DATA><RESULT><ITEM NAME=\"r\">" + result +
           "</ITEM></RESULT><IMAGE>" + images + "</IMAGE></REPORT>";
}

} // namespace reportxml
