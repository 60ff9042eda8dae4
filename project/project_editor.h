#pragma once
// A project as the project window edits it: every change (a position added, duplicated, removed,
// moved, its selection edited in the main window, the header changed) is one step that undo and
// redo take back and make again over the whole project; the project counts as modified while it
// differs from the one last opened or saved.

#include "project.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace velmarsund {

// The most steps undo goes back.
inline constexpr std::size_t kMostProjectSteps = 200;

// The number a new position gets: one more in the last part of the highest number that ends in
// digits ("1.9" gives "1.10"), or the count of positions plus one; never one the project has.
QString NextPositionNumber(const Project& project);

class ProjectEditor {
  public:
    explicit ProjectEditor(Project project = {});

    const Project& Current() const { return steps_[at_]; }
    bool Modified() const { return !(Current() == saved_); }
    // The project as it is now was opened or saved; a file opened or started anew also begins a
    // new history.
    void TakeAsSaved();
    void StartAnew(Project project);

    // Each of these is one step. Indexes out of range change nothing and make no step.
    void Add(ProjectPosition position);           // at the end, with a free number when it has none or a taken one
    void Duplicate(std::size_t index);            // right after it, with the next free number
    void Remove(std::size_t index);
    void Move(std::size_t from, std::size_t to);  // to the place `to` in the list as it is after
    void SetSelection(std::size_t index, const Selection& selection);
    // Any other change (header, notes, a position's number, name, quantity or pages); a change
    // that leaves the project as it was makes no step.
    void Edit(const std::function<void(Project&)>& change);

    bool CanUndo() const { return at_ > 0; }
    bool CanRedo() const { return at_ + 1 < steps_.size(); }
    void Undo();
    void Redo();

  private:
    void Step(Project next);

    std::vector<Project> steps_;
    std::size_t at_ = 0;
    Project saved_;
};

} // namespace velmarsund
