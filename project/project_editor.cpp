/*
 * Keeps a project's edit history as whole project states with a cursor. Each editing method copies
 * the state under the cursor, changes the copy and passes it to Step. Undo and Redo only move the
 * cursor, and Modified compares the state under it with saved_. New and duplicated positions get
 * their numbers by counting up the trailing digits of an existing number, with plain numbers as
 * the fallback.
 */
#include "project_editor.h"

#include <algorithm>

namespace velmarsund {
namespace {

bool Taken(const Project& project, const QString& number) {
    return std::any_of(project.positions.begin(), project.positions.end(),
                       [&](const ProjectPosition& p) { return p.position == number; });
}

// The number after `number`: its trailing digits counted up, or nothing when it has none.
QString Following(const QString& number) {
    qsizetype digits = number.size();
    while (digits > 0 && number[digits - 1].isDigit()) --digits;
    // With no trailing digits, the empty result sends FreeAfter to its fallback.
    if (digits == number.size()) return {};
    bool ok = false;
    const qlonglong last = number.mid(digits).toLongLong(&ok);
    // "AHU-07" gives "AHU-08": as many digits as before at least.
    const qsizetype width = number.size() - digits;
    // The width only pads, so "AHU-09" gives "AHU-10" and "1.9" gives "1.10".
    return ok ? number.left(digits) + QStringLiteral("%1").arg(last + 1, static_cast<int>(width), 10, QLatin1Char('0'))
              : QString();
}

QString FreeAfter(const Project& project, const QString& start) {
    QString number = Following(start);
    // Counts up from `start` past taken numbers, so "4.2" with "4.3" taken gives "4.4".
    for (int tries = 0; !number.isEmpty() && tries < 100000; ++tries) {
        if (!Taken(project, number)) return number;
        number = Following(number);
    }
    // The fallback is the count of positions plus one, raised past any taken plain numbers.
    qsizetype n = static_cast<qsizetype>(project.positions.size()) + 1;
    while (Taken(project, QString::number(n))) ++n;
    return QString::number(n);
}

} // namespace

QString NextPositionNumber(const Project& project) {
    if (project.positions.empty()) return QStringLiteral("1");
    // Counts on from the last position in list order.
    return FreeAfter(project, project.positions.back().position);
}

// steps_ is declared before saved_, so it copies `project` before saved_ moves from it.
ProjectEditor::ProjectEditor(Project project) : steps_{project}, saved_(std::move(project)) {}

void ProjectEditor::TakeAsSaved() { saved_ = Current(); }

void ProjectEditor::StartAnew(Project project) {
    steps_ = {project};
    at_ = 0;
    saved_ = std::move(project);
}

void ProjectEditor::Step(Project next) {
    // No change means no step, and the redo states stay.
    if (next == Current()) return;
    // A new step discards the states after the cursor.
    steps_.resize(at_ + 1);
    steps_.push_back(std::move(next));
    // Keeps at most kMostProjectSteps + 1 states, which allows 200 undos; the oldest state goes
    // first.
    if (steps_.size() > kMostProjectSteps + 1) steps_.erase(steps_.begin());
    at_ = steps_.size() - 1;
}

void ProjectEditor::Add(ProjectPosition position) {
    Project next = Current();
    if (position.position.trimmed().isEmpty() || Taken(next, position.position))
        position.position = NextPositionNumber(next);
    next.positions.push_back(std::move(position));
    Step(std::move(next));
}

void ProjectEditor::Duplicate(std::size_t index) {
    if (index >= Current().positions.size()) return;
    Project next = Current();
    ProjectPosition copy = next.positions[index];
    copy.position = FreeAfter(next, copy.position);
    next.positions.insert(next.positions.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(copy));
    Step(std::move(next));
}

void ProjectEditor::Remove(std::size_t index) {
    if (index >= Current().positions.size()) return;
    Project next = Current();
    next.positions.erase(next.positions.begin() + static_cast<std::ptrdiff_t>(index));
    Step(std::move(next));
}

void ProjectEditor::Move(std::size_t from, std::size_t to) {
    const std::size_t count = Current().positions.size();
    // Erase then insert leaves the position at index `to`: [A,B,C] moving 0 to 2 gives [B,C,A].
    if (from >= count || to >= count || from == to) return;
    Project next = Current();
    ProjectPosition moved = std::move(next.positions[from]);
    next.positions.erase(next.positions.begin() + static_cast<std::ptrdiff_t>(from));
    next.positions.insert(next.positions.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    Step(std::move(next));
}

void ProjectEditor::SetSelection(std::size_t index, const Selection& selection) {
    if (index >= Current().positions.size()) return;
    Project next = Current();
    next.positions[index].selection = selection;
    Step(std::move(next));
}

void ProjectEditor::Edit(const std::function<void(Project&)>& change) {
    Project next = Current();
    change(next);
    Step(std::move(next));
}

void ProjectEditor::Undo() {
    if (CanUndo()) --at_;
}

void ProjectEditor::Redo() {
    if (CanRedo()) ++at_;
}

} // namespace velmarsund
