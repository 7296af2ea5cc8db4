/*
 * Turns HTML into a flat list of text blocks, each made of runs that share one style. Gumbo builds
 * the tree, and the reader walks it depth first, handing kind, boldness and link down by value.
 * Block breaks and spaces are only noted as due along the way, and the next visible letter puts
 * them into effect. That is why empty elements leave no empty blocks, and why no block starts or
 * ends with collapsed white space.
 */
#include "platform/web/HtmlPage.h"

#include <utility>

#include <gumbo.h>

#include "engine/core/TextForms.h"

namespace Platform {
namespace {

using Kind = HtmlBlock::Kind;

/// No real page nests deeper, and one that does must not exhaust the stack.
constexpr int deepestNesting = 200;

// These are skipped with everything inside them.
constexpr GumboTag unreadTags[] = {GUMBO_TAG_HEAD, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE};
// Each of these starts a new block but keeps the kind it inherits. A line break counts too, so
// "a<br>b" gives two blocks.
constexpr GumboTag blockTags[] = {
    GUMBO_TAG_P,      GUMBO_TAG_DIV, GUMBO_TAG_SECTION,    GUMBO_TAG_ARTICLE, GUMBO_TAG_HEADER,
    GUMBO_TAG_FOOTER, GUMBO_TAG_UL,  GUMBO_TAG_OL,         GUMBO_TAG_DT,      GUMBO_TAG_DD,
    GUMBO_TAG_TR,     GUMBO_TAG_PRE, GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_BR,
};

std::optional<Kind> OwnKind(GumboTag tag) {
    if (tag == GUMBO_TAG_H1) return Kind::Title;
    // Relies on Gumbo numbering the heading tags in sequence.
    if (tag >= GUMBO_TAG_H2 && tag <= GUMBO_TAG_H6) return Kind::Heading;
    if (tag == GUMBO_TAG_LI) return Kind::ListItem;
    return std::nullopt;
}

/// What an element hands down to all in it.
struct Context {
    Kind kind = Kind::Paragraph;
    bool bold = false;
    std::string link;
    int depth = 0;
};

class Reader {
public:
    void Visit(const GumboNode& node, const Context& context) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) Write(node.v.text.text, context);
        if (node.type == GUMBO_NODE_ELEMENT) VisitElement(node.v.element, context);
    }

    std::vector<HtmlBlock> blocks;

private:
    void VisitElement(const GumboElement& element, Context context) {
        // The depth is raised in the copy for this element. Elements down to level 200 are read,
        // and a deeper one is dropped with its text.
        if (std::ranges::count(unreadTags, element.tag) > 0 || ++context.depth > deepestNesting) return;
        const bool isBlock = OwnKind(element.tag) || std::ranges::count(blockTags, element.tag) > 0;
        // An element without a kind of its own keeps its parent's, so a paragraph inside a list
        // item is still a list item.
        context.kind = OwnKind(element.tag).value_or(context.kind);
        context.bold |= element.tag == GUMBO_TAG_B || element.tag == GUMBO_TAG_STRONG;
        const GumboAttribute* target = gumbo_get_attribute(&element.attributes, "href");
        if (element.tag == GUMBO_TAG_A && target) context.link = Engine::TextForms::Trim(target->value);

        isBlockDue |= isBlock;
        // Cells in a row stay in one block, and the space keeps their words apart.
        isSpaceDue |= element.tag == GUMBO_TAG_TD || element.tag == GUMBO_TAG_TH;
        for (const void* child : std::span(element.children.data, element.children.length))
            Visit(*static_cast<const GumboNode*>(child), context);
        // Text that follows the closing tag must not run on in the block that has just ended.
        isBlockDue |= isBlock;
    }

    void Write(std::string_view text, const Context& context) {
        for (const char letter : text) {
            // Works byte by byte: in UTF-8 no byte of a longer character equals one of these, so
            // other characters come through whole. A non-breaking space is not collapsed.
            if (std::string_view(" \t\n\f\r").find(letter) == std::string_view::npos) {
                CurrentRun(context).text += letter;
            } else {
                isSpaceDue = true;
            }
        }
    }

    HtmlRun& CurrentRun(const Context& context) {
        // The flag starts out true, so the first letter creates a block and back() below has
        // something to return.
        if (std::exchange(isBlockDue, false)) blocks.push_back({context.kind});
        std::vector<HtmlRun>& runs = blocks.back().runs;
        // The space is cleared even when the block is still empty, which drops white space at its
        // start.
        bool needsSpace = std::exchange(isSpaceDue, false) && !runs.empty();
        // The space beside a link goes to the plain side, so that it is not underlined.
        if (needsSpace && runs.back().link.empty()) {
            runs.back().text += ' ';
            needsSpace = false;
        }
        if (runs.empty() || runs.back().bold != context.bold || runs.back().link != context.link)
            runs.push_back({"", context.bold, context.link});
        // Reached when the run before is a link. In "<a href=x>one</a> two" the second run becomes
        // " two"; between two links, the space opens the second.
        if (needsSpace) runs.back().text += ' ';
        return runs.back();
    }

    bool isBlockDue = true;
    bool isSpaceDue = false;
};

}  // namespace

std::vector<HtmlBlock> ParseHtml(const std::string& html) {
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    // Gumbo has to free the tree with the same options that built it. The blocks hold copies of
    // the text, so they outlast the tree.
    const auto release = [&options](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    const std::unique_ptr<GumboOutput, decltype(release)> page(
        gumbo_parse_with_options(&options, html.data(), html.size()), release);

    Reader reader;
    reader.Visit(*page->root, {});
    // A member is not moved out by itself on return, so without the move the blocks would be
    // copied.
    return std::move(reader.blocks);
}

}  // namespace Platform
