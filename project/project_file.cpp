/*
 * Turns a project into JSON and back, and reads and writes project files. Reading runs
 * ReadProjectFile, then ReadProject, then ProjectFromJson, then ReadPosition for each position;
 * each stage checks its own limits and raises ProjectRefused. Errors from the request reader and
 * from a position's selection become a ProjectRefused whose field is named from the project's top.
 * Writing runs ProjectJson, then ProjectFileBytes, then WriteProjectFile. Trailing empty lines are
 * dropped both when reading and when writing.
 */
#include "project_file.h"

#include "file_access.h"
#include "page_text_limits.h"
#include "selection_file_reader.h"
#include "selection_json.h"

#include <QFile>

#include <algorithm>
#include <set>

namespace velmarsund {
namespace {

using request::FieldError;
using request::Json;
using request::RequestError;
using request::RequestProblem;
using request::RequestReader;

// Length counts UTF-16 code units of the converted text, not bytes of the UTF-8 input; the limit
// travels as the error's only value.
QString Bounded(const std::string& text, const std::string& field, int longest) {
    const QString s = QString::fromStdString(text);
    if (s.size() > longest)
        throw FieldError(RequestProblem::TooLong, field,
                         "is longer than " + std::to_string(longest) + " characters (" + std::to_string(s.size()) + ")",
                         {std::to_string(longest)});
    return s;
}

QString Text(const RequestReader& r, std::string_view name, int longest) {
    const auto text = r.OptString(name);
    return text ? Bounded(*text, r.FieldName(name), longest) : QString();
}

std::vector<QString> Lines(const RequestReader& r, std::string_view name, std::size_t most, int longest) {
    std::vector<QString> lines;
    const Json* array = r.OptArray(name);
    if (!array) return lines;
    // Too many lines fail as a whole, before any line is checked.
    if (array->size() > most)
        throw FieldError(RequestProblem::Invalid, r.FieldName(name), "holds at most " + std::to_string(most) + " lines");
    for (std::size_t i = 0; i < array->size(); ++i) {
        const Json& line = (*array)[i];
        const std::string field = r.FieldName(name) + "[" + std::to_string(i) + "]";
        // A value request::IsMarkedNonFinite recognises is refused like any non-string.
        if (!line.is_string() || request::IsMarkedNonFinite(line))
            throw FieldError(RequestProblem::NotString, field, "must be a string");
        lines.push_back(Bounded(line.get<std::string>(), field, longest));
    }
    // Empty lines at the end say nothing, as in a selection.
    while (!lines.empty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

// Serves both the fixed eight-slot header and the notes vector, leaving out trailing empty
// entries. A header with texts only in slots 0 to 5 writes six lines, and reading fills slots 0 to
// 5 again with the rest left empty.
template <typename Lines> Json LinesJson(const Lines& lines) {
    auto end = lines.end();
    while (end != lines.begin() && (end - 1)->isEmpty()) --end;
    Json j = Json::array();
    for (auto it = lines.begin(); it != end; ++it) j.push_back(it->toStdString());
    return j;
}

std::vector<PositionPage> ReadPages(const RequestReader& r) {
    const Json* array = r.OptArray("Pages");
    // A missing list means the data sheet alone, the same default a new ProjectPosition has; an
    // empty list is refused instead.
    if (!array) return {PositionPage::DataSheet};
    if (array->empty()) throw FieldError(RequestProblem::Invalid, r.FieldName("Pages"), "names no page");
    std::vector<std::string> known;
    for (const auto& p : kPositionPageNames) known.emplace_back(p.name);
    std::vector<PositionPage> pages;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const Json& page = (*array)[i];
        const std::string field = r.FieldName("Pages") + "[" + std::to_string(i) + "]";
        // A non-string entry becomes an empty name, which matches no page and is refused with the
        // known names as values.
        const auto name = page.is_string() && !request::IsMarkedNonFinite(page) ? page.get<std::string>() : std::string();
        const auto found = std::find_if(std::begin(kPositionPageNames), std::end(kPositionPageNames),
                                        [&](const auto& p) { return p.name == name; });
        if (found == std::end(kPositionPageNames))
            throw FieldError(RequestProblem::NotOffered, field,
                             "must be one of \"datasheet\", \"product\", \"controller\", \"leakage\", \"chart\", "
                             "\"annual\"",
                             known);
        // Each page may appear once; the given order is kept.
        if (std::find(pages.begin(), pages.end(), found->page) != pages.end())
            throw FieldError(RequestProblem::Invalid, field, "names a page twice");
        pages.push_back(found->page);
    }
    return pages;
}

// A refusal of a position's selection, its field named from the project's top.
ProjectRefused InPosition(const SelectionRefused& e, const std::string& where) {
    // A refusal not tied to a field is reported against the whole selection at `where`, as
    // Invalid.
    if (e.Fault() != SelectionFault::Field)
        return ProjectRefused(ProjectFault::Field, "field '" + where + "' " + e.what(), RequestProblem::Invalid,
                              where);
    const std::string field = where + "." + e.Field();
    std::string what = e.what();
    const std::string quoted = "'" + e.Field() + "'";
    // Rewrites the first quoted field name in the message, so 'State11.Temp' in position 3 becomes
    // 'Positions[3].Selection.State11.Temp'; a message without it gets the full field put in
    // front.
    if (const auto at = what.find(quoted); at != std::string::npos)
        what.replace(at, quoted.size(), "'" + field + "'");
    else
        what = "field '" + field + "': " + what;
    return ProjectRefused(ProjectFault::Field, what, e.Problem(), field, e.Values());
}

ProjectPosition ReadPosition(const Json& json, std::size_t index, std::vector<SelectionAdjustment>& adjustments) {
    const std::string where = "Positions[" + std::to_string(index) + "]";
    if (!json.is_object()) throw FieldError(RequestProblem::NotObject, where, "must be an object");
    const RequestReader r(json, where + ".");
    // Any key other than these five is refused.
    r.RejectUnknown({"Position", "Name", "Quantity", "Pages", "Selection"});
    ProjectPosition p;
    const auto position = r.OptString("Position");
    if (!position) throw FieldError(RequestProblem::Required, r.FieldName("Position"), "is missing");
    // The number is trimmed after the length check, so uniqueness is compared on trimmed numbers;
    // a blank number is refused.
    p.position = Bounded(*position, r.FieldName("Position"), kMaxHeaderLineChars).trimmed();
    if (p.position.isEmpty()) throw FieldError(RequestProblem::Invalid, r.FieldName("Position"), "must not be empty");
    p.name = Text(r, "Name", kMaxHeaderLineChars);
    p.quantity = static_cast<int>(r.Integer("Quantity", 1, 1, kMaxQuantity));
    p.pages = ReadPages(r);
    // The key must be present. If OptObject yields no object for it, the position keeps a default
    // Selection and adds no adjustments.
    if (!r.Has("Selection")) throw FieldError(RequestProblem::Required, r.FieldName("Selection"), "is missing");
    if (!r.OptObject("Selection")) return p;
    try {
        OpenedSelection opened = ReadSelectionJson(json.at("Selection"));
        p.selection = std::move(opened.selection);
        // Adjustment fields are renamed from the project's top, like the refusals below.
        for (SelectionAdjustment a : opened.adjustments) {
            a.field = where + ".Selection." + a.field;
            adjustments.push_back(std::move(a));
        }
    } catch (const SelectionRefused& e) {
        throw InPosition(e, where + ".Selection");
    }
    return p;
}

} // namespace

ProjectRefused::ProjectRefused(ProjectFault fault, const std::string& what, RequestProblem problem,
                               std::string field, std::vector<std::string> values)
    : std::runtime_error(what), fault_(fault), problem_(problem), field_(std::move(field)),
      values_(std::move(values)) {}

std::string_view PositionPageName(PositionPage page) {
    for (const auto& p : kPositionPageNames)
        if (p.page == page) return p.name;
    return "datasheet";
}

OpenedProject ProjectFromJson(const Json& json) {
    // Anything but a JSON object, such as an array or a number, is not a project at all.
    if (!json.is_object()) throw ProjectRefused(ProjectFault::NotProject, "the file holds no project");
    OpenedProject opened;
    Project& p = opened.project;
    try {
        const RequestReader r(json);
        r.RejectUnknown({"Format", "Header", "Client", "Author", "Notes", "Positions"});
        // Format is optional. A number above kProjectFormat is refused as newer, with both numbers
        // as values, while older or equal ones are read as this format.
        if (const auto format = r.OptInteger("Format", 1, request::kInt32Max); format && *format > kProjectFormat)
            throw FieldError(RequestProblem::NewerFormat, "Format",
                             "is " + std::to_string(*format) + ", of a later program (this one reads up to " +
                                 std::to_string(kProjectFormat) + ")",
                             {std::to_string(*format), std::to_string(kProjectFormat)});
        // At most eight lines are read; line i fills header slot i and the slots not read stay
        // empty.
        const std::vector<QString> header = Lines(r, "Header", 8, kMaxHeaderLineChars);
        std::copy(header.begin(), header.end(), p.header.begin());
        p.client = Text(r, "Client", kMaxHeaderLineChars);
        p.author = Text(r, "Author", kMaxHeaderLineChars);
        p.notes = Lines(r, "Notes", kMaxProjectNotes, kMaxNoteLineChars);
        const Json* positions = r.OptArray("Positions");
        // Positions is the only required top-level key; an empty array gives a project without
        // positions.
        if (!positions) throw FieldError(RequestProblem::Required, "Positions", "is missing");
        if (positions->size() > kMaxPositions)
            throw FieldError(RequestProblem::OutOfRange, "Positions",
                             "holds more than " + std::to_string(kMaxPositions) + " positions",
                             {"0", std::to_string(kMaxPositions)});
        std::set<QString> numbers;
        for (std::size_t i = 0; i < positions->size(); ++i) {
            p.positions.push_back(ReadPosition((*positions)[i], i, opened.adjustments));
            // Numbers must be unique; the error names the later index, e.g. Positions[4] when it
            // repeats Positions[1].
            if (!numbers.insert(p.positions.back().position).second)
                throw FieldError(RequestProblem::Invalid, "Positions[" + std::to_string(i) + "].Position",
                                 "repeats the position \"" + p.positions.back().position.toStdString() + "\"");
        }
    } catch (const RequestError& e) {
        // A request error without a field means the JSON as a whole is wrong; one with a field
        // keeps its problem, field and values.
        if (e.Field().empty()) throw ProjectRefused(ProjectFault::NotProject, e.what());
        throw ProjectRefused(ProjectFault::Field, e.what(), e.Problem(), e.Field(), e.Values());
    }
    return opened;
}

Json ProjectJson(const Project& p) {
    Json j = Json::object();
    j["Format"] = kProjectFormat;
    j["Header"] = LinesJson(p.header);
    j["Client"] = p.client.toStdString();
    j["Author"] = p.author.toStdString();
    j["Notes"] = LinesJson(p.notes);
    Json positions = Json::array();
    for (const ProjectPosition& position : p.positions) {
        Json o = Json::object();
        o["Position"] = position.position.toStdString();
        o["Name"] = position.name.toStdString();
        o["Quantity"] = position.quantity;
        Json pages = Json::array();
        for (PositionPage page : position.pages) pages.push_back(std::string(PositionPageName(page)));
        o["Pages"] = std::move(pages);
        o["Selection"] = SelectionJson(position.selection);
        positions.push_back(std::move(o));
    }
    j["Positions"] = std::move(positions);
    return j;
}

OpenedProject ReadProject(const QByteArray& bytes) {
    // Checked before the bytes are copied or parsed.
    if (bytes.size() > kMaxProjectFileBytes)
        throw ProjectRefused(ProjectFault::TooLarge, "the file is larger than any project");
    std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Drops a leading UTF-8 byte order mark before parsing.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    Json json;
    try {
        // Non-finite literals, which plain JSON lacks, are marked first, so the parse can take
        // them and the field checks decide about them.
        json = Json::parse(request::MarkNonFiniteLiterals(text));
    } catch (const Json::exception& e) {
        throw ProjectRefused(ProjectFault::NotJson, std::string("the file is not JSON: ") + e.what());
    }
    return ProjectFromJson(json);
}

OpenedProject ReadProjectFile(const QString& path) {
    const FileRead read =
        ReadRegularFile(QFile::encodeName(path).toStdString(), static_cast<std::size_t>(kMaxProjectFileBytes));
    switch (read.fault) {
    case ReadFault::None:
        break;
    case ReadFault::NotRegular:
        throw ProjectRefused(ProjectFault::NotAFile, "not a regular file: " + read.reason);
    case ReadFault::System:
        // The system's reason is both the message and the single value.
        throw ProjectRefused(ProjectFault::Unreadable, read.reason, {}, {}, {read.reason});
    case ReadFault::TooLarge:
        throw ProjectRefused(ProjectFault::TooLarge, "the file is larger than any project");
    }
    return ReadProject(QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size())));
}

QByteArray ProjectFileBytes(const Project& project) {
    const std::string text = ProjectJson(project).dump(2) + "\n";
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

bool WriteProjectFile(const QString& path, const Project& project, QString* error) {
    const QByteArray bytes = ProjectFileBytes(project);
    std::string reason;
    // Hands the file over as a one-file batch; a failure reason is converted from the local 8-bit
    // encoding.
    if (WriteFilesAtomically({{QFile::encodeName(path).toStdString(), bytes.toStdString()}}, reason)) return true;
    if (error) *error = QString::fromLocal8Bit(reason.c_str());
    return false;
}

// Quantity and pages keep their defaults: one unit and the data sheet only.
ProjectPosition PositionOf(const Selection& selection, const QString& position, const QString& name) {
    ProjectPosition p;
    p.position = position;
    p.name = name;
    p.selection = selection;
    return p;
}

} // namespace velmarsund
