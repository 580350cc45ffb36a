// The style of the selected annotations: which objects each operation touches and what the getters report.

#include <quendalimage/CGVLImageWnd.h>

#include "ImageTestScene.h"

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectFillProperty.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <lqdata/CLQGUIDArray.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class SelectionStyle : public ImageTestScene
{
protected:
    void SetUp() override
    {
        ImageTestScene::SetUp();
        CGVLConfig::AnnotationProperty.RemoveAll();
        CGVLConfig::AnnotationProperty.Initialize();
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        ASSERT_NE(child, nullptr);
        m_wnd = child->GetContainer().GetActiveImageWnd();
        ASSERT_NE(m_wnd, nullptr);
        m_text = Add<CLQGraphicObjectTextBoxProperty>(LQGUID_GRAPHIC_TEXTBOX);
        m_rect = Add<CLQGraphicObjectFillProperty>(LQGUID_GRAPHIC_RECTANGLE);
        m_line = Add<CLQGraphicObjectLineProperty>(LQGUID_GRAPHIC_LINE);
        ASSERT_TRUE(m_text && m_rect && m_line);
        m_text->SetFill(0);
        m_rect->SetFill(1);
    }

    template <class Style> Style* Add(const GUID& kind)
    {
        CLQGraphicObjectManager* annotations = m_wnd->GetAnnotationManager();
        CLQGraphicObjectBase* object = annotations->SetCreatingGraphicObjectShape(CLQGUID(kind));
        if (!object)
            return nullptr;
        object->AddPoint_Manual(LQPointF(10, 10));
        object->AddPoint_Manual(LQPointF(60, 40));
        annotations->FinishCreatingObject(object);
        return dynamic_cast<Style*>(object->GetObjectProperty());
    }
    // Selects the objects of the styles in this order.
    void Select(std::initializer_list<CLQGraphicObjectBaseProperty*> styles)
    {
        CLQGUIDArray ids;
        for (CLQGraphicObjectBaseProperty* style : styles)
            ids.Add(style->GetOwner()->GetID());
        m_wnd->GetAnnotationManager()->SelectObjects(ids);
    }

    CGVLImageWnd* m_wnd = nullptr;
    CLQGraphicObjectTextBoxProperty* m_text = nullptr;
    CLQGraphicObjectFillProperty* m_rect = nullptr;
    CLQGraphicObjectLineProperty* m_line = nullptr;
};

TEST_F(SelectionStyle, EachOperationTouchesTheObjectsOfItsKind)
{
    Select({m_text, m_rect, m_line});
    struct
    {
        const char* name;
        std::function<BOOL()> set;
        std::function<bool(CLQGraphicObjectBaseProperty&)> changed;
        bool text, rect, line;
    } const cases[] = {
        {"bold", [&] { return m_wnd->SetSelectionFontBold(TRUE); },
         [](auto& s) {
             auto* t = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(&s);
             return t && t->IsFontBold();
         },
         true, false, false},
        {"fill", [&] { return m_wnd->SetSelectionFillColor(RGB(1, 2, 3)); },
         [](auto& s) {
             auto* f = dynamic_cast<CLQGraphicObjectFillProperty*>(&s);
             return f && f->IsFill() && f->GetFillColor().GetB() == 3;
         },
         true, true, false},
        {"dash", [&] { return m_wnd->SetSelectionDashStyle(LQDS_DOT); },
         [](auto& s) { return dynamic_cast<CLQGraphicObjectLineProperty&>(s).GetDashStyle() == LQDS_DOT; },
         true, true, true},
        {"arrow", [&] { return m_wnd->SetSelectionArrowStyle(static_cast<LQArrowStyle>(0x20002)); },
         [](auto& s) {
             return dynamic_cast<CLQGraphicObjectLineProperty&>(s).GetArrowStyle() ==
                    static_cast<LQArrowStyle>(0x20002);
         },
         false, false, true},
        {"weight", [&] { return m_wnd->SetSelectionLineWeight(4.5f); },
         [](auto& s) { return s.GetLineWeight() == 4.5f; }, true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.set()) << c.name;
        EXPECT_EQ(c.changed(*m_text), c.text) << c.name;
        EXPECT_EQ(c.changed(*m_rect), c.rect) << c.name;
        EXPECT_EQ(c.changed(*m_line), c.line) << c.name;
    }
}

TEST_F(SelectionStyle, GettersReportTheLatestSelectedQualifyingObject)
{
    m_rect->SetLineColor(static_cast<DWORD>(RGB(200, 0, 0)));
    m_line->SetLineColor(static_cast<DWORD>(RGB(0, 200, 0)));
    COLORREF color = 0;
    Select({m_line, m_rect});
    ASSERT_TRUE(m_wnd->GetSelectionLineColor(&color));
    EXPECT_EQ(color, RGB(200, 0, 0));
    Select({m_rect, m_line});
    ASSERT_TRUE(m_wnd->GetSelectionLineColor(&color));
    EXPECT_EQ(color, RGB(0, 200, 0));
    // The fill getter passes the line over.
    ASSERT_TRUE(m_wnd->GetSelectionFillColor(&color));
    EXPECT_EQ(color, RGB(m_rect->GetFillColor().GetR(), m_rect->GetFillColor().GetG(),
                         m_rect->GetFillColor().GetB()));
}

TEST_F(SelectionStyle, WithoutAQualifyingObjectTheGettersLeaveTheirDefaults)
{
    Select({m_line});
    COLORREF color = 0;
    BOOL flag = TRUE;
    LQArrowStyle arrow = static_cast<LQArrowStyle>(0);
    EXPECT_FALSE(m_wnd->GetSelectionFillColor(&color));
    EXPECT_EQ(color, static_cast<COLORREF>(-1));
    EXPECT_FALSE(m_wnd->GetSelectionNoFill(&flag));
    EXPECT_EQ(flag, FALSE);
    EXPECT_FALSE(m_wnd->GetSelectionFontColor(&color));
    EXPECT_EQ(color, static_cast<COLORREF>(-1));
    EXPECT_FALSE(m_wnd->SetSelectionFontBold(TRUE));

    Select({m_text});
    m_wnd->GetAnnotationManager()->UnSelectObjects();
    EXPECT_FALSE(m_wnd->GetSelectionArrowStyle(&arrow));
    EXPECT_EQ(arrow, LQAS_DEFAULT);
    CHARFORMAT2A format{};
    format.yHeight = 123;
    EXPECT_FALSE(m_wnd->GetSelectionFont(format));
    EXPECT_EQ(format.yHeight, 123);
    EXPECT_FALSE(m_wnd->SetSelectionLineColor(RGB(1, 1, 1)));
}

TEST_F(SelectionStyle, ALineColourShowsAHiddenLine)
{
    Select({m_rect, m_line});
    ASSERT_TRUE(m_wnd->SetSelectionNoLine(TRUE));
    EXPECT_EQ(m_rect->IsShowLine(), 0);
    EXPECT_EQ(m_line->IsShow(), 0);
    BOOL noLine = FALSE;
    ASSERT_TRUE(m_wnd->GetSelectionNoLine(&noLine));
    EXPECT_TRUE(noLine);
    ASSERT_TRUE(m_wnd->SetSelectionLineColor(RGB(9, 8, 7)));
    EXPECT_EQ(m_rect->IsShowLine(), 1);
    EXPECT_EQ(m_line->IsShow(), 1);
    EXPECT_EQ(m_line->GetLineColor().GetR(), 9);
}

TEST_F(SelectionStyle, FontOperationsReachOnlyTheTextBox)
{
    Select({m_text, m_rect});
    ASSERT_TRUE(m_wnd->SetSelectionFontColor(RGB(10, 20, 30)));
    EXPECT_EQ(m_text->IsFontXOR(), 0);
    COLORREF color = 0;
    ASSERT_TRUE(m_wnd->GetSelectionFontColor(&color));
    EXPECT_EQ(color, RGB(10, 20, 30));
    ASSERT_TRUE(m_wnd->SetSelectionTextAlign(LQALIGN_LEFT));
    LQAlignStyle align = static_cast<LQAlignStyle>(0);
    ASSERT_TRUE(m_wnd->GetSelectionTextAlign(&align));
    EXPECT_EQ(align, LQALIGN_LEFT);
    ASSERT_TRUE(m_wnd->SetSelectionFontItalic(TRUE));
    BOOL italic = FALSE;
    ASSERT_TRUE(m_wnd->GetSelectionFontItalic(&italic));
    EXPECT_TRUE(italic);
}

} // namespace
