/*
 * Turns a refused or adjusted selection file into message texts taken from the program's text
 * table. RefusalMessage joins three lines: the cannot-open text with the file name, then a reason
 * chosen by the refusal's fault (and, for a field fault, by its request problem), then the
 * window-keeps text. AdjustmentMessage gives one heading line with the file name, plus one line
 * for each value the program changed.
 */
#include "selection_file_messages.h"

#include "system_reason_text.h"
#include "text_format.h"
#include "text_table.h"

namespace velmarsund {
namespace {

using request::RequestProblem;

constexpr TextId kCannotOpen = 600;
constexpr TextId kUnreadable = 601;
constexpr TextId kTooLarge = 602;
constexpr TextId kNoSelection = 603;
constexpr TextId kNewerFormat = 604;
constexpr TextId kWindowKeeps = 616;
constexpr TextId kOpenedWithChanges = 617;
constexpr TextId kTooLong = 640;
constexpr TextId kChange = 618;

// Uses QString::fromStdString, which reads the bytes as UTF-8.
QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The refusal's values fill the placeholders after the field name: the two range limits for
// OutOfRange, and a comma-joined list for NotOffered.
QString FieldReason(const SelectionRefused& r) {
    const QString field = Utf8(r.Field());
    QStringList values;
    for (const std::string& v : r.Values())
        values << Utf8(v);
    switch (r.Problem()) {
    case RequestProblem::UnknownField:
        return FormatText(LoadText(605), {field});
    case RequestProblem::Required:
        return FormatText(LoadText(606), {field});
    case RequestProblem::NotNumber:
        return FormatText(LoadText(607), {field});
    case RequestProblem::NotWholeNumber:
        return FormatText(LoadText(608), {field});
    case RequestProblem::NotBoolean:
        return FormatText(LoadText(609), {field});
    case RequestProblem::NotString:
        return FormatText(LoadText(610), {field});
    case RequestProblem::NotObject:
        return FormatText(LoadText(611), {field});
    case RequestProblem::NotArray:
        return FormatText(LoadText(612), {field});
    case RequestProblem::OutOfRange:
        // value() gives an empty string for a missing limit, so a refusal with fewer than two
        // values still formats.
        return FormatText(LoadText(613), {field, values.value(0), values.value(1)});
    case RequestProblem::NotOffered:
        return FormatText(LoadText(614), {field, values.join(QStringLiteral(", "))});
    case RequestProblem::NewerFormat:
        // The NewerFormat text takes only the values, not the field name.
        return FormatText(LoadText(kNewerFormat), values);
    case RequestProblem::TooLong:
        return FormatText(LoadText(kTooLong), {field, values.value(0)});
    case RequestProblem::Invalid:
    // Invalid and Other fall through to the field text below, and so does any problem this switch
    // does not list.
    case RequestProblem::Other:
        break;
    }
    return FormatText(LoadText(615), {field});
}

QString Reason(const SelectionRefused& r) {
    switch (r.Fault()) {
    case SelectionFault::Unreadable:
        // Only the first value goes to SystemReasonText; with no values it gets an empty string.
        return FormatText(LoadText(kUnreadable),
                          {SystemReasonText(r.Values().empty() ? std::string() : r.Values().front())});
    case SelectionFault::TooLarge:
        return LoadText(kTooLarge);
    case SelectionFault::NotAFile:
    case SelectionFault::NotJson:
    case SelectionFault::NotRequest:
        return LoadText(kNoSelection);
    case SelectionFault::Field:
        return FieldReason(r);
    }
    // A fault value outside the listed cases gets the no-selection text.
    return LoadText(kNoSelection);
}

} // namespace

QString RefusalMessage(const SelectionRefused& refused, const QString& fileName) {
    return FormatText(LoadText(kCannotOpen), {fileName}) + QLatin1Char('\n') + Reason(refused) +
           QLatin1Char('\n') + LoadText(kWindowKeeps);
}

QString AdjustmentMessage(const std::vector<SelectionAdjustment>& adjustments, const QString& fileName) {
    // No adjustments give an empty message.
    if (adjustments.empty()) return {};
    QString text = FormatText(LoadText(kOpenedWithChanges), {fileName});
    for (const SelectionAdjustment& a : adjustments)
        text +=
            QLatin1Char('\n') + FormatText(LoadText(kChange), {Utf8(a.field), Utf8(a.given), Utf8(a.shown)});
    return text;
}

} // namespace velmarsund
