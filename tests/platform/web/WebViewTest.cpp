/*
 * Covers reading HTML into blocks and showing such a page in a WebView. ParseHtml is compared with
 * an exact list of blocks. The view is tested through local files that are loaded by URL, with the
 * texts on screen, the links handed to the device and the reported errors read back afterwards.
 */
#include "platform/web/WebView.h"

#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/ui/Canvas.h"
#include "platform/web/HtmlPage.h"
#include "support/ServicesPlay.h"

namespace {

using namespace Engine;
using namespace Platform;
using testing::ElementsAre;
using Kind = HtmlBlock::Kind;

TEST(HtmlPage, ReadsSloppyMarkupAsABrowserWould) {
    const std::vector<HtmlBlock> expected = {
        {Kind::Title, {{"Tom & Jo"}}},
        {Kind::Paragraph, {{"Ask "}, {"us", false, "mailto:a@b"}, {" or "}, {"them", true}}},
        {Kind::ListItem, {{"one"}}},
        {Kind::ListItem, {{"two"}}},
        {Kind::Heading, {{"End"}}},
    };
    // Runs of white space shrink to one blank, the contents of title and script vanish, and an
    // open paragraph, list item or heading ends where the next block or the text ends.
    EXPECT_EQ(ParseHtml("<title>x</title><h1> Tom\n &amp;  Jo </h1><script>y()</script>"
                        "<p>Ask <a href='mailto:a@b'>us</a> or <b>them</b><ul><li>one<li>two</ul><h3>End"),
              expected);
}

using WebViewTest = ServicesPlay;

TEST_F(WebViewTest, ShowsAPagesOwnTextAndOpensOnlyWebLinks) {
    // The escaped tags must appear as typed characters: decoding them and then parsing again would
    // turn them into bold text.
    Files::WriteAtomically(folder.Path() / "a page.html",
                           "<p>&lt;b&gt;raw&lt;/b&gt;<p><a href='https://example.test/'>web</a>");
    Files::WriteAtomically(folder.Path() / "sly.html", "<a href='file:///bin/sh'>program</a>");
    std::vector<std::string> opened, errors;
    const auto links = Device::LinkOpened().Subscribe([&](const std::string& link) { opened.push_back(link); });
    auto& view = Scene::Create("Web").Add<Canvas>().Owner().AddChild("View").Add<WebView>();
    view.Init({.onError = [&](const std::string& error) { errors.push_back(error); }});
    view.SetVisibility(true);
    const auto load = [&](const char* name) {
        view.LoadURL("file://" + (folder.Path() / name).string());
        Step(3);
    };

    // The file's name has a blank, so the view must decode %20 before it opens the path.
    load("a%20page.html");
    EXPECT_THAT(Texts(), ElementsAre("<b>raw</b>", "web"));
    Tap("Web/Link");
    load("sly.html");
    Tap("Web/Link");
    // Both links were tapped, but only the web one reached the device. The file link is dropped
    // without being opened.
    EXPECT_THAT(opened, ElementsAre("https://example.test/"));

    load("missing.html");
    // A count of one also shows that the two earlier pages loaded without an error.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_THAT(Texts(), testing::Contains("This page cannot be shown"));
}

}  // namespace
