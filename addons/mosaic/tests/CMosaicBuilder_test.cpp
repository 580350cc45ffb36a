// The tiling add-on's hooks take nothing from the host, and a language without module changes nothing.

#include <mosaicbuilder/CMosaicBuilder.h>

#include <gtest/gtest.h>

namespace {

TEST(MosaicBuilderHooks, TakeNothingAndKeepTheLanguage)
{
    for (UINT message : {WM_KEYDOWN, WM_CHAR, WM_LBUTTONDOWN}) {
        MSG msg{};
        msg.message = message;
        EXPECT_EQ(CMosaicBuilder::PretranslateMessage(&msg), 0) << message;
    }
    CMosaicBuilder::OnIdle();
    EXPECT_EQ(CMosaicBuilder::UpdateLanguage(0x12), 0);
    EXPECT_EQ(CMosaicBuilder::GetLanguage(), 9u);
}

} // namespace
