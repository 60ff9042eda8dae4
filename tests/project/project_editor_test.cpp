// Editing a project: every change one step of undo and redo over the whole project, the modified
// mark against the project last saved, and new and duplicated positions numbered without clashes.

#include "project_editor.h"
#include "project_fixture.h"

#include <gtest/gtest.h>

namespace velmarsund {
namespace {

// Checks that ProjectEditor turns each change into exactly one undo step, that undo and redo
// restore whole project snapshots, and that Modified compares the current project with the one
// last taken as saved. Changes that alter nothing or use indexes outside the list must add no
// step, and a new change after an undo must drop the redo history. NextPositionNumber is checked
// separately against a table of existing numbers and the number expected next. Numbers and List
// reduce a project and a literal list to vectors of position numbers that can be compared
// directly.
std::vector<QString> Numbers(const Project& project) {
    std::vector<QString> numbers;
    for (const ProjectPosition& p : project.positions) numbers.push_back(p.position);
    return numbers;
}

std::vector<QString> List(std::initializer_list<const char*> numbers) {
    std::vector<QString> list;
    for (const char* n : numbers) list.push_back(QString::fromLatin1(n));
    return list;
}

TEST(ProjectEditor, EachChangeIsOneStepAndUndoRedoWalkTheWholeProject) {
    const Project opened = testing::VariedProject(4); // 1.1 .. 1.4
    ProjectEditor editor(opened);
    EXPECT_FALSE(editor.Modified());
    EXPECT_FALSE(editor.CanUndo());

    struct Case {
        const char* what;
        std::function<void(ProjectEditor&)> change;
        std::vector<QString> numbers;
    };
    // The cases run in order on one editor, so each expected list follows from the one before.
    // Duplicate(1) puts a copy right after 1.2, numbered 1.5 because 1.1 to 1.4 are taken. Move(2,
    // 4) takes that copy to the end, and Move(4, 0) brings it to the top. Remove(1) then drops
    // 1.1. Add gets 1.6, since 1.5 is still in use.
    const std::vector<Case> cases = {
        {"duplicate 1.2", [](ProjectEditor& e) { e.Duplicate(1); }, List({"1.1", "1.2", "1.5", "1.3", "1.4"})},
        {"move the copy to the end", [](ProjectEditor& e) { e.Move(2, 4); }, List({"1.1", "1.2", "1.3", "1.4", "1.5"})},
        {"move the last to the top", [](ProjectEditor& e) { e.Move(4, 0); }, List({"1.5", "1.1", "1.2", "1.3", "1.4"})},
        {"remove 1.1", [](ProjectEditor& e) { e.Remove(1); }, List({"1.5", "1.2", "1.3", "1.4"})},
        {"add one without a number", [](ProjectEditor& e) { e.Add(PositionOf(Selection{}, {}, QStringLiteral("Roof"))); },
         List({"1.5", "1.2", "1.3", "1.4", "1.6"})},
    };
    // seen[0] is the project as opened and seen[i] is the project after i changes, so undo from
    // seen[i] must give seen[i - 1].
    std::vector<Project> seen{editor.Current()};
    for (const Case& c : cases) {
        c.change(editor);
        EXPECT_EQ(Numbers(editor.Current()), c.numbers) << c.what;
        seen.push_back(editor.Current());
        EXPECT_TRUE(editor.Modified()) << c.what;
    }

    // Back to the opened project step by step, then forward again.
    for (std::size_t i = seen.size() - 1; i > 0; --i) {
        // Asserting here stops the loop at the first missing step instead of undoing past the
        // start.
        ASSERT_TRUE(editor.CanUndo());
        editor.Undo();
        EXPECT_TRUE(editor.Current() == seen[i - 1]) << i;
    }
    EXPECT_FALSE(editor.CanUndo());
    // The opened project is the saved reference, so undoing every step must clear the mark.
    EXPECT_FALSE(editor.Modified()) << "undone to the project as opened";
    for (std::size_t i = 1; i < seen.size(); ++i) {
        // Redo replays the same snapshots forward: seen[1] up to the last.
        editor.Redo();
        EXPECT_TRUE(editor.Current() == seen[i]) << i;
    }
    EXPECT_FALSE(editor.CanRedo());
}

TEST(ProjectEditor, ASelectionEditedInTheMainWindowComesBackAsOneStep) {
    ProjectEditor editor(testing::VariedProject(3));
    Selection edited = editor.Current().positions[2].selection;
    edited.winter.supply.Temp = -18;
    edited.height = 1400;
    // Two fields change in one SetSelection call, and a single Undo must revert both.
    editor.SetSelection(2, edited);
    EXPECT_TRUE(editor.Current().positions[2].selection == edited);
    editor.Undo();
    EXPECT_FALSE(editor.Modified());
    EXPECT_FALSE(editor.CanUndo()) << "one step for the whole edit";

    // Saved after the edit: modified only when it differs again.
    editor.Redo();
    // The edited state becomes the saved reference, so Modified is false here and becomes true
    // once undo leaves it.
    editor.TakeAsSaved();
    EXPECT_FALSE(editor.Modified());
    editor.Undo();
    EXPECT_TRUE(editor.Modified());
}

TEST(ProjectEditor, NothingChangedIsNoStepAndIndexesOutsideTheListChangeNothing) {
    ProjectEditor editor(testing::VariedProject(2));
    editor.Edit([](Project&) {});
    // With two positions the valid indexes are 0 and 1, so Remove(2), Duplicate(7), Move(0, 2) and
    // SetSelection(5) fall outside the list, and Move(1, 1) moves nothing.
    editor.Remove(2);
    editor.Duplicate(7);
    editor.Move(0, 2);
    editor.Move(1, 1);
    editor.SetSelection(5, Selection{});
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.Modified());
    // A new change after undo drops what redo would have brought back.
    editor.Edit([](Project& p) { p.client = QStringLiteral("Stadt"); });
    editor.Undo();
    // Editing after the undo must discard the undone client change, not bring it back as a redo
    // step.
    editor.Edit([](Project& p) { p.author = QStringLiteral("A. B."); });
    EXPECT_FALSE(editor.CanRedo());
    // The client keeps the fixture's value because the changed client was undone and never redone.
    EXPECT_EQ(editor.Current().client, QStringLiteral("Stadtwerke Velmarsund")) << "the undone change stays undone";
    EXPECT_EQ(editor.Current().author, QStringLiteral("A. B."));
}

TEST(ProjectEditor, NewPositionNumbersFollowTheLastAndNeverClash) {
    const auto project = [](std::initializer_list<const char*> numbers) {
        Project p;
        for (const char* n : numbers) p.positions.push_back(PositionOf(Selection{}, QString::fromLatin1(n), {}));
        return p;
    };
    // Expected numbers: an empty project starts at 1. 1.9 gives 1.10, so the last part counts as a
    // number, not as text. AHU-07 gives AHU-08, keeping the leading zero. 4.3, 4.4, 4.2 gives 4.5,
    // not 4.3, which would clash. A, B gives 3. 1.09, 1.10 gives 1.11. 3, A gives 4.
    const std::pair<Project, const char*> cases[] = {
        {project({}), "1"},
        {project({"1.9"}), "1.10"},
        {project({"4.1", "4.2"}), "4.3"},
        {project({"4.3", "4.4", "4.2"}), "4.5"},
        {project({"AHU-07"}), "AHU-08"},
        {project({"A", "B"}), "3"},
        {project({"1.09", "1.10"}), "1.11"},
        {project({"3", "A"}), "4"},
    };
    for (const auto& [p, expected] : cases) EXPECT_EQ(NextPositionNumber(p), QString::fromLatin1(expected)) << expected;
}

} // namespace
} // namespace velmarsund
