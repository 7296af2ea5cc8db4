#pragma once

#include <string>
#include <vector>

namespace Platform {

/// A stretch of a page's text in one style.
struct HtmlRun {
    std::string text;
    bool bold = false;
    /// Empty for text that is no link.
    std::string link = {};

    bool operator==(const HtmlRun&) const = default;
};

struct HtmlBlock {
    enum class Kind { Paragraph, Title, Heading, ListItem };

    Kind kind = Kind::Paragraph;
    std::vector<HtmlRun> runs = {};

    bool operator==(const HtmlBlock&) const = default;
};

/// What there is to read on a page, top to bottom, with its white space collapsed. Scripts, styles and pictures are
/// left out. Like a browser, it makes something of any input.
std::vector<HtmlBlock> ParseHtml(const std::string& html);

}  // namespace Platform
