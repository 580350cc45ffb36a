/*
 * Creates three links from a dialog template and activates them by mouse and keyboard. Instead of
 * launching anything, a replaced opener collects the URLs, which shows how each text was turned
 * into a target.
 */
#include <lqui/LQUiHyperLink.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/WindowFunctions.h>

#include <testsupport/TestApp.h>

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

TEST(LQUiHyperLink, OpensItsTargetFromATemplateUnlessDisabled)
{
    lqtest::TestApp();
    std::vector<QUrl> opened;
    // The opener is static and so shared by all links, and this one refers to a local vector. The
    // previous one has to be put back before the test returns.
    const LQUiHyperLink::Opener previous = LQUiHyperLink::SetOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    DialogTemplate d;
    d.style = WS_POPUP | WS_CAPTION;
    d.cx = 200;
    d.cy = 60;
    d.items = {
        {10, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 4, 150, 10, "LQHyperLink", "someone@example.org", 0},
        {11, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 20, 150, 10, "lqhyperlink", "www.example.org", 0},
        {12, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 4, 36, 150, 10, "LQHyperLink", "", 0}};
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(d));
    dialog.show();
    auto* mail = dynamic_cast<LQUiHyperLink*>(dialog.GetDlgItem(10));
    auto* web = dynamic_cast<LQUiHyperLink*>(dialog.GetDlgItem(11));
    auto* empty = dynamic_cast<LQUiHyperLink*>(dialog.GetDlgItem(12));
    ASSERT_TRUE(mail && web && empty) << "the class name compares without case";

    QTest::mouseClick(mail, Qt::LeftButton);
    // The new target replaces the one from the template, and a plain path becomes a file URL.
    web->SetURL("/tmp/license.txt");
    web->SetFocus();
    QTest::keyClick(web, Qt::Key_Space);
    QTest::mouseClick(empty, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u) << "an empty link opens nothing";
    EXPECT_EQ(opened[0], QUrl("mailto:someone@example.org"));
    EXPECT_EQ(opened[1], QUrl::fromLocalFile("/tmp/license.txt"));

    // Qt already withholds clicks from a disabled widget, so the direct call to Open checks the
    // link's own refusal.
    EnableWindow(*mail, FALSE);
    QTest::mouseClick(mail, Qt::LeftButton);
    EXPECT_FALSE(mail->Open());
    EXPECT_EQ(opened.size(), 2u);
    LQUiHyperLink::SetOpener(previous);
}
