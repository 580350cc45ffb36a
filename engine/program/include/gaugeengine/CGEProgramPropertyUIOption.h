#pragma once
// Options of the program property wizard: ten flags (1 to 10, all 1 at first) and a title. The wizard
// reads flags 4 to 10: 4 action page, 5 save page, 6 command page, 7 Delete on the action page, 8 "Send
// To Excel", 9 "Print", 10 "Delete all measure result"; a flag at 0 leaves its page out or its control
// disabled. A title that is not empty replaces the window title.

#include <gaugeengine/gaugeengine_export.h>

#include <mfc/CString.h>

#include <array>

class GAUGEENGINE_EXPORT CGEProgramPropertyUIOption
{
public:
    static constexpr int kFlagCount = 10;

    CGEProgramPropertyUIOption() { m_flags.fill(1); }
    CGEProgramPropertyUIOption(const CGEProgramPropertyUIOption&) = default;
    CGEProgramPropertyUIOption& operator=(const CGEProgramPropertyUIOption&) = default;
    ~CGEProgramPropertyUIOption() = default;

    // Flags by their number, 1 to 10; 0 for any other number, which setting ignores.
    int GetFlag(int number) const { return number >= 1 && number <= kFlagCount ? m_flags[number - 1] : 0; }
    void SetFlag(int number, int value)
    {
        if (number >= 1 && number <= kFlagCount)
            m_flags[number - 1] = value;
    }
    CString GetTitle() const { return m_title; }
    void SetTitle(const CString& title) { m_title = title; }

private:
    std::array<int, kFlagCount> m_flags{};
    CString m_title;
};
