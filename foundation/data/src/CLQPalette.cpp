/*
 * Owns a heap array of colour entries together with its count; construction, assignment and
 * destruction all go through Create and Remove.
 */
#include <lqdata/CLQPalette.h>

#include <cstring>

CLQPalette::CLQPalette(int count) { Create(count); }

CLQPalette::CLQPalette(const CLQPalette& other) { *this = other; }

CLQPalette& CLQPalette::operator=(const CLQPalette& other)
{
    if (this == &other)
        return *this;
    Remove();
    if (other.m_entries) {
        Create(other.m_count);
        std::memcpy(m_entries, other.m_entries, sizeof(LQ_BGRA8) * static_cast<std::size_t>(m_count));
    }
    return *this;
}

CLQPalette::~CLQPalette() { Remove(); }

void CLQPalette::Create(int count)
{
    Remove();
    if (count < 0)
        return;
    // The extra entry means a count of 0 still gets a real array, so m_entries is non-null while
    // m_count is 0.
    m_entries = new LQ_BGRA8[static_cast<std::size_t>(count) + 1];
    m_count = count;
}

void CLQPalette::Remove()
{
    delete[] m_entries;
    m_entries = nullptr;
    m_count = 0;
}

void CLQPalette::SetGrayPalette()
{
    if (m_count <= 0 || !m_entries)
        return;
    // Whole-number step: 16 entries give 255 / 15 = 17, so they run 0, 17, 34 up to 255.
    const int step = m_count > 1 ? 255 / (m_count - 1) : 0;
    for (int i = 0; i < m_count; ++i) {
        const BYTE v = static_cast<BYTE>((i * step) & 0xFF);
        m_entries[i] = LQ_BGRA8{v, v, v, 0};
    }
}
