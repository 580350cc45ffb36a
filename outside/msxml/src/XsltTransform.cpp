/*
 * Runs an XSLT style sheet over an XML document while limiting what it may read, write and use up.
 * A thread-local guard holds the folder and the collected messages; the process-wide libxml2 and
 * libxslt hooks consult it, so InstallOnce must have run and an Active object must exist before
 * anything is parsed. TransformFile finds the sheet named in the report and passes both texts to
 * Transform, which parses, compiles, applies and serialises them. Running time is bounded from a
 * second thread, depth and XPath work by limits on the transform context.
 */
#include <lqxml/XsltTransform.h>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace lqxml {
namespace {

// What one transform on this thread may read; the loaders installed below are process-wide, so they
// refuse only while a transform of ours runs on their thread.
struct Guard
{
    // Switched on and off by Active; while it is false the hooks pass loads on to the previous or
    // default loader.
    bool active = false;
    std::filesystem::path folder; // canonical, empty: nothing may be read
    // Kept until the next Active starts, since Transform builds its error text from it.
    std::string errors;
};
thread_local Guard t_guard;

// Set once in InstallOnce, before RefusingEntityLoader takes its place.
xmlExternalEntityLoader g_previousEntityLoader = nullptr;

// No external entity and no DTD while a transform runs: not from a file, not from the network.
xmlParserInputPtr RefusingEntityLoader(const char* url, const char* id, xmlParserCtxtPtr ctxt)
{
    if (t_guard.active)
        return nullptr;
    return g_previousEntityLoader ? g_previousEntityLoader(url, id, ctxt) : nullptr;
}

// Message sink for libxslt and for the code here. The size is tested before appending, so the text
// may pass 4096 by one line of at most 511 characters; a longer line is cut by vsnprintf.
void CollectError(void*, const char* format, ...)
{
    if (!t_guard.active || t_guard.errors.size() > 4096)
        return;
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    t_guard.errors += line;
}

// Options for every document of a transform: no network, no DTD, no entity substitution, no huge
// documents (libxml2 then also caps nesting and text sizes).
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Parses bytes into a tree the caller must free; null for input that is too large, not well formed
// or out of memory. The url becomes the document's base address, against which relative references
// are resolved. Callers pass a dict only for a sheet loaded on behalf of another one.
xmlDocPtr ParseMemory(const std::string& bytes, const std::string& url, xmlDictPtr dict)
{
    if (bytes.size() > XsltTransform::kMaxBytes)
        return nullptr;
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (!parser)
        return nullptr;
    if (dict) {
        // Style sheets share the dictionary of the sheet that imports them, as libxslt expects.
        if (parser->dict)
            xmlDictFree(parser->dict);
        parser->dict = dict;
        // xmlFreeParserCtxt gives up one reference to the dictionary, so one is taken here;
        // without it the importing sheet would lose its own.
        xmlDictReference(dict);
    }
    xmlDocPtr doc = xmlCtxtReadMemory(parser, bytes.data(), static_cast<int>(bytes.size()),
                                      url.empty() ? nullptr : url.c_str(), nullptr, kParseOptions);
    if (doc && !parser->wellFormed) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    xmlFreeParserCtxt(parser);
    return doc;
}

// Turns a URI into a canonical path and accepts it only below folder, which must already be
// canonical because the final comparison is purely lexical. With folder /data/r, "sub/a.xsl"
// becomes /data/r/sub/a.xsl and is accepted, while "../x.xsl" becomes /data/x.xsl and gives an
// empty path. The file need not exist; reading it is left to ReadBounded.
std::filesystem::path PathInside(const char* uri, const std::filesystem::path& folder)
{
    if (!uri || folder.empty())
        return {};
    std::string text = uri;
    if (text.rfind("file://", 0) == 0) {
        text.erase(0, 7);
        // Nine characters are removed and the slash stays: "localhost/tmp/a" becomes "/tmp/a".
        if (text.rfind("localhost/", 0) == 0)
            text.erase(0, 9);
    } else if (text.find("://") != std::string::npos || text.find(':') != std::string::npos) {
        // Any remaining colon counts as a scheme, so a plain file name containing one is refused
        // as well.
        return {};
    }
    // Unescaping comes before the path is resolved, so "%2e%2e/x" is judged as "../x".
    if (char* unescaped = xmlURIUnescapeString(text.c_str(), 0, nullptr)) {
        text = unescaped;
        xmlFree(unescaped);
    }
    if (text.empty() || text.find('\0') != std::string::npos)
        return {};
    std::error_code error;
    std::filesystem::path named(text);
    // A relative name is taken from the folder itself.
    if (named.is_relative())
        named = folder / named;
    // Symbolic links in the existing part of the path are followed here, so a link inside the
    // folder that points elsewhere is judged by its target.
    std::filesystem::path path = std::filesystem::weakly_canonical(named, error);
    if (error)
        return {};
    // Comparing by path components keeps neighbours apart: /data/r2/x seen from /data/r is
    // "../r2/x" and is refused, though the two strings share a prefix.
    const std::filesystem::path relative = path.lexically_relative(folder);
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return {};
    return path;
}

// A local path inside the resource folder for a URI; empty when the URI names anything else.
std::filesystem::path AllowedPath(const char* uri) { return PathInside(uri, t_guard.folder); }

// Instructions that write documents of their own (xsl:document, exsl:document) are taken out of a sheet
// before it compiles: they would only meet the write refusal, which stops the whole transform, and the
// report should still show. The refusal stays as the guard.
void DropDocumentWrites(xmlNodePtr node)
{
    for (xmlNodePtr child = node ? node->children : nullptr; child;) {
        // The successor is taken first, because child may be freed below.
        xmlNodePtr next = child->next;
        if (child->type == XML_ELEMENT_NODE) {
            const char* name = reinterpret_cast<const char*>(child->name);
            const char* ns =
                child->ns && child->ns->href ? reinterpret_cast<const char*>(child->ns->href) : "";
            // Matched by namespace address and local name, so the prefix a sheet chooses makes no
            // difference.
            if (name && std::strcmp(name, "document") == 0 &&
                (std::strcmp(ns, "http://www.w3.org/1999/XSL/Transform") == 0 ||
                 std::strcmp(ns, "http://exslt.org/common") == 0)) {
                // A node must be unlinked before it is freed, or its parent and siblings would
                // still point to it. Its whole content goes with it.
                xmlUnlinkNode(child);
                xmlFreeNode(child);
            } else {
                DropDocumentWrites(child);
            }
        }
        child = next;
    }
}

// Called by libxslt for xsl:import, xsl:include and document(). The options passed in are not used
// during a transform; ParseMemory applies kParseOptions instead. A null result makes an import
// fail to compile, while document() merely yields nothing.
xmlDocPtr BoundedLoader(const xmlChar* uri, xmlDictPtr dict, int options, void* ctxt, xsltLoadType type)
{
    if (!t_guard.active)
        return xsltDocDefaultLoader(uri, dict, options, ctxt, type);
    const std::filesystem::path path = AllowedPath(reinterpret_cast<const char*>(uri));
    std::string bytes;
    if (path.empty() || !XsltTransform::ReadBounded(path.string(), bytes)) {
        CollectError(nullptr, "document refused: %s\n", uri ? reinterpret_cast<const char*>(uri) : "");
        return nullptr;
    }
    // Only style sheets get the shared dictionary; a document read by document() keeps the one its
    // parser made.
    xmlDocPtr doc = ParseMemory(bytes, path.string(), type == XSLT_LOAD_STYLESHEET ? dict : nullptr);
    // Imported and included sheets need the same removal as the main one, which Transform handles
    // itself. The cast works because xmlDoc and xmlNode begin with the same fields, children among
    // them.
    if (doc && type == XSLT_LOAD_STYLESHEET)
        DropDocumentWrites(reinterpret_cast<xmlNodePtr>(doc));
    return doc;
}

// Reads pass the security check so that a refused one only comes back empty instead of stopping the
// transform; BoundedLoader, through which libxslt loads every document, is what refuses them.
int ReadCheck(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char*) { return 1; }

void InstallOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // Must be read before the replacement is set; otherwise RefusingEntityLoader would find
        // itself here and call itself without end.
        g_previousEntityLoader = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(RefusingEntityLoader);
        xsltSetLoaderFunc(BoundedLoader);
        xsltSetGenericErrorFunc(nullptr, CollectError);
    });
}

// Scope of one guarded operation on this thread. Scopes must not be nested: the inner destructor
// would switch the guard off and clear the folder while the outer one still needs them.
struct Active
{
    explicit Active(const std::string& folder)
    {
        t_guard.active = true;
        t_guard.errors.clear();
        t_guard.folder.clear();
        if (!folder.empty()) {
            std::error_code error;
            // PathInside needs a canonical folder. If the folder is missing or is no directory,
            // t_guard.folder stays empty and no document may be read.
            std::filesystem::path canonical = std::filesystem::canonical(folder, error);
            if (!error && std::filesystem::is_directory(canonical, error))
                t_guard.folder = canonical;
        }
    }
    ~Active()
    {
        t_guard.active = false;
        t_guard.folder.clear();
    }
    Active(const Active&) = delete;
    Active& operator=(const Active&) = delete;
};

// Stops a transform that outlives its time: libxslt checks the context's state between instructions.
class Watchdog
{
public:
    // The thread starts at once and sleeps until the time is up or the destructor wakes it. ctxt
    // must outlive this object, as the thread may write to its state until it is joined.
    Watchdog(xsltTransformContextPtr ctxt, int milliseconds)
        : m_thread([this, ctxt, milliseconds] {
              std::unique_lock lock(m_mutex);
              // The predicate covers both a spurious wake-up and a finish signalled before the
              // wait began.
              if (!m_done.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                   [this] { return m_finished; })) {
                  // The transforming thread reads this field meanwhile, so the store is atomic.
                  std::atomic_ref<xsltTransformState>(ctxt->state).store(XSLT_STATE_STOPPED);
                  m_fired = true;
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            // Set under the lock, so the change cannot slip in between the thread's test of the
            // predicate and its going to sleep.
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    // Only after the transform returned.
    bool Fired()
    {
        std::lock_guard lock(m_mutex);
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_fired = false;
    // Declared last because members are built in order: the mutex, the condition and the flags
    // must exist before the thread uses them.
    std::thread m_thread;
};

std::string FirstLine(std::string text)
{
    const std::size_t end = text.find('\n');
    if (end != std::string::npos)
        text.resize(end);
    return text;
}

} // namespace

// For use without an Active scope: the folder is a parameter here and the guard is not consulted.
std::string XsltTransform::LocalPathInside(const std::string& uri, const std::string& folder)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(folder, error);
    if (error || folder.empty())
        return {};
    return PathInside(uri.c_str(), canonical).string();
}

bool XsltTransform::ReadBounded(const std::string& path, std::string& bytes)
{
    bytes.clear();
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) > kMaxBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // One byte past the limit is asked for, so a file grown since stat is refused too.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Shrinks the buffer to what was really read, which also drops the extra byte.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxBytes) {
        bytes.clear();
        return false;
    }
    return true;
}

std::string XsltTransform::StyleSheetHref(const std::string& xml)
{
    InstallOnce();
    // An empty folder: this parse needs the instructions alone, so no other document may be read.
    Active active(std::string{});
    xmlDocPtr doc = ParseMemory(xml, std::string{}, nullptr);
    if (!doc)
        return {};
    std::string href;
    // Walks the top-level nodes only, so an instruction inside the root element is not seen. An
    // instruction without a usable href leaves the string empty and the search goes on.
    for (xmlNodePtr node = doc->children; node && href.empty(); node = node->next) {
        if (node->type != XML_PI_NODE || !node->name ||
            std::strcmp(reinterpret_cast<const char*>(node->name), "xml-stylesheet") != 0)
            continue;
        // Pseudo-attributes: type="..." href="..." in either quote.
        const std::string data = node->content ? reinterpret_cast<const char*>(node->content) : "";
        auto value = [&data](const char* name) -> std::pair<bool, std::string> {
            std::size_t at = 0;
            const std::string key = std::string(name) + "=";
            while ((at = data.find(key, at)) != std::string::npos) {
                // The name must start the data or follow white space. In xhref="f.xsl" the key is
                // found at position 1 after an "x", so it is skipped and no href results.
                if (at > 0 && !std::isspace(static_cast<unsigned char>(data[at - 1]))) {
                    at += key.size();
                    continue;
                }
                const std::size_t open = at + key.size();
                if (open >= data.size() || (data[open] != '"' && data[open] != '\''))
                    return {false, {}};
                const std::size_t close = data.find(data[open], open + 1);
                if (close == std::string::npos)
                    return {false, {}};
                return {true, data.substr(open + 1, close - open - 1)};
            }
            return {false, {}};
        };
        const auto type = value("type");
        // A missing type is accepted, and so are the general XML types; text/css moves on to the
        // next instruction.
        if (type.first && type.second != "text/xsl" && type.second != "application/xslt+xml" &&
            type.second != "text/xml" && type.second != "application/xml")
            continue;
        href = value("href").second;
    }
    xmlFreeDoc(doc);
    return href;
}

bool XsltTransform::Transform(const std::string& xml, const std::string& xsl,
                              const std::string& resourceFolder, std::string& output)
{
    output.clear();
    m_error.clear();
    if (xml.size() > kMaxBytes || xsl.size() > kMaxBytes) {
        m_error = "document too large";
        return false;
    }
    InstallOnce();
    // Must come after InstallOnce and before the first parse; it lives to the end of the method,
    // so t_guard.errors can still be read on each failure path.
    Active active(resourceFolder);
    // Relative references resolve against the resource folder.
    const std::string base = t_guard.folder.empty() ? std::string{} : (t_guard.folder / "report").string();
    xmlDocPtr styleDoc = ParseMemory(xsl, base.empty() ? std::string{} : base + ".xsl", nullptr);
    if (!styleDoc) {
        m_error = "the style sheet is not well formed";
        return false;
    }
    DropDocumentWrites(reinterpret_cast<xmlNodePtr>(styleDoc));
    xsltStylesheetPtr style = xsltParseStylesheetDoc(styleDoc);
    // A sheet object may exist and still hold compile errors, so both are tested.
    if (!style || style->errors > 0) {
        m_error = "the style sheet does not compile: " + FirstLine(t_guard.errors);
        // Once compiled, the sheet owns styleDoc and frees it too; only when no sheet came back
        // does the tree still belong to this method.
        if (style)
            xsltFreeStylesheet(style);
        else
            xmlFreeDoc(styleDoc);
        return false;
    }
    xmlDocPtr doc = ParseMemory(xml, base.empty() ? std::string{} : base + ".xml", nullptr);
    if (!doc) {
        xsltFreeStylesheet(style);
        m_error = "the document is not well formed";
        return false;
    }
    bool ok = false;
    xsltTransformContextPtr ctxt = xsltNewTransformContext(style, doc);
    xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
    if (ctxt && prefs) {
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_NETWORK, ReadCheck);
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_FILE, ReadCheck);
        xsltSetCtxtSecurityPrefs(prefs, ctxt);
        ctxt->maxTemplateDepth = kMaxDepth;
        // The watchdog takes effect between instructions, so a single long XPath expression needs
        // this limit of its own.
        if (ctxt->xpathCtxt)
            ctxt->xpathCtxt->opLimit = kMaxXPathSteps;
        xmlDocPtr result = nullptr;
        bool late = false;
        {
            Watchdog watchdog(ctxt, m_timeLimitMs);
            result = xsltApplyStylesheetUser(style, doc, nullptr, nullptr, nullptr, ctxt);
            late = watchdog.Fired();
        }
        if (late)
            CollectError(nullptr, "stopped after %d ms\n", m_timeLimitMs);
        // A stopped or failed transform can still return a partial tree, which must not be passed
        // off as output.
        if (result && ctxt->state != XSLT_STATE_ERROR && ctxt->state != XSLT_STATE_STOPPED) {
            xmlChar* text = nullptr;
            int length = 0;
            if (xsltSaveResultToString(&text, &length, result, style) == 0) {
                // A sheet that produces nothing is a success with empty output.
                if (text && length > 0)
                    output.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
                ok = true;
            }
            xmlFree(text);
        }
        if (!ok)
            m_error = "the transform failed: " + FirstLine(t_guard.errors);
        if (result)
            xmlFreeDoc(result);
    } else {
        m_error = "out of memory";
    }
    // The context refers to both the sheet and the document, so it is released before them.
    if (ctxt)
        xsltFreeTransformContext(ctxt);
    if (prefs)
        xsltFreeSecurityPrefs(prefs);
    xmlFreeDoc(doc);
    xsltFreeStylesheet(style);
    return ok;
}

bool XsltTransform::TransformFile(const std::string& xmlPath, std::string& output)
{
    output.clear();
    m_error.clear();
    std::string xml;
    if (!ReadBounded(xmlPath, xml)) {
        m_error = "not a readable file of at most 64 MiB: " + xmlPath;
        return false;
    }
    const std::string href = StyleSheetHref(xml);
    if (href.empty()) {
        m_error = "the document names no style sheet";
        return false;
    }
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::canonical(std::filesystem::absolute(xmlPath, error).parent_path(), error);
    if (error) {
        m_error = "no folder for " + xmlPath;
        return false;
    }
    std::filesystem::path sheet;
    {
        InstallOnce();
        Active active(folder.string());
        // The href is joined to the folder first, so one with a scheme still contains "://" and is
        // refused, file URLs included. "../r1.xsl" leaves the folder and is refused as well.
        sheet = AllowedPath((folder / href).string().c_str());
    }
    std::string xsl;
    if (sheet.empty() || !ReadBounded(sheet.string(), xsl)) {
        m_error = "the style sheet is not a readable file of the report's folder: " + href;
        return false;
    }
    return Transform(xml, xsl, folder.string(), output);
}

} // namespace lqxml
