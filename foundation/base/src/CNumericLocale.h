#pragma once
// Numbers in files and texts never follow the user's locale: conversions run under the "C" locale
// for the calling thread only, whatever LC_NUMERIC the process has.

#include <clocale>
#include <locale.h>

namespace lq {

locale_t cLocale();

class CNumericScope
{
public:
    CNumericScope() : m_previous(uselocale(cLocale())) {}
    ~CNumericScope() { uselocale(m_previous); }
    CNumericScope(const CNumericScope&) = delete;
    CNumericScope& operator=(const CNumericScope&) = delete;

private:
    locale_t m_previous;
};

} // namespace lq
