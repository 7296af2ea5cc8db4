/*
 * Reads written dates in two ways. Parse and ParseIso try a list of date forms in order, each on a
 * fresh stream, and hand what follows the date to one regular expression for the time and zone;
 * the first form for which both parts fit wins. ParseExact instead walks a pattern and the text
 * side by side, with fields of fixed width. Text that does not fit gives an empty result.
 */
#include <date/date.h>

#include <regex>
#include <span>
#include <sstream>

#include "engine/core/DateTime.h"
#include "engine/core/TextForms.h"

namespace Engine {
namespace {

/// No date is longer, and the regular expression must not be fed without limit.
constexpr std::size_t longestText = 80;
constexpr int lastTwoDigitYear = 2049;

constexpr const char* isoDate[] = {"%Y-%m-%d"};
constexpr const char* americanDates[] = {"%m/%d/%Y", "%m-%d-%Y", "%m.%d.%Y",      "%Y-%m-%d",
                                         "%Y/%m/%d", "%Y.%m.%d", "%b %d %Y",      "%b %d, %Y",
                                         "%d %b %Y", "%d-%b-%Y", "%a, %b %d, %Y", "%a, %d %b %Y"};

struct Written {
    DateTime moment;
    /// How far the zone that the text names is ahead of UTC.
    std::optional<TimeSpan> zone;
};

// A group that took no part in the match has empty text and so counts as 0, which lets WithTime
// read omitted minutes, seconds and zone digits without asking.
int Number(const std::ssub_match& digits) {
    return TextForms::ParseInt(digits.str()).value_or(0);
}

// With the limit at 2049, 49 becomes 2049 and 50 becomes 1950.
int WithCentury(int year) {
    if (year >= 100) return year;
    return 2000 + year <= lastTwoDigitYear ? 2000 + year : 1900 + year;
}

/// Completes a date with what follows it in the text: nothing, or a time and perhaps a zone.
std::optional<Written> WithTime(int year, int month, int day, const std::string& text) {
    // Follows the order of the capturing parentheses in the expression below, so a new capturing
    // group there shifts these numbers.
    enum Group { Hour = 1, Minute, Second, Fraction, HalfOfDay, Zone, ZoneSign, ZoneHours, ZoneMinutes };
    static const std::regex form(R"((?:(?:T|,? +)(\d\d?)(?::(\d\d?)(?::(\d\d?)(\.\d+)?)?)? *([AP]M)?)?)"
                                 R"( *(Z|GMT|UTC|([+-])(\d\d?):?(\d\d)?)?)",
                                 std::regex::icase);
    std::smatch match;
    if (!std::regex_match(text, match, form)) return std::nullopt;

    int hour = Number(match[Hour]);
    if (match[HalfOfDay].matched) {
        const bool afternoon = TextForms::EqualsIgnoringCase(match.str(HalfOfDay), "PM");
        if (hour > 12 && !afternoon) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. An hour above 12 keeps its value,
        // so 15:30 PM is still 15:30.
        if (hour <= 12) hour = hour % 12 + (afternoon ? 12 : 0);
    } else if (match[Hour].matched && !match[Minute].matched) {
        // An hour alone counts only with AM or PM: "5 PM" passes, "5" does not.
        return std::nullopt;
    }
    const auto moment = DateTime::FromFields(year, month, day, hour, Number(match[Minute]), Number(match[Second]));
    if (!moment) return std::nullopt;

    Written written{moment->AddSeconds(TextForms::ParseDouble(match.str(Fraction)).value_or(0))};
    if (match[Zone].matched) {
        // +05:30 gives 330 minutes; Z, GMT and UTC bring no digits and give 0.
        const TimeSpan offset = TimeSpan::FromMinutes(Number(match[ZoneHours]) * 60 + Number(match[ZoneMinutes]));
        written.zone = match[ZoneSign] == "-" ? -offset : offset;
    }
    return written;
}

std::optional<Written> Read(std::string_view text, std::span<const char* const> dateForms) {
    if (text.size() > longestText) return std::nullopt;
    for (const std::string_view form : dateForms) {
        std::istringstream stream(TextForms::Trim(text));
        stream.imbue(std::locale::classic());
        date::year_month_day day{};
        if (!date::from_stream(stream, form.data(), day)) continue;

        // Only forms that end in the year complete a short one: 3/5/24 falls in 2024.
        const int year = form.ends_with("%Y") ? WithCentury(int(day.year())) : int(day.year());
        const std::string rest(std::istreambuf_iterator<char>(stream), {});
        if (auto written = WithTime(year, int(unsigned(day.month())), int(unsigned(day.day())), rest)) return written;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto written = Read(text, americanDates);
    if (!written) return std::nullopt;
    // The zone's lead is subtracted to reach UTC before the change to local time; without a zone
    // the fields stay as written.
    return written->zone ? (written->moment - *written->zone).ToLocal() : written->moment;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const auto written = Read(text, isoDate);
    if (!written) return std::nullopt;
    // 10:00+02:00 gives 08:00, which is not turned into local time as in Parse.
    return written->moment - written->zone.value_or(TimeSpan());
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    int year = 1, month = 1, day = 1, hour = 0, hourOfTwelve = 0, minute = 0, second = 0;
    const std::pair<std::string_view, int*> fields[] = {{"yyyy", &year}, {"MM", &month},        {"dd", &day},
                                                        {"HH", &hour},   {"hh", &hourOfTwelve}, {"mm", &minute},
                                                        {"ss", &second}};
    if (text.size() != pattern.size()) return std::nullopt;
    for (std::size_t at = 0; at < pattern.size();) {
        const auto field =
            std::ranges::find_if(fields, [&](auto& f) { return pattern.substr(at).starts_with(f.first); });
        if (field == std::end(fields)) {
            if (text[at] != pattern[at]) return std::nullopt;
            ++at;
            continue;
        }
        const auto number = TextForms::ParseInt(text.substr(at, field->first.size()));
        // Without the test for a minus sign, "-5" would pass as a number two characters wide.
        if (!number || text[at] == '-') return std::nullopt;
        *field->second = *number;
        at += field->first.size();
    }
    if (hourOfTwelve > 12) return std::nullopt;
    // A pattern normally has either HH or hh, and the absent one adds 0. An hh of 12 counts as 0.
    return FromFields(year, month, day, hour + hourOfTwelve % 12, minute, second);
}

}  // namespace Engine
