#pragma once
// A project as a file: JSON with its format, the offer header, client, author and notes, and the
// positions, each with its selection in exactly the selection file's form. The reader checks every
// field and names the one that is wrong, inside a position's selection as
// "Positions[3].Selection.State11.Temp"; the writer writes the file whole or not at all.

#include "project.h"
#include "request_reader.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

namespace velmarsund {

inline constexpr int kProjectFormat = 1;
// The extension of a project file, without the dot.
inline constexpr const char* kProjectFileSuffix = "vrproj";
// The largest project file that is read, bytes, and the most positions a project holds.
inline constexpr qsizetype kMaxProjectFileBytes = 64 * 1024 * 1024;
inline constexpr std::size_t kMaxPositions = 500;
inline constexpr int kMaxQuantity = 9999;
inline constexpr std::size_t kMaxProjectNotes = 20;

// Why a file opens no project.
enum class ProjectFault {
    Unreadable, // values: the system's reason
    NotAFile,   // a folder, a pipe, a device
    TooLarge,
    NotJson,    // damaged or cut
    NotProject, // JSON, but not one project object
    Field,      // a field is wrong: see problem, field and values
};

class ProjectRefused : public std::runtime_error {
  public:
    ProjectRefused(ProjectFault fault, const std::string& what, request::RequestProblem problem = {},
                   std::string field = {}, std::vector<std::string> values = {});
    ProjectFault Fault() const { return fault_; }
    request::RequestProblem Problem() const { return problem_; }
    const std::string& Field() const { return field_; }
    const std::vector<std::string>& Values() const { return values_; }

  private:
    ProjectFault fault_;
    request::RequestProblem problem_;
    std::string field_;
    std::vector<std::string> values_;
};

struct OpenedProject {
    Project project;
    // Values taken other than the file gives them, fields named from the project's top.
    std::vector<SelectionAdjustment> adjustments;
};

// The project from its JSON; raises ProjectRefused.
OpenedProject ProjectFromJson(const request::Json& json);
request::Json ProjectJson(const Project& project);

// Reads a project file's bytes or the file at `path` (a regular file, never waiting for a writer);
// raises ProjectRefused.
OpenedProject ReadProject(const QByteArray& bytes);
OpenedProject ReadProjectFile(const QString& path);

// The file's bytes: UTF-8, indented by two blanks, ending with a line feed.
QByteArray ProjectFileBytes(const Project& project);

// Writes the file whole or not at all; on failure `error` says why and an existing file is left as
// it was.
bool WriteProjectFile(const QString& path, const Project& project, QString* error);

// A position made of a selection, e.g. of a selection file added to the project.
ProjectPosition PositionOf(const Selection& selection, const QString& position, const QString& name);

} // namespace velmarsund
