// The image window's annotation layer takes its new objects' styles from the program's annotation styles.

#include <quendalimage/CGVLAnnotationObjectManager.h>

#include <quendalsettings/CGVLConfig.h>

#include <lquimanager/CLQScaleBarObject.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

TEST(CGVLAnnotationObjectManager, NewObjectsTakeTheProgramsDefaultStyles)
{
    lqtest::TestApp();
    // This is the program-wide style list, so the test empties it first and rebuilds it at the
    // end.
    CGVLAnnotationPropertyManager& styles = CGVLConfig::AnnotationProperty;
    styles.RemoveAll();
    CLQGraphicObjectBaseProperty* circleStyle = styles.CreateProperty(CLQGUID(LQGUID_GRAPHIC_CIRCLE));
    ASSERT_NE(circleStyle, nullptr);
    circleStyle->SetLineColor(static_cast<DWORD>(RGB(12, 34, 56)));
    styles.GetProperties().Add(circleStyle);
    auto* barStyle = new CLQGraphicObjectTextBoxProperty;
    barStyle->SetID(CLQGUID(LQGUID_SCALEBAR));
    styles.GetProperties().Add(barStyle);

    {
        // The manager lives in an inner block because it hands out the very style pointers held by
        // the list; it has to be gone before RemoveAll below.
        CGVLAnnotationObjectManager annotations;
        EXPECT_EQ(annotations.GetObjectDefaultProperty(CLQGUID(LQGUID_GRAPHIC_CIRCLE)), circleStyle);
        CLQGraphicObjectBase* circle =
            annotations.SetCreatingGraphicObjectShape(CLQGUID(LQGUID_GRAPHIC_CIRCLE));
        ASSERT_NE(circle, nullptr);
        ASSERT_NE(circle->GetObjectProperty(), nullptr);
        // Green is 34 in RGB(12, 34, 56), which shows that the new circle took its colour from the
        // style above.
        EXPECT_EQ(circle->GetObjectProperty()->GetLineColor().GetG(), 34);

        // The scale bar is the UI manager's, styled as text.
        CLQGraphicObjectBase* bar = annotations.SetCreatingGraphicObjectShape(CLQGUID(LQGUID_SCALEBAR));
        EXPECT_NE(dynamic_cast<CLQScaleBarObject*>(bar), nullptr);
        // The check above does not stop the test, so a null bar must not be dereferenced here.
        ASSERT_NE(bar ? bar->GetObjectProperty() : nullptr, nullptr);
        EXPECT_NE(dynamic_cast<CLQGraphicObjectTextBoxProperty*>(bar->GetObjectProperty()), nullptr);
        // Ends the pending creation of the bar before the manager is destroyed.
        annotations.CancelCreatingObject();
    }
    styles.RemoveAll();
    // Puts the program's default styles back for the tests that follow.
    styles.Initialize();
}

} // namespace
