// The project file: what the writer puts down reads back to the same project and the same bytes,
// each position's selection is a selection file's object, and damaged files are refused naming
// the place, the file on disk untouched; a disk that fills while saving leaves the old file whole.

#include "file_size_limit.h"
#include "project_file.h"
#include "project_fixture.h"
#include "selection_file_reader.h"
#include "selection_file_writer.h"
#include "selection_json.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace velmarsund {
namespace {

using request::Json;

// Tests the project file format. Writing, reading and writing again must give identical bytes, and
// each position's Selection must equal the JSON of a selection file. An oversized value is
// adjusted and reported rather than refused. Damaged files, directories and missing paths are
// refused with a ProjectFault and, where it applies, a field path, and the file is left as it was.
// A save cut short by a file size limit must leave the previous file intact. Bytes and FileBytes
// bridge std::string and files to QByteArray for byte-for-byte comparisons.
QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// Returns empty bytes when the file cannot be opened, so a missing file simply fails the byte
// comparison.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProjectFile, TwentyPositionsWrittenReadAndWrittenAgainAreTheSameBytes) {
    const Project original = testing::VariedProject(20);
    const QByteArray first = ProjectFileBytes(original);
    const OpenedProject opened = ReadProject(first);
    // A project written by the writer must read back without any value being adjusted.
    EXPECT_TRUE(opened.adjustments.empty());
    EXPECT_TRUE(opened.project == original);
    // Writing the read project again must reproduce the first bytes exactly, so the output depends
    // only on the project's contents.
    EXPECT_EQ(ProjectFileBytes(opened.project), first);

    // Each position's selection is the very object a selection file of it holds.
    const Json json = Json::parse(first.toStdString());
    ASSERT_EQ(json["Positions"].size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        const Selection& selection = original.positions[i].selection;
        // Both sides are compared as parsed JSON, so whitespace and formatting differences between
        // the two writers do not count.
        EXPECT_EQ(json["Positions"][i]["Selection"], Json::parse(SelectionFileBytes(selection).toStdString())) << i;
    }
    // The fixture's fourth position carries the data sheet and product pages, written as lowercase
    // names in this order.
    EXPECT_EQ(json["Positions"][3]["Pages"], Json::parse(R"(["datasheet","product"])"));
    // Seven header entries are expected because the empty last header text is left out.
    EXPECT_EQ(json["Header"].size(), 7u) << "an empty last header text is left out, as a selection leaves it";
}

TEST(ProjectFile, APositionSavedAsASelectionFileAndAddedBackIsTheSame) {
    QTemporaryDir folder;
    const Project project = testing::VariedProject(5);
    const QString path = folder.filePath(QStringLiteral("pos.vrsel"));
    QString error;
    // Goes through a real file on disk, so the comparison covers the selection file reader as well
    // as the writer.
    ASSERT_TRUE(WriteSelectionFile(path, project.positions[4].selection, &error)) << error.toStdString();
    const ProjectPosition added =
        PositionOf(ReadSelectionFile(path).selection, QStringLiteral("9"), QStringLiteral("Roof unit"));
    EXPECT_TRUE(added.selection == project.positions[4].selection);
    // A position built by PositionOf from a bare selection starts with quantity 1 and only the
    // data sheet page.
    EXPECT_EQ(added.quantity, 1);
    EXPECT_EQ(added.pages, std::vector<PositionPage>{PositionPage::DataSheet});
}

TEST(ProjectFile, AnOversizeWheelInAPositionIsTakenAsTheWindowTakesItAndNamed) {
    Json json = ProjectJson(testing::VariedProject(3));
    // The diameter is too large, and reading must neither refuse the file nor keep the value as it
    // is.
    json["Positions"][2]["Selection"]["Diameter"] = 9000;
    const OpenedProject opened = ReadProject(Bytes(json.dump()));
    ASSERT_EQ(opened.adjustments.size(), 1u);
    // The adjustment names the full JSON path and the value as written, so the user can see what
    // was changed.
    EXPECT_EQ(opened.adjustments[0].field, "Positions[2].Selection.Diameter");
    EXPECT_EQ(opened.adjustments[0].given, "9000");
    EXPECT_LT(opened.project.positions[2].selection.diameter, 9000);
}

// A damaged file: how it is damaged, and the fault and field the refusal names.
struct Damage {
    // Shown in the failure messages so a failing case can be identified.
    const char* what;
    // Builds the damaged file text from the good JSON and its indented dump. Cases that cut bytes
    // use the text, and cases that change structure use the JSON.
    std::function<std::string(const Json&, const std::string&)> make;
    ProjectFault fault;
    // Empty for whole-file faults (NotJson, NotProject), where no field can be named.
    std::string field;
};

TEST(ProjectFile, DamagedFilesAreRefusedNamingThePlaceAndStayAsTheyAre) {
    const Json good = ProjectJson(testing::VariedProject(5));
    // The indented text gives the cut cases a fixed string to shorten, for example to half its
    // length.
    const std::string text = good.dump(2);
    const auto changed = [](std::function<void(Json&)> change) {
        // Each case changes its own copy, so the cases cannot affect one another through good.
        return [change](const Json& j, const std::string&) {
            Json copy = j;
            change(copy);
            return copy.dump(2);
        };
    };
    const std::vector<Damage> cases = {
        {"cut in the middle", [](const Json&, const std::string& t) { return t.substr(0, t.size() / 2); },
         ProjectFault::NotJson, ""},
        {"cut to nothing", [](const Json&, const std::string&) { return std::string(); }, ProjectFault::NotJson, ""},
        {"a list of projects", [](const Json& j, const std::string&) { return Json::array({j}).dump(); },
         ProjectFault::NotProject, ""},
        {"positions not a list", changed([](Json& j) { j["Positions"] = Json::object(); }), ProjectFault::Field,
         "Positions"},
        {"no positions", changed([](Json& j) { j.erase("Positions"); }), ProjectFault::Field, "Positions"},
        {"quantity as text", changed([](Json& j) { j["Positions"][1]["Quantity"] = "2"; }), ProjectFault::Field,
         "Positions[1].Quantity"},
        {"quantity zero", changed([](Json& j) { j["Positions"][1]["Quantity"] = 0; }), ProjectFault::Field,
         "Positions[1].Quantity"},
        {"an unknown page", changed([](Json& j) { j["Positions"][0]["Pages"][1] = "menu"; }), ProjectFault::Field,
         "Positions[0].Pages[1]"},
        {"no position number", changed([](Json& j) { j["Positions"][4].erase("Position"); }), ProjectFault::Field,
         "Positions[4].Position"},
        {"a position twice", changed([](Json& j) { j["Positions"][2]["Position"] = j["Positions"][0]["Position"]; }),
         ProjectFault::Field, "Positions[2].Position"},
        {"a position no object", changed([](Json& j) { j["Positions"][3] = 7; }), ProjectFault::Field, "Positions[3]"},
        {"nine header texts", changed([](Json& j) { j["Header"] = Json::array({"", "", "", "", "", "", "", "", ""}); }),
         ProjectFault::Field, "Header"},
        {"an unknown field", changed([](Json& j) { j["Colour"] = "red"; }), ProjectFault::Field, "Colour"},
        {"a later format", changed([](Json& j) { j["Format"] = 2; }), ProjectFault::Field, "Format"},
        {"a selection no object", changed([](Json& j) { j["Positions"][3]["Selection"] = "x"; }), ProjectFault::Field,
         "Positions[3].Selection"},
        {"a temperature as text", changed([](Json& j) { j["Positions"][3]["Selection"]["State11"]["Temp"] = "warm"; }),
         ProjectFault::Field, "Positions[3].Selection.State11.Temp"},
        {"a summer the window refuses",
         changed([](Json& j) {
             // A summer supply temperature of 95 is refused outright. The oversized diameter in
             // the earlier test is adjusted instead.
             j["Positions"][1]["Selection"]["Summer"]["State11"]["Temp"] = 95;
         }),
         ProjectFault::Field, "Positions[1].Selection.Summer.State11.Temp"},
        {"an unknown selection field", changed([](Json& j) { j["Positions"][2]["Selection"]["Speed"] = 12; }),
         ProjectFault::Field, "Positions[2].Selection.Speed"},
    };
    QTemporaryDir folder;
    for (const Damage& c : cases) {
        const std::string bytes = c.make(good, text);
        // All cases reuse one path. Truncate clears the previous case's bytes before the new ones
        // are written.
        const QString path = folder.filePath(QStringLiteral("damaged.vrproj"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(Bytes(bytes));
        }
        try {
            // Reaching the next line means the damaged file was accepted, which counts as a
            // failure.
            ReadProjectFile(path);
            ADD_FAILURE() << c.what << ": read";
        } catch (const ProjectRefused& e) {
            EXPECT_EQ(e.Fault(), c.fault) << c.what << ": " << e.what();
            EXPECT_EQ(e.Field(), c.field) << c.what << ": " << e.what();
            // When a field is expected, the message must quote it in single quotes, for example
            // 'Positions[1].Quantity'.
            if (!c.field.empty())
                EXPECT_NE(std::string(e.what()).find("'" + c.field + "'"), std::string::npos)
                    << c.what << ": the message names the field: " << e.what();
        }
        // A refused read must not rewrite or remove the file on disk.
        EXPECT_EQ(FileBytes(path), Bytes(bytes)) << c.what << ": the file is left as it was";
    }
}

TEST(ProjectFile, SomethingThatIsNoFileIsRefusedWithoutWaiting) {
    QTemporaryDir folder;
    // The folder itself must give NotAFile, and a name that does not exist must give Unreadable.
    for (const auto& [path, fault] : {std::pair{folder.path(), ProjectFault::NotAFile},
                                      std::pair{folder.filePath(QStringLiteral("none.vrproj")),
                                                ProjectFault::Unreadable}}) {
        try {
            ReadProjectFile(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const ProjectRefused& e) {
            EXPECT_EQ(e.Fault(), fault) << e.what();
        }
    }
}

TEST(ProjectFile, ADiskThatFillsWhileSavingLeavesTheOldProjectWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hospital.vrproj"));
    QString error;
    const Project small = testing::VariedProject(2);
    // The small project is written first, and its bytes become the state that must survive the
    // failed save.
    ASSERT_TRUE(WriteProjectFile(path, small, &error)) << error.toStdString();
    const QByteArray before = FileBytes(path);

    const Project large = testing::VariedProject(20);
    bool written = true;
    {
        // The limit is only 100 bytes above the small file, so the twenty-position file cannot be
        // written in full. The limit lasts only for this block and is lifted before the checks
        // below read the file.
        const testing::FileSizeLimit limit(static_cast<rlim_t>(before.size()) + 100);
        // If the limit were not in force, the save could succeed and the test would prove nothing,
        // so the test stops here.
        ASSERT_TRUE(limit.Active());
        written = WriteProjectFile(path, large, &error);
    }
    EXPECT_FALSE(written);
    // A failed save must explain itself through the error text.
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(FileBytes(path), before);
    // Only the project file remains, so whatever the failed save created has been removed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
    // The old file must still read back as the small project, not just as the same bytes.
    EXPECT_TRUE(ReadProjectFile(path).project == small);
}

} // namespace
} // namespace velmarsund
