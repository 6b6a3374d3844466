/*
 * Shows small layouts written inline and compares the resulting boxes, styles and events with
 * expected values. Layout rectangles count from the top left of a document of 540 by 1080, whereas
 * touches count from the bottom left of the screen. Elements are looked up by name after the
 * layout has been shown, and style changes are given frames to settle before they are read.
 */
#include "Support/DocumentTest.h"

#include "Engine/Document/DocumentLabel.h"

namespace {

using namespace testing;

TEST_F(DocumentTest, ChildrenAreSetInRowsAndColumns) {
    // Padding reads left, top, right, bottom: 20 + 50 + 5 puts the first box at 75. Growth shares
    // what is left: 500 split 1 to 3 gives 125 and 375, so the second starts at 40 + 125 = 165. An
    // element that is not displayed takes no room, an invisible one keeps its room, and one with
    // its own top leaves the flow. Scale works about the centre: 20 by 10 around (280, 2) becomes
    // 40 by 20 from (260, -8).
    const std::pair<const char*, Rect> cases[] = {
        {R"(<Box padding="10 20 30 40" gap="5"><Box height="50"/><Box name="it" height="7"/></Box>)",
         {10, 75, 500, 7}},
        {R"(<Box flow="row" height="90"><Box width="40" grow="1"/><Box name="it" grow="3"/></Box>)",
         {165, 0, 375, 90}},
        {R"(<Box grow="1" justify="end" align="center"><Box name="it" width="50%" height="10%"/></Box>)",
         {135, 972, 270, 108}},
        {R"(<Box align="end"><Box name="it" padding="5"><Box width="20" height="30" margin="1"/></Box></Box>)",
         {508, 0, 32, 42}},
        {R"(<Box height="9" displayed="false"/><Box height="4" visible="false"/><Box top="0" height="70"/>
            <Box name="it" height="1"/>)",
         {0, 4, 540, 1}},
        {R"(<Box height="9"/><Box name="it" left="50%" top="-3" width="20" height="10" scale="2"/>)",
         {260, -8, 40, 20}},
    };
    for (const auto& [layout, bounds] : cases)
        EXPECT_EQ(Show(layout).Get("it").WorldBounds(), bounds) << layout;
}

TEST_F(DocumentTest, OwnStyleGoesBeforeClassesAndTextStyleIsInherited) {
    DocumentElement& root = Show(R"(<Style class="a" width="10" height="10" font-size="20"/>
        <Style class="b" width="200" height="20" wraps="true"/>
        <Box name="box" class="b a" height="300"><Label name="text" text="several words that need more room"/></Box>)");
    DocumentElement& box = root.Get("box");
    const auto& label = *root.Find<DocumentLabel>("text");
    // The width is 200 although the element names class b before a: the style declared later wins.
    // The height of 300 is the element's own and beats both.
    EXPECT_EQ(box.LayoutRect(), (Rect{0, 0, 200, 300}));
    EXPECT_EQ(label.ResolvedTextStyle().size, 20);
    // Wrapping is inherited from the box as well, so the label needs more than one line of height.
    EXPECT_GT(label.LayoutRect().height, label.NaturalSize().y * 1.5f);

    int changes = 0;
    box.onGeometryChanged.Add(&box, [&] { ++changes; });
    // Without b the width falls back to the 10 of class a. Three frames pass to show that one
    // change is reported once and not again in each frame.
    box.RemoveClass("b");
    Frame(3);
    EXPECT_EQ(box.LayoutRect().width, 10);
    EXPECT_EQ(changes, 1);
}

TEST_F(DocumentTest, APressRisesFromTheTopmostElementUntilItIsStopped) {
    DocumentElement& root = Show(R"(<Style class="key" when="pressed" radius="7"/>
        <Box name="outer" height="200"><Box name="inner" class="key" height="100"><Box height="100"/></Box>
        <Box name="covered" height="50"/><Box name="hidden" height="50" visible="false"/>
        <Box top="100" width="100%" height="50"/></Box>)");
    std::vector<std::string> heard;
    // The name is copied into the callbacks, because the loop variable is gone by the time they
    // run.
    for (const std::string name : {"outer", "inner"}) {
        root.Get(name).onPointerDown.Add(&root, [&heard, name] { heard.push_back("down " + name); });
        root.Get(name).onPointerUp.Add(&root, [&heard, name](ElementPointerEvent& event) {
            heard.push_back("up " + name);
            event.StopPropagation();
        });
    }
    // Ten pixels below the top edge lies the unnamed child of the inner box. The press rises from
    // it through inner to outer, while the release is stopped at inner and so never reaches outer.
    Drag({10, 1070}, {20, 1060});
    EXPECT_EQ(root.Get("inner").ResolvedStyle().radius, 7);
    Lift();
    EXPECT_FALSE(root.Get("inner").ResolvedStyle().radius);
    EXPECT_THAT(heard, ElementsAre("down inner", "down outer", "up inner"));
    EXPECT_TRUE(CanPress("inner"));
    // The box placed at top 100 lies over this one and takes its presses.
    EXPECT_FALSE(CanPress("covered"));
    EXPECT_FALSE(CanPress("hidden"));
}

TEST_F(DocumentTest, BadLayoutsAreRefused) {
    for (const char* elements :
         {"<Box>", "<Unknown/>", "words", R"(<Box width="wide"/>)", R"(<Box width="%"/>)",
          R"(<Box gap="nan"/>)", R"(<Box height="1e9"/>)", R"(<Box padding="1 2"/>)", R"(<Box color="#12"/>)",
          R"(<Box flow="up"/>)", R"(<ScaledPanel parent-axis="None"/>)"})
        EXPECT_THROW(Show(elements), LayoutError) << elements;

    // The nesting is well formed but 100,000 levels deep, so it must end in an error and not in an
    // exhausted stack.
    std::string deep;
    for (const char* tag : {"<Box>", "</Box>"})
        for (int i = 0; i < 100'000; ++i)
            deep += tag;
    EXPECT_THROW(Show(deep), LayoutError);
    // Parse expects a whole layout, so a bare element is not enough as its root.
    EXPECT_THROW(Layouts::Parse("<Box/>"), LayoutError);
    EXPECT_THROW(Layouts::Load("Missing"), LayoutError);
}

} // namespace
