#pragma once
// The report style-sheet transform on libxslt, for outside content: the style sheet may not write
// files, create folders or reach the network; no external entity or DTD is loaded; templates nest at
// most kMaxDepth deep; the XML and the style sheet are each at most 64 MiB. Documents the style sheet
// reads (xsl:import, xsl:include, document()) come only from the resource folder given.

#include <lqxml/lqxmllayer_export.h>

#include <cstddef>
#include <string>

namespace lqxml {

class LQXMLLAYER_EXPORT XsltTransform
{
public:
    static constexpr std::size_t kMaxBytes = std::size_t(64) << 20;
    static constexpr int kMaxDepth = 500;
    // XPath steps one transform may take.
    static constexpr unsigned long kMaxXPathSteps = 200000000UL;

    // A transform running longer than this is stopped and fails (a style sheet whose templates call
    // each other without end in breadth never meets the depth cap).
    void SetTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }

    // The transformed document as the style sheet's output method writes it (HTML for the reports).
    // false, with the reason in Error(), for input that is too large or not well formed, a style sheet
    // that does not compile or a transform that fails. resourceFolder empty: no document may be read.
    bool Transform(const std::string& xml, const std::string& xsl, const std::string& resourceFolder,
                   std::string& output);
    // A report file: its xml-stylesheet instruction names a style sheet in the file's own folder,
    // which is also the only resource folder.
    bool TransformFile(const std::string& xmlPath, std::string& output);

    // The href of the document's first xml-stylesheet instruction of type text/xsl (or without a type);
    // empty when there is none or the document is not well formed.
    static std::string StyleSheetHref(const std::string& xml);
    // The canonical local path a URI or path names when it lies inside `folder` (a plain path, or a
    // "file:" URL); empty for anything else, such as another scheme or a way out by "..".
    static std::string LocalPathInside(const std::string& uri, const std::string& folder);
    // At most kMaxBytes of a regular file; false when it cannot be read or is larger.
    static bool ReadBounded(const std::string& path, std::string& bytes);

    const std::string& Error() const { return m_error; }

private:
    std::string m_error;
    int m_timeLimitMs = 30000;
};

} // namespace lqxml
