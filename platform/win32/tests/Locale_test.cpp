#include <win32/Locale.h>

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

namespace {

struct DefaultLocale
{
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::c()); }
};

std::string listSeparator()
{
    char buffer[10] = {};
    EXPECT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, sizeof(buffer)), 0);
    return buffer;
}

} // namespace

TEST(Locale, ListSeparatorFollowsTheDecimalSeparator)
{
    {
        DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(listSeparator(), ";");
    }
    {
        DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(listSeparator(), ",");
    }
}

TEST(Locale, SizeQueryAndShortBuffer)
{
    DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLIST, nullptr, 0), 2);
    char one[1] = {'x'};
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLIST, one, 1), 0);
    EXPECT_EQ(one[0], 'x');
    char buffer[4];
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, 0x7777, buffer, 4), 0);
}
