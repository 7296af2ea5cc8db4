/*
 * Shows simple web pages as native text in a scrolling column, without a browser engine. A load
 * reads a file or fetches an address, parses the HTML into blocks and builds one paragraph for
 * each, with tappable links where there are any. The owner hears of the start, the end and any
 * failure through callbacks. A failed load still fills the page, with a short message in place of
 * the content.
 */
#include "platform/web/WebView.h"

#include "engine/core/TextForms.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/ui/ScrollView.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/web/HtmlPage.h"
#include "theme/Widget.h"

namespace Platform {
namespace {

using namespace Engine;
using Theme::Widget;

constexpr std::string_view fileScheme = "file://";
constexpr float pageMargin = 60;

struct BlockLook {
    float size;
    Color color;
    float gapAbove = 0;
    float indent = 0;
};

/// In the order of HtmlBlock::Kind.
constexpr BlockLook looks[] = {
    {42, Theme::Cocoa}, {76, Theme::Ink}, {54, Theme::Teal.dark, 14}, {42, Theme::Cocoa, 0, 50}};

// A callback that was never set is skipped, so the owner sets only those it needs.
void Tell(const WebView::Callback& callback, const std::string& text) {
    if (callback) callback(text);
}

std::string Markup(const HtmlRun& run) {
    // An empty span after each "<" keeps the page's own text from being read as a tag.
    std::string text = TextForms::ReplaceAll(run.text, "<", "<<b></b>");
    if (run.bold) text = "<b>" + text + "</b>";
    if (run.link.empty()) return text;
    // A ">" in the address would end the link tag early, so it is percent-encoded.
    return fmt::format("<link={}><color=#1468C8><u>{}</u></color></link>", TextForms::ReplaceAll(run.link, ">", "%3E"),
                       text);
}

Widget AddBlock(Widget page, const HtmlBlock& block) {
    const BlockLook& look = looks[std::size_t(block.kind)];
    std::string markup;
    for (const HtmlRun& run : block.runs) markup += Markup(run);

    if (look.gapAbove > 0) page.Gap(look.gapAbove);
    // The margin and the indent are taken off both sides: a list item, indented by 50, is 2 * (60
    // + 50) = 220 narrower than the page.
    const Widget paragraph = page.Paragraph(markup, page->Size().x - 2 * (pageMargin + look.indent), look.size);
    paragraph.Aligned(Align::TopLeft).Tinted(look.color).As<Text>().markup = true;
    if (block.kind == HtmlBlock::Kind::ListItem)
        paragraph.Plate(18, 18, Theme::Orange.main).Pinned(Align::TopLeft, -32, -26);
    return paragraph;
}

void MakeLinksTappable(Widget paragraph, const HtmlBlock& block, const WebView::Callback& follow) {
    // Blocks without a link get no button and do not catch taps.
    if (std::ranges::all_of(block.runs, &std::string::empty, &HtmlRun::link)) return;
    auto& text = paragraph.Named("Link").As<Text>();
    text.raycastTarget = true;
    text.raycastMargin = {0, 24};
    // A link that stands alone takes a tap anywhere on its line.
    const std::string soleLink = block.runs.size() == 1 ? block.runs[0].link : "";
    // The button sits on the same object as the text it refers to. The link is copied because the
    // block is gone by the time of a tap. With several runs the link is looked up under the
    // pointer, and a tap beside the links does nothing.
    paragraph->Add<Button>().onClick.Bind([&text, soleLink, follow] {
        const std::string link = soleLink.empty() ? text.LinkAt(Ui::PointerPosition()) : soleLink;
        if (!link.empty()) follow(link);
    });
}

}  // namespace

void WebView::OnAttach() {
    Owner().Stretch();
    const Widget paper = Widget(Owner()).Group("Paper").Stretched().Hidden();
    paper->Add<Image>().color = Theme::Cream;
    frame = paper;
    page = paper.ScrollingColumn(26).Padded({.top = pageMargin, .bottom = 2 * pageMargin});
}

void WebView::LoadURL(const std::string& url) {
    // The load under way is stopped first, so that a slow old page cannot replace the new one or
    // report after it.
    loading.Stop();
    loading = StartRoutine(Load(url));
}

// The address is taken by value because the routine goes on after LoadURL has returned, when a
// reference might point to nothing.
Routine WebView::Load(std::string url) {
    // Waiting a frame keeps the callbacks from running inside LoadURL.
    co_await NextFrame();
    Tell(callbacks.onStarted, url);
    try {
        if (url.starts_with(fileScheme)) {
            // Only "%20" is decoded, so a path with other escapes is looked up as it is written.
            const auto html = Files::Read(TextForms::ReplaceAll(url.substr(fileScheme.size()), "%20", " "));
            if (!html) co_return Fail("There is no such file.");
            Show(*html);
        } else {
            const auto request = CloudConnection::Instance().Web().Get(url);
            co_await Finished(request);
            // An HTTP error still comes with a result, so it is tested here, while errors thrown
            // as exceptions end in the catch below. Either way the routine returns before
            // onLoaded, and a load reports an error or success, not both.
            if (request.Result().IsHttpError()) co_return Fail(fmt::format("HTTP {}", request.Result().status));
            Show(request.Result().body);
        }
    } catch (const std::runtime_error& error) {
        co_return Fail(error.what());
    }
    Tell(callbacks.onLoaded, url);
}

void WebView::Show(const std::string& html) {
    page->DestroyChildren();
    for (const HtmlBlock& block : ParseHtml(html))
        MakeLinksTappable(AddBlock(*page, block), block, [this](const std::string& link) { Follow(link); });
    frame->Require<ScrollView>().SetVerticalPosition(1);
}

void WebView::Fail(const std::string& reason) {
    // The page gets a general message, and the exact reason goes only to the callback.
    Show("<h2>This page cannot be shown</h2><p>Please check your connection and try again.");
    Tell(callbacks.onError, reason);
}

// Any tapped link is reported as a start, so the owner can react to schemes of its own. Only web
// addresses are also opened by the device, and the page shown here stays as it is.
void WebView::Follow(const std::string& link) const {
    Tell(callbacks.onStarted, link);
    if (link.starts_with("https://") || link.starts_with("http://")) Device::OpenLink(link);
}

void WebView::ReportUserAgent(const std::string& prefix) const {
    // The prefix is joined on without a separator: "UA:" gives "UA:", the app's identifier, a
    // slash, its version and the system in brackets.
    Tell(callbacks.onMessage,
         fmt::format("{}{}/{} ({})", prefix, Device::AppIdentifier(), Device::AppVersion(), Device::OperatingSystem()));
}

}  // namespace Platform
