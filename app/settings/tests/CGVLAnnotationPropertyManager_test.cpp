// The program's annotation styles: 21 defaults in a fixed order, the scale bar styled as text, and a
// stored form whose marker child stays empty.

#include <quendalsettings/CGVLAnnotationPropertyManager.h>

#include <lquimanager/CLQScaleBarObject.h>

#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqdata/CLQArchiveElement.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The expected position of each style. A change to the order in which Initialize creates the kinds
// has to be made here too.
const GUID kOrder[] = {
    LQGUID_GRAPHIC_POINT,   LQGUID_GRAPHIC_LINE,        LQGUID_GRAPHIC_BOX,      LQGUID_GRAPHIC_RECTANGLE,
    LQGUID_GRAPHIC_SLOT,    LQGUID_GRAPHIC_RECTANGLEEX, LQGUID_GRAPHIC_CIRCLE,   LQGUID_GRAPHIC_CIRCLEEX,
    LQGUID_GRAPHIC_ELLIPSE, LQGUID_GRAPHIC_ARC,         LQGUID_GRAPHIC_POLYLINE, LQGUID_GRAPHIC_POLYGON,
    LQGUID_GRAPHIC_TEXTBOX, LQGUID_GRAPHIC_IMAGE,       LQGUID_DIM_LINE,         LQGUID_DIM_LENGTH,
    LQGUID_DIM_RADIUS,      LQGUID_DIM_DIAMETER,        LQGUID_DIM_ANGLE,        LQGUID_DIM_TEXT,
    LQGUID_SCALEBAR,
};

// Gives null when the style is missing or is not a text box style, so callers that expect one
// assert it before relying on its contents.
CLQGraphicObjectTextBoxProperty* scaleBarStyle(CGVLAnnotationPropertyManager& m)
{
    return dynamic_cast<CLQGraphicObjectTextBoxProperty*>(m.GetDefaultProperty(CLQGUID(LQGUID_SCALEBAR)));
}

TEST(CGVLAnnotationPropertyManager, InitializeCreatesTheKindsInOrderOnce)
{
    CGVLAnnotationPropertyManager styles;
    styles.Initialize();
    // A reference to the manager's own table, so the later Initialize and RemoveAll calls show
    // through it.
    CLQGraphicObjectPropertyPtrArray& all = styles.GetProperties();
    ASSERT_EQ(all.GetSize(), 21);
    for (int i = 0; i < 21; ++i)
        EXPECT_TRUE(all[i]->GetID() == CLQGUID(kOrder[i])) << i;
    EXPECT_EQ(styles.IsLoaded(), 1);

    // A scale bar gets a text style identified by its kind.
    CLQGraphicObjectTextBoxProperty* bar = scaleBarStyle(styles);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->GetID() == CLQGUID(LQGUID_SCALEBAR));

    // A second call keeps what is held, even a partial table.
    CLQGraphicObjectBaseProperty* first = all[0];
    styles.Initialize();
    EXPECT_EQ(all.GetSize(), 21);
    // The count alone would also be 21 after a rebuild; the unchanged pointer shows that the entry
    // was kept.
    EXPECT_EQ(all[0], first);
    styles.RemoveAll();
    // A table holding a single style must stay at 1 and not be filled up to 21.
    all.Add(styles.CreateProperty(CLQGUID(LQGUID_GRAPHIC_LINE)));
    styles.Initialize();
    EXPECT_EQ(all.GetSize(), 1);
}

TEST(CGVLAnnotationPropertyManager, WriteAndReadKeepTheStylesBesideAnEmptyMarker)
{
    CGVLAnnotationPropertyManager written;
    written.Initialize();
    // The circle colour and the scale bar font are moved away from their defaults, so a read that
    // merely created default styles would not match.
    written.GetDefaultProperty(CLQGUID(LQGUID_GRAPHIC_CIRCLE))
        ->SetLineColor(static_cast<DWORD>(RGB(1, 2, 3)));
    LOGFONTA font = scaleBarStyle(written)->GetLogFont();
    // In a LOGFONT a negative height means character height and a positive one cell height, so the
    // sign has to survive storing as well.
    font.lfHeight = -27;
    std::strcpy(font.lfFaceName, "Courier New");
    scaleBarStyle(written)->SetLogFont(font);

    CLQArchiveElement element;
    ASSERT_EQ(written.Write(&element), 1);
    CLQArchiveElement* marker = element.GetChild("Annotation Properties");
    ASSERT_NE(marker, nullptr);
    // The marker carries neither attributes nor children, so the styles themselves must be stored
    // elsewhere in the element.
    EXPECT_EQ(marker->GetAttributeCount(), 0);
    EXPECT_EQ(marker->GetChildCount(), 0);

    // Not initialized, so the 21 styles found after the round trip come from reading.
    CGVLAnnotationPropertyManager read;
    lqtest::ArchiveRoundTrip(written, read);
    ASSERT_EQ(read.GetProperties().GetSize(), 21);
    for (int i = 0; i < 21; ++i) {
        // Adds the index to any failure message from the checks in this pass.
        SCOPED_TRACE(i);
        CLQGraphicObjectBaseProperty* a = written.GetProperties()[i];
        CLQGraphicObjectBaseProperty* b = read.GetProperties()[i];
        EXPECT_TRUE(a->GetID() == b->GetID());
        EXPECT_EQ(a->GetPropertyType(), b->GetPropertyType());
        EXPECT_EQ(a->GetLineColor().GetValue(), b->GetLineColor().GetValue());
    }
    // Stops the test here on null, since the next lines dereference the result.
    ASSERT_NE(scaleBarStyle(read), nullptr);
    EXPECT_TRUE(*scaleBarStyle(read) == *scaleBarStyle(written));
    EXPECT_EQ(scaleBarStyle(read)->GetLogFont().lfHeight, -27);
}

TEST(CGVLAnnotationPropertyManager, WithoutTheMarkerTheStylesAreStillRead)
{
    CGVLAnnotationPropertyManager written;
    written.Initialize();
    written.GetDefaultProperty(CLQGUID(LQGUID_GRAPHIC_LINE))->SetLineColor(static_cast<DWORD>(RGB(9, 8, 7)));
    CLQArchiveElement element;
    ASSERT_EQ(written.Write(&element), 1);
    // Takes away only the marker; the stored styles stay in the element.
    element.RemoveChild(element.GetChild("Annotation Properties"));

    CGVLAnnotationPropertyManager read;
    // Starts from the 21 defaults, so a count of 21 after Read shows that stored styles do not
    // pile up beside them.
    read.Initialize();
    // The return value reports the missing marker, not whether styles were read: the line colour
    // below still arrives, with 7 as the blue part of RGB(9, 8, 7).
    EXPECT_EQ(read.Read(&element), 0);
    ASSERT_EQ(read.GetProperties().GetSize(), 21);
    EXPECT_EQ(read.GetDefaultProperty(CLQGUID(LQGUID_GRAPHIC_LINE))->GetLineColor().GetB(), 7);
    EXPECT_EQ(read.Read(nullptr), 0);
    EXPECT_EQ(read.Write(nullptr), 0);
}

} // namespace
